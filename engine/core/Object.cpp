/*
 * Ties each object's lifetime to a registry slot and forwards Destroy and Instantiate to the scene
 * that holds the object. The constructor takes the slot and the base destructor, which runs last,
 * gives it back, so the id still resolves while a derived destructor runs. The GameObject
 * overloads of Instantiate differ only in which optional arguments they pass as null.
 */
#include "engine/core/Object.h"

#include <cstdlib>

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectRegistry.h"
#include "engine/core/Scene.h"

namespace engine {

namespace {

// An object that is neither a GameObject nor a Component gives null, and Destroy then does
// nothing.
Scene* SceneOf(Object& object) {
    if (auto* go = dynamic_cast<GameObject*>(&object)) return &go->scene();
    if (auto* component = dynamic_cast<Component*>(&object)) return &component->gameObject().scene();
    return nullptr;
}

}  // namespace

void RefNullDereference() {
    Log::Error("Dereferenced a handle to a destroyed or missing object");
    std::abort();
}

Object::Object() : id_(ObjectRegistry::Add(this)) {}

Object::~Object() { ObjectRegistry::Remove(id_); }

void Object::Destroy(Object* obj, float delay) {
    if (obj == nullptr) return;
    if (Scene* scene = SceneOf(*obj)) scene->Destroy(*obj, delay);
}

GameObject* Object::Instantiate(const GameObject* original) {
    if (original == nullptr) {
        Log::Error("Instantiate: the object to copy is null");
        return nullptr;
    }
    // The copy goes into the original's own scene; the nulls mean no new pose and no parent.
    return original->scene().Instantiate(*original, nullptr, nullptr, nullptr);
}

GameObject* Object::Instantiate(const GameObject* original, const Vector3& position, const Quaternion& rotation) {
    if (original == nullptr) {
        Log::Error("Instantiate: the object to copy is null");
        return nullptr;
    }
    return original->scene().Instantiate(*original, &position, &rotation, nullptr);
}

GameObject* Object::Instantiate(const GameObject* original, Transform* parent) {
    if (original == nullptr) {
        Log::Error("Instantiate: the object to copy is null");
        return nullptr;
    }
    return original->scene().Instantiate(*original, nullptr, nullptr, parent);
}

GameObject* Object::Instantiate(const GameObject* original, const Vector3& position, const Quaternion& rotation,
                                Transform* parent) {
    if (original == nullptr) {
        Log::Error("Instantiate: the object to copy is null");
        return nullptr;
    }
    return original->scene().Instantiate(*original, &position, &rotation, parent);
}

void Object::DontDestroyOnLoad(Object* obj) { (void)obj; }

namespace detail {

// Scene::Instantiate fills the map with original-to-copy pairs for the whole tree, and this
// component's pair is looked up afterwards. A component that was skipped, for instance because its
// type is not registered, has no pair and gives null.
Component* InstantiateComponent(const Component* original, const Vector3* position, const Quaternion* rotation) {
    if (original == nullptr) {
        Log::Error("Instantiate: the component to copy is null");
        return nullptr;
    }
    const GameObject& source = original->gameObject();
    std::unordered_map<const Object*, Object*> copies;
    if (source.scene().Instantiate(source, position, rotation, nullptr, &copies) == nullptr) return nullptr;
    const auto found = copies.find(original);
    return found != copies.end() ? static_cast<Component*>(found->second) : nullptr;
}

}  // namespace detail

}  // namespace engine
