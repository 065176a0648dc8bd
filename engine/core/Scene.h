#pragma once
// The scene: owns every GameObject (and through them every Component), the engine systems and
// the frame loop. The most recently made scene is the active one, which serves
// GameObject::Find, Instantiate, Destroy and Time. Tests make one Scene per test and step it:
//
//   Scene scene;                         // 1/60 s frames unless SetFrameClock says otherwise
//   auto& bomb = scene.CreateGameObject("Bomb");
//   bomb.AddComponent<Fuse>();
//   scene.RunFrames(60);

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/base/Quaternion.h"
#include "engine/base/Vector3.h"
#include "engine/core/EngineSystem.h"
#include "engine/core/FrameClock.h"
#include "engine/core/GameObject.h"

namespace engine {

class CoroutineScheduler;
class InvokeScheduler;
class Transform;

class Scene {
public:
    /// Makes this the active scene and resets Time.
    Scene();
    /// Frees every object without calling hooks (use Close for an orderly end).
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    /// The active scene, or nullptr.
    static Scene* Active() { return active_; }
    void MakeActive() { active_ = this; }
    /// Counts every component put on an object, in any scene: while it stands still, no object
    /// has gained a component (the physics keeps who listens to contacts by it).
    static std::uint64_t Attachments() { return attachments_; }

    // --- objects ------------------------------------------------------------------------------
    /// A new active object at the root, at the origin.
    GameObject& CreateGameObject(std::string name = "GameObject");
    /// A new dormant prefab root: its tree is never awake, ticked or found; Instantiate copies it.
    /// Children parented under it and objects made with CreatePrefab share that state.
    GameObject& CreatePrefab(std::string name);

    /// Objects made between BeginLoad and EndLoad form a loaded scene: their Awakes wait for
    /// EndLoad, which runs every Awake (and OnEnable) in creation order before any Start.
    void BeginLoad();
    void EndLoad();
    bool IsLoading() const { return loadDepth_ > 0; }

    /// See Object::Instantiate. position/rotation/parent may be null; copies, when given,
    /// receives each original object and component mapped to its copy.
    GameObject* Instantiate(const GameObject& original, const Vector3* position, const Quaternion* rotation,
                            Transform* parent, std::unordered_map<const Object*, Object*>* copies = nullptr);
    /// See Object::Destroy.
    void Destroy(Object& object, float delay = 0.0f);

    GameObject* Find(std::string_view nameOrPath) const;
    GameObject* FindWithTag(std::string_view tag) const;
    std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag) const;
    /// The first T on an active object (scene order), or nullptr.
    template <typename T>
    T* FindObjectOfType() const;
    template <typename T>
    std::vector<T*> FindObjectsOfType() const;
    /// Root objects in creation order (prefabs excluded).
    std::vector<GameObject*> RootObjects() const;

    /// Live, non-prefab objects (those being destroyed count until the flush).
    std::size_t ObjectCount() const;

    // --- the frame loop -----------------------------------------------------------------------
    void SetFrameClock(std::unique_ptr<FrameClock> clock);
    /// Runs one frame with the frame clock's delta.
    void RunFrame();
    /// Runs one frame of unscaledSeconds (the frame clock is not asked).
    void RunFrame(double unscaledSeconds);
    void RunFrames(int count);
    /// Whether Render is called on systems (false for headless runs).
    void SetRenderEnabled(bool enabled) { renderEnabled_ = enabled; }

    /// Tells every component and system that the application is paused or resumed.
    void ApplicationPause(bool paused);
    /// OnApplicationQuit to every component, then OnSceneClosing to systems, then every object
    /// destroyed with OnDisable/OnDestroy as at a flush.
    void Close();

    // --- systems ------------------------------------------------------------------------------
    /// Adds a system owned by the scene; hooks run in the order systems were added.
    EngineSystem& AddSystem(std::unique_ptr<EngineSystem> system);
    /// Adds a system owned elsewhere (it must outlive the scene or be removed first).
    void AddSystem(EngineSystem& system);
    void RemoveSystem(EngineSystem& system);
    template <typename S>
    S* GetSystem() const;

    // --- for engine modules -------------------------------------------------------------------
    /// Call before raising a callback (a contact, a trigger) on component: false when the
    /// component is being destroyed or its object inactive; otherwise runs its object's pending
    /// Starts first so no callback comes before Start.
    bool PrepareCallback(Component& component);
    /// The object or component is being destroyed (marked, not yet freed).
    static bool IsBeingDestroyed(const Object& object) { return object.IsMarkedForDestroy(); }
    CoroutineScheduler& coroutines() { return *coroutines_; }
    InvokeScheduler& invokes() { return *invokes_; }
    /// Number of destroy flushes so far (one per frame).
    std::uint64_t flushCount() const { return flushCount_; }

private:
    friend class GameObject;
    friend class Behaviour;
    friend class Transform;

    GameObject& NewObject(std::string name, bool dormant);
    Component* Attach(GameObject& object, std::unique_ptr<Component> component, std::uint8_t tickMask);
    void Activate(Component& component);
    void Deactivate(Component& component);
    void QueueStart(Component& component);
    void RunPendingStarts();
    void StartNow(Component& component);
    void OnHierarchyActiveChanged(GameObject& root);
    void RefreshActive(GameObject& object, bool parentActive, std::vector<GameObject*>& turnedOn,
                       std::vector<GameObject*>& turnedOff);
    void MarkTree(GameObject& object);
    void FixedStep();
    void TickList(std::vector<Component*>& list, std::uint8_t flag);
    void Flush();
    void FreeAll();
    bool CanTick(const Component& component) const;

    static inline Scene* active_ = nullptr;
    static inline std::uint64_t attachments_ = 0;

    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<Component*> updateList_;
    std::vector<Component*> fixedUpdateList_;
    std::vector<Component*> lateUpdateList_;
    std::vector<Component*> pendingStarts_;
    std::vector<Component*> loadAwakes_;
    std::vector<Object*> destroyQueue_;
    struct DelayedDestroy {
        ObjectId id;
        double dueTime;
    };
    std::vector<DelayedDestroy> delayedDestroys_;
    std::vector<std::unique_ptr<EngineSystem>> ownedSystems_;
    std::vector<EngineSystem*> systems_;
    std::unique_ptr<FrameClock> clock_;
    std::unique_ptr<CoroutineScheduler> coroutines_;
    std::unique_ptr<InvokeScheduler> invokes_;
    int loadDepth_ = 0;
    bool renderEnabled_ = true;
    bool ticksDirty_ = false;
    bool closed_ = false;
    std::uint64_t flushCount_ = 0;
};

template <typename T>
T* Scene::FindObjectOfType() const {
    for (const auto& object : objects_) {
        if (object->dormant_ || !object->activeInHierarchy_) continue;
        if (T* match = object->GetComponent<T>()) return match;
    }
    return nullptr;
}

template <typename T>
std::vector<T*> Scene::FindObjectsOfType() const {
    std::vector<T*> out;
    for (const auto& object : objects_) {
        if (object->dormant_ || !object->activeInHierarchy_) continue;
        // Straight from the object's list: a vector per object costs more than the search when
        // a scan runs every frame.
        for (const auto& component : object->components_) {
            if (T* match = dynamic_cast<T*>(component.get())) out.push_back(match);
        }
    }
    return out;
}

template <typename S>
S* Scene::GetSystem() const {
    for (EngineSystem* system : systems_) {
        if (S* match = dynamic_cast<S*>(system)) return match;
    }
    return nullptr;
}

}  // namespace engine
