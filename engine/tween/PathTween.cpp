/*
 * Holds the running path tweens in one shared list and moves their objects along the nodes. MoveTo
 * queues a record, Update steps the records, and Begin and Place do the path-specific work that
 * the shared tween code calls back for. Stopping only marks a record dead; CompactPaths erases
 * marked records when no update is running. Lookups skip dead records, so a stopped tween is gone
 * for callers at once.
 */
#include "engine/tween/PathTween.h"
#include "engine/tween/TweenStep.h"

#include <algorithm>
#include <deque>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/tween/TweenPath.h"

namespace engine {
namespace {

struct PathRecord {
    Ref<GameObject> object;
    std::vector<Vector3> nodes;
    float duration = 0.0f;
    float delay = 0.0f;
    float elapsed = 0.0f;
    EaseCurve curve;
    bool local = false;
    bool moveToPath = true;
    bool started = false;
    bool paused = false;
    bool dead = false;
    std::function<void()> onStart;
    std::function<void()> onComplete;
};

struct PathState {
    // A deque's push_back leaves references to existing elements valid, which a vector's would
    // not. Erasing does not give that guarantee, hence the dead flag.
    std::deque<PathRecord> tweens;  // appending during a delegate must not move the one in hand
    bool updating = false;
};

PathState& PathTweens() {
    static PathState state;
    return state;
}

PathRecord* FindFor(const GameObject& target) {
    // The cast is there only to build a Ref for its id; the object is not changed. At most one
    // live record can match, because MoveTo stops the old one before adding another.
    const auto id = Ref<GameObject>(const_cast<GameObject*>(&target)).id();
    for (PathRecord& tween : PathTweens().tweens) {
        if (!tween.dead && tween.object.id() == id) return &tween;
    }
    return nullptr;
}

void CompactPaths() {
    // Does nothing while updating is set: erasing then could destroy or shift the record being
    // stepped.
    if (!PathTweens().updating) std::erase_if(PathTweens().tweens, [](const PathRecord& tween) { return tween.dead; });
}

void Place(PathRecord& tween, GameObject& object, float t) {
    // At the end the last node is used directly, so the object lands on it exactly, free of curve
    // rounding. Before that the eased value may lie outside [0, 1] for overshooting eases.
    const Vector3 point = t >= 1.0f ? tween.nodes.back() : TweenPath::PointOnPath(tween.nodes, Easing::Evaluate(tween.curve, t));
    if (tween.local) {
        object.transform().SetLocalPosition(point);
    } else {
        object.transform().SetPosition(point);
    }
}

// Reads the position here and not in MoveTo, so movement during the delay is taken into account.
// An object at (5,0,0) with nodes (0,0,0) and (1,0,0) gets a three-node path starting at (5,0,0).
// Calling front() relies on MoveTo rejecting empty lists.
void Begin(PathRecord& tween, GameObject& object) {
    tween.started = true;
    const Vector3 current = tween.local ? object.transform().localPosition() : object.transform().position();
    if (tween.moveToPath && !(current == tween.nodes.front())) tween.nodes.insert(tween.nodes.begin(), current);
}

std::function<void()> Step(PathRecord& tween, float deltaTime) {
    // Returning before AdvanceTween freezes the delay as well as the movement. A paused record
    // whose object reference no longer tests true still goes on to AdvanceTween instead of being
    // held here.
    if (tween.paused && tween.object) return {};
    return AdvanceTween(tween, deltaTime, [](auto& record, GameObject& object) { Begin(record, object); },
                        [](auto& record, GameObject& object, float t) { Place(record, object, t); });
}

}  // namespace

void PathTween::MoveTo(GameObject& target, std::vector<Vector3> nodes, float time, PathTweenOptions options) {
    // Tested before Stop, so an empty path leaves the object's current path tween running.
    if (nodes.empty()) return;
    Stop(target);
    PathRecord record;
    record.object = Ref<GameObject>(&target);
    record.nodes = std::move(nodes);
    // Negative times and delays become 0. The argument order also turns NaN into 0, since std::max
    // returns its first argument when the comparison is false.
    record.duration = std::max(0.0f, time);
    record.delay = std::max(0.0f, options.delay);
    record.curve = Easing::FromPathEaseType(options.easeType);
    record.local = options.local;
    record.moveToPath = options.moveToPath;
    record.onStart = std::move(options.onStart);
    record.onComplete = std::move(options.onComplete);
    PathTweens().tweens.push_back(std::move(record));
}

void PathTween::MoveTo(GameObject& target, std::string_view pathName, float time, PathTweenOptions options) {
    MoveTo(target, TweenPath::GetPath(pathName), time, std::move(options));
}

void PathTween::Pause(GameObject& target) {
    if (PathRecord* tween = FindFor(target)) tween->paused = true;
}

void PathTween::Resume(GameObject& target) {
    if (PathRecord* tween = FindFor(target)) tween->paused = false;
}

void PathTween::Stop(GameObject& target) {
    // Marks the record without calling onComplete. During an update it stays in the list until a
    // later compaction.
    if (PathRecord* tween = FindFor(target)) tween->dead = true;
    CompactPaths();
}

void PathTween::StopAll() {
    for (PathRecord& tween : PathTweens().tweens) tween.dead = true;
    CompactPaths();
}

bool PathTween::IsRunning(const GameObject& target) { return FindFor(target) != nullptr; }

bool PathTween::IsPaused(const GameObject& target) {
    const PathRecord* tween = FindFor(target);
    return tween != nullptr && tween->paused;
}

int PathTween::Count() {
    // Dead records can still be in the list during an update, so its size would count too many.
    return static_cast<int>(std::count_if(PathTweens().tweens.begin(), PathTweens().tweens.end(),
                                          [](const PathRecord& tween) { return !tween.dead; }));
}

void PathTween::Update(float deltaTime) {
    // The compaction passed here has an effect only once the updating flag is clear, because
    // CompactPaths checks it.
    UpdateTweens(PathTweens(), deltaTime, [](auto& tween, float time) { return Step(tween, time); }, [] { CompactPaths(); });
}

}  // namespace engine
