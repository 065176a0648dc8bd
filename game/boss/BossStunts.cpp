// Four set pieces beside the state machine: the bonus slicing round, the dramatic kill, the
// crown (a server bonus paid at the next knock-out) and being flattened by a vehicle.
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SpringJoint.h"
#include "engine/resources/Resources.h"
#include "game/boss/BodyPart.h"
#include "game/boss/BossScript.h"
#include "game/play/PlayScene.h"
#include "game/state/GameModel.h"
#include "game/toolkit/CameraScript.h"
#include "game/toolkit/Localization.h"
#include "game/toolkit/OrloTool.h"
#include "game/ui/ComboScript.h"
#include "game/ui/HUD.h"

namespace game {

using engine::GameObject;
using engine::Rigidbody;
using engine::Vector3;

namespace {
// Handed to the countdown listeners. The round itself waits 0.3 + 4.2 = 4.5 seconds, so look at
// this value when changing either wait.
constexpr float kCountDown = 4.6f;
constexpr int kFingers = 7;
constexpr int kFinaleCombo = 75;
constexpr std::string_view kBonusBorderImage = "BonusBorder";
constexpr std::string_view kStuntKillBorderImage = "KillBorder";
constexpr std::string_view kCrownPrefab = "prefabs/boss/Crown";
constexpr int kCrownLineText = 160;
constexpr float kFlattenTilt = 80.0f;
constexpr float kLowEnoughToFlatten = -0.6f;

void SetGravityEverywhere(GameObject& root, bool on) {
    for (Rigidbody* rb : root.GetComponentsInChildren<Rigidbody>(true)) rb->useGravity = on;
}

void EndAllTouches(PlayScene* scene) {
    if (scene == nullptr) return;
    // Ends fingers 0 to 6 whether or not they are down, since no record of active touches is
    // consulted here.
    for (int finger = 0; finger < kFingers; ++finger) scene->TouchEnded(finger, Vector3::zero, Vector3::zero);
}

CameraScript* Camera(PlayScene* scene) { return scene != nullptr ? scene->cameraScript.Get() : nullptr; }

// Turns the root about the world x axis through pivot.
void TiltAbout(engine::Transform& root, const Vector3& pivot, float degrees) {
    const engine::Quaternion turn = engine::Quaternion::AngleAxis(degrees, Vector3::right);
    // Rotates the offset from the pivot, so the pivot point itself stays put. With the pivot at
    // (0, -1, 0), the root at the origin and 80 degrees, the offset (0, 1, 0) becomes about (0,
    // 0.17, 0.98) and the root lands at (0, -0.83, 0.98).
    root.SetPosition(pivot + turn * (root.position() - pivot));
    root.SetRotation(turn * root.rotation());
}
}  // namespace

// --- bonus slicing round -----------------------------------------------------------------------

void BossScript::DoFruitNinjaKill() { StartCoroutine(DoFruitNinjaKillEnum()); }

// Sets the round up, holds the body on a spring while the player slices, then undoes the setup and
// knocks the boss out. Whatever is changed before the waits (weapon, gravity, HUD buttons, border)
// has its counterpart after them, so a new change needs one too.
engine::Coroutine BossScript::DoFruitNinjaKillEnum() {
    if (onFNCountDown.HasListeners()) onFNCountDown.Invoke(kCountDown);
    const float r = Draw();
    // Five faces, each given a fifth of the 0..1 range; a draw of 0.45 fails the first two tests
    // and gives Dizzy.
    const BossExpression face = r < 0.2f   ? BossExpression::Surprised
                                : r < 0.4f ? BossExpression::Cheeky
                                : r < 0.6f ? BossExpression::Dizzy
                                : r < 0.8f ? BossExpression::Whacked
                                           : BossExpression::Annoyed;
    SetBossExpression(face, true, 1.0f);

    if (HUD* hud = HUD::Find()) {
        if (HUD::IsMenuOpen()) hud->CloseMenu();
        hud->HideHeartButton();
        hud->HideRandomWeaponButton();
        hud->HideMenuButton();
        hud->HideCoinText();
    }
    PlayScene* scene = PlayScene::instance.Get();
    // Must be read before the slicing blade is selected, because it is what the player gets back
    // at the end.
    const WeaponID remembered = scene != nullptr ? scene->GetCurrentWeaponID() : WeaponID::NoWeapon;
    // Touches end before the weapon changes, so a finger still held down is not carried over into
    // the slicing blade.
    EndAllTouches(scene);
    if (scene != nullptr) scene->SelectWeapon(WeaponID::BonusSlicingBlade);
    if (ComboScript* combo = scene != nullptr ? scene->comboController.Get() : nullptr) combo->ShowText();
    const engine::Vector3 here = body ? body->transform().position() : transform().position();
    OrloTool::PlaySound(Sound::DramaticKill, here, GameModel::bossVoiceVolume);
    if (scene != nullptr) scene->AlterTime(0.25f, 10.0f);
    SetGravityEverywhere(gameObject(), false);
    for (const auto& part : bodyParts) {
        if (BodyPart* p = part.Get()) {
            // Parts glide back to their starting x and y but keep their present z, so their depth
            // does not change.
            const Vector3 to{p->startPosition.x, p->startPosition.y, p->transform().position().z};
            OrloTool::MoveTo(p->gameObject(), to, 1.5f);
        }
    }
    if (CameraScript* camera = Camera(scene)) {
        camera->SetBoarderImage(kBonusBorderImage);
        camera->SetBorderColor(engine::Color::white);
        camera->ZoomToTransform(0.6f, 0.4f, 3.5f, 0.5f, bodyTransform(), false, engine::Color::white);
    }
    co_await engine::WaitForSeconds(0.3f);

    // Held as a Ref because the joint may be destroyed during the wait below; it is checked again
    // before use.
    engine::Ref<engine::SpringJoint> hold;
    if (BodyPart* b = body.Get()) {
        hold = b->gameObject().AddComponent<engine::SpringJoint>();
        hold->axis = Vector3::forward;
        hold->spring = 425.0f;
        if (Rigidbody* rb = b->GetComponent<Rigidbody>()) {
            // A coin flip for the direction of the spin, with the same strength either way.
            rb->AddTorque({0.0f, 0.0f, engine::Random::Range(0, 2) == 0 ? 5000.0f : -5000.0f});
        }
    }
    co_await engine::WaitForSeconds(4.2f);

    // Fetched again, since the scene found before the waits may no longer exist.
    scene = PlayScene::instance.Get();
    EndAllTouches(scene);
    ComboScript* combo = scene != nullptr ? scene->comboController.Get() : nullptr;
    if (combo != nullptr) combo->ShowFinalScore();
    // The finale needs the prefab, a combo controller and a body as well as the score: a combo of
    // 75 qualifies, 74 does not.
    if (GameObject* burst = psFatFoodExplodePrefab.Get(); burst != nullptr && combo != nullptr &&
                                                          combo->GetComboCount() >= kFinaleCombo && body) {
        const Vector3 at = body->transform().position() - Vector3{0.0f, 0.0f, 0.1f};
        engine::Object::Instantiate(burst, at, engine::Quaternion::identity);
        PlayHideBossAndCreateGutsAction();
        OrloTool::PlaySound(fruitNinjaExplosion, transform().position());
    }
    SetGravityEverywhere(gameObject(), true);
    // Such a low break force lets the joint snap under almost any load, now that gravity pulls on
    // the parts again.
    if (engine::SpringJoint* spring = hold.Get()) spring->breakForce = 0.01f;
    if (scene != nullptr) scene->SelectWeapon(remembered);
    if (CameraScript* camera = Camera(scene)) {
        camera->FadeBorderOut(1.0f);
        camera->SetBoarderImage(kStuntKillBorderImage);
    }
    // ShowText drops lines while this flag is set, so it is cleared before KillBoss to let later
    // lines appear.
    isFruitNinjaKill = false;
    if (HUD* hud = HUD::Find()) {
        hud->ShowRandomWeaponButton();
        hud->ShowMenuButton();
        hud->ShowCoinText();
        hud->ShowHeartButton();
    }
    KillBoss();
}

// --- dramatic kill -----------------------------------------------------------------------------

void BossScript::DoDramaticKill() { StartCoroutine(DoDramaticKillEnum()); }

engine::Coroutine BossScript::DoDramaticKillEnum() {
    const engine::Vector3 here = body ? body->transform().position() : transform().position();
    OrloTool::PlaySound(Sound::DramaticKill, here, GameModel::bossVoiceVolume);
    PlayScene* scene = PlayScene::instance.Get();
    if (scene != nullptr) scene->AlterTime(0.3f, 5.0f);
    if (CameraScript* camera = Camera(scene)) camera->ZoomToTransform(0.5f, 1.0f, headTransform());
    co_await engine::WaitForSeconds(0.005f);
    if (BodyPart* b = body.Get()) {
        // The sideways push depends on the draw: 0 gives -6000, 0.5 gives none, and values near 1
        // approach 6000. The upward force is fixed.
        if (Rigidbody* rb = b->GetComponent<Rigidbody>()) rb->AddForce({(Draw() - 0.5f) * 12000.0f, 24000.0f, 0.0f});
    }
}

// --- crown ---------------------------------------------------------------------------------------

void BossScript::AddCrownToBoss(float coins, float diamonds) {
    hasCrown = true;
    // Grants add up until the crown is removed: 10 coins followed by 5 leave 15 pending, under a
    // single crown.
    crownCoins += coins;
    crownDiamonds += diamonds;
    engine::Log::Info("crown granted: " + std::to_string(crownCoins) + " coins, " + std::to_string(crownDiamonds) +
                          " diamonds at the next knock-out",
                      "BossScript");
    currentHP = maxHP;
    PlayReviveAction();
    // A second grant while one is pending replaces the crown on the head.
    if (GameObject* old = crownObject.Get()) engine::Object::Destroy(*old);
    // Cleared at once, so that a missing prefab or head leaves an empty reference and not one to
    // the destroyed crown. The granted amounts stand even without a visible crown.
    crownObject = {};
    engine::Transform* h = headTransform();
    GameObject* prefab = engine::Resources::LoadPrefab(std::string(kCrownPrefab));
    if (prefab != nullptr && h != nullptr) {
        if (GameObject* crown = engine::Object::Instantiate(prefab, h->position(), h->rotation())) {
            crown->transform().SetParent(h);
            crown->transform().SetLocalPosition({0.0f, 0.0f, -0.01f});
            crown->transform().SetLocalRotation(engine::Quaternion::identity);
            crownObject = crown;
        }
    }
    StopCoroutine("ShowCrownText");
    StartCoroutine("ShowCrownText");
}

engine::Coroutine BossScript::ShowCrownText() {
    co_await engine::WaitForSeconds(0.1f);
    ShowText(Localization::GetLocalizedString(kCrownLineText));
    // If an action is already running, its flag is left to whoever raised it; otherwise the flag
    // is held for one second by EndAnimationSoon.
    if (!isPlayingAction) {
        isPlayingAction = true;
        StopCoroutine("EndAnimationSoon");
        StartCoroutine("EndAnimationSoon");
    }
}

engine::Coroutine BossScript::EndAnimationSoon() {
    co_await engine::WaitForSeconds(1.0f);
    isPlayingAction = false;
}

void BossScript::RemoveCrownFromBoss() {
    hasCrown = false;
    // The pending amounts are wiped here, so a caller that pays them out has to read them before
    // this call.
    crownCoins = crownDiamonds = 0.0f;
    GameObject* crown = crownObject.Get();
    if (crown == nullptr) return;
    // Detached first, so that the head's movement no longer drags the crown along as it flies off.
    crown->transform().SetParent(nullptr);
    OrloTool::MoveTo(*crown, crown->transform().rotation() * Vector3{0.0f, 10.0f, 0.0f}, 3.5f);
    StopCoroutine("KillCrownGOSoon");
    StartCoroutine("KillCrownGOSoon");
}

engine::Coroutine BossScript::KillCrownGOSoon() {
    co_await engine::WaitForSeconds(1.0f);
    // Comes one second into a 3.5 second move, so the crown vanishes in mid-flight.
    if (GameObject* crown = crownObject.Get()) engine::Object::Destroy(*crown);
    crownObject = {};
}

// --- flattening ----------------------------------------------------------------------------------

void BossScript::FlattenBoss(float seconds) {
    if (bossState == BossState::Flattened || IsBossDead() || isBusy) return;
    const engine::Transform* foot = leftFootTransform();
    // The left foot must be strictly below -0.6: at -0.7 the boss can be flattened, at -0.6 or
    // higher the call does nothing.
    if (foot == nullptr || foot->position().y >= kLowEnoughToFlatten) return;
    // Raised before the coroutine starts, so a second call is refused straight away. It stays up
    // until Unflatten lowers it, and ShowText is silent meanwhile.
    isBusy = true;
    StartCoroutine(Flatten(seconds));
}

engine::Coroutine BossScript::Flatten(float seconds) {
    // Kinematic before the tilt, so that physics does not move the parts against the turn.
    MakeBossKinematic(true);
    if (const engine::Transform* foot = leftFootTransform()) TiltAbout(transform(), foot->position(), kFlattenTilt);
    bossState = BossState::Flattened;
    // Started before the wait below, so the flattened time counts from the tilt and not from half
    // a second later.
    StartCoroutine(Unflatten(seconds));
    co_await engine::WaitForSeconds(0.5f);
}

engine::Coroutine BossScript::Unflatten(float seconds) {
    co_await engine::WaitForSeconds(seconds);
    if (const engine::Transform* foot = leftFootTransform()) TiltAbout(transform(), foot->position(), -kFlattenTilt);
    // Overwrites the position the reverse tilt produced, so only its rotation lasts; the boss gets
    // up at this fixed spot wherever it was hit.
    transform().SetPosition({0.0f, 0.0f, -0.5f});
    MakeBossKinematic(false);
    // A boss knocked out while flat keeps its state and is not brought back to life here.
    if (!IsBossDead()) bossState = BossState::Alive;
    PlayJumpAction(engine::Random::Range(0, 2) == 0);
    isBusy = false;
    co_await engine::WaitForSeconds(0.5f);
}

}  // namespace game
