/*
 * Switches between weapon managers, passes touches on, and files spawned objects in three rings of
 * fixed size. SelectWeapon deselects the running manager, then wakes a surviving one from
 * weaponManagers or builds one from its prefab. WeaponAction offers a touch to the touched object
 * first and then, depending on what was hit, to the current manager. The InstantiateWeapon
 * overloads end in Put, which displaces whatever still lives in the slot at the ring's cursor. The
 * rings and prefab overrides are static, so all handlers share them and they outlast any one
 * handler.
 */
#include "game/play/WeaponManagerHandler.h"

#include <string>
#include <utility>

#include "engine/base/EnumInfo.h"
#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/resources/Resources.h"
#include "game/play/PlayScene.h"
#include "game/state/GameModel.h"
#include "game/play/StageObjectScript.h"
#include "game/play/WeaponManager.h"
#include "game/play/WeaponScript.h"
#include "game/services/StatsHandler.h"
#include "game/ui/Narrator.h"

namespace game {

using engine::GameObject;
using engine::Ref;

namespace {

// A slot counts as empty once its object is gone or already on its way out.
bool IsLive(const Ref<GameObject>& slot) { return slot && !slot->IsMarkedForDestroy(); }

// An object with a WeaponScript ends through DestroyWeapon, so its script takes part in its own
// end; anything else is destroyed directly.
void DestroyOrDestroyWeapon(GameObject& object) {
    if (auto* weapon = object.GetComponent<WeaponScript>()) {
        weapon->DestroyWeapon();
    } else {
        engine::Object::Destroy(&object);
    }
}

// The cursor advances on every registration and never looks for a free slot. In a ring of 15 the
// sixteenth object takes slot 0 and ends the first one if it still lives, even when other slots
// are empty by then.
template <int N>
void Put(WeaponRing<N>& ring, GameObject* object, bool destroyOutright) {
    auto& slot = ring.slots[static_cast<std::size_t>(ring.index)];
    if (IsLive(slot)) {
        if (destroyOutright) {
            engine::Object::Destroy(slot.Get());
        } else {
            DestroyOrDestroyWeapon(*slot);
        }
    }
    slot = object;
    ring.index = (ring.index + 1) % N;
}

template <int N>
void DestroyAll(WeaponRing<N>& ring) {
    // Slots and cursor stay as they are; later passes skip the dead handles through IsLive.
    for (auto& slot : ring.slots) {
        if (IsLive(slot)) DestroyOrDestroyWeapon(*slot);
    }
}

template <int N>
void EvictOldestOf(WeaponRing<N>& ring, WeaponID id) {
    for (int i = 0; i < N; ++i) {
        // Starting at the cursor visits registrations from oldest to newest: with 15 slots and
        // index 13 the order is 13, 14, 0, 1 and so on up to 12.
        auto& slot = ring.slots[static_cast<std::size_t>((ring.index + i) % N)];
        if (!IsLive(slot)) continue;
        GameObject* object = slot.Get();
        auto* weapon = object->GetComponent<WeaponScript>();
        if (weapon == nullptr || weapon->weaponID != id || weapon->KeptAtCap()) continue;
        weapon->DestroyWeapon();
        // Emptying the slot makes the next eviction move on to another object, even if this one
        // takes a while to disappear. The cursor does not move, so registration order is kept.
        slot = nullptr;
        return;
    }
}

// An initializer_list only refers to its elements. That holds here because the rows are
// initialised in place in a namespace-scope table, which gives the backing arrays static lifetime;
// a row filled by later assignment would dangle.
struct NarratorRow {
    int message;
    std::initializer_list<int> weapons;
};

// Tutorial line played when a weapon is selected.
const NarratorRow kNarratorLines[] = {
    {2, {1, 4, 12, 52, 57}},
    {8, {17, 37, 38, 41, 47, 48}},
    {9, {5, 11, 16, 24, 25, 26, 27, 28, 30, 31, 32, 33, 45, 51, 54, 55, 60, 64, 81, 94}},
    {10, {7, 15, 23, 40, 42, 58}},
    {11, {8, 69, 70}},
    {13, {14, 46}},
    {14, {35}},
    {30, {29, 75, 84, 88, 91}},
    {31, {89, 90, 93}},
    {32, {13, 22, 34, 43, 53, 56, 66, 67, 72, 73, 95}},
    {33, {20, 39, 62, 74, 77, 79, 83, 92}},
    {34, {21, 71, 78}},
    {35, {86}},
    {36, {63, 82}},
    {37, {65}},
    {38, {76}},
    {39, {59, 61, 68}},
    {40, {85}},
};

// Objective unlocked by selecting a weapon.
const std::pair<int, int> kSelectionObjectives[] = {{86, 59}, {95, 72}, {74, 64}, {60, 60}, {88, 63}};

}  // namespace

void WeaponManagerHandler::Reflect(engine::TypeBuilder<WeaponManagerHandler>& type) {
    type.Field("maxTouchDuration", &WeaponManagerHandler::maxTouchDuration);
}

// Counts on whether or not a finger is down. WeaponAction zeroes it on Began and Ended, so during
// a touch it is the time since the touch began.
void WeaponManagerHandler::Update() { touchDuration += engine::Time::deltaTime(); }

int WeaponManagerHandler::NarratorLineFor(WeaponID id) {
    const int value = engine::ToInt(id);
    for (const auto& row : kNarratorLines) {
        for (const int weapon : row.weapons) {
            if (weapon == value) return row.message;
        }
    }
    return -1;
}

void WeaponManagerHandler::SelectWeapon(WeaponID id) {
    // Choosing the current weapon again, or -1, leaves the manager alone, but the id is still
    // stored and the objective check below still runs.
    const bool change = id != currentWeaponID && engine::ToInt(id) != -1;
    if (change) {
        StatsHandler::LogFlurryWeaponSelected(id);
        // Must come before currentWeaponManager is replaced, because DeselectWeapon acts on that
        // handle and uses the id for statistics only.
        DeselectWeapon(currentWeaponID);
        previousWeaponID = currentWeaponID;
        if (const int line = NarratorLineFor(id); line >= 0) Narrator::PlayMessage(static_cast<NarratorMessageID>(line));
        const auto known = weaponManagers.find(id);
        // The entry may exist with a dead handle, since a deselected manager can destroy itself;
        // the prefab branch then builds a new one.
        if (known != weaponManagers.end() && known->second) {
            currentWeaponManager = known->second;
            PlayScene::SetAuxiliaryCameraEnabled(false);
            currentWeaponManager->ReselectWeaponManager();
        } else if (GameObject* prefab = GetWeaponManagerPrefab(id)) {
            GameObject* made = engine::Object::Instantiate(prefab);
            WeaponManager* manager = made != nullptr ? made->GetComponent<WeaponManager>() : nullptr;
            currentWeaponManager = manager;
            if (manager != nullptr) {
                manager->InitWeaponManager(id);
            } else {
                engine::Log::Error("Weapon manager prefab carries no WeaponManager: " + std::string(engine::EnumName(id)));
                if (made != nullptr) Destroy(made);
            }
        } else {
            // Without a prefab there is no manager to hand touches to.
            engine::Log::Error("No weapon manager prefab for " + std::string(engine::EnumName(id)));
            currentWeaponManager = nullptr;
        }
        // Null is stored too after a failure. It fails the handle test above, so the next switch
        // to this weapon tries the prefab again.
        weaponManagers[id] = currentWeaponManager;
    }
    currentWeaponID = id;
    engine::Log::Info("Weapon selected: " + std::to_string(engine::ToInt(id)));
    for (const auto& [weapon, objective] : kSelectionObjectives) {
        if (weapon == engine::ToInt(id)) {
            if (GameModel* model = GameModel::instance.Get()) {
                model->objectives.UnlockObjectiveIfLocked(static_cast<ObjectiveID>(objective));
            }
            break;
        }
    }
}

void WeaponManagerHandler::DeselectWeapon(WeaponID id) {
    StatsHandler::LogFlurryWeaponDeselected(id);
    if (currentWeaponManager) currentWeaponManager->DeselectWeaponManager();
    PlayScene::SetAuxiliaryCameraEnabled(false);
}

// SelectWeapon takes the id by value, so it may overwrite previousWeaponID while working. With 5
// current and 8 previous, one call leaves 8 current and 5 previous, and a second call swaps them
// back.
void WeaponManagerHandler::SwapPreviousWeapon() {
    const int previous = engine::ToInt(previousWeaponID);
    if (previous != 0 && previous != -1) SelectWeapon(previousWeaponID);
}

bool WeaponManagerHandler::IsPlaySceneDraggingDisabled() const {
    return currentWeaponManager && currentWeaponManager->disablePlaySceneDragging;
}

void WeaponManagerHandler::WeaponAction(GameObject* touched, const engine::Vector3& start,
                                        const engine::Vector3& current, TouchType type) {
    // Resetting before the limit test lets a real Ended take the normal route however long the
    // touch lasted, given a positive limit.
    if (type == TouchType::Began || type == TouchType::Ended) touchDuration = 0.0f;
    if (touchDuration >= maxTouchDuration) {
        // Past the limit, further moves of the same touch bypass the touched object and reach the
        // manager as Ended, until a Began or Ended resets the timer.
        if (currentWeaponManager) currentWeaponManager->WeaponManagerAction(touched, start, current, TouchType::Ended);
        return;
    }
    if (touched != nullptr) {
        if (auto* weapon = touched->GetComponent<WeaponScript>()) weapon->WeaponAction(touched, start, current, type);
    }
    // The touched object's own reaction may have changed the selection or destroyed the manager.
    WeaponManager* manager = currentWeaponManager.Get();
    if (manager == nullptr) return;
    // Empty space, a manager that disables dragging, and the end of a touch always go to the
    // manager. Otherwise the touched object must be a stage object that is neither clickable,
    // swipeable nor draggable; one without a StageObjectScript keeps the touch to itself.
    bool toManager = touched == nullptr || IsPlaySceneDraggingDisabled() || type == TouchType::Ended;
    if (!toManager) {
        if (const auto* prop = touched->GetComponent<StageObjectScript>()) {
            toManager = !prop->isClickable && !prop->isSwipeable && !prop->isDragApplied;
        }
    }
    if (toManager) manager->WeaponManagerAction(touched, start, current, type);
}

void WeaponManagerHandler::ResetWeapons() {
    DestroyAll(permanentWeapons);
    DestroyAll(temporaryWeapons);
    for (auto& slot : miscObjects.slots) {
        if (IsLive(slot)) DestroyOrDestroyWeapon(*slot);
    }
}

// Ends every live match in the permanent ring, including those KeptAtCap would spare from
// RemoveWeaponGO.
void WeaponManagerHandler::RemovePermanentWeapon(WeaponID id) {
    for (auto& slot : permanentWeapons.slots) {
        if (!IsLive(slot)) continue;
        auto* weapon = slot->GetComponent<WeaponScript>();
        if (weapon != nullptr && weapon->weaponID == id) weapon->DestroyWeapon();
    }
}

GameObject* WeaponManagerHandler::GetWeaponManagerPrefab(WeaponID id) {
    // An override counts only while its handle is live; otherwise the lookup falls through to the
    // resource name.
    if (const auto it = prefabOverrides.find(id); it != prefabOverrides.end() && it->second) return it->second.Get();
    const std::string name = std::string(kManagerPrefix) + std::string(engine::EnumName(id)) + std::string(kManagerSuffix);
    return engine::Resources::LoadPrefab(name);
}

GameObject* WeaponManagerHandler::Register(GameObject* made) {
    auto* weapon = made->GetComponent<WeaponScript>();
    if (weapon == nullptr) {
        RegisterMiscGO(made);
    } else if (weapon->lifetime > 0.0f) {
        RegisterTemporaryWeaponGO(made);
    } else {
        RegisterPermanentWeaponGO(made);
    }
    return made;
}

GameObject* WeaponManagerHandler::InstantiateWeapon(GameObject* prefab) {
    if (prefab == nullptr) {
        engine::Log::Error("InstantiateWeapon: no prefab");
        return nullptr;
    }
    GameObject* made = engine::Object::Instantiate(prefab);
    if (made == nullptr) {
        engine::Log::Error("InstantiateWeapon: could not instantiate " + prefab->name());
        return nullptr;
    }
    return Register(made);
}

GameObject* WeaponManagerHandler::InstantiateWeapon(GameObject* prefab, const engine::Vector3& position) {
    if (prefab == nullptr) {
        engine::Log::Error("InstantiateWeapon: no prefab");
        return nullptr;
    }
    GameObject* made = engine::Object::Instantiate(prefab, position, engine::Quaternion::identity);
    if (made == nullptr) {
        engine::Log::Error("InstantiateWeapon: could not instantiate " + prefab->name());
        return nullptr;
    }
    return Register(made);
}

// Here the flag picks the ring instead of the lifetime: true files even an object without a
// WeaponScript as permanent, false files any weapon as temporary.
GameObject* WeaponManagerHandler::InstantiateWeapon(GameObject* prefab, bool permanent) {
    GameObject* made = engine::Object::Instantiate(prefab);
    if (made == nullptr) {
        engine::Log::Error("InstantiateWeapon: could not instantiate the prefab");
        return nullptr;
    }
    if (permanent) {
        RegisterPermanentWeaponGO(made);
    } else if (made->GetComponent<WeaponScript>() == nullptr) {
        RegisterMiscGO(made);
    } else {
        RegisterTemporaryWeaponGO(made);
    }
    return made;
}

void WeaponManagerHandler::RegisterMiscGO(GameObject* object) { Put(miscObjects, object, true); }
void WeaponManagerHandler::RegisterPermanentWeaponGO(GameObject* object) { Put(permanentWeapons, object, false); }
void WeaponManagerHandler::RegisterTemporaryWeaponGO(GameObject* object) { Put(temporaryWeapons, object, false); }

void WeaponManagerHandler::RemoveWeaponGO(WeaponID id, float lifetime) {
    if (lifetime > 0.0f) {
        EvictOldestOf(temporaryWeapons, id);
    } else {
        EvictOldestOf(permanentWeapons, id);
    }
}

// Cursors return to 0 as well. Objects still in the scene are no longer tracked, so they stop
// counting towards the limits.
void WeaponManagerHandler::ClearRings() {
    miscObjects = {};
    permanentWeapons = {};
    temporaryWeapons = {};
}

}  // namespace game
