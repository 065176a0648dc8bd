/*
 * Runs the saw as a small state machine driven by drag events and timed coroutines. A grab that
 * finds needsCordPull set starts the blades at once and sets isRevved after a delay; a release
 * starts a run-on that clears isRevved and asks for a new pull. Both collision callbacks go to
 * Cut, which does nothing until isRevved is set and then handles damage, effects, blood and
 * severing. Subclasses change the blades, the effect and the blood through virtual methods.
 */
#include "game/weapons/handheld/ChainsawWeaponScript.h"

#include <string>

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collision.h"
#include "game/boss/BossScript.h"
#include "game/play/PlayScene.h"
#include "game/state/GameModel.h"
#include "game/toolkit/AudioRepeatScript.h"
#include "game/toolkit/AutoRotateScript.h"
#include "game/toolkit/AutoShakeScript.h"
#include "game/toolkit/OrloConst.h"
#include "game/toolkit/OrloTool.h"
#include "game/weapons/handheld/BladeBlood.h"

namespace game {

namespace {
// Matched as a case-sensitive part of the struck object's name, so "UpperHead" counts as a head
// and "head" does not.
constexpr std::string_view kHeadName = "Head";
}  // namespace

void ChainsawWeaponScript::Reflect(engine::TypeBuilder<ChainsawWeaponScript>& type) {
    type.Field("revDownTime", &ChainsawWeaponScript::revDownTime)
        .Field("pullCordSound", &ChainsawWeaponScript::pullCordSound)
        .Field("stopSound", &ChainsawWeaponScript::stopSound)
        .Field("cord", &ChainsawWeaponScript::cord)
        .Field("bloodPrefab", &ChainsawWeaponScript::bloodPrefab)
        .Field("bloodSpritePrefix", &ChainsawWeaponScript::bloodSpritePrefix)
        .Field("revUpTime", &ChainsawWeaponScript::revUpTime);
}

void ChainsawWeaponScript::Start() {
    PointTowardsBossActionMeleeWeapon::Start();
    // needsCordPull is still set here, so this silences the blades and the loop without playing
    // the stop sound.
    stopBlades();
    canSever = GameModel::IsRatedR();
}

void ChainsawWeaponScript::OnDragBegin() {
    PointTowardsBossActionMeleeWeapon::OnDragBegin();
    if (!needsCordPull) {
        // The pending run-on is not cancelled; it finds this flag when its wait ends and leaves
        // the saw running.
        grabbedDuringRevDown = true;
        return;
    }
    needsCordPull = false;
    if (pullCordSound) OrloTool::PlaySound(pullCordSound.shared(), transform().position());
    // A fresh pull cancels whatever was still pending; the base timers start over with it.
    RestartOwnCoroutines();
    // The coroutines have to start after RestartOwnCoroutines, which would otherwise cancel them
    // too.
    if (cord) StartCoroutine(ripTheCord(kCordPullTime));
    startBlades();
    StartCoroutine(revUpEnum(revUpTime));
}

void ChainsawWeaponScript::OnDragEnd() {
    StartCoroutine(revDownEnum(revDownTime[static_cast<std::size_t>(weaponLevelInInt())]));
    SwordActionMeleeWeaponScript::OnDragEnd();
}

// The time is for one pull, not for all three: with 0.2 seconds the cord goes out for 0.1 and back
// for 0.1, so the series takes 0.6. The offset follows the cord's own up direction, and the cord
// is checked again after each wait because it may be gone by then.
engine::Coroutine ChainsawWeaponScript::ripTheCord(float time) {
    const float half = time / 2.0f;
    for (int pull = 0; pull < 3 && cord; ++pull) {
        const engine::Vector3 offset = cord->transform().localRotation() * engine::Vector3::up * kCordTravel;
        OrloTool::MoveBy(*cord, offset, half);
        co_await engine::WaitForSeconds(half);
        if (!cord) co_return;
        OrloTool::MoveBy(*cord, -offset, half);
        co_await engine::WaitForSeconds(half);
    }
}

// The blades already spin during this wait, but Cut ignores contacts until it is over.
engine::Coroutine ChainsawWeaponScript::revUpEnum(float time) {
    co_await engine::WaitForSeconds(time);
    isRevved = true;
}

engine::Coroutine ChainsawWeaponScript::revDownEnum(float time) {
    co_await engine::WaitForSeconds(time);
    // One flag for the whole release-grab series: the first run-on to end after a grab uses it up.
    if (grabbedDuringRevDown) {
        grabbedDuringRevDown = false;
        co_return;
    }
    isRevved = false;
    // Set before stopBlades, which then skips its own stop sound; otherwise the sound would play
    // twice.
    needsCordPull = true;
    if (stopSound) OrloTool::PlaySound(stopSound.shared());
    stopBlades();
}

void ChainsawWeaponScript::SetBladesRunning(bool running) {
    for (AutoRotateScript* spin : GetComponentsInChildren<AutoRotateScript>()) spin->isRotating = running;
    for (AutoShakeScript* shake : GetComponentsInChildren<AutoShakeScript>()) shake->isShaking = running;
    SetEngineLoop(running);
}

void ChainsawWeaponScript::SetEngineLoop(bool running) {
    if (auto* engineLoop = GetComponent<AudioRepeatScript>()) {
        if (running) {
            engineLoop->StartLoop();
        } else {
            engineLoop->StopLoop();
        }
    }
}

void ChainsawWeaponScript::startBlades() { SetBladesRunning(true); }

void ChainsawWeaponScript::stopBlades() {
    SetBladesRunning(false);
    if (stopSound && !needsCordPull) OrloTool::PlaySound(stopSound.shared(), transform().position());
}

engine::GameObject* ChainsawWeaponScript::getExplosionPSOnBoss(bool onBoss) const {
    const int count = static_cast<int>(explosionPrefabsOnBoss.size());
    // Integer division: of four effects a level 0 saw draws from the first two, and of a single
    // one from none, which returns null.
    const int choices = onBoss && weaponLevelInInt() == 0 ? count / 2 : count;
    if (choices <= 0) return nullptr;
    return explosionPrefabsOnBoss[static_cast<std::size_t>(engine::Random::Range(0, choices))].Get();
}

void ChainsawWeaponScript::OnCollisionEnter(const engine::Collision& contact) { Cut(contact, false); }

void ChainsawWeaponScript::OnCollisionStay(const engine::Collision& contact) { Cut(contact, true); }

void ChainsawWeaponScript::Cut(const engine::Collision& contact, bool staying) {
    engine::GameObject* other = contact.gameObject.Get();
    if (other == nullptr || !other->CompareTag(OrloConst::bossTag) || !isRevved || isHitCoolingDown) return;
    // Damage may destroy the struck part, so it is held by a Ref that is tested again before each
    // later use.
    const engine::Ref<engine::GameObject> struck = other;
    // Raised before the damage is sent, so any further contact is turned away while the cool-down
    // lasts.
    isHitCoolingDown = true;
    StartCoroutine("RunHitCoolDownTimer");
    SendBossDamage(contact);
    const engine::Vector3 here = transform().position();
    const auto blast = [&] {
        if (!struck) return;
        // The saw's own position is used only for an entering cut of a subclass that asks for it;
        // a staying cut shows its effect at the struck part.
        DoExplosion(CutEffect(), explosionForce, explosionTorque, explosionRadius, explosionUpwardsModifier,
                    !staying && EffectAtSawOnEnter() ? here : struck->transform().position());
    };
    if (staying) {
        PlayClipSet(bossHitSound, here);
        blast();
    } else {
        blast();
        PlayClipSet(bossHitSound, here);
    }
    if (BladeBlood::CountHit(hitCount, 3)) AddBlood();
    // Only a staying contact can sever, with a chance of about one in ten per counted hit. The
    // random number is drawn last, after the cheaper conditions have passed.
    if (!staying || !canSever || !struck || engine::Random::value() >= kSeverChance) return;
    BossScript* boss = PlayScene::CurrentBoss();
    if (boss == nullptr) return;
    // A standing boss never loses its head to the saw.
    if (boss->IsBossDead() || struck->name().find(kHeadName) == std::string::npos) boss->SeverBossLimb(struck.Get(), true);
}

// Stage 1 gives H and stage 2 gives A at both levels. From stage 3 an upgraded saw moves on to B
// while a normal one stays at A.
std::string_view ChainsawWeaponScript::BloodSuffix(int stage, bool upgraded) {
    if (stage >= 3) return upgraded ? "B" : "A";
    return stage == 2 ? "A" : "H";
}

void ChainsawWeaponScript::AddBlood() {
    if (GameModel::IsNoBlood()) return;
    if (engine::Transform* present = BladeBlood::Find(transform())) {
        engine::Log::Info("Chainsaw blood on " + present->gameObject().name());
    }
    engine::GameObject* blood = BladeBlood::AddStage(transform(), bloodPrefab.Get(), -0.01f, bloodStage);
    if (blood == nullptr) return;
    BladeBlood::Show(*blood, bloodSpritePrefix + std::string(BloodSuffix(bloodStage, weaponLevelInInt() == 1)));
}

}  // namespace game
