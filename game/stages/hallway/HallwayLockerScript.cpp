/*
 * Runs a locker through its states: Unlock takes it from Locked to Shut, and after that Open and
 * Close move it between Shut and Open. Taps, the key and the bell unlock; the boss's body knocking
 * against the locker opens and closes it. The lockers share static lists and the nerd's locker,
 * which Start fills in and OnDestroy cleans up; the candidate whose Start completes a list hides
 * the bell or the key for the whole group. The contents and the nerd are made on opening, and a
 * matching weapon thrown at an open nerd locker ends in LockerBoom.
 */
#include "game/stages/hallway/HallwayLockerScript.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Random.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/resources/Resources.h"
#include "game/play/PlayScene.h"
#include "game/play/StageProps.h"
#include "game/play/WeaponScript.h"
#include "game/stages/StageKit.h"
#include "game/stages/hallway/HallwayKeyScript.h"
#include "game/stages/hallway/HallwayNames.h"
#include "game/stages/hallway/HallwayNerdScript.h"
#include "game/toolkit/OrloTool.h"

namespace game {

using engine::GameObject;
using engine::Ref;
using engine::Vector3;
using namespace hallway;

namespace {

// The draw leaves out its upper bound, so the result is a valid index as long as the list isn't
// empty.
void PlayOneOf(const HallwayLockerScript::Clips& clips, const Vector3& at) {
    if (clips.empty()) return;
    stages::PlayAt(clips[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(clips.size())))], at);
}

// Drops dead references along with the given locker, so the list sizes that Start compares don't
// count them.
void Forget(std::vector<Ref<HallwayLockerScript>>& list, const HallwayLockerScript* locker) {
    std::erase_if(list, [locker](const Ref<HallwayLockerScript>& entry) { return !entry || entry.Get() == locker; });
}

/// The entry of LIST nearest to PICK (itself first, then before it, then after) that is live and
/// USABLE; -1 when none is.
template <typename Usable>
int UsableNear(const std::vector<Ref<HallwayLockerScript>>& list, int pick, Usable usable) {
    const int count = static_cast<int>(list.size());
    auto fits = [&](int i) { return i >= 0 && i < count && list[static_cast<std::size_t>(i)] && usable(*list[static_cast<std::size_t>(i)]); };
    // With four entries and a pick of 2 the order is 2, 1, 3, 0. No entry lies further than count
    // - 1 from a valid pick, so the loop reaches the whole list.
    for (int step = 0; step < count; ++step) {
        if (fits(pick - step)) return pick - step;
        if (step > 0 && fits(pick + step)) return pick + step;
    }
    return -1;
}

}  // namespace

void HallwayLockerScript::Reflect(engine::TypeBuilder<HallwayLockerScript>& type) {
    type.Field("boomWeapon", &HallwayLockerScript::boomWeapon)
        .Field("explosionPrefab", &HallwayLockerScript::explosionPrefab)
        .Field("boomSound", &HallwayLockerScript::boomSound)
        .Field("hitEffectPrefab", &HallwayLockerScript::hitEffectPrefab)
        .Field("nerdOpenSounds", &HallwayLockerScript::nerdOpenSounds)
        .Field("nerdCloseSounds", &HallwayLockerScript::nerdCloseSounds)
        .Field("doorSounds", &HallwayLockerScript::doorSounds)
        .Field("unlockSounds", &HallwayLockerScript::unlockSounds)
        .Field("contentAnchor1", &HallwayLockerScript::contentAnchor1)
        .Field("contentAnchor2", &HallwayLockerScript::contentAnchor2)
        .Field("contentAnchor3", &HallwayLockerScript::contentAnchor3)
        .Field("contentAnchor4", &HallwayLockerScript::contentAnchor4)
        .Field("lockerDoor", &HallwayLockerScript::lockerDoor)
        .Field("contentPrefabs1", &HallwayLockerScript::contentPrefabs1)
        .Field("contentPrefabs2", &HallwayLockerScript::contentPrefabs2)
        .Field("contentPrefabs3", &HallwayLockerScript::contentPrefabs3)
        .Field("contentPrefabs4", &HallwayLockerScript::contentPrefabs4)
        .Field("contentChance1", &HallwayLockerScript::contentChance1)
        .Field("contentChance2", &HallwayLockerScript::contentChance2)
        .Field("contentChance3", &HallwayLockerScript::contentChance3)
        .Field("contentChance4", &HallwayLockerScript::contentChance4)
        .Field("bellPrefab", &HallwayLockerScript::bellPrefab)
        .Field("keyPrefab", &HallwayLockerScript::keyPrefab)
        .Field("nerdFigurePrefab", &HallwayLockerScript::nerdFigurePrefab)
        .Field("nerdPrefab", &HallwayLockerScript::nerdPrefab)
        .Field("canHoldKey", &HallwayLockerScript::canHoldKey)
        .Field("canHoldBell", &HallwayLockerScript::canHoldBell)
        .Field("holdsNerd", &HallwayLockerScript::holdsNerd)
        .Field("nerdChancePerMille", &HallwayLockerScript::nerdChancePerMille)
        .Coroutine("SetAnimating", &HallwayLockerScript::SetAnimating);
}

