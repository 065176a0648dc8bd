/*
 * Counts knock-outs up to a drawn threshold, then runs a warning, an opening and, if a boss falls
 * in, his replacement. Control passes through events and coroutines: bossDeathHandler starts
 * PrepareToOpenHatch, which ends in OpenHatch, and that starts the pull and the closing timer side
 * by side. OnTriggerEnter hands a torso to bossEnteredHatch; spawnNewBoss is reached from there
 * or, for a boss still knocked out, from bossWakeUpHandler. isOpen ends the pull loop and stops a
 * second close, while bossInHatch, bossEntered and enteringBoss together keep one fall from
 * ejecting two bosses.
 */
#include "game/stages/spaceship/SpaceshipHatchScript.h"

#include <string>

#include "engine/base/EnumInfo.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "game/boss/BodyPart.h"
#include "game/boss/BossScript.h"
#include "game/play/PlayScene.h"
#include "game/play/StageHandler.h"
#include "game/play/StageScript.h"
#include "game/stages/spaceship/SpaceshipEjectBossScript.h"
#include "game/stages/spaceship/SpaceshipNames.h"
#include "game/state/BossInfo.h"
#include "game/state/GameModel.h"
#include "game/toolkit/OrloConst.h"
#include "game/toolkit/OrloTool.h"

namespace game {

namespace {

constexpr const char* kContext = "SpaceshipHatch";
const engine::Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};
// Clear but still white, so raising the alpha alone brings the sprite up white. kClear is black
// too; openSprite1, which gets it, is set to kWhite outright on opening.
const engine::Color kWhiteClear{1.0f, 1.0f, 1.0f, 0.0f};
const engine::Color kClear{0.0f, 0.0f, 0.0f, 0.0f};

void SetTrigger(const engine::Ref<engine::Collider>& collider, bool trigger) {
    if (collider) collider->isTrigger = trigger;
}
void SetColor(const engine::Ref<engine::SpriteRenderer>& sprite, const engine::Color& color) {
    if (sprite) sprite->color = color;
}
engine::GameObject* ObjectOf(const engine::Ref<engine::SpriteRenderer>& sprite) {
    return sprite ? &sprite->gameObject() : nullptr;
}
// An exact comparison: 1.0 lets the sirens sound, 0.99 keeps them silent. hatchSound is played
// without asking this.
bool SoundOn() { return GameModel::gameVolume == 1.0f; }

}  // namespace

// The coroutine names must match the strings that StartCoroutine and StopCoroutine are given
// below, so renaming one means changing both places.
void SpaceshipHatchScript::Reflect(engine::TypeBuilder<SpaceshipHatchScript>& type) {
    type.Field("hatchCollider", &SpaceshipHatchScript::hatchCollider)
        .Field("sideColliderA", &SpaceshipHatchScript::sideColliderA)
        .Field("sideColliderB", &SpaceshipHatchScript::sideColliderB)
        .Field("openSprite1", &SpaceshipHatchScript::openSprite1)
        .Field("warningSprite", &SpaceshipHatchScript::warningSprite)
        .Field("openSprite2", &SpaceshipHatchScript::openSprite2)
        .Field("openSign", &SpaceshipHatchScript::openSign)
        .Field("warningSiren", &SpaceshipHatchScript::warningSiren)
        .Field("alarmSiren", &SpaceshipHatchScript::alarmSiren)
        .Field("hatchSound", &SpaceshipHatchScript::hatchSound)
        .Field("suctionParticles", &SpaceshipHatchScript::suctionParticles)
        .Field("knockOutsNeeded", &SpaceshipHatchScript::knockOutsNeeded)
        .Field("openTime", &SpaceshipHatchScript::openTime)
        .Field("suction", &SpaceshipHatchScript::suction)
        .Field("dropDepth", &SpaceshipHatchScript::dropDepth)
        .Field("ejectScale", &SpaceshipHatchScript::ejectScale)
        .Coroutine("PrepareToOpenHatch", &SpaceshipHatchScript::PrepareToOpenHatch)
        .Coroutine("HatchOpened", &SpaceshipHatchScript::HatchOpened)
        .Coroutine("autoCloseHatch", &SpaceshipHatchScript::autoCloseHatch)
        .Coroutine("bossEnteredHatch", &SpaceshipHatchScript::bossEnteredHatch);
}

void SpaceshipHatchScript::Start() {
    // The upper bound is excluded: this draws 3, 4, 5 or 6 and replaces whatever value the field
    // held before.
    knockOutsNeeded = engine::Random::Range(3, 7);
    BossScript::onBossDeath.Subscribe(this, &SpaceshipHatchScript::bossDeathHandler);
    BossScript::onBossWokeUp.Subscribe(this, &SpaceshipHatchScript::bossWakeUpHandler);
    StageHandler::StageChangedDelegate.Subscribe(this, &SpaceshipHatchScript::stageChangedHandler);
}

