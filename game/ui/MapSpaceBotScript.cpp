/*
 * Start puts the boosters out and launches one coroutine, which waits for the robot to be visible
 * and then repeats pick, shift, fly and rest. PickPathAndTime leaves its choice in currentPath and
 * currentPathTime, which the later steps read, so it has to run first in each round.
 */
#include "game/ui/MapSpaceBotScript.h"

#include <algorithm>
#include <cctype>

#include "engine/base/Random.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/tween/PathTween.h"
#include "engine/tween/TweenPath.h"

namespace game {

namespace {
constexpr float kReadyCheckSeconds = 3.0f;
constexpr int kLinearPath = 21;
constexpr int kRestMin = 3, kRestMax = 10;  // whole seconds, the upper bound left out
}  // namespace

void MapSpaceBotScript::Reflect(engine::TypeBuilder<MapSpaceBotScript>& type) {
    type.Field("pathNames", &MapSpaceBotScript::pathNames)
        .Field("pathTimes", &MapSpaceBotScript::pathTimes)
        .Field("boosterSprite", &MapSpaceBotScript::boosterSprite)
        .Coroutine("TweenEnum", &MapSpaceBotScript::TweenEnum);
}

void MapSpaceBotScript::Start() {
    Boosters(false);
    StartCoroutine(TweenEnum());
}

void MapSpaceBotScript::Boosters(bool on) {
    for (engine::ParticleEmitter* emitter : gameObject().GetComponentsInChildren<engine::ParticleEmitter>(true)) emitter->emit = on;
    if (boosterSprite) boosterSprite->color.a = on ? 1.0f : 0.0f;
}

void MapSpaceBotScript::PickPathAndTime() {
    if (pathNames.empty()) return;
    const auto i = static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(pathNames.size())));
    currentPath = pathNames[i];
    // A path without a time of its own flies for one second, so pathTimes may be shorter than
    // pathNames.
    currentPathTime = i < pathTimes.size() ? pathTimes[i] : 1.0f;
}

std::vector<engine::Vector3> MapSpaceBotScript::FixTweenerLocation() {
    std::string name = currentPath;
    // The path is looked up and stored under its lower-case name. The unsigned char parameter
    // matters because tolower is undefined for negative values.
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    std::vector<engine::Vector3> nodes = engine::TweenPath::GetPath(name);
    if (nodes.empty()) return nodes;
    const engine::Vector3 at = transform().localPosition();
    // With the robot at (2, 1) and a first node at (5, 3) the offset is (3, 2), so a node at (6,
    // 3) moves to (3, 1). Depth is left out of the offset, and each node takes the robot's own z.
    engine::Vector3 offset = nodes.front() - at;
    offset.z = 0.0f;
    for (engine::Vector3& node : nodes) {
        node = node - offset;
        node.z = at.z;
    }
    engine::TweenPath::Set(name, nodes);
    return nodes;
}

// The robot waits for the map to show it fully (its sprite opaque), then flies for as long as
// the map lives.
engine::Coroutine MapSpaceBotScript::TweenEnum() {
    while (!isReady) {
        const auto* sprite = gameObject().GetComponent<engine::SpriteRenderer>();
        // Checked at once and then every three seconds; the alpha must be exactly 1, so a sprite
        // still fading in does not count.
        isReady = sprite != nullptr && sprite->color.a == 1.0f;
        if (!isReady) co_await engine::WaitForSeconds(kReadyCheckSeconds);
    }
    for (;;) {
        PickPathAndTime();
        const std::vector<engine::Vector3> nodes = FixTweenerLocation();
        Boosters(true);
        engine::PathTweenOptions options;
        options.easeType = kLinearPath;
        options.local = true;
        // Fewer than two nodes give no route to fly, but the round still runs its waits.
        if (nodes.size() >= 2) engine::PathTween::MoveTo(gameObject(), nodes, currentPathTime, options);
        ++flights;
        const int rest = engine::Random::Range(kRestMin, kRestMax);
        co_await engine::WaitForSeconds(currentPathTime);
        Boosters(false);
        co_await engine::WaitForSeconds(static_cast<float>(rest));
    }
}

}  // namespace game
