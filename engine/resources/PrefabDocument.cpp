/*
 * Reads prefab JSON into plain node specs and checks its shape without creating any game object.
 * Parse scans the raw text for nesting depth, parses the JSON, then has a NodeReader walk the
 * nodes recursively. The reader appends to the caller's error list and carries on after a bad
 * entry, so one run can report several problems. Success is judged by whether that list has grown,
 * so specs filled from a faulty file never leave Parse.
 */
#include "engine/resources/PrefabDocument.h"

#include <cmath>
#include <set>

namespace engine {

using nlohmann::json;

// An empty location is left out together with its separator: "a.json: not valid JSON" as against
// "a.json: Boss/Head: node has no "name"".
std::string PrefabError::Text() const {
    std::string text = file;
    if (!location.empty()) text += ": " + location;
    text += ": " + message;
    return text;
}

namespace {

// Names a value's JSON type for messages; whatever matches none of the tests is called null.
std::string TypeName(const json& value) {
    if (value.is_number()) return "a number";
    if (value.is_boolean()) return "true/false";
    if (value.is_string()) return "a text";
    if (value.is_array()) return "a list";
    if (value.is_object()) return "an object";
    return "null";
}

// Fills a tree of node specs, with one reader serving the whole document. It holds a view of the
// file name and a reference to the error list, so both must outlive it.
class NodeReader {
public:
    NodeReader(std::string_view file, std::vector<PrefabError>& errors) : file_(file), errors_(errors) {}

    // Returns true when neither this node nor anything below it added an error. OUT may be partly
    // filled on failure.
    bool Read(const json& value, const std::string& parentLocation, int depth, PrefabNodeSpec& out) {
        const std::size_t errorsBefore = errors_.size();
        if (!value.is_object()) {
            Fail(parentLocation, "an object node must be a JSON object, got " + TypeName(value));
            return false;
        }
        // Read ahead of the other keys, whatever their order in the file, because it sets
        // out.location, which their messages use. The loop below then skips the name.
        ReadName(value, parentLocation, out);
        for (const auto& [key, item] : value.items()) {
            if (key == "name") continue;
            // Keys must match exactly, so a misspelt one such as "Tag" becomes an error instead of
            // being silently ignored.
            if (key == "tag") ReadTag(item, out);
            else if (key == "layer") ReadLayer(item, out);
            else if (key == "active") ReadActive(item, out);
            else if (key == "transform") ReadTransform(item, out);
            else if (key == "components") ReadComponents(item, out);
            else if (key == "children") ReadChildren(item, depth, out);
            else Fail(out.location, "unknown key \"" + key + "\" (expected name, tag, layer, active, "
                                    "transform, components or children)");
        }
        return errors_.size() == errorsBefore;
    }

private:
    void Fail(const std::string& location, std::string message) {
        errors_.push_back(PrefabError{std::string(file_), location, std::move(message)});
    }

    void ReadName(const json& value, const std::string& parentLocation, PrefabNodeSpec& out) {
        const auto it = value.find("name");
        if (it == value.end() || !it->is_string() || it->get<std::string>().empty()) {
            // The placeholder gives later messages a place to point to: a nameless child of Boss
            // is reported at "Boss/?", and its own child Lid at "Boss/?/Lid".
            out.name = "?";
            out.location = parentLocation.empty() ? "?" : parentLocation + "/?";
            Fail(out.location, it == value.end() ? "node has no \"name\""
                                                 : "\"name\" must be a non-empty text");
            return;
        }
        out.name = it->get<std::string>();
        // The slash separates names in locations and in the paths PrefabBuilder resolves, so an
        // object with one in its name could not be found by path.
        if (out.name.find('/') != std::string::npos) {
            Fail(parentLocation, "node name \"" + out.name + "\" must not contain '/'");
        }
        out.location = parentLocation.empty() ? out.name : parentLocation + "/" + out.name;
    }

