/*
 * Creates, replaces, moves and removes bosses, and keeps track of which one is current. Spawning
 * runs through the four-argument SpawnBoss, which picks the body, instantiates the prefab, sets id
 * and hit points, registers the boss, raises onSpawnBoss and then hands over the effect prefabs.
 * ResetBosses does its work through coroutines that first wait until the stage has loaded, so its
 * result is not there when it returns. currentBoss and bosses are separate: removing a boss from
 * the list does not clear currentBoss, which is why GetBoss and GetCurrentBoss also turn down a
 * boss that is being destroyed.
 */
#include "game/boss/BossHandler.h"

#include <algorithm>
#include <string>

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/resources/Resources.h"
#include "game/boss/BodyPart.h"
#include "game/boss/BossCustomFaceScript.h"
#include "game/boss/BossScript.h"
#include "game/play/PlayScene.h"
#include "game/play/StageScript.h"
#include "game/state/GameModel.h"
#include "game/state/PlayerInfo.h"
#include "game/toolkit/OrloConst.h"

namespace game {

using engine::GameObject;
using engine::Log;
using engine::Vector3;

namespace {
constexpr std::string_view kContext = "BossHandler";
constexpr float kStageWaitStep = 0.2f;

// An id without a name is shown as its number, so the log line still tells which one was asked
// for.
std::string IdText(BossID id) {
    const std::string_view name = engine::EnumName(id);
    return name.empty() ? std::to_string(static_cast<int>(id)) : std::string(name);
}
}  // namespace

// The field names tie scene data to the members. MoveBossInStage is registered as well because
// ResetBosses starts it by that name.
void BossHandler::Reflect(engine::TypeBuilder<BossHandler>& type) {
    type.Field("bubblePrefab", &BossHandler::bubblePrefab)
        .Field("psDizzyPrefab", &BossHandler::psDizzyPrefab)
        .Field("psPukePrefab", &BossHandler::psPukePrefab)
        .Field("psSpawnPrefab", &BossHandler::psSpawnPrefab)
        .Field("psFatFoodExplodePrefab", &BossHandler::psFatFoodExplodePrefab)
        .Field("psExplodePrefab", &BossHandler::psExplodePrefab)
        .Field("bossGutsPrefab", &BossHandler::bossGutsPrefab)
        .Field("psTearsPrefab", &BossHandler::psTearsPrefab)
        .Field("bossZitPrefab", &BossHandler::bossZitPrefab)
        .Field("bossBulletHolePrefab", &BossHandler::bossBulletHolePrefab)
        .Field("bossElectrifiedHeadPrefab", &BossHandler::bossElectrifiedHeadPrefab)
        .Field("bossElectrifiedBodyPrefab", &BossHandler::bossElectrifiedBodyPrefab)
        .Field("bossElectrifiedRightHandPrefab", &BossHandler::bossElectrifiedRightHandPrefab)
        .Field("bossElectrifiedRightFootPrefab", &BossHandler::bossElectrifiedRightFootPrefab)
        .Field("limbSeveredPS", &BossHandler::limbSeveredPS)
        .Field("limbSeveredPSSmall", &BossHandler::limbSeveredPSSmall)
        .Field("limbSeveredPSLimb", &BossHandler::limbSeveredPSLimb)
        .Field("iceBlockPrefab", &BossHandler::iceBlockPrefab)
        .Coroutine("MoveBossInStage", &BossHandler::MoveBossInStage);
}

// The enum name is part of the path, so renaming a BossID means renaming its prefab: Principal
// loads "prefabs/bosses/Rig_Principal".
GameObject* BossHandler::GetBossPrefab(BossID id) const {
    return engine::Resources::LoadPrefab(std::string(kPrefabPrefix) + std::string(engine::EnumName(id)));
}

float BossHandler::GetDefaultMaxHP() const { return GameModel::CurrentServerVars().bossMaxHP; }

namespace {
// Without a play scene nothing counts as loading, so the coroutines that wait on this go on at
// once.
bool IsStageLoading() {
    const PlayScene* scene = PlayScene::instance.Get();
    return scene != nullptr && scene->IsStageLoading();
}
// Where the current stage puts its boss.
Vector3 BossSpawnPoint() {
    const PlayScene* scene = PlayScene::instance.Get();
    // A missing scene and a missing stage both end at the default spawn point.
    const StageScript* stage = scene != nullptr ? scene->GetCurrentStage() : nullptr;
    return stage != nullptr ? stage->bossSpawnPosition : BossHandler::kDefaultSpawnPoint;
}
}  // namespace

BossScript* BossHandler::SpawnBoss(BossID id, const Vector3& point) {
    return SpawnBoss(id, point, true, GetDefaultMaxHP());
}

namespace {
// A scene that sets no effect prefab of its own gets the boss's shipped one.
engine::Ref<GameObject> OrShipped(const engine::Ref<GameObject>& set, std::string_view name) {
    if (set) return set;
    return engine::Resources::LoadPrefab(std::string(BossHandler::kEffectPrefix) + std::string(name));
}
}  // namespace

// Runs late in a spawn, after InitScriptWithHP and after the onSpawnBoss listeners, so neither can
// count on the prefabs assigned here.
void BossHandler::HandOverPrefabs(BossScript& boss) const {
    boss.bubblePrefab = OrShipped(bubblePrefab, "SpeechBubble");
    boss.psDizzyPrefab = OrShipped(psDizzyPrefab, "Dizzy");
    boss.psPukePrefab = OrShipped(psPukePrefab, "Puke");
    boss.psSpawnPrefab = OrShipped(psSpawnPrefab, "ReviveSparkle");
    boss.psFatFoodExplodePrefab = OrShipped(psFatFoodExplodePrefab, "FatFoodExplosion");
    boss.psExplodePrefab = OrShipped(psExplodePrefab, "Explosion");
    boss.bossGutsPrefab = OrShipped(bossGutsPrefab, "Guts");
    boss.psTearsPrefab = OrShipped(psTearsPrefab, "Tears");
    boss.bossZitPrefab = OrShipped(bossZitPrefab, "Zit");
    boss.bossBulletHolePrefab = OrShipped(bossBulletHolePrefab, "BulletHole");
    boss.bossElectrifiedHeadPrefab = OrShipped(bossElectrifiedHeadPrefab, "ElectrifiedHead");
    boss.bossElectrifiedBodyPrefab = OrShipped(bossElectrifiedBodyPrefab, "ElectrifiedBody");
    boss.bossElectrifiedRightHandPrefab = OrShipped(bossElectrifiedRightHandPrefab, "ElectrifiedRightHand");
    boss.bossElectrifiedRightFootPrefab = OrShipped(bossElectrifiedRightFootPrefab, "ElectrifiedRightFoot");
    // Cut limbs look clean while blood is not allowed.
    const std::string_view clean = GameModel::IsNoBlood() ? "Clean" : "";
    // The suffix only changes which shipped effect is loaded, for example "LimbSeveredClean" in
    // place of "LimbSevered". A prefab set in the scene is used as it is, whatever the blood
    // setting.
    boss.limbSeveredPS = OrShipped(limbSeveredPS, std::string("LimbSevered") + std::string(clean));
    boss.limbSeveredPSSmall = OrShipped(limbSeveredPSSmall, std::string("LimbSeveredSmall") + std::string(clean));
    boss.limbSeveredPSLimb = OrShipped(limbSeveredPSLimb, std::string("LimbSeveredLimb") + std::string(clean));
    // These two have no shipped fallback and are passed on even when empty.
    boss.fruitNinjaExplosion = fruitNinjaExplosion;
    boss.iceBlockPrefab = iceBlockPrefab;
}

BossID BossHandler::CostumeFor(BossID id) {
    const GameModel* model = GameModel::instance.Get();
    // The chosen costume matters only for PhotoBoss, and only while there is both a game model and
    // a face image. In every other case the id comes back unchanged.
    if (id != BossID::PhotoBoss || model == nullptr || PlayScene::CustomFaceImage() == nullptr) return id;
    const int costume = model->playerInfo().customBossCostume;
    // The last identifier is never a costume.
    if (costume < 0 || costume >= OrloConst::bossIDCount - 1) return id;
    // With a bossIDCount of 10, costumes 0 to 8 reach this cast, while -1 and 9 have already
    // returned id.
    return static_cast<BossID>(costume);
}

BossScript* BossHandler::SpawnBoss(BossID id, const Vector3& point, bool makeCurrent, float hp) {
    Log::Info("Spawning boss " + IdText(id), kContext);
    // The custom boss with a face wears the body of the costume the player chose.
    const BossID body = CostumeFor(id);
    // The prefab follows the body, while the id that was asked for is kept for the checks and the
    // log lines.
    GameObject* prefab = GetBossPrefab(body);
    BossScript* boss = nullptr;
    if (prefab == nullptr) {
        Log::Error("No boss prefab for " + IdText(id) + "; spawning the default boss", kContext);
        // Guard against a data folder without even the default boss: no endless substitution.
        if (id == BossID::Principal) return nullptr;
        // The substitute goes to the origin with the default hit points and becomes current,
        // whatever point, hp and makeCurrent were passed in. The inner call has already registered
        // it and handed over its prefabs, so the steps of the other branch are not repeated.
        boss = SpawnBoss(BossID::Principal, Vector3::zero);
        if (boss == nullptr) return nullptr;
    } else {
        GameObject* made = engine::Object::Instantiate(prefab, {point.x, point.y, kBossDepth}, engine::Quaternion::identity);
        boss = made != nullptr ? made->GetComponent<BossScript>() : nullptr;
        if (boss == nullptr) {
            Log::Error("Boss prefab " + IdText(id) + " carries no BossScript", kContext);
            // The object is already in the scene at this point, so it is destroyed here and not
            // left behind without an owner. Nothing has been registered yet.
            if (made != nullptr) engine::Object::Destroy(*made);
            return nullptr;
        }
        // Has to happen before the event and the photo face test below, since both read bossID.
        if (body != id) boss->bossID = id;  // the costume counts as the custom boss
        boss->InitScriptWithHP(hp);
        // A boss that was not meant to be current still becomes so when there is no other.
        if (makeCurrent || !currentBoss) currentBoss = boss;
        bosses.emplace_back(boss);
        // Passes the current boss's id. That is not the new boss's id when makeCurrent is false
        // and a different boss is current.
        if (onSpawnBoss.HasListeners()) onSpawnBoss.Invoke(currentBoss->bossID);
        HandOverPrefabs(*boss);
        // The custom boss wears the player's photo face when there is one.
        if (boss->bossID == BossID::PhotoBoss) {
            if (const engine::Image* face = PlayScene::CustomFaceImage()) BossCustomFaceScript::Apply(*boss, *face);
        }
    }
    // This also reports a substituted default boss. It only logs, and the boss is still returned.
    if (boss->bossID != id) Log::Error("Spawned boss does not declare the requested id " + IdText(id), kContext);
    return boss;
}

void BossHandler::SwitchBoss(BossID id, const Vector3& point) {
    // The old boss and its hit points are read first, because SpawnBoss makes currentBoss point to
    // the new one. An old boss at 35 hit points hands over to a new one that starts at 35.
    BossScript* old = currentBoss.Get();
    const float hp = old != nullptr ? old->currentHP : GetDefaultMaxHP();
    SpawnBoss(id, point, true, hp);
    if (old != nullptr) RemoveBoss(old);
}

void BossHandler::ResetBosses(bool fullHP) {
    if (BossScript* boss = currentBoss.Get()) {
        const float hp = fullHP ? GetDefaultMaxHP() : boss->currentHP;
        Log::Info("Resetting boss " + IdText(boss->bossID), kContext);
        Log::Info("Reset hit points " + std::to_string(hp), kContext);
        if (boss->IsBossDead()) {
            // The dead boss stays the same object and remains dead; only its position and its
            // kinematic state change.
            StartCoroutine("MoveBossInStage");
        } else {
            // The id is copied, like hp above, because the boss is destroyed before the coroutine
            // needs them.
            const BossID id = boss->bossID;
            RemoveAllBosses();
            StartCoroutine(SpawnNewBossInStage(id, hp));
        }
        return;
    }
    RemoveAllBosses();
    // With no current boss the hit points are the default maximum, whatever fullHP says.
    StartCoroutine(SpawnNewBossInStage(GameModel::LastSelectedBoss(), GetDefaultMaxHP()));
}

engine::Coroutine BossHandler::MoveBossInStage() {
    while (IsStageLoading()) co_await engine::WaitForSeconds(kStageWaitStep);
    Log::Info("Moving the boss back into the stage", kContext);
    // Looked up only after the wait, since the current boss can change while the stage loads.
    if (BossScript* boss = currentBoss.Get()) {
        MoveBossTo(boss, BossSpawnPoint());
        boss->MakeBossKinematic(false);
    }
}

engine::Coroutine BossHandler::SpawnNewBossInStage(BossID id, float hp) {
    while (IsStageLoading()) co_await engine::WaitForSeconds(kStageWaitStep);
    Log::Info("Spawning a new boss in the stage", kContext);
    BossScript* boss = SpawnBoss(id, BossSpawnPoint(), true, hp);
    // A negative rememberedHP is the knocked-out mark left by RememberBossHP, so the newly spawned
    // boss is knocked out at once to match.
    if (boss != nullptr && rememberedHP < 0.0f) boss->KillBoss();
    if (BossScript* current = currentBoss.Get()) current->MakeBossKinematic(false);
}

void BossHandler::MoveBossTo(BossScript* boss, const Vector3& point) {
    if (boss == nullptr) return;
    // Places the six parts directly, so all of them land on the same x and y and their former
    // spacing is lost. A missing part is skipped.
    for (BodyPart* part : {boss->head.Get(), boss->body.Get(), boss->leftFoot.Get(), boss->leftHand.Get(),
                           boss->rightFoot.Get(), boss->rightHand.Get()}) {
        if (part == nullptr) continue;
        const Vector3 at = part->transform().position();
        part->transform().SetPosition({point.x, point.y, at.z});
    }
}

// Only adds to the list: the boss does not become current, gets no prefabs, and no event is
// raised.
void BossHandler::AddBoss(BossScript* boss) {
    if (boss != nullptr) bosses.emplace_back(boss);
}

void BossHandler::RemoveBoss(BossScript* boss) { RemoveBoss(boss, true); }

void BossHandler::RemoveBoss(BossScript* boss, bool destroy) {
    // Entries are compared by the Ref's id, and at most one is erased. With destroy set, the boss
    // is destroyed even when it was not in the list.
    const engine::Ref<BossScript> target(boss);
    const auto it = std::find_if(bosses.begin(), bosses.end(),
                                 [&](const engine::Ref<BossScript>& b) { return b.id() == target.id(); });
    if (it != bosses.end()) bosses.erase(it);
    if (destroy && boss != nullptr) boss->DestroyBoss();
}

void BossHandler::RemoveAllBosses() {
    while (!bosses.empty()) {
        const engine::Ref<BossScript> last = bosses.back();
        // The entry is taken off before the boss is destroyed, so DestroyBoss runs with the list
        // already updated, and entries whose boss is gone cannot keep the loop going.
        bosses.pop_back();
        if (BossScript* boss = last.Get()) boss->DestroyBoss();
    }
}

BossScript* BossHandler::GetCurrentBoss() const {
    BossScript* boss = currentBoss.Get();
    if (boss == nullptr || engine::Scene::IsBeingDestroyed(*boss)) {
        Log::Info("There is no current boss", kContext);
        return nullptr;
    }
    return boss;
}

// The quiet form of GetCurrentBoss, for callers to whom having no boss is normal.
BossScript* BossHandler::GetBoss() const {
    BossScript* boss = currentBoss.Get();
    return boss != nullptr && !engine::Scene::IsBeingDestroyed(*boss) ? boss : nullptr;
}

void BossHandler::RememberBossHP() {
    BossScript* boss = GetBoss();
    if (boss == nullptr) {
        Log::Warning("RememberBossHP: there is no current boss", kContext);
        return;
    }
    // A knocked-out boss is stored as -10000 and not as its real hit points, so
    // SpawnNewBossInStage can recognise it by the sign alone. Without a boss the earlier value
    // stays.
    rememberedHP = boss->IsBossDead() ? kKnockedOutHP : boss->currentHP;
}

void BossHandler::ReviveBoss() {
    BossScript* boss = GetBoss();
    if (boss == nullptr) {
        Log::Warning("ReviveBoss: there is no current boss", kContext);
        return;
    }
    boss->ReviveBoss();
}

// With no current boss this does nothing and logs nothing, and the same goes for
// MakeBossNotKinematic.
void BossHandler::MakeBossKinematic() {
    if (BossScript* boss = GetBoss()) boss->MakeBossKinematic(true);
}

void BossHandler::MakeBossNotKinematic() {
    if (BossScript* boss = GetBoss()) boss->MakeBossKinematic(false);
}

}  // namespace game