// The three events belong to their classes, not to this object, so they outlive it; a subscription
// left behind would call into a destroyed script.
void SpaceshipHatchScript::OnDestroy() {
    BossScript::onBossDeath.Unsubscribe(this, &SpaceshipHatchScript::bossDeathHandler);
    BossScript::onBossWokeUp.Unsubscribe(this, &SpaceshipHatchScript::bossWakeUpHandler);
    StageHandler::StageChangedDelegate.Unsubscribe(this, &SpaceshipHatchScript::stageChangedHandler);
}

// With knockOutsNeeded at 5, knock-outs 1 to 3 only count, the 4th fades the warning light in over
// a second, and the 5th starts the warning and draws a new threshold.
void SpaceshipHatchScript::bossDeathHandler(bool, BossID, WeaponID, engine::Ref<BodyPart>) {
    ++knockOutCount;
    if (knockOutCount >= knockOutsNeeded) {
        // Reset before the warning begins, so knock-outs made while the hatch warns or stands open
        // already count toward the next opening.
        knockOutCount = 0;
        knockOutsNeeded = engine::Random::Range(3, 7);
        StartCoroutine(PrepareToOpenHatch());
    } else if (knockOutCount == knockOutsNeeded - 1 && warningSprite) {
        OrloTool::FadeTo(ObjectOf(warningSprite), 1.0f, 1.0f);  // the hint: one more opens it
    }
}

// With a warning sprite the hatch opens about 6.8 s after the knock-out: 2 s of waiting, then six
// blinks of 0.8 s each. Without one it opens after the 2 s.
engine::Coroutine SpaceshipHatchScript::PrepareToOpenHatch() {
    co_await engine::WaitForSeconds(2.0f);
    if (SoundOn() && warningSiren) warningSiren->Play();
    spaceship::tally.Mark("hatchBlinking");
    if (warningSprite) {
        for (int blink = 0; blink < 6; ++blink) {
            OrloTool::FadeTo(ObjectOf(warningSprite), 0.0f, 0.25f);
            co_await engine::WaitForSeconds(0.4f);
            OrloTool::FadeTo(ObjectOf(warningSprite), 1.0f, 0.25f);
            co_await engine::WaitForSeconds(0.4f);
        }
        // Tested again because the sprite may have been destroyed during the waits. The last blink
        // leaves the light on, so it has to be put out here.
        if (warningSprite) {
            OrloTool::FadeTo(ObjectOf(warningSprite), 0.0f, 0.0f);
            SetColor(warningSprite, kWhiteClear);
        }
    }
    if (warningSiren) warningSiren->Stop();
    OpenHatch();
}

void SpaceshipHatchScript::OpenHatch() {
    // Set before HatchOpened starts, because its loop runs only while this is true.
    isOpen = true;
    ++spaceship::tally.hatchOpenings;
    spaceship::tally.Mark("hatchOpen");
    if (hatchSound) OrloTool::PlaySound(hatchSound.shared(), transform().position());
    if (suctionParticles) suctionParticles->enableEmission = true;
    // As a trigger the hatch collider no longer holds bodies up and reports them to OnTriggerEnter
    // instead; the two side colliders turn solid for the same time. CloseHatch swaps all three
    // back.
    SetTrigger(hatchCollider, true);
    SetTrigger(sideColliderA, false);
    SetTrigger(sideColliderB, false);
    SetColor(openSprite2, kWhite);
    if (alarmSiren && SoundOn()) alarmSiren->Play();
    SetColor(openSprite1, kWhite);
    if (openSign) OrloTool::FadeTo(openSign.Get(), 1.0f, 1.0f);
    StartCoroutine(HatchOpened());
    // An earlier opening's timer must not shut this one early.
    StopCoroutine("autoCloseHatch");
    StartCoroutine("autoCloseHatch");
}

void SpaceshipHatchScript::CloseHatch() {
    // Clearing this also ends the pull: HatchOpened sees it at its next tick, at most about 0.1 s
    // later.
    isOpen = false;
    if (hatchSound) OrloTool::PlaySound(hatchSound.shared(), transform().position());
    if (suctionParticles) suctionParticles->enableEmission = false;
    SetTrigger(hatchCollider, false);
    SetTrigger(sideColliderA, true);
    SetTrigger(sideColliderB, true);
    SetColor(openSprite2, kWhiteClear);
    if (alarmSiren) alarmSiren->Stop();
    SetColor(openSprite1, kClear);
    if (openSign) OrloTool::FadeTo(openSign.Get(), 0.0f, 1.0f);
}

