#pragma once
// The base of everything that lives in a scene and can be destroyed: GameObject and Component.
// Each Object holds a slot in the registry for its whole life, so handles (Ref<T>) can tell
// whether it still exists. Destroy marks; the object goes at the frame's destroy flush.

#include <cstdint>
#include <string>
#include <type_traits>

#include "engine/core/ObjectId.h"

namespace engine {

class GameObject;
class Transform;
struct Vector3;
struct Quaternion;

class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    ObjectId instanceId() const { return id_; }
    /// A number unique among live objects (the registry slot), for logs.
    int GetInstanceID() const { return static_cast<int>(id_.index); }
    /// The object's name (a component answers with its game object's name).
    virtual const std::string& name() const = 0;

    /// True from Destroy (or the destruction of an ancestor) until the object is freed.
    bool IsMarkedForDestroy() const { return markedForDestroy_; }

    /// Marks obj for destruction at this frame's destroy flush, or at the first flush once
    /// delay seconds of scaled time have passed. Destroying a GameObject destroys its children
    /// and components; a null object or a second Destroy is harmless. The Transform cannot be
    /// destroyed on its own.
    static void Destroy(Object* obj, float delay = 0.0f);
    static void Destroy(Object& obj, float delay = 0.0f) { Destroy(&obj, delay); }

    /// Copies original's object tree (a prefab or a live object) into the active scene: the
    /// same components with their reflected fields, references inside the tree remapped to the
    /// copies. Awake and OnEnable run before this returns; Start waits for the next frame.
    /// The copy's root is named "<name>(Clone)". Returns nullptr for a null original.
    static GameObject* Instantiate(const GameObject* original);
    static GameObject* Instantiate(const GameObject* original, const Vector3& position, const Quaternion& rotation);
    /// As above, the copy made a child of parent, its local pose under parent that of the original.
    static GameObject* Instantiate(const GameObject* original, Transform* parent);
    static GameObject* Instantiate(const GameObject* original, const Vector3& position, const Quaternion& rotation,
                                   Transform* parent);

    /// Instantiate for a component: copies its object's tree, returns the copy's counterpart.
    template <typename T>
        requires(!std::is_same_v<T, GameObject>)
    static T* Instantiate(const T* original);
    template <typename T>
        requires(!std::is_same_v<T, GameObject>)
    static T* Instantiate(const T* original, const Vector3& position, const Quaternion& rotation);

    /// Kept for the game's code: we run one scene, so every object already survives.
    static void DontDestroyOnLoad(Object* obj);

private:
    friend class Scene;

    ObjectId id_{};
    bool markedForDestroy_ = false;
};

}  // namespace engine