// Clears what the lockers share; the state and contents of a single locker are left as they are.
void HallwayLockerScript::ResetShared() {
    nerdLocker = nullptr;
    allLockers.clear();
    bellCandidates.clear();
    keyCandidates.clear();
    nerdIsOut = false;
}

// Turns the speed of a bump into the duration of the door's swing, in a straight line: kBumpSpeed
// or less gives kSlowestSwing, kFastBumpSpeed or more gives kFastestSwing, and a speed halfway
// between gives the time halfway between.
float HallwayLockerScript::SwingTime(float speed) {
    const float fast = (std::clamp(speed, kBumpSpeed, kFastBumpSpeed) - kBumpSpeed) / (kFastBumpSpeed - kBumpSpeed);
    return kFastestSwing + (kSlowestSwing - kFastestSwing) * (1.0f - fast);
}

void HallwayLockerScript::Start() {
    state = LockerState::Locked;
    // The check comes before this locker is added, so a list that has outgrown maxLockers starts
    // again with this one.
    if (static_cast<int>(allLockers.size()) > maxLockers) allLockers.clear();
    allLockers.emplace_back(this);
    isClickable = true;
    if (holdsNerd) {
        nerdLocker = this;
        // The flag is taken down for a moment because SetInitialNerdLocker returns at once when it
        // is set, and the nerd's picture would not be made.
        holdsNerd = false;
        SetInitialNerdLocker();
    }
    if (canHoldBell) {
        bellCandidates.emplace_back(this);
        // The locker that completes the list does the hiding. With a bellCandidateCount of 3, the
        // first two just sign up and the third calls HideBell.
        if (static_cast<int>(bellCandidates.size()) >= bellCandidateCount) HideBell();
    }
    if (canHoldKey) {
        keyCandidates.emplace_back(this);
        // The key is hidden when the nerd's saved slot is still 0 and his locker is known. If that
        // locker hasn't started yet, the list stays as it is and the next candidate's Start tries
        // again.
        if (static_cast<int>(keyCandidates.size()) >= keyCandidateCount &&
            StageProps::SavedValue(kStage, kNerdSlot) == 0 && nerdLocker) {
            HideKey();
        }
    }
}

void HallwayLockerScript::OnDestroy() {
    // The lists outlive a visit: a destroyed locker must not be unlocked by the next visit's bell,
    // picked to hide an item or counted towards the full list.
    Forget(allLockers, this);
    Forget(bellCandidates, this);
    Forget(keyCandidates, this);
    // HideKey and the key itself compare lockers with this reference, so it must not point to a
    // destroyed one.
    if (nerdLocker.Get() == this) nerdLocker = nullptr;
}

// Makes an item for the given locker and parks it out of the way. The place where it will appear
// is written to shownAt, for ShowItems to use when the door opens. Returns null, and leaves the
// locker free for another item, when there is no prefab or no instance.
GameObject* HallwayLockerScript::HideIn(HallwayLockerScript& locker, const Ref<GameObject>& prefab, Vector3& shownAt) {
    if (!prefab) return nullptr;
    GameObject* item = Instantiate(prefab.Get());
    if (item == nullptr) return nullptr;
    locker.holdsItem = true;
    // The parent is the locker doing the hiding, which need not be the one the item hides in;
    // shownAt is therefore taken from world positions.
    item->transform().SetParent(&transform());
    const Vector3 anchor = locker.contentAnchor3 ? locker.contentAnchor3->transform().position() : locker.transform().position();
    shownAt = anchor + kHiddenOffset;
    item->transform().SetPosition(stages::kParkingPoint);
    return item;
}

