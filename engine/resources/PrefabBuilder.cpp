/*
 * Turns a parsed prefab document into dormant game objects in two passes: first the whole tree
 * with its components, then the field values. The split lets a field refer to an object that comes
 * later in the document. Problems go to the caller's error list, and Build compares its length
 * before and after to choose between returning the prefab and destroying the tree. Prefabs loaded
 * for references are collected on the way and handed to the finished prefab, which keeps them
 * loaded.
 */
#include "engine/resources/PrefabBuilder.h"

#include "engine/core/FieldInfo.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeInfo.h"
#include "engine/core/TypeRegistry.h"
#include "engine/resources/FieldValueReader.h"
#include "engine/resources/Prefab.h"

namespace engine {

namespace {

// Links a document node to the object made from it, so the second pass has both at hand. The spec
// pointer reaches into the document, which must stay alive and unchanged until the fields are set.
struct BuiltNode {
    const PrefabNodeSpec* spec;
    GameObject* object;
    std::vector<Component*> components;  // one per component entry (nullptr when refused)
};

class Builder {
public:
    Builder(const PrefabDocument& doc, Scene& scene, const PrefabBuildServices& services, std::vector<PrefabError>& errors)
        : doc_(doc), scene_(scene), services_(services), errors_(errors) {}

    GameObject* Run() {
        GameObject& root = MakeTree(doc_.root, nullptr);
        // FindObject starts its walk at root_, so this must be set before the first field is read.
        root_ = &root;
        for (BuiltNode& node : nodes_) SetFields(node);
        return &root;
    }

    std::vector<std::shared_ptr<Prefab>>& Dependencies() { return dependencies_; }

private:
    void Fail(const std::string& location, std::string message) {
        errors_.push_back(PrefabError{doc_.file, location, std::move(message)});
    }

    GameObject& MakeTree(const PrefabNodeSpec& spec, GameObject* parent) {
        GameObject& object = scene_.CreatePrefab(spec.name);
        if (parent != nullptr) object.transform().SetParent(&parent->transform(), false);
        object.SetTag(spec.tag);
        object.SetLayer(spec.layer);
        object.transform().SetLocalPosition(spec.position);
        object.transform().SetLocalRotation(spec.rotation);
        object.transform().SetLocalScale(spec.scale);
        BuiltNode node{&spec, &object, {}};
        // A refused component still takes a slot, so index i keeps matching spec.components[i]
        // when SetFields pairs them up again.
        for (std::size_t i = 0; i < spec.components.size(); ++i) {
            node.components.push_back(AddComponent(object, spec, i));
        }
        // Recorded before the children are made, so nodes_ runs parent first: Boss, Boss/Head,
        // Boss/Tail. SetFields is called in the same order.
        nodes_.push_back(std::move(node));
        for (const PrefabNodeSpec& child : spec.children) MakeTree(child, &object);
        // Inactive flags go on last so the tree is complete whatever SetActive does.
        if (!spec.active) object.SetActive(false);
        return object;
    }

    // Each refusal records one error and returns nullptr instead of stopping, so later problems
    // are still found in the same run.
    Component* AddComponent(GameObject& object, const PrefabNodeSpec& spec, std::size_t index) {
        const std::string& typeName = spec.components[index].type;
        const std::string where = spec.location + " > " + typeName;
        if (typeName == "Transform") {
            Fail(where, "every object has its Transform; set it with the \"transform\" key");
            return nullptr;
        }
        const TypeInfo* type = TypeRegistry::Find(typeName);
        if (type == nullptr) {
            Fail(where, "unknown component type \"" + typeName + "\"");
            return nullptr;
        }
        if (!type->CanCreate()) {
            Fail(where, "component type \"" + typeName + "\" is abstract and cannot be added");
            return nullptr;
        }
        Component* component = object.AddComponent(*type);
        if (component == nullptr) Fail(where, "the object refused a " + typeName + " component");
        return component;
    }