engine::Coroutine SpaceshipHatchScript::HatchOpened() {
    bossInHatch = PlayScene::CurrentBoss();
    while (isOpen) {
        // Looked up again when the reference has gone empty, so a boss replaced during the opening
        // is pulled too. With no boss at all the pull ends for this opening, though the hatch
        // stays open until its timer runs out.
        if (!bossInHatch) bossInHatch = PlayScene::CurrentBoss();
        BossScript* boss = bossInHatch.Get();
        if (boss == nullptr) co_return;
        if (BodyPart* head = boss->head.Get()) {
            // Toward the hatch from the head, on every part alike: the head alone, yanked at
            // 100 m/s², would pull the rag doll apart at the neck.
            const engine::Vector3 pull = (transform().position() - head->transform().position()).normalized() * suction;
            // Each part with a rigidbody gets the same vector, of length suction whatever the
            // distance. Acceleration mode leaves mass out, so light hands and a heavy torso gain
            // speed alike.
            for (const auto& part : boss->bodyParts) {
                if (auto* body = part ? part->GetComponent<engine::Rigidbody>() : nullptr) {
                    body->AddForce(pull, engine::ForceMode::Acceleration);
                }
            }
        }
        co_await engine::WaitForSeconds(0.1f);
    }
}

engine::Coroutine SpaceshipHatchScript::autoCloseHatch() {
    co_await engine::WaitForSeconds(openTime);
    // bossEnteredHatch may have shut the hatch before the time is up; closing again would replay
    // the sound.
    if (isOpen) CloseHatch();
}

// Lets one thing through: the torso of a boss that still has his script, while the hatch is open.
// Other parts of the rig may touch the trigger first and are ignored.
void SpaceshipHatchScript::OnTriggerEnter(engine::Collider& other) {
    if (!isOpen) return;
    engine::GameObject& part = other.gameObject();
    if (!part.CompareTag(OrloConst::bossTag)) return;
    // A search within the name, not a comparison, so a torso whose object name has something added
    // still counts.
    if (part.name().find(spaceship::kTorsoName) == std::string::npos) return;
    // The torso's own boss: an ejected figure keeps the tag but has none.
    const BodyPart* torso = part.GetComponent<BodyPart>();
    BossScript* boss = torso != nullptr ? torso->boss.Get() : nullptr;
    if (boss == nullptr) return;
    // A torso slipping out and back in while it is drawn down is one entry, not two.
    if (enteringBoss.Get() == boss) return;
    enteringBoss = boss;
    StartCoroutine("bossEnteredHatch");
}

engine::Coroutine SpaceshipHatchScript::bossEnteredHatch() {
    // A local reference, because spawnNewBoss clears enteringBoss and can run during the waits
    // below if the boss wakes. It goes empty once Eject destroys the script, which is why it is
    // tested after each wait.
    const engine::Ref<BossScript> boss = enteringBoss;
    if (!boss) co_return;
    bossInHatch = boss;
    bossEntered = true;
    // The whole rig is drawn down, carried kinematically: a head dragged alone would tear the rag
    // doll apart at its neck, and hands pushed by the shaft's sides would pull off his shoulders.
    boss->MakeBossKinematic(true);
    for (const auto& part : boss->bodyParts) {
        if (BodyPart* p = part.Get()) OrloTool::MoveBy(p->gameObject(), {0.0f, -dropDepth, 0.0f}, 1.0f);
    }
    co_await engine::WaitForSeconds(1.0f);
    if (!boss) co_return;
    for (const auto& part : boss->bodyParts) {
        // The moves last as long as the wait, so they are stopped before HoldBelow places the
        // parts; one still running could shift its part out of line with the rest.
        if (BodyPart* p = part.Get()) OrloTool::StopAnimation(p->gameObject());
    }
    const StageScript* stage = PlayScene::instance ? PlayScene::instance->GetCurrentStage() : nullptr;
    const float floorY = stage != nullptr ? stage->floorY() : 0.0f;
    // With floorY at -4 and dropDepth at 3 the torso is put at (0, -7). Without a stage the floor
    // counts as 0, giving (0, -3).
    HoldBelow(*boss, {0.0f, floorY - dropDepth});
    if (isOpen) CloseHatch();
    // Asked for again because stageChangedHandler may have released the rig during the first wait.
    boss->MakeBossKinematic(true);
    co_await engine::WaitForSeconds(1.0f);
    if (!boss) co_return;
    boss->MakeBossKinematic(false);
    // A knocked-out boss stays below until he wakes (bossWakeUpHandler).
    if (bossEntered && bossInHatch == boss && !boss->IsBossDead()) spawnNewBoss();
}