void HallwayLockerScript::HideBell() {
    // The bell and the key hide in two lockers: one slot holds one of them, and a player looks for each.
    const int drawn = engine::Random::Range(0, static_cast<int>(bellCandidates.size()));
    const int pick = UsableNear(bellCandidates, drawn, [](const HallwayLockerScript& locker) { return !locker.holdsItem; });
    if (HallwayLockerScript* chosen = pick >= 0 ? bellCandidates[static_cast<std::size_t>(pick)].Get() : nullptr) {
        // A bell that was hung in an earlier visit is made here as well; its own Start then places
        // it at the mount.
        chosen->hiddenBell = HideIn(*chosen, bellPrefab, chosen->hiddenBellPosition);
    }
    // Emptied even when no locker was usable. A full list left standing would make the next
    // candidate's Start hide another bell.
    bellCandidates.clear();
}

void HallwayLockerScript::HideKey() {
    // The key never hides in the locker it opens (the entry before it, or after the first one),
    // nor beside the bell.
    const int drawn = engine::Random::Range(0, static_cast<int>(keyCandidates.size()));
    const int pick = UsableNear(keyCandidates, drawn, [](const HallwayLockerScript& locker) {
        return &locker != nerdLocker.Get() && !locker.holdsItem;
    });
    if (pick >= 0) {
        if (HallwayLockerScript* chosen = keyCandidates[static_cast<std::size_t>(pick)].Get()) {
            GameObject* key = HideIn(*chosen, keyPrefab, chosen->hiddenKeyPosition);
            if (key != nullptr) {
                // HallwayKeyScript accepts a drop on exactly this locker, so a key without this
                // link opens nothing.
                if (auto* script = key->GetComponent<HallwayKeyScript>()) script->dragToObject = nerdLocker;
            }
            chosen->hiddenKey = key;
        }
    }
    keyCandidates.clear();
}

// Marks this locker as the nerd's and puts his picture on it. The flag is set before the prefab is
// checked, so a locker without a picture still holds him.
void HallwayLockerScript::SetInitialNerdLocker() {
    if (holdsNerd) return;
    holdsNerd = true;
    // The generator marks the locker before its own start marks it again: one picture.
    if (nerdFigure || !nerdFigurePrefab) return;
    GameObject* figure = Instantiate(nerdFigurePrefab.Get());
    if (figure == nullptr) return;
    figure->transform().SetParent(&transform());
    // The prefab's position is an offset from the locker.
    figure->transform().SetPosition(nerdFigurePrefab->transform().position() + transform().position());
    if (lockerDoor) {
        figure->transform().SetRotation(lockerDoor->transform().rotation());
        // Hung on the door, the picture turns with it. Without a door it stays on the locker
        // itself.
        figure->transform().SetParent(&lockerDoor->transform());
    }
    nerdFigure = figure;
}

// A tap unlocks but doesn't open. The nerd's locker refuses it until he is out or his saved slot
// is no longer 0, and stays clickable meanwhile.
void HallwayLockerScript::ClickAction(const Vector3&, const Vector3&) {
    if (holdsNerd && !nerdIsOut && StageProps::SavedValue(kStage, kNerdSlot) == 0) return;  // the key is needed
    Unlock();
    isClickable = false;
}

void HallwayLockerScript::TurnDoor(float angle, float time) {
    if (!lockerDoor) return;
    // The target angle is absolute and the turn starts from wherever the door is now, so the same
    // call with ajarAngle serves both for unlocking and for closing.
    OrloTool::Rotate(*lockerDoor, lockerDoor->transform().localEulerAngles(), {0.0f, -angle, 0.0f}, time);
}

