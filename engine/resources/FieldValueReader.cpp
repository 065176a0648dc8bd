/*
 * Converts JSON from a prefab into values written straight into a component's reflected field. Set
 * deals with the field's shape: it sizes arrays and lists, then hands one element at a time to
 * ElementReader, which switches on the field's kind and checks the JSON type before converting.
 * Plain values are stored through Put, enums and references through setters of FieldInfo, and
 * resources through a callback in the context. Failures land in one error string shared by
 * reference, to which Set adds the element index for lists.
 */
#include "engine/resources/FieldValueReader.h"

#include <cmath>
#include <limits>

#include "engine/base/Color.h"
#include "engine/base/Quaternion.h"
#include "engine/base/Vector2.h"
#include "engine/base/Vector3.h"
#include "engine/base/Vector4.h"
#include "engine/core/FieldInfo.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeInfo.h"
#include "engine/resources/FontDefinition.h"

namespace engine {

using nlohmann::json;

namespace {

// Words the "got" half of an error message: 3 gives "the whole number 3" and 3.5 gives "the number
// 3.5". The integer test must come before is_number, which is true for integers as well.
std::string Found(const json& value) {
    if (value.is_boolean()) return std::string("true/false (") + (value.get<bool>() ? "true" : "false") + ")";
    if (value.is_number_integer() || value.is_number_unsigned()) return "the whole number " + value.dump();
    if (value.is_number()) return "the number " + value.dump();
    if (value.is_string()) return "the text " + value.dump();
    if (value.is_array()) return "a list of " + std::to_string(value.size());
    if (value.is_object()) return "an object";
    return "null";
}

// One bad entry or a length outside the bounds rejects the whole list, so callers can index the
// result up to minCount without checking again.
std::optional<std::vector<float>> Floats(const json& value, std::size_t minCount, std::size_t maxCount) {
    if (!value.is_array() || value.size() < minCount || value.size() > maxCount) return std::nullopt;
    std::vector<float> out;
    for (const json& n : value) {
        if (!n.is_number() || !std::isfinite(n.get<double>())) return std::nullopt;
        out.push_back(n.get<float>());
    }
    return out;
}

// Holds what stays the same across the elements of one field; only index_ changes from call to
// call. The other members are references, so a reader must not outlive the objects it was built
// from.
class ElementReader {
public:
    ElementReader(Component& owner, const FieldInfo& field, const FieldReadContext& context, std::string& error)
        : owner_(owner), field_(field), context_(context), error_(error) {}