void SpaceshipHatchScript::HoldBelow(BossScript& boss, const engine::Vector2& at) {
    // The rig moves whole, the torso to AT: its parts stacked on one point would have their
    // joints rebuilt collapsed when they turn kinematic, and the boss would stay collapsed.
    const BodyPart* torso = boss.body.Get();
    if (torso == nullptr) return;
    const engine::Vector3 from = torso->transform().position();
    // A torso at (1, -2) sent to (0, -7) gives a shift of (-1, -5), which a head at (1.2, -1)
    // follows to (0.2, -6). Depth is left as it is.
    const engine::Vector3 shift{at.x - from.x, at.y - from.y, 0.0f};
    for (const auto& part : boss.bodyParts) {
        if (BodyPart* p = part.Get()) p->transform().SetPosition(p->transform().position() + shift);
    }
}

// Ejects a boss who was knocked out when he fell in. The event names only a kind of boss, so the
// ID is matched against the one in the hatch.
void SpaceshipHatchScript::bossWakeUpHandler(BossID id) {
    BossScript* boss = bossInHatch.Get();
    if (boss == nullptr || !bossEntered || boss->bossID != id) return;
    const BodyPart* body = boss->body.Get();
    const StageScript* stage = PlayScene::instance ? PlayScene::instance->GetCurrentStage() : nullptr;
    // A boss who wakes at or above the floor has not gone through and stays in play.
    if (body == nullptr || stage == nullptr || body->transform().position().y >= stage->floorY()) return;
    // Released before the ejection: kinematic bodies ignore forces, and the figure left behind is
    // meant to be pushed and to drift.
    boss->MakeBossKinematic(false);
    spawnNewBoss();
}

void SpaceshipHatchScript::stageChangedHandler(StageID) {
    // A boss caught mid-drop would otherwise stay frozen in the next stage.
    if (BossScript* boss = bossInHatch.Get()) boss->MakeBossKinematic(false);
}

BossID SpaceshipHatchScript::NextBossAfter(BossID ejected) {
    const int count = engine::EnumCount<BossID>();
    const GameModel* model = GameModel::instance.Get();
    int id = engine::ToInt(ejected);
    for (int step = 0; step < count - 1 && model != nullptr; ++step) {
        // Wraps within 0 to count - 2, so the highest id never comes up. If count were 12, id 10
        // would be followed by 0, 1, 2 and so on, and the eleventh step would land on 10 again: an
        // owned ejected kind can thus follow itself without the warning below.
        id = (id + 1) % (count - 1);
        const BossInfo* info = model->catalogues.GetBossInfo(static_cast<BossID>(id));
        if (info != nullptr && info->bossPurchaseState == 1 && engine::ToInt(info->bossID) != 9) {
            return static_cast<BossID>(id);
        }
    }
    engine::Log::Warning("no owned boss to follow " + std::string(engine::EnumName(ejected)) + "; the same kind comes back",
                         kContext);
    return ejected;
}

void SpaceshipHatchScript::spawnNewBoss() {
    BossScript* old = bossInHatch.Get();
    PlayScene* scene = PlayScene::instance.Get();
    if (old == nullptr || scene == nullptr) return;
    const StageScript* stage = scene->GetCurrentStage();
    // The next boss is chosen and spawned while the old script is still whole, since the choice
    // needs its bossID and Eject gives the script up.
    const engine::Ref<BossScript> next =
        scene->SpawnBoss(NextBossAfter(old->bossID), stage != nullptr ? stage->bossSpawnPosition : engine::Vector3::zero);
    Eject(*old);
    // From here a bossEnteredHatch still waiting no longer finds its boss in bossInHatch and
    // cannot eject a second time; clearing enteringBoss lets the next torso in.
    bossInHatch = next;
    bossEntered = false;
    enteringBoss = nullptr;
}

// The order matters: scaling, expression and removal from the scene all work through the boss
// script, so destroying it comes last. SpaceshipEjectBossScript sits on the same object and takes
// the figure over.
void SpaceshipHatchScript::Eject(BossScript& old) {
    old.transform().SetParent(&transform());
    old.RescaleBoss(ejectScale);
    old.SetBossExpressionWithText(BossExpression::Surprised, BossTextID::NewBossArrives, 1.0f);
    old.gameObject().AddComponent<SpaceshipEjectBossScript>();
    if (PlayScene* scene = PlayScene::instance.Get()) scene->RemoveBoss(&old, false);
    ++spaceship::tally.bossesEjected;
    // SpaceshipMechScript counts these two up again, so they show what the mech has fired since
    // the latest ejection.
    spaceship::tally.burstsSinceEjection = 0;
    spaceship::tally.missilesSinceEjection = 0;
    spaceship::tally.Mark("bossEjected");
    engine::Object::Destroy(old);  // the script only: the rag doll stays as a prop
}

}  // namespace game