// Returns true just for the call that really unlocks. A later one, such as the bell reaching a
// locker that was already tapped, changes no state and isn't counted, though it still switches
// tapping off.
bool HallwayLockerScript::Unlock() {
    isClickable = false;
    if (state != LockerState::Locked || isAnimating) return false;
    PlayOneOf(unlockSounds, transform().position());
    if (auto* box = GetComponent<engine::BoxCollider>()) {
        box->center = kUnlockedCentre;
        box->size = kUnlockedSize;
    }
    state = LockerState::Shut;
    ++tally.lockersUnlocked;
    TurnDoor(ajarAngle, kUnlockTime);
    StartCoroutine(SetAnimating(kUnlockTime));
    return true;
}

// Moves the hidden items between their place in the locker and the parking point. A used key has
// been destroyed and is skipped; the bell is left alone once its slot is saved, since from then on
// it belongs to the mount.
void HallwayLockerScript::ShowItems(bool shown) {
    if (hiddenKey) hiddenKey->transform().SetPosition(shown ? hiddenKeyPosition : stages::kParkingPoint);
    if (hiddenBell && StageProps::SavedValue(kStage, kBellSlot) == 0) {
        hiddenBell->transform().SetPosition(shown ? hiddenBellPosition : stages::kParkingPoint);
    }
}

// Opens a shut locker and makes its contents the first time. Returns false while it is locked,
// already open or still swinging, and then nothing has changed.
bool HallwayLockerScript::Open(float time) {
    if (state != LockerState::Shut || isAnimating) return false;
    ShowItems(true);
    if (!isPopulated) {
        // The contents come before the nerd's draw below, which has to know whether slot 2 was
        // filled.
        PopulateLockerWithContents();
        isPopulated = true;
    }
    // The nerd's own locker needs no luck. Elsewhere he can turn up once he is out and slot 2 is
    // free: a nerdChancePerMille of 50 succeeds for draws 0 to 49 out of 1000, one opening in
    // twenty.
    if (holdsNerd || (nerdIsOut && !hasSecondContent && engine::Random::Range(0, 1000) < nerdChancePerMille)) {
        // A nerd who is still inside from an earlier opening is kept, not made a second time.
        if (!nerd && nerdPrefab) {
            nerdIsOut = true;
            holdsNerd = true;
            if (GameObject* made = Instantiate(nerdPrefab.Get())) {
                made->transform().SetPosition(nerdPrefab->transform().position() + transform().position());
                made->transform().SetParent(&transform());
                if (auto* script = made->GetComponent<HallwayNerdScript>()) script->parentLocker = this;
                nerd = made;
            }
        }
    }
    if (holdsNerd) PlayOneOf(nerdOpenSounds, transform().position());
    PlayOneOf(doorSounds, transform().position());
    state = LockerState::Open;
    ++tally.lockersOpened;
    TurnDoor(openAngle, time);
    StartCoroutine(SetAnimating(time));
    return true;
}

// Goes back to Shut, not to Locked, so the next bump can open the locker without another unlock.
// The door returns to ajarAngle, and the hidden items are parked again.
bool HallwayLockerScript::Close(float time) {
    if (state != LockerState::Open || isAnimating) return false;
    ShowItems(false);
    if (holdsNerd) PlayOneOf(nerdCloseSounds, transform().position());
    PlayOneOf(doorSounds, transform().position());
    state = LockerState::Shut;
    TurnDoor(ajarAngle, time);
    StartCoroutine(SetAnimating(time));
    return true;
}

engine::Coroutine HallwayLockerScript::SetAnimating(float time) {
    isAnimating = true;
    // While this waits, Unlock, Open and Close turn calls down; the settling time on top keeps the
    // door from being knocked again the moment it stops.
    co_await engine::WaitForSeconds(time + kSettleTime);
    isAnimating = false;
}

HallwayLockerScript::Slot HallwayLockerScript::SlotAt(int slot) const {
    switch (slot) {
        case 1: return {contentAnchor1, contentPrefabs1, contentChance1};
        case 2: return {contentAnchor2, contentPrefabs2, contentChance2};
        case 3: return {contentAnchor3, contentPrefabs3, contentChance3};
        // Slots count from 1, and a number other than 1, 2 or 3 gives slot 4.
        default: return {contentAnchor4, contentPrefabs4, contentChance4};
    }
}