    // Stores index_ first because Put finds its target through it. The untyped element pointer
    // serves as an existence check for every kind, and as the destination handed to setResource.
    bool Read(std::size_t index, const json& value) {
        index_ = index;
        void* element = field_.Element(owner_, index);
        if (element == nullptr) return Fail("internal: no element " + std::to_string(index));
        switch (field_.kind()) {
            case FieldKind::Bool:
                if (!value.is_boolean()) return Expected("true or false", value);
                return Put<bool>(value.get<bool>());
            case FieldKind::Int: {
                if (!value.is_number_integer() && !value.is_number_unsigned()) return Expected("a whole number", value);
                // Large unsigned values must be caught before the conversion to int64, which would
                // wrap them: 18446744073709551615 would turn into -1 and pass the range check
                // below.
                if (value.is_number_unsigned() && value.get<std::uint64_t>() > static_cast<std::uint64_t>(std::numeric_limits<int>::max())) {
                    return Expected("a whole number that fits in 32 bits", value);
                }
                const auto n = value.get<std::int64_t>();
                if (n < std::numeric_limits<int>::min() || n > std::numeric_limits<int>::max()) {
                    return Expected("a whole number that fits in 32 bits", value);
                }
                return Put<int>(static_cast<int>(n));
            }
            case FieldKind::Float:
                if (!value.is_number() || !std::isfinite(value.get<double>())) return Expected("a number", value);
                return Put<float>(value.get<float>());
            case FieldKind::Double:
                if (!value.is_number() || !std::isfinite(value.get<double>())) return Expected("a number", value);
                return Put<double>(value.get<double>());
            case FieldKind::String:
                if (!value.is_string()) return Expected("a text", value);
                return Put<std::string>(value.get<std::string>());
            case FieldKind::Vector2: {
                const auto n = Floats(value, 2, 2);
                if (!n) return Expected("[x, y]", value);
                return Put<Vector2>(Vector2((*n)[0], (*n)[1]));
            }
            case FieldKind::Vector3: {
                const auto n = Floats(value, 3, 3);
                if (!n) return Expected("[x, y, z]", value);
                return Put<Vector3>(Vector3((*n)[0], (*n)[1], (*n)[2]));
            }
            case FieldKind::Vector4: {
                const auto n = Floats(value, 4, 4);
                if (!n) return Expected("[x, y, z, w]", value);
                return Put<Vector4>(Vector4((*n)[0], (*n)[1], (*n)[2], (*n)[3]));
            }
            case FieldKind::Quaternion: {
                const auto n = Floats(value, 3, 4);
                if (!n) return Expected("Euler degrees [x, y, z] or a quaternion [x, y, z, w]", value);
                // The list length picks the meaning: [0, 90, 0] is taken as Euler degrees, [0, 0,
                // 0, 1] as the four quaternion components.
                return Put<Quaternion>(n->size() == 3 ? Quaternion::Euler((*n)[0], (*n)[1], (*n)[2])
                                                      : Quaternion((*n)[0], (*n)[1], (*n)[2], (*n)[3]));
            }
            case FieldKind::Color: {
                if (value.is_string()) {
                    const auto c = ParseHexColor(value.get<std::string>());
                    if (!c) return Expected("\"#rrggbb\", \"#rrggbbaa\" or [r, g, b, a]", value);
                    return Put<Color>(*c);
                }
                const auto n = Floats(value, 3, 4);
                if (!n) return Expected("\"#rrggbb\", \"#rrggbbaa\" or [r, g, b, a]", value);
                // Without a fourth number alpha is 1, so [1, 0, 0] becomes opaque red.
                return Put<Color>(Color((*n)[0], (*n)[1], (*n)[2], n->size() == 4 ? (*n)[3] : 1.0f));
            }
            case FieldKind::Enum: return ReadEnum(index, value);
            case FieldKind::GameObjectRef:
            case FieldKind::ComponentRef: return ReadRef(index, value);
            case FieldKind::Resource: {
                // null reaches the callback as an empty name, so clearing the field is left to
                // setResource.
                if (value.is_null()) return context_.setResource(field_, element, "", error_);
                if (!value.is_string()) return Expected("a resource name or null", value);
                return context_.setResource(field_, element, value.get<std::string>(), error_);
            }
        }
        return Fail("unsupported field kind");
    }

private:
    // V must be the C++ type the field stores for its kind. A null from As is reported as a
    // mismatch instead of being written through.
    template <class V>
    bool Put(V v) {
        V* target = field_.As<V>(owner_, index_);
        if (target == nullptr) return Fail("internal: element type mismatch");
        *target = std::move(v);
        return true;
    }

    // Returns false in every case, so a caller can record the reason and leave in one return
    // statement.
    bool Fail(std::string message) {
        error_ = std::move(message);
        return false;
    }
    bool Expected(std::string_view expected, const json& value) {
        return Fail("expected " + std::string(expected) + ", got " + Found(value));
    }

    // A name has to match a member, and a failed lookup lists the valid names in the error. A
    // whole number goes to SetEnum as given.
    bool ReadEnum(std::size_t index, const json& value) {
        if (value.is_string()) {
            if (field_.SetEnumByName(owner_, index, value.get<std::string>())) return true;
            std::string names;
            for (const auto& m : field_.enumMembers()) names += (names.empty() ? "" : ", ") + std::string(m.name);
            return Fail("unknown member " + value.dump() + " (members: " + names + ")");
        }
        if (value.is_number_integer()) {
            field_.SetEnum(owner_, index, value.get<std::int64_t>());
            return true;
        }
        return Expected("a member name or a whole number", value);
    }