    void ReadTag(const json& item, PrefabNodeSpec& out) {
        // Fail returns void, so "return Fail(...)" reports and leaves in one step; the spec keeps
        // its default value.
        if (!item.is_string()) return Fail(out.location, "\"tag\" must be a text, got " + TypeName(item));
        out.tag = item.get<std::string>();
    }

    void ReadLayer(const json& item, PrefabNodeSpec& out) {
        // The type test comes first, so 3.0 and "3" are refused before any conversion. The range
        // is checked as long long because narrowing first could turn 4294967297 into layer 1.
        if (!item.is_number_integer() || item.get<long long>() < 0 || item.get<long long>() > 31) {
            return Fail(out.location, "\"layer\" must be a whole number from 0 to 31");
        }
        out.layer = item.get<int>();
    }

    void ReadActive(const json& item, PrefabNodeSpec& out) {
        if (!item.is_boolean()) return Fail(out.location, "\"active\" must be true or false, got " + TypeName(item));
        out.active = item.get<bool>();
    }

    // Converts a list of minCount to maxCount numbers, or gives nullopt if the length or any entry
    // is wrong. It reports nothing itself; the caller knows the location and words the message.
    std::optional<std::vector<float>> Numbers(const json& item, std::size_t minCount, std::size_t maxCount) {
        if (!item.is_array() || item.size() < minCount || item.size() > maxCount) return std::nullopt;
        std::vector<float> numbers;
        for (const json& n : item) {
            if (!n.is_number()) return std::nullopt;
            const double d = n.get<double>();
            if (!std::isfinite(d)) return std::nullopt;
            numbers.push_back(static_cast<float>(d));
        }
        return numbers;
    }

    void ReadTransform(const json& item, PrefabNodeSpec& out) {
        if (!item.is_object()) return Fail(out.location, "\"transform\" must be an object, got " + TypeName(item));
        for (const auto& [key, v] : item.items()) {
            const std::string where = out.location + " > transform." + key;
            if (key == "position" || key == "scale") {
                const auto n = Numbers(v, 3, 3);
                // The default stays in place and the loop goes on, so a bad position does not hide
                // a bad scale.
                if (!n) { Fail(where, "expected a list of 3 numbers, got " + TypeName(v)); continue; }
                (key == "position" ? out.position : out.scale) = Vector3((*n)[0], (*n)[1], (*n)[2]);
            } else if (key == "rotation") {
                const auto n = Numbers(v, 3, 4);
                if (!n) { Fail(where, "expected Euler degrees [x, y, z] or a quaternion [x, y, z, w]"); continue; }
                // The length picks the form: [0, 0, 45] is read as Euler degrees, while [0, 0, 0,
                // 1] is passed on unchanged as x, y, z, w.
                out.rotation = n->size() == 3 ? Quaternion::Euler((*n)[0], (*n)[1], (*n)[2])
                                              : Quaternion((*n)[0], (*n)[1], (*n)[2], (*n)[3]);
            } else {
                Fail(where, "unknown transform key (expected position, rotation or scale)");
            }
        }
    }

    void ReadComponents(const json& item, PrefabNodeSpec& out) {
        if (!item.is_array()) return Fail(out.location, "\"components\" must be a list, got " + TypeName(item));
        for (std::size_t i = 0; i < item.size(); ++i) {
            const json& c = item[i];
            const std::string where = out.location + " > components[" + std::to_string(i) + "]";
            if (!c.is_object()) { Fail(where, "a component must be an object with \"type\""); continue; }
            PrefabComponentSpec spec;
            // Cleared by any fault in this entry, while the remaining keys are still checked. Only
            // an entry that stays ok is added to the node.
            bool ok = true;
            for (const auto& [key, v] : c.items()) {
                if (key == "type") {
                    if (!v.is_string() || v.get<std::string>().empty()) { Fail(where, "\"type\" must be a component name"); ok = false; }
                    else spec.type = v.get<std::string>();
                } else if (key == "fields") {
                    if (!v.is_object()) { Fail(where, "\"fields\" must be an object"); ok = false; }
                    else spec.fields = v;
                } else {
                    Fail(where, "unknown key \"" + key + "\" (expected type or fields)");
                    ok = false;
                }
            }
            // Reported only when nothing else went wrong, so {"type": 5} gets one message about
            // its value and not a second one about a missing type.
            if (spec.type.empty() && ok) { Fail(where, "component has no \"type\""); ok = false; }
            if (ok) out.components.push_back(std::move(spec));
        }
    }

