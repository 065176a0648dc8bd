/*
 * Makes the candy shop's weapons and times its events. Two endless coroutines throw bombs and
 * bring Muzzo in and out, while the ceiling button, the gumball machine and the shelf call in for
 * showers, gumballs and big candies. Most weapons come from MakeWeapon, and those meant for the
 * boss then go through ThrowAtBoss. The big candy also gets a pointer to this stage, so that its
 * end can come back through HandleWeaponCallback and refill the shelf. Each event is counted in
 * the shared tally.
 */
#include "game/stages/candy/CandyShopStageScript.h"

#include "engine/base/Random.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "game/play/PlayScene.h"
#include "game/play/WeaponManagerHandler.h"
#include "game/play/WeaponScript.h"
#include "game/stages/StageLayout.h"
#include "game/stages/candy/CandyShopBackgroundCandiesScript.h"
#include "game/stages/candy/CandyShopCandyWeaponScript.h"
#include "game/stages/candy/CandyShopGumballBomb.h"
#include "game/stages/candy/CandyShopGumballWeaponScript.h"
#include "game/stages/candy/CandyShopMuzzoScript.h"
#include "game/stages/candy/CandyShopNames.h"
#include "game/toolkit/CameraFollowScript.h"

namespace game {

using engine::Vector3;

void CandyShopStageScript::Reflect(engine::TypeBuilder<CandyShopStageScript>& type) {
    type.Field("gumballPrefab", &CandyShopStageScript::gumballPrefab)
        .Field("gumballBombPrefab", &CandyShopStageScript::gumballBombPrefab)
        .Field("gumballSpawnPoint", &CandyShopStageScript::gumballSpawnPoint)
        .Field("bigCandyPrefab", &CandyShopStageScript::bigCandyPrefab)
        .Field("bigCandySpawnPoint", &CandyShopStageScript::bigCandySpawnPoint)
        .Field("backgroundCandies", &CandyShopStageScript::backgroundCandies)
        .Field("candyPrefabs", &CandyShopStageScript::candyPrefabs)
        .Field("candySpawnPoints", &CandyShopStageScript::candySpawnPoints)
        .Field("shopCharacter", &CandyShopStageScript::shopCharacter)
        .Field("layout43LocalPosition", &CandyShopStageScript::layout43LocalPosition);
}

void CandyShopStageScript::Start() {
    // Both loops begin with a wait, so neither spawns nor shows anything before the rest of this
    // start has run.
    StartCoroutine(OccasionallySpawnBomb());
    StartCoroutine(OccasionallyShowMuzzo());
    StageScript::Start();
    // Everything below is for the 4:3 layout only; other screens keep the position and camera
    // limits set in the scene.
    if (!StageLayout::IsFourThree()) return;
    transform().SetLocalPosition(layout43LocalPosition);
    if (auto* follow = GetComponent<CameraFollowScript>()) {
        follow->minY *= kCameraStretch43;
        follow->maxY = kCameraStretch43;
    }
}

// Makes a weapon from the prefab and initialises it at the point with level 0. Returns null when
// the prefab or point is missing, or when the new object has no T, so callers count and throw only
// what was really made.
template <typename T>
T* CandyShopStageScript::MakeWeapon(engine::GameObject* prefab, const engine::GameObject* point) {
    if (prefab == nullptr || point == nullptr) return nullptr;
    engine::GameObject* made = WeaponManagerHandler::InstantiateWeapon(prefab);
    T* weapon = made != nullptr ? made->GetComponent<T>() : nullptr;
    if (weapon == nullptr) return nullptr;
    weapon->InitWeaponScript(point->transform().position(), 0);
    return weapon;
}

void CandyShopStageScript::ThrowAtBoss(engine::GameObject& thrown, float strength) const {
    const PlayScene* scene = PlayScene::instance.Get();
    const engine::Transform* head = scene != nullptr ? scene->GetBossHeadTransform() : nullptr;
    auto* body = thrown.GetComponent<engine::Rigidbody>();
    // Without a boss head to aim at or a body to push, the weapon just stays where it was made.
    if (head == nullptr || body == nullptr) return;
    // Normalised, so the push depends on strength alone and not on how far away the head is.
    const Vector3 direction = (head->position() - thrown.transform().position()).normalized();
    body->AddForce(direction * strength, engine::ForceMode::Force);
}

engine::Coroutine CandyShopStageScript::OccasionallySpawnBomb() {
    for (;;) {
        // Drawn anew in each round, so the gaps between bombs vary. A failed spawn just leads to
        // the next wait.
        co_await engine::WaitForSeconds(engine::Random::Range(kBombWaitMin, kBombWaitMax));
        if (auto* bomb = MakeWeapon<CandyShopGumballBomb>(gumballBombPrefab.Get(), gumballSpawnPoint.Get())) {
            ++candyshop::tally.bombs;
            ThrowAtBoss(bomb->gameObject(), engine::Random::Range(kBombThrowMin, kBombThrowMax));
        }
    }
}

engine::Coroutine CandyShopStageScript::OccasionallyShowMuzzo() {
    for (;;) {
        co_await engine::WaitForSeconds(static_cast<float>(engine::Random::Range(kMuzzoWaitMin, kMuzzoWaitEnd)));
        if (CandyShopMuzzoScript* muzzo = shopCharacter.Get()) muzzo->ShowMuzzo();
        // ShowMuzzo returns at once while he is still rising, so this wait includes his rise. In
        // the same way the wait at the top of the loop includes his way down.
        co_await engine::WaitForSeconds(static_cast<float>(engine::Random::Range(kMuzzoShowMin, kMuzzoShowEnd)));
        // Looked up again after the wait, because he may have been removed in the meantime.
        if (CandyShopMuzzoScript* muzzo = shopCharacter.Get()) muzzo->HideMuzzo();
    }
}

// Called by the machine at the end of its crank turn. The gumball is counted once made, even if
// there is no boss head to throw it at.
void CandyShopStageScript::EjectGumball() {
    if (auto* gumball = MakeWeapon<CandyShopGumballWeaponScript>(gumballPrefab.Get(), gumballSpawnPoint.Get())) {
        ++candyshop::tally.gumballs;
        ThrowAtBoss(gumball->gameObject(), engine::Random::Range(kGumballThrowMin, kGumballThrowMax));
    }
}

void CandyShopStageScript::HandleCandyButton() {
    ++candyshop::tally.showers;
    // The shower runs on its own, so the button gets control back at once and times its light
    // separately.
    StartCoroutine(SpawnCandies());
}

engine::Coroutine CandyShopStageScript::SpawnCandies() {
    std::size_t index = 0;
    for (int i = 0; i < kShowerCandies; ++i) {
        // Checked on each pass because the lists are indexed below and the modulo needs a size
        // above zero. With either list empty the shower just waits out its time.
        if (!candyPrefabs.empty() && !candySpawnPoints.empty()) {
            const int count = static_cast<int>(candyPrefabs.size());
            engine::GameObject* prefab = candyPrefabs[static_cast<std::size_t>(engine::Random::Range(0, count))].Get();
            if (MakeWeapon<WeaponScript>(prefab, candySpawnPoints[index].Get()) != nullptr) ++candyshop::tally.candiesDropped;
            // Prefabs are drawn at random but points are taken in turn: three points give 0, 1, 2,
            // 0 and so on. The index moves on even when no candy could be made.
            index = (index + 1) % candySpawnPoints.size();
        }
        co_await engine::WaitForSeconds(kShowerInterval);
    }
}

// Returns true only when a big candy was made and set up; the shelf relies on this to decide
// whether to go empty. MakeWeapon isn't used because this candy needs Init, which also takes the
// stage.
bool CandyShopStageScript::HandleBGCandyButton() {
    engine::GameObject* prefab = bigCandyPrefab.Get();
    const engine::GameObject* point = bigCandySpawnPoint.Get();
    if (prefab == nullptr || point == nullptr) return false;
    engine::GameObject* made = WeaponManagerHandler::InstantiateWeapon(prefab);
    auto* candy = made != nullptr ? made->GetComponent<CandyShopCandyWeaponScript>() : nullptr;
    if (candy == nullptr) return false;
    // Without this pointer the candy could not report its end, and the shelf would stay empty.
    candy->Init(point->transform().position(), 0, this);
    ++candyshop::tally.bigCandies;
    return true;
}

// Reached from the candy's GiveBackShelf, at most once for each candy, whether it broke or was
// removed in another way.
void CandyShopStageScript::HandleWeaponCallback() {
    if (CandyShopBackgroundCandiesScript* shelf = backgroundCandies.Get()) shelf->Reenable();
}

}  // namespace game
