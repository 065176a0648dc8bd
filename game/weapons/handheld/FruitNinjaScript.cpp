/*
 * Keeps a short history of blade positions, newest first, and derives the trail, the blade's
 * angle, the whoosh and the push on sliced bodies from it. Slashing moves the blade, Update
 * records where it is, and a trigger contact uses the last two points as the stroke. Each contact
 * also raises the running slice count, which sets the combo display and the reward. Start must
 * have sized the history before any of this works; until then Update and the contact handler do no
 * trail or slice work.
 */
#include "game/weapons/handheld/FruitNinjaScript.h"

#include "engine/base/Quaternion.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "game/boss/BossScript.h"
#include "game/play/PlayScene.h"
#include "game/toolkit/CameraScript.h"
#include "game/ui/ComboScript.h"

namespace game {

using engine::Vector3;

namespace {
// Both limits are distances per Update, not per second. The gap between them keeps small changes
// of pace from sounding the whoosh again and again.
constexpr float kSlowStep = 0.02f;
constexpr float kWhooshStep = 0.05f;
constexpr float kReddening = 0.02f;
constexpr float kInnerTrailDepth = 0.01f;

void Tint(engine::GameObject* target, const engine::Color& colour) {
    if (auto* sprite = target != nullptr ? target->GetComponent<engine::SpriteRenderer>() : nullptr) sprite->SetColor(colour);
}
}  // namespace

void FruitNinjaScript::Reflect(engine::TypeBuilder<FruitNinjaScript>& type) {
    type.Field("sliceEffectPrefab", &FruitNinjaScript::sliceEffectPrefab)
        .Field("slashMarkPrefab", &FruitNinjaScript::slashMarkPrefab)
        .Field("whooshSound", &FruitNinjaScript::whooshSound)
        .Field("sliceSound", &FruitNinjaScript::sliceSound)
        .Field("bladeSprite", &FruitNinjaScript::bladeSprite)
        .Field("handleSprite", &FruitNinjaScript::handleSprite)
        .Field("coinBandEnd", &FruitNinjaScript::coinBandEnd)
        .Field("xpBandEnd", &FruitNinjaScript::xpBandEnd)
        .Field("heartBandEnd", &FruitNinjaScript::heartBandEnd)
        .Field("trailLength", &FruitNinjaScript::trailLength)
        .Field("sliceForce", &FruitNinjaScript::sliceForce)
        .Field("startTint", &FruitNinjaScript::startTint)
        .Field("startTrailEnd", &FruitNinjaScript::startTrailEnd);
}

void FruitNinjaScript::Start() {
    SlashWeaponScript::Start();
    // The count is static, so a newly started blade resets it for every instance.
    sliceCount = 0;
    if (trailParticles) trailParticles->enableEmission = false;
    Tint(bladeSprite.Get(), startTint);
    Tint(handleSprite.Get(), engine::Color::white);
    boss = PlayScene::CurrentBoss();
    // At least two points are kept, because the stroke is the difference between the newest two.
    const auto length = static_cast<std::size_t>(std::max(trailLength, 2));
    trailPoints.assign(length, Vector3::zero);
    innerTrailPoints.assign(length, Vector3::zero);
    const auto lines = GetComponentsInChildren<engine::LineRenderer>();
    mainTrail = GetComponent<engine::LineRenderer>();
    // The second line renderer found becomes the inner trail; with fewer than two, the code below
    // works without it.
    if (lines.size() > 1) innerTrail = lines[1];
    for (engine::LineRenderer* line : {mainTrail.Get(), innerTrail.Get()}) {
        if (line == nullptr) continue;
        line->SetVertexCount(static_cast<int>(length));
        for (std::size_t i = 0; i < length; ++i) line->SetPosition(static_cast<int>(i), Vector3::zero);
    }
    tint = startTint;
    trailEnd = startTrailEnd;
    if (mainTrail) mainTrail->SetColors(tint, tint);
    if (innerTrail) innerTrail->SetColors(engine::Color::white, tint);
}

// Each call covers half the remaining distance, depth included: toward x = 8 from 0 the blade goes
// to 4, 6, then 7.
void FruitNinjaScript::DoSlash(engine::GameObject*, const Vector3&, const Vector3& current) {
    const Vector3 target{current.x + slashOffset.x, current.y + slashOffset.y, inFrontOfBoss ? kFrontDepth : kBackDepth};
    transform().SetPosition(Vector3::Lerp(transform().position(), target, 0.5f));
}

// Needs two recorded points, which both callers check. Only the z and w parts are kept, so the
// result is a turn about the z axis alone.
engine::Quaternion FruitNinjaScript::AlongStroke() const {
    engine::Quaternion turn = engine::Quaternion::LookRotation(trailPoints[0] - trailPoints[1], {0.0f, 0.0f, -1.0f});
    turn.x = 0.0f;
    turn.y = 0.0f;
    return turn.normalized();
}

void FruitNinjaScript::Update() {
    SlashWeaponScript::Update();
    if (trailPoints.size() < 2) return;
    // Shifting runs from the tail forward; the other way round, the newest point would be copied
    // over the whole trail. The index is unsigned, so the loop stops at 1 and never counts below
    // zero.
    for (std::size_t i = trailPoints.size() - 1; i >= 1; --i) {
        trailPoints[i] = trailPoints[i - 1];
        innerTrailPoints[i] = innerTrailPoints[i - 1];
    }
    const Vector3 p = transform().position();
    trailPoints[0] = p;
    // The slight shift in z keeps the two lines from lying at the same depth.
    innerTrailPoints[0] = p - Vector3(0.0f, 0.0f, kInnerTrailDepth);
    if (mainTrail) mainTrail->SetPositions(trailPoints);
    if (innerTrail) innerTrail->SetPositions(innerTrailPoints);
    // A blade that hasn't moved has no direction, so it keeps its last angle.
    if (trailPoints[0] != trailPoints[1]) transform().SetLocalRotation(AlongStroke());
    const float step = (trailPoints[0] - trailPoints[1]).magnitude();
    // A step of 0.01 arms the whoosh and a later one of 0.06 sounds it once; a step of 0.03
    // changes nothing. wasSlow starts true, so the first fast move sounds too.
    if (step < kSlowStep) {
        wasSlow = true;
    } else if (wasSlow && step > kWhooshStep) {
        wasSlow = false;
        PlayClipSet(whooshSound, p);
    }
}

// With the default bands, odd counts below 110 pay a coin, even ones from 110 to 118 experience,
// 120 and 125 a heart, and 130, 135 and 140 a diamond. At 145 the limit ends the diamonds. The
// bands are tested in rising order, so their ends must rise as well.
FruitNinjaScript::Reward FruitNinjaScript::RewardFor(int count) const {
    const auto n = static_cast<float>(count);
    if (n < coinBandEnd) return count % 2 == 1 ? Reward::Coin : Reward::None;
    if (n < xpBandEnd) return count % 2 == 0 ? Reward::Experience : Reward::None;
    if (n < heartBandEnd) return count % 5 == 0 ? Reward::Heart : Reward::None;
    return count % 5 == 0 && count <= kLastPayingSlice ? Reward::Diamond : Reward::None;
}

void FruitNinjaScript::Pay(Reward reward) const {
    PlayScene* scene = PlayScene::instance.Get();
    if (scene == nullptr) return;
    switch (reward) {
        case Reward::Coin: scene->DropCoinsOnGround(1.0f); break;
        case Reward::Experience: scene->DropXPOnGround(1); break;
        case Reward::Heart: scene->DropHeartsOnGround(1); break;
        case Reward::Diamond: scene->DropDiamondsOnGround(1.0f); break;
        case Reward::None: break;
    }
}

void FruitNinjaScript::ShowColours() {
    Tint(bladeSprite.Get(), tint);
    if (mainTrail) mainTrail->SetColors(tint, trailEnd);
    if (innerTrail) innerTrail->SetColors(engine::Color::white, tint);
}

// The base handler isn't called, so no hit cool-down holds back a slice, and there is no tag
// check: any collider that enters counts.
void FruitNinjaScript::OnTriggerEnter(engine::Collider& other) {
    if (trailPoints.size() < 2) return;
    const Vector3 p = transform().position();
    PlayClipSet(sliceSound, p);
    if (BossScript* current = PlayScene::CurrentBoss()) current->PlayFruitNinjaAction();
    PlayScene* scene = PlayScene::instance.Get();
    if (scene != nullptr) {
        if (sliceEffectPrefab) scene->InstantiateManagedGO(sliceEffectPrefab.Get(), p, engine::Quaternion::identity);
        if (slashMarkPrefab) scene->InstantiateManagedGO(slashMarkPrefab.Get(), p, AlongStroke());
        if (scene->cameraScript) scene->cameraScript->shakeCamera(0.05f, 0.1f);
    }
    // Green drops by 0.02 with each slice, so from 1.0 it stands at 0.8 after ten; Start sets both
    // colours back.
    tint.g -= kReddening;
    trailEnd.g -= kReddening;
    ShowColours();
    // The push grows with the last recorded step: a step of 0.2 at force 100 gives 20, and a blade
    // at rest gives none.
    if (engine::Rigidbody* body = other.attachedRigidbody().Get()) body->AddForce((trailPoints[0] - trailPoints[1]) * sliceForce);
    // Raised before it is shown and paid, so the first slice counts as 1 and, with the default
    // bands, earns a coin.
    sliceCount += 1;
    // The combo display's public operation: the HUD's own display replaces the stand-in.
    if (scene != nullptr && scene->comboController) scene->comboController->DisplayCombo(sliceCount);
    Pay(RewardFor(sliceCount));
}

}  // namespace game