    void ReadChildren(const json& item, int depth, PrefabNodeSpec& out) {
        if (!item.is_array()) return Fail(out.location, "\"children\" must be a list, got " + TypeName(item));
        // The depth is that of the node holding the list, with the root at 0. Nodes at depth 64
        // are accepted, but a "children" list on one of them is refused, even an empty one.
        if (depth + 1 > PrefabParser::kMaxDepth) {
            return Fail(out.location, "children nested deeper than " + std::to_string(PrefabParser::kMaxDepth) + " levels");
        }
        for (const json& child : item) {
            PrefabNodeSpec spec;
            // The result is not needed: a faulty child has already lengthened the error list,
            // which makes Parse drop the whole document.
            Read(child, out.location, depth + 1, spec);
            out.children.push_back(std::move(spec));
        }
    }

    std::string_view file_;
    std::vector<PrefabError>& errors_;
};

// nlohmann's parser is iterative but its value tree is freed recursively; refuse absurd
// nesting before building the tree so hostile input cannot exhaust the stack.
bool NestingWithin(std::string_view text, int limit) {
    // Counts the brackets open at one time. Parse passes 64 * 2 + 16 = 144, so the 144th open
    // bracket is accepted and the 145th is refused.
    int depth = 0;
    bool inString = false;
    bool escaped = false;
    for (const char c : text) {
        // Brackets inside a string do not count. The character after a backslash is skipped, so in
        // "a\"[" the inner quote does not end the string and the bracket is ignored.
        if (inString) {
            if (escaped) escaped = false;
            else if (c == '\\') escaped = true;
            else if (c == '"') inString = false;
            continue;
        }
        if (c == '"') inString = true;
        else if (c == '{' || c == '[') { if (++depth > limit) return false; }
        else if (c == '}' || c == ']') --depth;
    }
    // Unbalanced brackets are not judged here; that is left to the JSON parser.
    return true;
}

}  // namespace

std::optional<PrefabDocument> PrefabParser::Parse(std::string_view text, std::string_view file,
                                                  std::vector<PrefabError>& errors) {
    // Each level of children costs two JSON levels (the list and the node) plus a few for
    // field values.
    if (!NestingWithin(text, kMaxDepth * 2 + 16)) {
        errors.push_back(PrefabError{std::string(file), "", "JSON nested too deeply"});
        return std::nullopt;
    }
    // With exceptions off, a syntax error comes back as a discarded value, which carries no
    // position. Comments in the file are accepted.
    const json value = json::parse(text, nullptr, /*allow_exceptions=*/false, /*ignore_comments=*/true);
    if (value.is_discarded()) {
        // Parse again with exceptions for the position of the fault.
        std::string detail = "not valid JSON";
        try {
            const json ignored = json::parse(text, nullptr, true, true);
            (void)ignored;
        } catch (const json::parse_error& e) {
            detail = std::string("not valid JSON (byte ") + std::to_string(e.byte) + ")";
        } catch (const json::exception& e) {
            // A number too large for any type, and the like.
            detail = std::string("not valid JSON (") + e.what() + ")";
        }
        errors.push_back(PrefabError{std::string(file), "", detail});
        return std::nullopt;
    }
    PrefabDocument doc;
    doc.file = std::string(file);
    // The caller's list may not be empty, so success means that it did not grow, not that it has
    // no entries.
    const std::size_t before = errors.size();
    // The empty parent location makes the root's location just its own name, such as "Boss".
    NodeReader(file, errors).Read(value, "", 0, doc.root);
    if (errors.size() != before) return std::nullopt;
    return doc;
}

}  // namespace engine