    void SetFields(BuiltNode& node) {
        FieldReadContext context;
        context.findObject = [this](std::string_view path) { return FindObject(path); };
        context.loadPrefab = [this](std::string_view name, std::string& error) -> GameObject* {
            // An unset service is treated like a prefab that could not be loaded.
            auto prefab = services_.loadPrefab ? services_.loadPrefab(name, error) : nullptr;
            if (!prefab) return nullptr;
            // The root is read before the shared pointer is moved away. Holding that pointer in
            // dependencies_ keeps the referenced prefab loaded while building; a prefab referred
            // to twice is stored twice.
            GameObject* root = prefab->root();
            dependencies_.push_back(std::move(prefab));
            return root;
        };
        context.setResource = [this](const FieldInfo& field, void* element, std::string_view name, std::string& error) {
            if (!services_.setResource) {
                error = "resource fields cannot be set here";
                return false;
            }
            return services_.setResource(field, element, name, error);
        };
        for (std::size_t i = 0; i < node.components.size(); ++i) {
            Component* component = node.components[i];
            if (component == nullptr) continue;
            const PrefabComponentSpec& spec = node.spec->components[i];
            const TypeInfo& type = component->GetType();
            for (const auto& [key, value] : spec.fields.items()) {
                // Gives locations such as "Boss/Head > Rigidbody.mass".
                const std::string where = node.spec->location + " > " + spec.type + "." + key;
                const FieldInfo* field = type.FindField(key);
                if (field == nullptr) {
                    std::string known;
                    for (const FieldInfo* f : type.AllFields()) known += (known.empty() ? "" : ", ") + f->name();
                    Fail(where, "unknown field \"" + key + "\" of " + spec.type +
                                    (known.empty() ? " (it declares no fields)" : " (fields: " + known + ")"));
                    continue;
                }
                std::string error;
                if (!FieldValueReader::Set(*component, *field, value, context, error)) Fail(where, error);
            }
        }
    }

    // A path of child names from the prefab's root; "" and "." are the root itself. The first
    // child of a name wins, as with a transform's Find.
    GameObject* FindObject(std::string_view path) const {
        if (path.empty() || path == ".") return root_;
        const Transform* at = &root_->transform();
        std::size_t start = 0;
        // Takes one child name per turn. For "Body/Head" the first part ends at 4, the second runs
        // from 5 to 9, and start becomes 10, past the size of 9, which ends the loop. The min
        // turns the npos of the last part into the path's length. A trailing slash, as in "Body/",
        // adds an empty last part that matches only a child with an empty name.
        while (start <= path.size()) {
            const std::size_t end = std::min(path.find('/', start), path.size());
            const std::string_view part = path.substr(start, end - start);
            const Transform* next = nullptr;
            for (const Transform* child : at->children()) {
                if (child->gameObject().name() == part) {
                    next = child;
                    break;
                }
            }
            if (next == nullptr) return nullptr;
            at = next;
            start = end + 1;
        }
        return &at->gameObject();
    }

    // The document, scene, services and error list are borrowed, so a Builder must not outlive
    // them.
    const PrefabDocument& doc_;
    Scene& scene_;
    const PrefabBuildServices& services_;
    std::vector<PrefabError>& errors_;
    std::vector<BuiltNode> nodes_;
    GameObject* root_ = nullptr;
    std::vector<std::shared_ptr<Prefab>> dependencies_;
};

}  // namespace

std::shared_ptr<Prefab> PrefabBuilder::Build(std::string_view name, const PrefabDocument& document, Scene& scene,
                                             const PrefabBuildServices& services, std::vector<PrefabError>& errors) {
    // The list may already hold errors from earlier work, so only its growth counts as a failure
    // of this build.
    const std::size_t before = errors.size();
    Builder builder(document, scene, services, errors);
    GameObject* root = builder.Run();
    if (errors.size() != before) {
        // The tree was created in the scene before the problems were known, so it has to be
        // removed again here.
        scene.Destroy(*root);
        return nullptr;
    }
    auto prefab = std::make_shared<Prefab>(std::string(name), *root, scene);
    for (auto& dependency : builder.Dependencies()) prefab->AddDependency(std::move(dependency));
    return prefab;
}

}  // namespace engine
