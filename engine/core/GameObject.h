#pragma once
// A scene object: a name, a tag, a layer, an active flag, a Transform and a list of components.
// The Scene owns it; hold it across calls through Ref<GameObject>.

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {

class Scene;
class Transform;
class TypeInfo;

class GameObject final : public Object {
public:
    ~GameObject() override;

    /// A new active object at the origin of the active scene (the game's `new GameObject(name)`).
    static GameObject& Create(std::string name = "GameObject");

    const std::string& name() const override { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    /// "Untagged" by default.
    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }
    /// 0..31; other values are refused with an error and leave the layer as it was.
    int layer() const { return layer_; }
    void SetLayer(int layer);

    bool activeSelf() const { return activeSelf_; }
    /// Active itself and every ancestor active (always false for a prefab).
    bool activeInHierarchy() const { return activeInHierarchy_; }
    /// Activating runs Awake (first time) and OnEnable on the subtree's components; deactivating
    /// runs OnDisable and ends their coroutines.
    void SetActive(bool value);

    Transform& transform() const { return *transform_; }
    Scene& scene() const { return *scene_; }
    /// Part of a dormant prefab tree: never awake, never ticked, never found by Find.
    bool IsPrefab() const { return dormant_; }

    /// Adds a T (Awake and OnEnable run at once when the object is active). Adding a Transform
    /// is refused (every object has exactly one).
    template <typename T>
    T* AddComponent();
    /// Adds a component of a registered type (for loaders); nullptr for abstract types.
    Component* AddComponent(const TypeInfo& type);

    /// The first component that is a T (subclasses match), or nullptr.
    template <typename T>
    T* GetComponent() const;
    template <typename T>
    std::vector<T*> GetComponents() const;
    /// Searches this object, then its descendants depth first; inactive objects are skipped
    /// unless includeInactive.
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    /// Searches this object, then its ancestors.
    template <typename T>
    T* GetComponentInParent(bool includeInactive = false) const;
    /// The first component whose registered type is typeName or derives from it.
    Component* GetComponent(std::string_view typeName) const;

    int ComponentCount() const { return static_cast<int>(components_.size()); }
    /// Component by position, the Transform first.
    Component* GetComponentAt(int index) const;

    /// Calls the method registered under methodName on every component of this object that has
    /// one (disabled ones too). With RequireReceiver, no receiver is logged as an error.
    void SendMessage(std::string_view methodName, const MessageArg& arg = {},
                     SendMessageOptions options = SendMessageOptions::RequireReceiver);
    void SendMessage(std::string_view methodName, SendMessageOptions options) {
        SendMessage(methodName, MessageArg{}, options);
    }

    /// The first active object of the active scene named name; a name with '/' is a path from
    /// a root object ("HUD/Coins"). nullptr when none.
    static GameObject* Find(std::string_view name);
    /// The first active object with the tag, or nullptr.
    static GameObject* FindWithTag(std::string_view tag);
    static GameObject* FindGameObjectWithTag(std::string_view tag) { return FindWithTag(tag); }
    static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);

private:
    friend class Scene;
    friend class Transform;

    GameObject(Scene& scene, std::string name, bool dormant);
    Component* Attach(std::unique_ptr<Component> component, std::uint8_t tickMask);
    template <typename T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive, bool firstOnly) const;

    Scene* scene_ = nullptr;
    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool dormant_ = false;
    bool freeing_ = false;
    Transform* transform_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
};

/// The tick mask of T: from its registration when T carries BRAKKEL_COMPONENT, otherwise
/// worked out from T's public hooks (hooks it hides count as overridden).
template <typename T>
constexpr std::uint8_t TickMaskFor() {
    if constexpr (requires { T::BrakkelTickMaskOwner(); }) {
        if constexpr (std::is_same_v<decltype(T::BrakkelTickMaskOwner()), T*>) return T::BrakkelTickMask();
    }
    std::uint8_t mask = 0;
    if constexpr (requires { &T::Update; &T::FixedUpdate; &T::LateUpdate; }) {
        mask |= BRAKKEL_FRAME_HOOKS_OF_(T);
    } else {
        mask |= kTickFrameHooks;
    }
    if constexpr (requires {
                      &T::OnCollisionEnter; &T::OnCollisionStay; &T::OnCollisionExit;
                      &T::OnTriggerEnter; &T::OnTriggerStay; &T::OnTriggerExit;
                  }) {
        mask |= BRAKKEL_CONTACT_HOOKS_OF_(T);
    } else {
        mask |= kHearsContacts;
    }
    return mask;
}

template <typename T>
T* GameObject::AddComponent() {
    static_assert(std::is_base_of_v<Component, T>, "AddComponent needs a Component type");
    static_assert(!std::is_abstract_v<T>, "AddComponent needs a concrete type");
    if constexpr (std::is_same_v<T, Transform>) {
        return static_cast<T*>(Attach(nullptr, 0));  // refused with an error
    } else {
        return static_cast<T*>(Attach(std::make_unique<T>(), TickMaskFor<T>()));
    }
}

template <typename T>
T* GameObject::GetComponent() const {
    for (const auto& component : components_) {
        if (T* match = dynamic_cast<T*>(component.get())) return match;
    }
    return nullptr;
}

template <typename T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> out;
    for (const auto& component : components_) {
        if (T* match = dynamic_cast<T*>(component.get())) out.push_back(match);
    }
    return out;
}

template <typename T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    std::vector<T*> found;
    CollectInChildren(found, includeInactive, true);
    return found.empty() ? nullptr : found.front();
}

template <typename T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> found;
    CollectInChildren(found, includeInactive, false);
    return found;
}

// Component's lookups forward to the owning object.
template <typename T>
T* Component::GetComponent() const {
    return gameObject_->GetComponent<T>();
}
template <typename T>
std::vector<T*> Component::GetComponents() const {
    return gameObject_->GetComponents<T>();
}
template <typename T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return gameObject_->GetComponentInChildren<T>(includeInactive);
}
template <typename T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
    return gameObject_->GetComponentsInChildren<T>(includeInactive);
}
template <typename T>
T* Component::GetComponentInParent(bool includeInactive) const {
    return gameObject_->GetComponentInParent<T>(includeInactive);
}

}  // namespace engine

#include "engine/core/Transform.h"

namespace engine {

namespace detail {
/// Instantiate for a component: copies its object's tree and returns the copy's counterpart.
Component* InstantiateComponent(const Component* original, const Vector3* position, const Quaternion* rotation);
}  // namespace detail

template <typename T>
    requires(!std::is_same_v<T, GameObject>)
T* Object::Instantiate(const T* original, const Vector3& position, const Quaternion& rotation) {
    static_assert(std::is_base_of_v<Component, T>, "Instantiate copies a GameObject or a component's object");
    return static_cast<T*>(detail::InstantiateComponent(original, &position, &rotation));
}
template <typename T>
    requires(!std::is_same_v<T, GameObject>)
T* Object::Instantiate(const T* original) {
    static_assert(std::is_base_of_v<Component, T>, "Instantiate copies a GameObject or a component's object");
    return static_cast<T*>(detail::InstantiateComponent(original, nullptr, nullptr));
}

}  // namespace engine
