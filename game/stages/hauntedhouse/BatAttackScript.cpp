/*
 * Flies the bat out along a path bent through the boss's head and brings it back. ClickAction
 * picks path A or B at random, has FlightNodes fit it to the bat and the head, and starts the
 * outward tween; WaitReturn later flies the bat to where it was tapped. The flag canAttack blocks
 * further taps from takeoff until WaitReturn sets it again.
 */
#include "game/stages/hauntedhouse/BatAttackScript.h"

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/PathTween.h"
#include "engine/tween/TweenPath.h"
#include "game/play/PlayScene.h"
#include "game/play/StageProps.h"
#include "game/toolkit/OrloTool.h"
#include "game/toolkit/SpriteAnimationScript.h"
#include "game/stages/hauntedhouse/HauntedHouseNames.h"

namespace game {

using engine::Vector3;

void BatAttackScript::Reflect(engine::TypeBuilder<BatAttackScript>& type) {
    type.Field("screechSound", &BatAttackScript::screechSound)
        .Field("restingSprite", &BatAttackScript::restingSprite)
        .Field("canAttack", &BatAttackScript::canAttack)
        .Coroutine("WaitReturn", &BatAttackScript::WaitReturn);
}

std::vector<Vector3> BatAttackScript::GetPaths(std::string_view name) {
    return engine::TweenPath::GetPath(name);
}

std::vector<Vector3> BatAttackScript::FlightNodes(std::vector<Vector3> nodes, bool isA, const Vector3& from,
                                                  const Vector3& head) {
    // Node 5 is written below, so fewer than six nodes would be overrun.
    if (nodes.size() < kLeastNodes) return {};
    nodes[0] = from;
    // With nodes n0 to n5, path A becomes from, head, n2, n3, n4, head, and path B becomes from,
    // n1, head, n3, n4, head.
    nodes[isA ? 1 : 2] = head;
    nodes[kHeadNode] = head;
    return nodes;
}

void BatAttackScript::ClickAction(const Vector3&, const Vector3&) {
    if (!canAttack) return;
    const bool isA = engine::Random::value() < 0.5f;
    const PlayScene* play = PlayScene::instance.Get();
    const engine::Transform* head = play != nullptr ? play->GetBossHeadTransform() : nullptr;
    const Vector3 from = transform().position();
    // Without a boss the bat flies through the point where his head would be: the path's own node.
    std::vector<Vector3> nodes = GetPaths(isA ? hauntedhouse::kBatPathA : hauntedhouse::kBatPathB);
    // The index is checked here because FlightNodes has not yet judged the length; a short path
    // yields a dummy target and is then rejected.
    const Vector3 target = head != nullptr ? head->position() : (nodes.size() > kHeadNode ? nodes[kHeadNode] : from);
    nodes = FlightNodes(std::move(nodes), isA, from, target);
    if (nodes.empty()) {
        // Too short a path would be read past its end: the bat stays home.
        if (!loggedBadPath_) engine::Log::Error("bat: path " + std::string(isA ? hauntedhouse::kBatPathA : hauntedhouse::kBatPathB) +
                                                " is missing or has fewer than six nodes; the bats stay home");
        loggedBadPath_ = true;
        return;
    }
    canAttack = false;
    ++hauntedhouse::stats.batFlights;
    StageProps::CountHit(kPropName);
    stages::PlayAt(screechSound, from);
    if (auto* flap = GetComponent<OrloSpriteAnimationScript>()) flap->isPlaying = true;
    engine::PathTween::MoveTo(gameObject(), std::move(nodes), kOutwardTime);
    StartCoroutine(WaitReturn(from));
}

engine::Coroutine BatAttackScript::WaitReturn(Vector3 home) {
    // At most 10 s pass, less than the 10.3 s outward flight, so the return starts from wherever
    // the bat is by then.
    co_await engine::WaitForSeconds(engine::Random::Range(kWaitMin, kWaitMax));
    engine::PathTween::MoveTo(gameObject(), std::vector<Vector3>{transform().position(), home}, kReturnTime);
    co_await engine::WaitForSeconds(kReadyAfter);
    if (auto* flap = GetComponent<OrloSpriteAnimationScript>()) flap->isPlaying = false;
    OrloTool::ChangeSprite(gameObject(), restingSprite);
    canAttack = true;
}

}  // namespace game
