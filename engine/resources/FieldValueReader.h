#pragma once
// Sets one reflected component field from its JSON value in a prefab file. The value must
// match the field's declared kind and shape; anything else is refused with a message that
// says what was expected and what was found (the caller adds the file and the location).
//
// Values by kind:
//   bool: true/false   int: a whole number   float, double: a number   string: a text
//   Vector2/3/4: [x, y(, z(, w))]   Quaternion: Euler degrees [x, y, z] or [x, y, z, w]
//   Color: [r, g, b(, a)] in 0..1 or "#rrggbb(aa)"
//   enum: a member name ("LeftHand") or a whole number
//   object reference: null, {"object": "Child/Grandchild"} ("" is the prefab's root) or
//     {"prefab": "prefabs/Wound"}; a component reference may add {"component": "Type"}
//   resource: a resource name ("sounds/Pop") or null
// Arrays and lists take a JSON list of such values; a fixed array needs exactly its length.

#include <functional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

class Component;
class FieldInfo;
class GameObject;

struct FieldReadContext {
    /// The object at PATH inside the prefab being read, or nullptr.
    std::function<GameObject*(std::string_view path)> findObject;
    /// The root of prefab NAME (loaded when needed); nullptr with the reason in ERROR when it is
    /// broken, nullptr with ERROR empty when it does not exist (the reference stays empty).
    std::function<GameObject*(std::string_view name, std::string& error)> loadPrefab;
    /// Fills a resource field element from resource NAME; false with the reason in ERROR.
    std::function<bool(const FieldInfo& field, void* element, std::string_view name, std::string& error)> setResource;
};

class FieldValueReader {
public:
    /// Sets FIELD of OWNER from VALUE. False, with the reason in ERROR, when VALUE does not fit;
    /// the field may then hold some of the new elements, so the caller discards the object.
    static bool Set(Component& owner, const FieldInfo& field, const nlohmann::json& value,
                    const FieldReadContext& context, std::string& error);
};

}  // namespace engine
