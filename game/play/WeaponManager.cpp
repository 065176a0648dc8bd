/*
 * Turns touches into launched weapons for one weapon id and keeps track of the weapons it made.
 * WeaponManagerAction reads the touch and calls Launch; CreateWeapon then checks the cap, makes
 * the object and passes it to AdoptAndLaunch, which counts, initialises and throws it. live_ and
 * weaponCount change together here: Adopt adds, ForgetWeapon and WriteOffOldest take away. A
 * weapon's destroy event comes back through DestroyWeaponHandler, which also destroys the manager
 * once the count is 0 and its weapon is not selected.
 */
#include "game/play/WeaponManager.h"

#include <algorithm>
#include <string>

#include <optional>

#include "engine/base/EnumInfo.h"
#include "engine/base/Log.h"
#include "engine/base/Quaternion.h"
#include "engine/base/Random.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "game/boss/BodyPart.h"
#include "game/boss/BossScript.h"
#include "game/play/PlayScene.h"
#include "game/play/WeaponManagerHandler.h"
#include "game/play/WeaponScript.h"
#include "game/state/GameModel.h"
#include "game/state/WeaponInfo.h"
#include "game/toolkit/DraggableObject.h"
#include "game/toolkit/OrloConst.h"

namespace game {

using engine::GameObject;
using engine::Vector3;

namespace {
// Ids that never have a weapon record: no weapon, the bonus blade and the row-less ones.
bool HasNoRecord(WeaponID weapon) { return engine::ToInt(weapon) <= 0 || weapon == WeaponID::BonusSlicingBlade; }

// The weapon's level (-3 locked, 0 normal, 1 upgraded), or none without a catalogue record;
// without a game model every weapon is a normal one.
std::optional<int> RecordedLevel(WeaponID weapon) {
    if (HasNoRecord(weapon)) return std::nullopt;
    const GameModel* model = GameModel::instance.Get();
    if (model == nullptr) return 0;
    // The live record: the save copy is only refreshed when the game saves.
    if (!model->catalogues.Empty()) {
        const WeaponInfo* info = model->catalogues.GetWeaponInfo(weapon);
        // A loaded catalogue is decisive: an id missing from it has no level, even if the save
        // file holds one.
        if (info == nullptr) return std::nullopt;
        return info->weaponLevel;
    }
    const auto& levels = model->saveFile.weaponLevel;
    const auto index = static_cast<std::size_t>(engine::ToInt(weapon));
    // A save list too short for this id counts as level 0, normal.
    return index < levels.size() ? levels[index] : 0;
}

// The weapon record's level-changed event, or null without a record.
engine::Event<int>* LevelChangedEvent(WeaponID weapon) {
    if (HasNoRecord(weapon)) return nullptr;
    GameModel* model = GameModel::instance.Get();
    WeaponInfo* info = model != nullptr ? model->catalogues.GetWeaponInfo(weapon) : nullptr;
    return info != nullptr ? &info->UpdatedWeaponLevelDelegate : nullptr;
}
constexpr float kNoHoldDelay = 9999.0f;
// Seconds from the start of a touch; a release after that launches nothing.
constexpr float kSwipeWindow = 1.0f;
constexpr float kManagerOneFrame = 1.0f / 60.0f;
// Stands for an empty selection here, so InitWeaponManager does not log it as missing.
constexpr WeaponID kNoWeapon = WeaponID::BonusSlicingBlade;
}  // namespace

void WeaponManager::Reflect(engine::TypeBuilder<WeaponManager>& type) {
    type.Field("weaponPrefab", &WeaponManager::weaponPrefab)
        .Field("maxWeaponCount", &WeaponManager::maxWeaponCount)
        .Field("tapCooldown", &WeaponManager::tapCooldown)
        .Field("holdCooldown", &WeaponManager::holdCooldown)
        .Field("weaponID", &WeaponManager::weaponID)
        .Field("registerWeapons", &WeaponManager::registerWeapons)
        .Field("disablePlaySceneDragging", &WeaponManager::disablePlaySceneDragging)
        .Field("refuseWhenFull", &WeaponManager::refuseWhenFull)
        .Field("holdDelay", &WeaponManager::holdDelay)
        .Field("holdLaunchEnabled", &WeaponManager::holdLaunchEnabled)
        .Field("fixedLaunchForce", &WeaponManager::fixedLaunchForce)
        .Field("launchForce", &WeaponManager::launchForce)
        .Field("managerDestroyDelay", &WeaponManager::managerDestroyDelay)
        .Field("deathSeverMode", &WeaponManager::deathSeverMode)
        .Field("deathSeverChance", &WeaponManager::deathSeverChance)
        .Coroutine("DestroyManagerSoon", &WeaponManager::DestroyManagerSoon);
}

void WeaponManager::Awake() {
    managerTransform = &transform();
    if (!holdLaunchEnabled) holdDelay = kNoHoldDelay;
}

void WeaponManager::Start() {
    BossScript::onBossDeath.Subscribe(this, &WeaponManager::bossDeathHandler);
    subscribed_ = true;
}

void WeaponManager::OnDestroy() {
    // Start may not have run, in which case there is nothing to undo.
    if (subscribed_) BossScript::onBossDeath.Unsubscribe(this, &WeaponManager::bossDeathHandler);
    subscribed_ = false;
}

void WeaponManager::Update() {
    const float dt = engine::Time::deltaTime();
    // The timers come to rest just below zero rather than at it, which the hold test in
    // WeaponManagerAction (holdTimer < 0) depends on.
    if (cooldownTimer >= 0.0f) cooldownTimer -= dt;
    if (holdTimer >= 0.0f) holdTimer -= dt;
    if (swipeTimer >= 0.0f) swipeTimer -= dt;
}

void WeaponManager::InitWeaponManager(WeaponID id) {
    weaponID = id;
    const auto level = RecordedLevel(id);
    if (!level) {
        const int value = engine::ToInt(id);
        // These ids mean no weapon, so they return quietly. With no level found, the manager keeps
        // its old weaponLevel and position.
        if (id != kNoWeapon && value != 0 && value != -1) {
            engine::Log::Error("No weapon record for " + std::to_string(value));
        }
        return;
    }
    // Vehicle and creature managers initialise again for every new actor: one subscription
    // is enough, or a level change would reach this manager once per actor it ever made.
    engine::Event<int>* changed = levelSubscribed_ ? nullptr : LevelChangedEvent(id);
    if (changed != nullptr) {
        levelSubscribed_ = true;
        // Bound to this manager: the subscription ends with it, so the record never calls a
        // manager that is gone.
        changed->Subscribe(*this, [this](int newLevel) {
            UpdatedWeaponLevelHandler(static_cast<WeaponLevel>(newLevel));
        });
    }
    // A locked weapon in use (-3) is played as Owned, since the level picks entries from the
    // per-level arrays and a negative one would fall outside them.
    weaponLevel = *level == engine::ToInt(WeaponLevel::Locked) ? WeaponLevel::Owned : static_cast<WeaponLevel>(*level);
    transform().SetPosition(OrloConst::offScreenPosition);
}

void WeaponManager::UpdatedWeaponLevelHandler(WeaponLevel level) {
    weaponLevel = level;
    engine::Log::Info("Weapon level updated: " + std::to_string(engine::ToInt(level)));
}

// Force grows with the squared speed of the drag and stays between a tenth and the whole of
// launchForce: d2 = 4 over 0.5 seconds gives 16 / 30, about 0.53 of it. A fixed force ignores the
// drag.
float WeaponManager::LaunchForceFor(float d2, float elapsed) const {
    const float time = std::max(elapsed, kManagerOneFrame);
    const float speed = d2 / (time * time) / 30.0f;
    if (fixedLaunchForce) return launchForce;
    return launchForce * std::clamp(speed, 0.1f, 1.0f);
}

void WeaponManager::Launch(GameObject* touched, const Vector3& start, const Vector3& current, TouchType type) {
    const float d2 = (current - start).sqrMagnitude();
    // The elapsed time is the window less what is left in swipeTimer; once the timer has run out,
    // it stays near one second however long the hold lasts.
    CreateWeapon(touched, start, current, LaunchForceFor(d2, kSwipeWindow - swipeTimer), type);
}

// Began arms the timers even during a cooldown. Moved launches repeatedly once the hold delay has
// passed, spaced by holdCooldown. Other touch types are handled as the release and must come
// within the swipe window.
void WeaponManager::WeaponManagerAction(GameObject* touched, const Vector3& start, const Vector3& current,
                                        TouchType type) {
    if (type == TouchType::Began) {
        holdTimer = holdDelay;
        holdLaunched = false;
        swipeTimer = kSwipeWindow;
        return;
    }
    if (cooldownTimer > 0.0f) return;
    const auto level = static_cast<std::size_t>(GetWeaponLevel());
    if (type == TouchType::Moved) {
        if (holdTimer < 0.0f && holdLaunchEnabled) {
            Launch(touched, start, current, type);
            holdLaunched = true;
            cooldownTimer = holdCooldown[level];
        }
        return;
    }
    if (swipeTimer <= 0.0f) return;
    const float d2 = (current - start).sqrMagnitude();
    // The cooldown has already run out here, so the test is about holds: after a hold launch the
    // release throws nothing more unless the drag was longer than 20 units (20 * 20 = 400).
    if (d2 > 400.0f || (cooldownTimer <= 0.0f && !holdLaunched)) {
        Launch(touched, start, current, type);
        cooldownTimer = tapCooldown[level];
    }
}

WeaponScript* WeaponManager::CreateWeapon(GameObject* touched, const Vector3& start, const Vector3& current,
                                          float force, TouchType) {
    const int cap = maxWeaponCount[static_cast<std::size_t>(GetWeaponLevel())];
    // A negative cap means no limit. At a cap of 3 with three weapons out, refuseWhenFull ends the
    // call here; otherwise the handler is asked to make room and a new weapon is made.
    if (!(weaponCount < cap || cap < 0 || !refuseWhenFull)) return nullptr;
    const WeaponScript* prefabScript = weaponPrefab ? weaponPrefab->GetComponent<WeaponScript>() : nullptr;
    if (cap > 0 && weaponCount >= cap && !refuseWhenFull && prefabScript != nullptr) {
        WeaponManagerHandler::RemoveWeaponGO(weaponID, prefabScript->lifetime);
    }
    GameObject* made = nullptr;
    if (registerWeapons) {
        made = WeaponManagerHandler::InstantiateWeapon(weaponPrefab.Get());
    } else if (weaponPrefab) {
        made = engine::Object::Instantiate(weaponPrefab.Get());
    }
    return AdoptAndLaunch(made, touched, start, current, force);
}

WeaponScript* WeaponManager::AdoptAndLaunch(GameObject* made, GameObject* touched, const Vector3& start,
                                            const Vector3& current, float force) {
    if (made == nullptr) return nullptr;
    auto* weapon = made->GetComponent<WeaponScript>();
    if (weapon == nullptr) return nullptr;
    // Counted before InitWeaponScript and the launch, so a weapon destroyed during either still
    // reports to this manager and is taken off the count.
    Adopt(weapon);
    weapon->InitWeaponScript(touched, current, weaponLevel);
    LaunchWeapon(weapon, current - start, force, fixedLaunchForce);
    return weapon;
}

void WeaponManager::Adopt(WeaponScript* weapon) {
    weapon->destroyWeaponEvent.Subscribe(this, &WeaponManager::DestroyWeaponHandler);
    // New weapons go to the back, so the front is the oldest, as WriteOffOldest assumes.
    live_.push_back(weapon);
    weaponCount += 1;
}

void WeaponManager::LaunchWeapon(WeaponScript* object, const Vector3& drag, float force, bool fixedForce) {
    if (object == nullptr) return;
    Vector3 direction = drag;
    // A drag this short (about 0.03 units) is a tap and gives no usable direction. A fixed-force
    // weapon then aims at a random point between the boss's body and head; others pop upwards with
    // a small sideways drift.
    if (drag.sqrMagnitude() <= 0.001f) {
        if (fixedForce) {
            BossScript* boss = PlayScene::CurrentBoss();
            // Without a target the weapon is left as it is: neither force nor turn is applied.
            if (boss == nullptr || boss->bodyTransform() == nullptr || boss->headTransform() == nullptr) return;
            const Vector3 body = boss->bodyTransform()->position();
            const Vector3 head = boss->headTransform()->position();
            direction = body + (head - body) * engine::Random::value() - object->transform().position();
        } else {
            direction = {engine::Random::Range(-0.3f, 0.3f), 1.0f, 0.0f};
            if (auto* draggable = object->GetComponent<DraggableObject>()) {
                draggable->SetEnabled(false);
                StartCoroutine(WaitAndEnableDragger(draggable));
            }
        }
    }
    if (auto* body = object->GetComponent<engine::Rigidbody>()) {
        body->AddForce(direction.normalized() * force, engine::ForceMode::Acceleration);
    }
    engine::Quaternion turn = engine::Quaternion::LookRotation(direction, {0.0f, 0.0f, -1.0f});
    // Clearing x and y leaves just the turn about z, so the weapon stays flat in the stage plane.
    turn.x = 0.0f;
    turn.y = 0.0f;
    object->transform().SetRotation(turn);
}

engine::Coroutine WeaponManager::WaitAndEnableDragger(engine::Ref<DraggableObject> draggable) {
    co_await engine::WaitForSeconds(0.5f);
    if (draggable) draggable->SetEnabled(true);
}

void WeaponManager::DestroyWeaponHandler(WeaponScript* object) {
    // The count must drop first: if the check ran earlier, the last weapon would still be counted
    // and the manager would stay.
    ForgetWeapon(object);
    CheckAndDestroyWeaponManager();
}

void WeaponManager::ForgetWeapon(WeaponScript* object) {
    if (object != nullptr) object->destroyWeaponEvent.Unsubscribe(this, &WeaponManager::DestroyWeaponHandler);
    // Only objects still counted lower the count: an object that was already written off (or
    // reports twice) must not take the count below the objects that still call this manager.
    const auto it = std::find(live_.begin(), live_.end(), engine::Ref<WeaponScript>(object));
    if (it != live_.end()) {
        live_.erase(it);
        weaponCount = std::max(0, weaponCount - 1);
    }
}

GameObject* WeaponManager::InstantiateWithinCap() { return InstantiateWithinCap(weaponPrefab.Get()); }

// Makes an object within the cap but does not count it; weaponCount rises when the object is
// passed to Adopt.
GameObject* WeaponManager::InstantiateWithinCap(GameObject* prefab) {
    const int cap = maxWeaponCount[static_cast<std::size_t>(GetWeaponLevel())];
    // A negative cap is no cap: nothing is refused and nothing evicted.
    if (cap >= 0 && weaponCount >= cap && refuseWhenFull) return nullptr;
    const WeaponScript* prefabScript = prefab != nullptr ? prefab->GetComponent<WeaponScript>() : nullptr;
    if (cap >= 1 && weaponCount >= cap && prefabScript != nullptr) {
        WeaponManagerHandler::RemoveWeaponGO(weaponID, prefabScript->lifetime);
    }
    if (registerWeapons) return WeaponManagerHandler::InstantiateWeapon(prefab);
    return prefab != nullptr ? engine::Object::Instantiate(prefab) : nullptr;
}

// The replacement takes the old weapon's slot, so the age order and the count stay as they were.
// Event subscriptions are not moved here.
void WeaponManager::HandOver(WeaponScript* from, WeaponScript* to) {
    const auto it = std::find(live_.begin(), live_.end(), engine::Ref<WeaponScript>(from));
    if (it != live_.end() && to != nullptr) *it = to;
}

// Lowers the count without destroying the weapon or ending its subscription. With three out the
// count goes to 2; when that weapon later reports, ForgetWeapon no longer finds it and the count
// stays 2.
void WeaponManager::WriteOffOldest() {
    if (live_.empty()) return;
    live_.erase(live_.begin());
    weaponCount = std::max(0, weaponCount - 1);
}

void WeaponManager::ReselectWeaponManager() {
    engine::Log::Info("Weapon manager selected again: " + std::to_string(engine::ToInt(weaponID)));
}

void WeaponManager::CheckAndDestroyWeaponManager() {
    if (weaponCount > 0) return;
    const WeaponManagerHandler* handler = PlayScene::WeaponHandler();
    const bool selected = handler != nullptr && handler->currentWeaponID == weaponID;
    if (!selected && !gameObject().IsMarkedForDestroy()) Destroy(&gameObject());
}

void WeaponManager::DeselectWeaponManager() {
    // Stopping the earlier run first makes the delay count from the latest deselection.
    StopCoroutine("DestroyManagerSoon");
    StartCoroutine("DestroyManagerSoon");
}

engine::Coroutine WeaponManager::DestroyManagerSoon() {
    co_await engine::WaitForSeconds(managerDestroyDelay);
    // The check looks at the selection again, so a manager whose weapon is picked again during the
    // delay stays, although ReselectWeaponManager does not cancel the wait.
    if (!gameObject().IsMarkedForDestroy()) CheckAndDestroyWeaponManager();
}

void WeaponManager::bossDeathHandler(bool, BossID, WeaponID weapon, engine::Ref<BodyPart> part) {
    if (weapon != weaponID || !GameModel::IsRatedR()) return;
    BossScript* boss = PlayScene::CurrentBoss();
    if (boss == nullptr) return;
    // Mode 1 may cut the part passed with the death, if there is one. Mode 2 makes a single roll
    // for the head, hands and feet together, so SeverBossLimb is called for the five of them or
    // for none.
    if (deathSeverMode == 1) {
        if (engine::Random::value() < deathSeverChance && part) boss->SeverBossLimb(&part->gameObject(), true);
    } else if (deathSeverMode == 2) {
        if (engine::Random::value() < deathSeverChance) {
            for (const BodyPartType limb : {BodyPartType::Head, BodyPartType::LeftFoot, BodyPartType::RightFoot,
                                            BodyPartType::LeftHand, BodyPartType::RightHand}) {
                boss->SeverBossLimb(limb, true);
            }
        }
    }
}

}  // namespace game