void HallwayLockerScript::PopulateLockerWithContents() {
    for (int i = 1; i <= 4; ++i) {
        const Slot slot = SlotAt(i);
        // A real draw in 0..1 against the slot's chance; the nerd takes slot 2, a hidden item slot 3.
        if (!(engine::Random::Range(0.0f, 1.0f) < slot.chance)) continue;
        // Skipped slots stay empty for good, since Open fills a locker a single time.
        if ((i == 2 && holdsNerd) || (i == 3 && holdsItem)) continue;
        if (slot.prefabs.empty() || !slot.anchor) continue;
        const auto& prefab = slot.prefabs[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(slot.prefabs.size())))];
        if (!prefab) continue;
        GameObject* content = Instantiate(prefab.Get());
        if (content == nullptr) continue;
        Vector3 at = prefab->transform().position() + slot.anchor->transform().position();
        // A smaller z is nearer to the viewer, as for the blast in LockerBoom.
        if (i == 3) at.z -= 0.05f;
        content->transform().SetPosition(at);
        content->transform().SetParent(&transform());
        // This keeps Open from later drawing a nerd into the same space.
        if (i == 2) hasSecondContent = true;
    }
}

// Handles two kinds of contact. A fast boss part swings the door, and a weapon with the same ID as
// boomWeapon sets off the boom when the nerd is in an open locker.
void HallwayLockerScript::OnTriggerEnter(engine::Collider& other) {
    GameObject& object = other.gameObject();
    if (stages::IsBossPart(object)) {
        if (const auto* body = object.GetComponent<engine::Rigidbody>()) {
            const Vector3 v = body->velocity();
            if (v.magnitude() > kBumpSpeed) {
                const float time = SwingTime(v.magnitude());
                // The direction of the bump decides: moving towards negative x closes the door,
                // otherwise it opens.
                const bool moved = v.x < 0.0f ? Close(time) : Open(time);
                // A refused swing gives no hit and no effect, so further limbs following in the
                // same direction don't count again.
                if (moved) {
                    StageProps::CountHit(gameObject());
                    if (hitEffectPrefab) {
                        PlayScene::InstantiateManaged(hitEffectPrefab.Get(), object.transform().position(),
                                                      object.transform().rotation());
                    }
                }
            }
        }
    }
    auto* weapon = object.GetComponent<WeaponScript>();
    const auto* boom = boomWeapon ? boomWeapon->GetComponent<WeaponScript>() : nullptr;
    if (weapon == nullptr || boom == nullptr || weapon->weaponID != boom->weaponID) return;
    // One boom for the nerd who is in now: a second weapon within the second finds him spoken for.
    if (!holdsNerd || !nerd || state != LockerState::Open || boomPending_) return;
    weapon->DestroyWeapon();
    Close(kBoomCloseTime);
    // Set before the wait starts, so that another weapon arriving during kBoomDelay is turned
    // away.
    boomPending_ = true;
    // The nerd is handed over so that the coroutine can tell after its wait whether the same one
    // is still inside.
    StartCoroutine(LockerBoom(nerd));
    StageProps::CompleteIfShowing(kNerdBoomObjective);
}

engine::Coroutine HallwayLockerScript::LockerBoom(Ref<GameObject> target) {
    co_await engine::WaitForSeconds(kBoomDelay);
    // Cleared before the early exit below, or a nerd sent away during the wait would block later
    // booms at this locker.
    boomPending_ = false;
    // The nerd sent away meanwhile is gone: nothing is left to blow up.
    if (!target || nerd != target) co_return;
    const Vector3 at = target->transform().position();
    stages::PlayAt(boomSound, at);
    // The locker is shut by now: the blast shows in front of its door, not hidden behind it.
    Vector3 blastAt = at;
    // The smaller z wins: with the nerd at 1.0, the door at 0.5 and a kBlastFront of 0.1 the blast
    // goes to 0.4. A nerd already further in front keeps his own z.
    if (lockerDoor) blastAt.z = std::min(at.z, lockerDoor->transform().position().z - kBlastFront);
    if (explosionPrefab) PlayScene::InstantiateManaged(explosionPrefab.Get(), blastAt, engine::Quaternion::identity);
    Destroy(target.Get());
    nerd = nullptr;
    // With the flag down the locker counts as an ordinary one again: the bell may unlock it, and a
    // later opening may draw a new nerd.
    holdsNerd = false;
    ++tally.nerdBooms;
}

}  // namespace game