    // Resolves a reference in three steps: check the keys, find the game object in this prefab or
    // at the root of another, then store either that object or a component on it. null clears the
    // reference.
    bool ReadRef(std::size_t index, const json& value) {
        if (value.is_null()) {
            field_.SetRef(owner_, index, nullptr);
            return true;
        }
        if (!value.is_object()) return Expected(R"({"object": "child/path"} or {"prefab": "name"} or null)", value);
        // Unknown keys are refused before anything is looked up, so a misspelt "prefabs" is
        // reported by name and not as a missing target.
        for (const auto& [key, v] : value.items()) {
            (void)v;
            if (key != "object" && key != "prefab" && key != "component") {
                return Fail("unknown reference key \"" + key + "\" (expected object, prefab or component)");
            }
        }
        const bool hasObject = value.contains("object");
        const bool hasPrefab = value.contains("prefab");
        // Equal flags mean that both keys are present or neither is, and both cases are errors.
        if (hasObject == hasPrefab) return Fail("a reference names exactly one of \"object\" and \"prefab\"");
        const json& target = hasObject ? value["object"] : value["prefab"];
        if (!target.is_string()) return Expected("a text path", target);
        const std::string path = target.get<std::string>();

        GameObject* object = nullptr;
        if (hasObject) {
            object = context_.findObject(path);
            if (object == nullptr) return Fail("no object \"" + path + "\" in this prefab");
        } else {
            // Must start empty: when the result is null, this text alone tells a broken prefab
            // from one that does not exist.
            std::string why;
            object = context_.loadPrefab(path, why);
            if (object == nullptr && !why.empty()) return Fail(why);
            if (object == nullptr) {
                // A prefab that does not exist leaves the reference empty (the asset check lists it).
                field_.SetRef(owner_, index, nullptr);
                return true;
            }
        }
        const std::string where = hasObject ? "object \"" + path + "\"" : "prefab \"" + path + "\"";
        if (field_.kind() == FieldKind::GameObjectRef) {
            if (value.contains("component")) return Fail("a game object reference takes no \"component\"");
            field_.SetRef(owner_, index, object);
            return true;
        }
        const TypeInfo* wanted = field_.refType();
        // The field's declared type is the default name to look up. A "component" entry replaces
        // it, and SetRef then has the last word on whether the component found fits the field.
        std::string typeName = wanted != nullptr ? wanted->name() : "";
        if (value.contains("component")) {
            if (!value["component"].is_string()) return Expected("a component type name", value["component"]);
            typeName = value["component"].get<std::string>();
        }
        // With no type name there is nothing to look up, so that case ends in the same error as an
        // absent component.
        Component* component = typeName.empty() ? nullptr : object->GetComponent(typeName);
        if (component == nullptr) return Fail(where + " has no " + typeName + " component");
        if (!field_.SetRef(owner_, index, component)) {
            return Fail(typeName + " on " + where + " does not fit a reference to " +
                        (wanted != nullptr ? wanted->name() : std::string("this type")));
        }
        return true;
    }

    Component& owner_;
    const FieldInfo& field_;
    const FieldReadContext& context_;
    std::string& error_;
    std::size_t index_ = 0;
};

}  // namespace

// A single field is read as element 0. For arrays and lists the order matters: the length is
// checked and the field resized before any element is read, because Read fails on an index that
// has no element.
bool FieldValueReader::Set(Component& owner, const FieldInfo& field, const json& value, const FieldReadContext& context,
                           std::string& error) {
    ElementReader reader(owner, field, context, error);
    if (field.shape() == FieldShape::Single) return reader.Read(0, value);

    if (!value.is_array()) {
        error = "expected a list, got " + Found(value);
        return false;
    }
    if (field.shape() == FieldShape::FixedArray && value.size() != field.fixedLength()) {
        error = "expected a list of exactly " + std::to_string(field.fixedLength()) + ", got " + Found(value);
        return false;
    }
    if (!field.Resize(owner, value.size())) {
        error = "cannot hold " + std::to_string(value.size()) + " elements";
        return false;
    }
    for (std::size_t i = 0; i < value.size(); ++i) {
        if (!reader.Read(i, value[i])) {
            // The reader wrote its reason into this same string, so a bad third entry in a float
            // list gives "[2]: expected a number, got null". Reading stops there, and elements 0
            // and 1 keep their new values.
            error = "[" + std::to_string(i) + "]: " + error;
            return false;
        }
    }
    return true;
}

}  // namespace engine
