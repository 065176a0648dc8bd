#pragma once
// Fills ResourceRef<T> fields of components from resource names, for the prefab loader.

#include <string>
#include <string_view>

namespace engine {

class FieldInfo;
class ResourceDatabase;

class ResourceFieldBinder {
public:
    /// Sets the ResourceRef element of FIELD at ELEMENT to resource NAME of DATABASE ("" clears).
    /// False with the reason in ERROR for a field whose handle type is not a ResourceRef;
    /// MISSING is set (and the element cleared) when no such resource exists.
    static bool Set(ResourceDatabase& database, const FieldInfo& field, void* element, std::string_view name,
                    bool& missing, std::string& error);
};

}  // namespace engine
