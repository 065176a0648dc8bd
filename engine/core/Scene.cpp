/*
 * Owns the objects, drives their components' life cycle and runs the frame. New components pass
 * through Attach into the tick lists and on to Activate, which gives Awake and OnEnable and queues
 * Start. Destroy only marks and queues; Flush, late in the frame, runs the closing callbacks and
 * frees the memory. The tick, start and destroy lists hold raw pointers, so Flush must purge them
 * before it frees anything. Loops that call game code go by index, because a callback may grow the
 * vector being walked.
 */
#include "engine/core/Scene.h"

#include <algorithm>
#include <string>
#include <typeinfo>

#include "engine/base/Log.h"
#include "engine/base/Mathf.h"
#include "engine/core/Behaviour.h"
#include "engine/core/CoroutineScheduler.h"
#include "engine/core/FixedFrameClock.h"
#include "engine/core/InvokeScheduler.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeInfo.h"

namespace engine {

namespace {

// Fixed steps fall due when the accumulated time reaches them; this absorbs the rounding of
// summing 1/60 s frames against 0.02 s steps.
constexpr double kStepSlack = 1e-7;

// Does nothing for a component that is not a Behaviour.
void StopOwnedWork(Component& component, Scene& scene) {
    if (auto* behaviour = dynamic_cast<Behaviour*>(&component)) {
        behaviour->StopAllCoroutines();
        behaviour->CancelInvoke();
    }
    (void)scene;
}

}  // namespace

// The scene constructed last becomes the active one, and making it resets the global Time state.
Scene::Scene()
    : clock_(std::make_unique<FixedFrameClock>()),
      coroutines_(std::make_unique<CoroutineScheduler>()),
      invokes_(std::make_unique<InvokeScheduler>()) {
    Time::Reset();
    Mathf::SetDefaultDeltaTime([] { return Time::deltaTime(); });
    active_ = this;
}

// Objects are freed in the body, while the systems and schedulers, which are members, still exist.
// active_ is cleared only if no later scene has taken it over.
Scene::~Scene() {
    FreeAll();
    if (active_ == this) active_ = nullptr;
}

// --- objects ---------------------------------------------------------------------------------

GameObject& Scene::NewObject(std::string name, bool dormant) {
    // The GameObject constructor is private and Scene is a friend, so plain new is used;
    // std::make_unique could not reach it.
    std::unique_ptr<GameObject> object(new GameObject(*this, std::move(name), dormant));
    auto transform = std::make_unique<Transform>();
    // The Transform is wired by hand instead of through Attach. On a live object it counts as
    // awoken and started from the outset, so Activate neither calls its Awake nor queues a Start.
    transform->gameObject_ = object.get();
    transform->awoken_ = !dormant;
    transform->started_ = !dormant;
    object->transform_ = transform.get();
    // Pushed first, so the Transform is component 0; the copy loop in Instantiate relies on this
    // and starts at 1.
    object->components_.push_back(std::move(transform));
    ++attachments_;
    object->activeInHierarchy_ = !dormant;
    GameObject& made = *object;
    objects_.push_back(std::move(object));
    return made;
}

GameObject& Scene::CreateGameObject(std::string name) { return NewObject(std::move(name), false); }

GameObject& Scene::CreatePrefab(std::string name) { return NewObject(std::move(name), true); }

// Takes ownership of the component; on refusal it is destroyed with the parameter and the caller
// gets null. For a live, active object outside a load, Awake and OnEnable have already run when
// this returns.
Component* Scene::Attach(GameObject& object, std::unique_ptr<Component> component, std::uint8_t tickMask) {
    if (object.markedForDestroy_ || object.freeing_) {
        Log::Error("AddComponent: the object is being destroyed", object.name());
        return nullptr;
    }
    Component* added = component.get();
    added->gameObject_ = &object;
    added->tickMask_ = tickMask;
    object.components_.push_back(std::move(component));
    ++attachments_;
    // Components of a prefab enter no tick list and get no Awake.
    if (object.dormant_) return added;
    // A component stays in its lists until it is freed, even while disabled or inactive; CanTick
    // filters it out at each pass.
    if (tickMask & kTickUpdate) updateList_.push_back(added);
    if (tickMask & kTickFixedUpdate) fixedUpdateList_.push_back(added);
    if (tickMask & kTickLateUpdate) lateUpdateList_.push_back(added);
    Activate(*added);
    return added;
}

// Brings a component as far along its life cycle as its state allows: Awake once, OnEnable once
// per enabling, then a queued Start. The flags make it repeatable, so callers may pass in
// components that are already partly or fully active.
void Scene::Activate(Component& component) {
    GameObject& object = *component.gameObject_;
    if (object.dormant_ || !object.activeInHierarchy_ || component.freeing_) return;
    // During a load a component without its Awake is only parked; EndLoad passes it in here again.
    // One that is already awake goes straight on.
    if (loadDepth_ > 0 && !component.awoken_) {
        loadAwakes_.push_back(&component);
        return;
    }
    if (!component.awoken_) {
        // Set before the call, so an Awake that toggles its own object does not get a second
        // Awake.
        component.awoken_ = true;
        component.Awake();
        if (!object.activeInHierarchy_) return;  // Awake deactivated its own object
    }
    // A disabled component has had its Awake by now, but OnEnable and Start wait until it is
    // enabled.
    if (!component.enabledFlag_ || component.markedForDestroy_) return;
    if (!component.enableNotified_) {
        component.enableNotified_ = true;
        component.OnEnable();
    }
    QueueStart(component);
}

// OnDisable goes only to a component that has had OnEnable, so the two stay paired. The flag is
// cleared first, so a nested deactivation does not call OnDisable twice.
void Scene::Deactivate(Component& component) {
    if (!component.enableNotified_) return;
    component.enableNotified_ = false;
    component.OnDisable();
}

// startQueued_ keeps a component from being queued twice, and started_ keeps it from being started
// again after a later disable and enable.
void Scene::QueueStart(Component& component) {
    if (component.started_ || component.startQueued_) return;
    component.startQueued_ = true;
    pendingStarts_.push_back(&component);
}

// Tested when a Start is about to run, not when it is queued, since the component may have been
// disabled, deactivated or destroyed in between.
static bool CanStart(const Component& c) {
    return !c.IsStarted() && c.IsAwake() && c.IsEnabledFlag() && !c.IsMarkedForDestroy() &&
           c.gameObject().activeInHierarchy();
}

// Both flags change before Start runs, so a PrepareCallback reached from inside it does not start
// the component again.
void Scene::StartNow(Component& component) {
    component.startQueued_ = false;
    component.started_ = true;
    component.Start();
}

void Scene::RunPendingStarts() {
    if (pendingStarts_.empty()) return;
    // Starts queued by these Starts wait for the next start point.
    std::vector<Component*> batch;
    // The swap leaves pendingStarts_ empty, so Starts that queue further components do not grow
    // the vector being walked.
    batch.swap(pendingStarts_);
    for (Component* component : batch) {
        if (!component->startQueued_) continue;  // started early by PrepareCallback
        if (component->freeing_ || !CanStart(*component)) {
            component->startQueued_ = false;  // queued again when enabled or activated
            continue;
        }
        StartNow(*component);
    }
}

// Tells whether a callback may be delivered to this component. It first runs the queued Starts of
// all components on the object, so that the callback does not meet a sibling that could have
// started but has not. The enabled flag of the component itself is not tested, so a disabled one
// can still pass.
bool Scene::PrepareCallback(Component& component) {
    GameObject& object = *component.gameObject_;
    if (component.freeing_ || component.markedForDestroy_ || object.dormant_ || !object.activeInHierarchy_) {
        return false;
    }
    for (std::size_t i = 0; i < object.components_.size(); ++i) {
        Component& sibling = *object.components_[i];
        if (sibling.startQueued_ && CanStart(sibling)) StartNow(sibling);
    }
    // A Start run just above may have destroyed the component or deactivated the object, so both
    // are tested again.
    return !component.markedForDestroy_ && object.activeInHierarchy_;
}

// Recomputes activeInHierarchy_ for a subtree and sorts the objects that changed into two lists,
// parents before children. It calls no hooks. With the parent off, a child whose activeSelf_ is
// true still ends up inactive.
void Scene::RefreshActive(GameObject& object, bool parentActive, std::vector<GameObject*>& turnedOn,
                          std::vector<GameObject*>& turnedOff) {
    const bool active = !object.dormant_ && parentActive && object.activeSelf_;
    if (active != object.activeInHierarchy_) {
        object.activeInHierarchy_ = active;
        (active ? turnedOn : turnedOff).push_back(&object);
    }
    for (Transform* child : object.transform_->children_) {
        RefreshActive(child->gameObject(), active, turnedOn, turnedOff);
    }
}

// Settles the flags of the whole subtree before any hook runs, so OnDisable and Awake see the
// final state and not a half-updated tree. Objects turned off are handled before those turned on.
void Scene::OnHierarchyActiveChanged(GameObject& root) {
    const Transform* parent = root.transform_->parent_;
    const bool parentActive = parent == nullptr || parent->gameObject().activeInHierarchy_;
    std::vector<GameObject*> turnedOn;
    std::vector<GameObject*> turnedOff;
    RefreshActive(root, parentActive, turnedOn, turnedOff);
    for (GameObject* object : turnedOff) {
        for (std::size_t i = 0; i < object->components_.size(); ++i) {
            Component& component = *object->components_[i];
            Deactivate(component);
            // Deactivation ends coroutines; disabling a component alone does not.
            if (auto* behaviour = dynamic_cast<Behaviour*>(&component)) behaviour->StopAllCoroutines();
        }
    }
    for (GameObject* object : turnedOn) {
        for (std::size_t i = 0; i < object->components_.size(); ++i) {
            // A hook of an earlier component may have switched this object off again; its
            // remaining components are then left for the next activation.
            if (!object->activeInHierarchy_) break;
            Activate(*object->components_[i]);
        }
    }
}

// Loads nest: only the EndLoad that brings loadDepth_ back to 0 releases the parked Awakes.
void Scene::BeginLoad() { ++loadDepth_; }

void Scene::EndLoad() {
    if (loadDepth_ == 0) {
        Log::Error("Scene::EndLoad without BeginLoad");
        return;
    }
    if (--loadDepth_ > 0) return;
    // Every Awake (with its OnEnable) of the load, in creation order, before any Start.
    std::vector<Component*> batch;
    // loadDepth_ is 0 by now, so Activate really calls Awake instead of parking again. An Awake
    // that instantiates something opens a load of its own on the emptied list and finishes it
    // before this batch goes on.
    batch.swap(loadAwakes_);
    for (Component* component : batch) {
        if (!component->freeing_) Activate(*component);
    }
}

// Works in two passes. Copier first builds every object and component and records original-to-copy
// pairs in map; only then are fields copied, because a reference may point to something that comes
// later in the tree. The Awakes run last, in EndLoad.
GameObject* Scene::Instantiate(const GameObject& original, const Vector3* position, const Quaternion* rotation,
                               Transform* parent, std::unordered_map<const Object*, Object*>* copies) {
    if (original.freeing_) {
        Log::Error("Instantiate: the original has been destroyed", original.name());
        return nullptr;
    }
    // The copy is a live object, which cannot be active inside a dormant tree.
    if (parent != nullptr && parent->gameObject().IsPrefab()) {
        Log::Error("Instantiate: a copy cannot be placed under a prefab", original.name());
        return nullptr;
    }
    std::unordered_map<const Object*, Object*> map;
    std::vector<std::pair<const Component*, Component*>> pairs;

    BeginLoad();  // Awakes wait until every component exists and has its fields
    struct Copier {
        Scene& scene;
        std::unordered_map<const Object*, Object*>& map;
        std::vector<std::pair<const Component*, Component*>>& pairs;

        GameObject& Copy(const GameObject& source, Transform* newParent, std::string name) {
            // Copies are made live even when the source is a prefab; this is how a prefab becomes
            // a working object.
            GameObject& copy = scene.NewObject(std::move(name), false);
            copy.tag_ = source.tag_;
            copy.layer_ = source.layer_;
            copy.activeSelf_ = source.activeSelf_;
            Transform& to = *copy.transform_;
            const Transform& from = *source.transform_;
            to.localPosition_ = from.localPosition_;
            to.localRotation_ = from.localRotation_;
            to.localScale_ = from.localScale_;
            if (newParent != nullptr) newParent->AttachChild(&to, newParent->childCount());
            // NewObject marks the copy active, so the flag is worked out here, before Attach reads
            // it. Under an inactive parent it is false, nothing is parked for the load, and Awake
            // waits for a later activation.
            copy.activeInHierarchy_ = copy.activeSelf_ && (newParent == nullptr || newParent->gameObject().activeInHierarchy_);
            map[&source] = &copy;
            map[&from] = &to;
            for (std::size_t i = 1; i < source.components_.size(); ++i) {
                const Component& component = *source.components_[i];
                const TypeInfo& type = component.GetType();
                // When GetType() describes another class than the component's actual one, Create
                // would make the wrong class, so the component is skipped and the rest of the tree
                // is still copied.
                if (type.cppType() != std::type_index(typeid(component))) {
                    Log::Error("Instantiate: component type " + std::string(typeid(component).name()) +
                                   " is not registered and was not copied",
                               source.name());
                    continue;
                }
                std::unique_ptr<Component> made = type.Create();
                if (made == nullptr) {
                    Log::Error("Instantiate: component type " + type.name() + " cannot be created", source.name());
                    continue;
                }
                // Written straight to the flag, so no OnEnable or OnDisable is triggered by the
                // copying.
                made->enabledFlag_ = component.enabledFlag_;
                Component* attached = scene.Attach(copy, std::move(made), type.tickMask());
                if (attached == nullptr) continue;
                map[&component] = attached;
                pairs.emplace_back(&component, attached);
            }
            // Only the root's name gets the suffix: "Enemy" with a child "Gun" becomes
            // "Enemy(Clone)" with a child "Gun".
            for (const Transform* child : from.children_) Copy(child->gameObject(), &to, child->gameObject().name_);
            return copy;
        }
    } copier{*this, map, pairs};

    GameObject& root = copier.Copy(original, parent, original.name_ + "(Clone)");
    // The copied local pose was relative to a parent the copy does not have. A child at local (1,
    // 0, 0) under an unrotated, unscaled parent at (5, 0, 0) gives a copy at (6, 0, 0). The local
    // scale is kept as it is.
    if (parent == nullptr && original.transform_->parent_ != nullptr) {
        // A copy of a child starts at the scene root where the original stands in the world.
        root.transform_->localPosition_ = original.transform_->position();
        root.transform_->localRotation_ = original.transform_->rotation();
        root.transform_->ForgetWorldMatrix();
    }
    if (position != nullptr) root.transform_->SetPosition(*position);
    if (rotation != nullptr) root.transform_->SetRotation(*rotation);

    for (const auto& [from, to] : pairs) {
        for (const FieldInfo* field : from->GetType().AllFields()) {
            // Copy brings over a reference still aimed at the original's target. If that target is
            // in map, it is swapped for its copy below; a reference to something outside the tree
            // goes on pointing at the same object.
            field->Copy(*from, *to);
            if (field->kind() != FieldKind::GameObjectRef && field->kind() != FieldKind::ComponentRef) continue;
            // References into the copied tree point at the copies.
            for (std::size_t i = 0; i < field->Count(*to); ++i) {
                const Object* target = ObjectRegistry::Resolve(field->GetRef(*to, i));
                const auto found = target != nullptr ? map.find(target) : map.end();
                if (found != map.end()) field->SetRef(*to, i, found->second);
            }
        }
    }
    if (copies != nullptr) copies->insert(map.begin(), map.end());
    // EndLoad runs game code, so the root is held by handle across it and read back afterwards,
    // giving null if it is gone.
    Ref<GameObject> made(root);
    EndLoad();
    return made.Get();
}

// A positive delay only notes the id and a due time: at 10.0 s with a delay of 2.5 it is 12.5. The
// object is not marked until Flush calls this again without a delay, so it keeps ticking and can
// still be destroyed earlier. The Transform check comes after the delay, so a delayed request for
// one is refused when it falls due.
void Scene::Destroy(Object& object, float delay) {
    if (object.markedForDestroy_) return;
    if (delay > 0.0f) {
        delayedDestroys_.push_back({object.instanceId(), Time::timeAsDouble() + static_cast<double>(delay)});
        return;
    }
    if (dynamic_cast<Transform*>(&object) != nullptr) {
        Log::Error("Destroy: a Transform cannot be destroyed; destroy its GameObject", object.name());
        return;
    }
    if (auto* go = dynamic_cast<GameObject*>(&object)) {
        MarkTree(*go);
    } else {
        // The mark stops ticks at once through CanTick; the component itself lives until Flush.
        object.markedForDestroy_ = true;
        destroyQueue_.push_back(&object);
    }
}

void Scene::MarkTree(GameObject& object) {
    // Each member is queued itself, so a child moved out of the tree before the flush still goes.
    object.markedForDestroy_ = true;
    destroyQueue_.push_back(&object);
    // Components are marked but not queued, since Flush reaches them through their object.
    for (const auto& component : object.components_) component->markedForDestroy_ = true;
    for (Transform* child : object.transform_->children_) MarkTree(child->gameObject());
}

GameObject* Scene::Find(std::string_view nameOrPath) const {
    if (nameOrPath.find('/') != std::string_view::npos) {
        std::string_view path = nameOrPath;
        if (path.front() == '/') path.remove_prefix(1);
        const std::size_t slash = path.find('/');
        const std::string_view rootName = path.substr(0, slash);
        // "HUD/Coins" splits into the root name "HUD" and the rest "Coins", which Transform::Find
        // resolves. "/HUD" loses its leading slash and leaves an empty rest, so the root itself is
        // the answer. Roots sharing a name are tried in turn until one leads to an active object.
        const std::string_view rest = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        for (const auto& object : objects_) {
            if (object->dormant_ || object->freeing_ || object->transform_->parent_ != nullptr) continue;
            if (object->name_ != rootName) continue;
            Transform* found = rest.empty() ? object->transform_ : object->transform_->Find(rest);
            if (found != nullptr && found->gameObject().activeInHierarchy_) return &found->gameObject();
        }
        return nullptr;
    }
    // objects_ keeps creation order, so among objects of the same name the oldest active one wins.
    for (const auto& object : objects_) {
        if (!object->dormant_ && !object->freeing_ && object->activeInHierarchy_ && object->name_ == nameOrPath) {
            return object.get();
        }
    }
    return nullptr;
}

GameObject* Scene::FindWithTag(std::string_view tag) const {
    for (const auto& object : objects_) {
        if (!object->dormant_ && !object->freeing_ && object->activeInHierarchy_ && object->tag_ == tag) {
            return object.get();
        }
    }
    return nullptr;
}

std::vector<GameObject*> Scene::FindGameObjectsWithTag(std::string_view tag) const {
    std::vector<GameObject*> out;
    for (const auto& object : objects_) {
        if (!object->dormant_ && !object->freeing_ && object->activeInHierarchy_ && object->tag_ == tag) {
            out.push_back(object.get());
        }
    }
    return out;
}

std::vector<GameObject*> Scene::RootObjects() const {
    std::vector<GameObject*> out;
    for (const auto& object : objects_) {
        // Inactive roots are included; prefabs are not, which is why Close handles them
        // separately.
        if (!object->dormant_ && !object->freeing_ && object->transform_->parent_ == nullptr) out.push_back(object.get());
    }
    return out;
}

std::size_t Scene::ObjectCount() const {
    return static_cast<std::size_t>(std::count_if(objects_.begin(), objects_.end(), [](const auto& object) {
        return !object->dormant_ && !object->freeing_;
    }));
}

// --- frame loop ------------------------------------------------------------------------------

void Scene::SetFrameClock(std::unique_ptr<FrameClock> clock) {
    // A null clock is ignored, so clock_ always has something to ask for the next frame.
    if (clock != nullptr) clock_ = std::move(clock);
}

void Scene::RunFrame() { RunFrame(clock_->NextFrameSeconds()); }

void Scene::RunFrames(int count) {
    for (int i = 0; i < count && !closed_; ++i) RunFrame();
}

// Asked right before each tick, so disabling or destroying a component earlier in the same pass
// already keeps it from being called.
bool Scene::CanTick(const Component& component) const {
    return component.started_ && component.enabledFlag_ && !component.markedForDestroy_ &&
           component.gameObject_->activeInHierarchy_;
}

void Scene::TickList(std::vector<Component*>& list, std::uint8_t flag) {
    // Components added during the pass are ticked from the next pass on.
    const std::size_t count = list.size();
    for (std::size_t i = 0; i < count; ++i) {
        // Read anew from the list each time, because an Update that adds components can reallocate
        // it.
        Component* component = list[i];
        if (!CanTick(*component)) continue;
        if (flag == kTickUpdate) {
            component->Update();
        } else if (flag == kTickFixedUpdate) {
            component->FixedUpdate();
        } else {
            component->LateUpdate();
        }
    }
}

// Moves fixedTime on before the hooks run, so they see the time of the step they are in. Pending
// Starts come first, so a component made since the last start point can take part in this step.
void Scene::FixedStep() {
    Time::State& time = Time::state_;
    time.fixedTime += static_cast<double>(time.fixedDeltaTime);
    time.inFixedStep = true;
    RunPendingStarts();
    TickList(fixedUpdateList_, kTickFixedUpdate);
    for (std::size_t i = 0; i < systems_.size(); ++i) systems_[i]->OnFixedStep(*this, time.fixedDeltaTime);
    coroutines_->RunFixedPass();
    time.inFixedStep = false;
}

// Runs one frame in a fixed order: clock, fixed steps, Starts, Update, invokes, coroutines,
// LateUpdate, Flush, Render. Game code relies on this order, so moving a stage changes what the
// later ones see.
void Scene::RunFrame(double unscaledSeconds) {
    if (closed_) return;
    Time::State& time = Time::state_;
    // Zero, negative and NaN lengths all fail the comparison and count as 0.
    const double unscaled = unscaledSeconds > 0.0 ? unscaledSeconds : 0.0;
    ++time.frameCount;
    time.unscaledDeltaTime = unscaled;
    time.unscaledTime += unscaled;
    time.realtime += unscaled;
    // The cap limits how many fixed steps a long frame can cause. With a maximum of 0.1, a time
    // scale of 1 and 0.02 s steps, a 0.5 s hitch advances scaled time by 0.1 and adds about five
    // steps, while unscaledTime gets the full 0.5.
    time.deltaTime = std::min(unscaled * static_cast<double>(time.timeScale), static_cast<double>(time.maximumDeltaTime));
    // The fixed steps below catch up with this value. From zero, with 1/60 s frames and 0.02 s
    // steps, the first frame runs no step and the next five run one each; the sixth is an exact
    // tie at 0.1, which the slack settles.
    time.time += time.deltaTime;

    for (std::size_t i = 0; i < systems_.size(); ++i) systems_[i]->OnFrameBegin(*this);
    while (time.fixedTime + static_cast<double>(time.fixedDeltaTime) <= time.time + kStepSlack) FixedStep();

    // A frame may have had no fixed step, so Starts get a point of their own before Update.
    RunPendingStarts();
    for (std::size_t i = 0; i < systems_.size(); ++i) systems_[i]->BeforeUpdate(*this);
    TickList(updateList_, kTickUpdate);
    for (std::size_t i = 0; i < systems_.size(); ++i) systems_[i]->AfterUpdate(*this);
    invokes_->RunFramePass();
    coroutines_->RunFramePass();
    TickList(lateUpdateList_, kTickLateUpdate);
    // The scene's first frame is drawn finished: what its Starts made (a stage laid out for the
    // screen in its own Start) starts before the picture, not at the next frame's first step.
    if (flushCount_ == 0) RunPendingStarts();
    for (std::size_t i = 0; i < systems_.size(); ++i) systems_[i]->AfterLateUpdate(*this);
    // Comes before Render, so objects destroyed in this frame are gone when the systems draw.
    Flush();
    if (renderEnabled_) {
        for (std::size_t i = 0; i < systems_.size(); ++i) systems_[i]->Render(*this);
    }
}

// Turns due delayed destroys into ordinary ones, runs the closing callbacks for all that is
// queued, removes every raw pointer to the doomed, and only then frees them. Nothing is freed
// while callbacks run, so they can still reach the other objects being destroyed.
void Scene::Flush() {
    ++flushCount_;
    if (!delayedDestroys_.empty()) {
        const double now = Time::timeAsDouble();
        std::vector<DelayedDestroy> due;
        std::erase_if(delayedDestroys_, [&](const DelayedDestroy& d) {
            if (d.dueTime > now) return false;
            due.push_back(d);
            return true;
        });
        for (const DelayedDestroy& d : due) {
            // An object freed in the meantime no longer resolves and is skipped.
            if (Object* object = ObjectRegistry::Resolve(d.id)) Destroy(*object);
        }
    }
    if (destroyQueue_.empty()) return;

    std::vector<GameObject*> doomedObjects;
    std::vector<Component*> doomedComponents;
    auto finishComponent = [&](Component& component) {
        if (component.freeing_) return;
        // Set first, so a component queued on its own and again through its object is finished
        // once.
        component.freeing_ = true;
        Deactivate(component);
        if (component.awoken_) component.OnDestroy();
        // Comes after OnDisable and OnDestroy, so coroutines and invokes these start are ended as
        // well.
        StopOwnedWork(component, *this);
        for (std::size_t s = 0; s < systems_.size(); ++s) systems_[s]->OnComponentDestroyed(component);
        doomedComponents.push_back(&component);
    };
    std::vector<GameObject*> tree;
    // Takes a snapshot of the tree, parents first, so callbacks that move children do not disturb
    // the walk. The lambda receives itself as self because it cannot name itself.
    auto collect = [&](auto&& self, GameObject& object) -> void {
        tree.push_back(&object);
        for (Transform* child : object.transform_->children_) self(self, child->gameObject());
    };
    // OnDestroy may destroy more; those join this flush.
    for (std::size_t next = 0; next < destroyQueue_.size(); ++next) {
        Object* object = destroyQueue_[next];
        if (auto* go = dynamic_cast<GameObject*>(object)) {
            if (go->freeing_) continue;
            tree.clear();
            collect(collect, *go);
            for (GameObject* member : tree) {
                if (member->freeing_) continue;
                member->freeing_ = true;
                // A child attached after MarkTree ran was never marked; it goes with its new
                // parent and is marked here.
                member->markedForDestroy_ = true;
                for (std::size_t i = 0; i < member->components_.size(); ++i) {
                    member->components_[i]->markedForDestroy_ = true;
                    finishComponent(*member->components_[i]);
                }
                for (std::size_t s = 0; s < systems_.size(); ++s) systems_[s]->OnGameObjectDestroyed(*member);
                doomedObjects.push_back(member);
            }
        } else if (auto* component = dynamic_cast<Component*>(object)) {
            finishComponent(*component);
        }
    }
    destroyQueue_.clear();

    // Without this the next frame would tick or start freed components.
    auto freeing = [](const Component* c) { return c->freeing_; };
    std::erase_if(updateList_, freeing);
    std::erase_if(fixedUpdateList_, freeing);
    std::erase_if(lateUpdateList_, freeing);
    std::erase_if(pendingStarts_, freeing);
    std::erase_if(loadAwakes_, freeing);

    for (GameObject* object : doomedObjects) {
        Transform* parent = object->transform_->parent_;
        // A surviving parent must drop the child from its list. When the parent is going too, the
        // link ends with both.
        if (parent != nullptr && !parent->gameObject().freeing_) object->transform_->DetachFromParent();
    }
    for (Component* component : doomedComponents) {
        GameObject& owner = *component->gameObject_;
        // Components of a doomed object are freed with it below; only one destroyed on its own is
        // erased from its living owner here.
        if (owner.freeing_) continue;
        std::erase_if(owner.components_, [component](const auto& c) { return c.get() == component; });
    }
    // The destructors give back the registry slots, so handles to these objects read null from
    // here on.
    std::erase_if(objects_, [](const auto& object) { return object->freeing_; });
}

// Frees everything without OnDisable or OnDestroy; only the systems are told. Those hooks run when
// Close has destroyed the objects through Flush beforehand. The schedulers are cleared first,
// while the behaviours their entries point to still exist.
void Scene::FreeAll() {
    coroutines_->Clear();
    invokes_->Clear();
    for (const auto& object : objects_) {
        object->freeing_ = true;
        for (const auto& component : object->components_) {
            component->freeing_ = true;
            for (EngineSystem* system : systems_) system->OnComponentDestroyed(*component);
        }
        for (EngineSystem* system : systems_) system->OnGameObjectDestroyed(*object);
    }
    updateList_.clear();
    fixedUpdateList_.clear();
    lateUpdateList_.clear();
    pendingStarts_.clear();
    loadAwakes_.clear();
    destroyQueue_.clear();
    delayedDestroys_.clear();
    objects_.clear();
}

void Scene::ApplicationPause(bool paused) {
    for (std::size_t i = 0; i < objects_.size(); ++i) {
        GameObject& object = *objects_[i];
        if (object.dormant_ || object.freeing_ || !object.activeInHierarchy_) continue;
        for (std::size_t c = 0; c < object.components_.size(); ++c) {
            Component& component = *object.components_[c];
            // Disabled components are called too, as long as they have had their Awake.
            if (component.awoken_ && !component.freeing_) component.OnApplicationPause(paused);
        }
    }
    for (std::size_t i = 0; i < systems_.size(); ++i) systems_[i]->OnApplicationPause(paused);
}

// Sends the quit hooks, tells the systems, then destroys live and prefab trees in a single Flush,
// so OnDestroy still finds the systems in place. A second call does nothing, and closed_ stops
// later frames.
void Scene::Close() {
    if (closed_) return;
    for (std::size_t i = 0; i < objects_.size(); ++i) {
        GameObject& object = *objects_[i];
        if (object.dormant_ || object.freeing_ || !object.activeInHierarchy_) continue;
        for (std::size_t c = 0; c < object.components_.size(); ++c) {
            Component& component = *object.components_[c];
            if (component.awoken_ && !component.freeing_) component.OnApplicationQuit();
        }
    }
    for (std::size_t i = 0; i < systems_.size(); ++i) systems_[i]->OnSceneClosing(*this);
    for (GameObject* root : RootObjects()) Destroy(*root);
    for (const auto& object : objects_) {
        // Destroy only marks and queues, so objects_ does not change during this loop.
        if (object->dormant_ && object->transform_->parent_ == nullptr) Destroy(*object);
    }
    Flush();
    closed_ = true;
}

// --- systems ---------------------------------------------------------------------------------

EngineSystem& Scene::AddSystem(std::unique_ptr<EngineSystem> system) {
    // The reference is taken before the move and stays valid, since moving the unique_ptr does not
    // move the system.
    EngineSystem& added = *system;
    ownedSystems_.push_back(std::move(system));
    systems_.push_back(&added);
    return added;
}

// The caller keeps ownership. The system must outlive the scene or be removed first, because
// FreeAll still calls it from the destructor.
void Scene::AddSystem(EngineSystem& system) { systems_.push_back(&system); }

void Scene::RemoveSystem(EngineSystem& system) {
    // Leaves the call list before the owned copy is destroyed; for a system the caller owns, the
    // second step finds nothing.
    std::erase(systems_, &system);
    std::erase_if(ownedSystems_, [&system](const auto& owned) { return owned.get() == &system; });
}

}  // namespace engine
