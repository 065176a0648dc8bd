#pragma once
// The text form of a prefab, read from JSON before any object exists. Building objects from it
// is PrefabBuilder's job; this layer only checks the shape of the file.
//
// A prefab file is one node object:
//   { "name": "Crate", "tag": "Prop", "layer": 12, "active": true,
//     "transform": { "position": [0, 1, 0], "rotation": [0, 0, 45], "scale": [1, 1, 1] },
//     "components": [ { "type": "Rigidbody", "fields": { "mass": 2.5 } } ],
//     "children": [ { "name": "Lid", ... } ] }
// Every key is optional except "name"; "rotation" is Euler degrees [x, y, z] or a quaternion
// [x, y, z, w]. Field values are checked against the component's declared fields later.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/base/Quaternion.h"
#include "engine/base/Vector3.h"

namespace engine {

/// One problem found in a prefab file: the file, where inside it, and what is wrong.
struct PrefabError {
    std::string file;
    /// Object path from the root ("Boss/Head"), then " > Component.field" where it applies.
    std::string location;
    std::string message;

    /// "file: location: message", the form written to the log and shown by the asset check.
    std::string Text() const;
};

struct PrefabComponentSpec {
    std::string type;
    nlohmann::json fields = nlohmann::json::object();
};

struct PrefabNodeSpec {
    std::string name;
    std::string tag = "Untagged";
    int layer = 0;
    bool active = true;
    Vector3 position = Vector3::zero;
    Quaternion rotation = Quaternion::identity;
    Vector3 scale = Vector3::one;
    std::vector<PrefabComponentSpec> components;
    std::vector<PrefabNodeSpec> children;
    /// Object path from the root, for messages: "Boss", "Boss/Head".
    std::string location;
};

struct PrefabDocument {
    std::string file;
    PrefabNodeSpec root;
};

class PrefabParser {
public:
    /// Deepest child nesting accepted; deeper files are rejected rather than recursed into.
    static constexpr int kMaxDepth = 64;

    /// Parses TEXT (the contents of FILE, which is used only in messages). Every problem found
    /// is appended to ERRORS; the document is returned only when there were none.
    static std::optional<PrefabDocument> Parse(std::string_view text, std::string_view file,
                                               std::vector<PrefabError>& errors);
};

}  // namespace engine
