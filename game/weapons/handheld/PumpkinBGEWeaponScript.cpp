/*
 * Drives a punching arm whose glove changes with the number of landed punches. OnPunchLanded
 * counts the hits; the next DelayShowLong reads the count, swaps the glove and decides whether the
 * punch is big, and DelayShowShort pulls the glove in and goes back to glove 0 after a big one.
 * gloveIndex, hitCount and isBigPunch carry the state between these steps, so their order matters.
 * The gloves' extended heights, saved in Start, are the reference for every movement.
 */
#include "game/weapons/handheld/PumpkinBGEWeaponScript.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "engine/base/Random.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collider.h"
#include "game/play/PlayScene.h"
#include "game/toolkit/OrloTool.h"

namespace game {

using engine::Vector3;

namespace {
constexpr float kGloveTravel = BGEWeaponScript::kLatticeStep * PumpkinBGEWeaponScript::kPumpkinGloveSteps;
constexpr float kRemainsDepth = -0.756f;
constexpr float kRemainsChance = 0.5f;
constexpr float kHeadSpread = 0.1f;
constexpr float kPartSpread = 0.05f;
// The remains scatter twice as wide on a part of this name as on other parts.
constexpr std::string_view kPumpkinHeadName = "Head";
// Glove 0's shape, set at the start; a big punch's glove 5 has the same.
constexpr PumpkinBGEWeaponScript::GloveShape kFirstGlove{1, 0.32f, 0.13f, {}};
}  // namespace

const std::array<PumpkinBGEWeaponScript::GloveShape, PumpkinBGEWeaponScript::kGloveCount>&
PumpkinBGEWeaponScript::GloveShapes() {
    // changeGlove reads entries 1 to 5 only, so the empty fist position of entry 0 is never
    // applied.
    static const std::array<GloveShape, kGloveCount> shapes{{
        kFirstGlove,
        {1, 0.29f, 0.13f, {0.04118156f, 0.9846351f, 0.0f}},
        {1, 0.0f, 0.12f, {0.04118156f, 0.9135562f, 0.0f}},
        {0, 0.23f, 0.063f, {0.04118156f, 0.8366919f, 0.0f}},
        {0, 0.23f, 0.04f, {0.04118156f, 0.793714f, 0.0f}},
        {1, 0.32f, 0.13f, {0.04118156f, 1.008603f, 0.0f}},
    }};
    return shapes;
}

void PumpkinBGEWeaponScript::Reflect(engine::TypeBuilder<PumpkinBGEWeaponScript>& type) {
    type.Field("gloves", &PumpkinBGEWeaponScript::gloves)
        .Field("gloveTransforms", &PumpkinBGEWeaponScript::gloveTransforms)
        .Field("extraPunchSound", &PumpkinBGEWeaponScript::extraPunchSound)
        .Field("bigPunchEffectPrefab", &PumpkinBGEWeaponScript::bigPunchEffectPrefab)
        .Field("fruitRemainsPrefabs", &PumpkinBGEWeaponScript::fruitRemainsPrefabs);
}

std::vector<engine::Transform*> PumpkinBGEWeaponScript::SpecialTransforms() const {
    // Unset references go in as null, so the list has nine entries whatever the prefab fills in.
    std::vector<engine::Transform*> special{springBase.Get(), fist.Get(), armRoot.Get()};
    for (const auto& glove : gloveTransforms) special.push_back(glove.Get());
    return special;
}

engine::Transform* PumpkinBGEWeaponScript::GloveTransform() const {
    return gloveTransforms[static_cast<std::size_t>(gloveIndex)].Get();
}

engine::GameObject* PumpkinBGEWeaponScript::FarSprite() const { return gloves[static_cast<std::size_t>(gloveIndex)].Get(); }

void PumpkinBGEWeaponScript::Start() {
    for (std::size_t i = 0; i < gloveTransforms.size(); ++i) {
        // The extended heights are read before the base start runs, so nothing it does to the
        // gloves can get into them.
        if (gloveTransforms[i]) gloveOut_[i] = gloveTransforms[i]->localPosition().y;
    }
    gloveIndex = 0;
    hitCount = 0;
    BGEWeaponScript::Start();
    for (std::size_t i = 1; i < gloves.size(); ++i) {
        if (gloves[i]) gloves[i]->SetActive(false);
    }
    if (gloves[0]) gloves[0]->SetActive(true);
    ShapeCapsule(kFirstGlove);
}

void PumpkinBGEWeaponScript::ShapeCapsule(const GloveShape& shape) {
    if (!hitCapsule) return;
    hitCapsule->direction = shape.direction;
    hitCapsule->height = shape.height;
    hitCapsule->radius = shape.radius;
}

void PumpkinBGEWeaponScript::MoveGlove(bool extend) {
    const auto i = static_cast<std::size_t>(gloveIndex);
    if (!gloveTransforms[i]) return;
    // To its own place rather than by the travel: a glove that took over mid-way ends where it should.
    Vector3 to = gloveTransforms[i]->localPosition();
    // The retracted place is the extended height less the full travel, computed from the saved
    // value, so repeated punches add up no drift.
    to.y = gloveOut_[i] - (extend ? 0.0f : kGloveTravel);
    OrloTool::MoveTo(gloveTransforms[i]->gameObject(), to, punchTime);
}

void PumpkinBGEWeaponScript::SwitchGlove(int index, bool extending) {
    if (index == gloveIndex) return;
    const auto from = static_cast<std::size_t>(gloveIndex);
    const auto to = static_cast<std::size_t>(index);
    if (gloveTransforms[from] && gloveTransforms[to]) {
        const engine::Transform& old = *gloveTransforms[from];
        engine::Transform& next = *gloveTransforms[to];
        Vector3 at = next.localPosition();
        at.x = old.localPosition().x;
        // The new glove takes over the old one's distance from its extended place, not its raw
        // height: with the old at 0.4 of 1.0 and the new reaching 1.2, it starts at 0.6.
        at.y = gloveOut_[to] + (old.localPosition().y - gloveOut_[from]);
        next.SetLocalPosition(at);
        Vector3 scale = next.localScale();
        // Only the sign is copied, so the new glove faces the same way but keeps its own width.
        scale.x = std::copysign(scale.x, old.localScale().x);
        next.SetLocalScale(scale);
        // The old glove's tween is ended here, since MoveGlove below starts one for the new glove
        // alone.
        OrloTool::StopAnimation(gloveTransforms[from]->gameObject());
    }
    if (gloves[from]) gloves[from]->SetActive(false);
    if (gloves[to]) gloves[to]->SetActive(true);
    // Must be set before MoveGlove, which moves whichever glove gloveIndex names.
    gloveIndex = index;
    MoveGlove(extending);
}

void PumpkinBGEWeaponScript::changeGlove() {
    // Counts 2, 4, 6, 8 and 10 bring gloves 1 to 5; zero, odd counts and counts above ten leave
    // the glove as it is.
    if (hitCount < 2 || hitCount > kHitsForBigPunch || hitCount % 2 != 0) return;
    const int next = hitCount / 2;
    SwitchGlove(next, true);
    const GloveShape& shape = GloveShapes()[static_cast<std::size_t>(next)];
    ShapeCapsule(shape);
    if (fist) fist->SetLocalPosition(shape.fist);
}

engine::Coroutine PumpkinBGEWeaponScript::DelayShowLong(float delay) {
    co_await engine::WaitForSeconds(delay);
    BeginExtension();
    MoveGlove(true);
    // Runs while the count is still whole: at ten it brings glove 5, and only then is the count
    // set back to 0 below.
    changeGlove();
    // The flag is set anew on each extension and stays for the retraction, which needs it after
    // hitCount is already 0.
    isBigPunch = hitCount >= kHitsForBigPunch;
    if (isBigPunch) {
        hitCount = 0;
        Vector3 at = FistPoint();
        if (explosionInFront) at.z = kEffectDepth;
        PlayScene::InstantiateManaged(bigPunchEffectPrefab.Get(), at, engine::Quaternion::identity);
        PlayClipSet(bigPunchSound, at, soundVolume);
    }
    PlayClipSet(punchSound, FistPoint(), soundVolume);
    PlayClipSet(extraPunchSound, FistPoint(), soundVolume);
    EndExtension();
}

engine::Coroutine PumpkinBGEWeaponScript::DelayShowShort(float delay) {
    co_await engine::WaitForSeconds(delay);
    BeginRetraction();
    // The active glove starts inwards first; after a big punch glove 0 then takes over from that
    // place and finishes the way in.
    MoveGlove(false);
    // The capsule and the fist keep the last glove's shape, which is the first glove's too.
    if (isBigPunch) SwitchGlove(0, false);
    EndRetraction();
}

void PumpkinBGEWeaponScript::OnPunchLanded(engine::Collider& part) {
    engine::GameObject& hit = part.gameObject();
    // The count is tested before it goes up, so remains can appear on the first, third and fifth
    // hit of a round, each time with an even chance.
    if (!fruitRemainsPrefabs.empty() && hitCount % 2 == 0 && engine::Random::value() <= kRemainsChance) {
        const float spread = hit.name() == kPumpkinHeadName ? kHeadSpread : kPartSpread;
        ShowFruitRemains(fruitRemainsPrefabs, hit.transform().position(), &hit, 0.0f, spread);
    }
    hitCount += 1;
}

void PumpkinBGEWeaponScript::ShowFruitRemains(std::span<const engine::Ref<engine::GameObject>> prefabs,
                                              const Vector3& point, engine::GameObject* parent, float, float spread) {
    if (prefabs.empty()) return;
    const auto count = static_cast<int>(prefabs.size());
    // With three prefabs a draw of 0.5 gives index 1; the upper limit keeps a draw of exactly 1
    // from giving index 3, past the end.
    const int pick = std::min(static_cast<int>(engine::Random::value() * static_cast<float>(count)), count - 1);
    engine::GameObject* prefab = prefabs[static_cast<std::size_t>(pick)].Get();
    if (prefab == nullptr) return;
    // The spread applies to x and y only; z is fixed, so the depth of the part that was hit plays
    // no role.
    const Vector3 at{point.x + engine::Random::Range(-spread, spread), point.y + engine::Random::Range(-spread, spread),
                     kRemainsDepth};
    const engine::Quaternion turn = engine::Quaternion::Euler(0.0f, 0.0f, engine::Random::value() * 360.0f);
    engine::GameObject* made = engine::Object::Instantiate(prefab, at, turn);
    // Hanging the remains on the part makes them move with it; without a parent they stay loose in
    // the scene.
    if (made != nullptr && parent != nullptr) made->transform().SetParent(&parent->transform(), true);
}

}  // namespace game
