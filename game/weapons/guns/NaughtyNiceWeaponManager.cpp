/*
 * Turns touches inside two screen areas into timed volleys of presents, and keeps a title label in
 * step with the current boss. WeaponManagerAction records which area is touched, checks the timers
 * and starts ShootArrows, which aims at the boss's head and calls CreateWeapon for each shot.
 * These three share the touched flags, so a later touch event changes what a running volley makes.
 */
#include "game/weapons/guns/NaughtyNiceWeaponManager.h"

#include "engine/base/Bounds.h"
#include "engine/base/Random.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/ui/SpriteText.h"
#include "game/boss/BossScript.h"
#include "game/play/PlayScene.h"
#include "game/state/BossInfo.h"
#include "game/state/GameModel.h"
#include "game/toolkit/FontModel.h"
#include "game/ui/LocalTitle.h"
#include "game/weapons/guns/NaughtyNiceButton.h"
#include "game/weapons/guns/NaughtyNiceWeaponScript.h"

namespace game {

using engine::Vector3;

namespace {
// The panel's x on the other screens grows with the aspect, so it keeps to the right corner.
constexpr float kAspectOffset = 0.675f;
constexpr float kAspectScale = 0.985f;
constexpr float kPanelY = -0.869f;
constexpr float kPanelZ = -5.0f;

// Null while no play scene exists, so callers check it before use.
const PlayScene* Scene() { return PlayScene::instance.Get(); }
}  // namespace

void NaughtyNiceWeaponManager::Reflect(engine::TypeBuilder<NaughtyNiceWeaponManager>& type) {
    type.Field("niceButton", &NaughtyNiceWeaponManager::niceButton)
        .Field("naughtyButton", &NaughtyNiceWeaponManager::naughtyButton)
        .Field("niceArea", &NaughtyNiceWeaponManager::niceArea)
        .Field("naughtyArea", &NaughtyNiceWeaponManager::naughtyArea)
        .Field("bossLabel", &NaughtyNiceWeaponManager::bossLabel)
        .Field("tabletPosition", &NaughtyNiceWeaponManager::tabletPosition);
}

void NaughtyNiceWeaponManager::Awake() {
    WeaponManager::Awake();
    const PlayScene* scene = Scene();
    // Without a scene the buttons' viewCamera is set to null, replacing whatever they held.
    engine::Camera* camera = scene != nullptr ? scene->mainCamera.Get() : nullptr;
    for (NaughtyNiceButton* button : {niceButton.Get(), naughtyButton.Get()}) {
        if (button != nullptr) button->viewCamera = camera;
    }
}

void NaughtyNiceWeaponManager::Start() {
    const PlayScene* scene = Scene();
    // Must come before ShowBossTitle, which looks the title up by shownBossID.
    if (scene != nullptr) shownBossID = scene->GetCurrentBossID();
    WeaponManager::Start();
    // Placed after the base Start, so this position replaces any set there.
    transform().SetPosition(GetInitialPosition());
    ShowBossTitle();
}

Vector3 NaughtyNiceWeaponManager::GetInitialPosition() const {
    if (GameModel::IsHudIPad()) return tabletPosition;
    const PlayScene* scene = Scene();
    const float aspect = scene != nullptr && scene->mainCamera ? scene->mainCamera->aspect() : 16.0f / 9.0f;
    // At 16:9 the x is (1.778 - 0.675) / 0.985, about 1.12; at 4:3 it is about 0.67.
    return {(aspect - kAspectOffset) / kAspectScale, kPanelY, kPanelZ};
}

void NaughtyNiceWeaponManager::ShowBossTitle() {
    auto* text = bossLabel ? bossLabel->GetComponent<engine::SpriteText>() : nullptr;
    const GameModel* model = GameModel::instance.Get();
    // Each early return here leaves the label as it was.
    if (text == nullptr || model == nullptr) return;
    const BossInfo* boss = model->catalogues.GetBossInfo(shownBossID);
    if (boss == nullptr) return;
    text->Text("");
    // The font is switched while the label is empty; the new title goes in afterwards.
    if (model->fontModel) model->fontModel->SetHUDBossIconFont(text);
    text->Text(LocalTitle(boss->title));
}

void NaughtyNiceWeaponManager::Update() {
    const PlayScene* scene = Scene();
    if (scene != nullptr && bossLabel && scene->GetCurrentBossID() != shownBossID) {
        // Stored first because ShowBossTitle reads it, and so that the title is rebuilt once per
        // boss change, not at each update.
        shownBossID = scene->GetCurrentBossID();
        ShowBossTitle();
    }
    WeaponManager::Update();
}

void NaughtyNiceWeaponManager::OnDestroy() { WeaponManager::OnDestroy(); }

void NaughtyNiceWeaponManager::InitWeaponManager(WeaponID id) { WeaponManager::InitWeaponManager(id); }

void NaughtyNiceWeaponManager::DeselectWeaponManager() { Destroy(&gameObject()); }

bool NaughtyNiceWeaponManager::InArea(const engine::Collider* area, const Vector3& point) {
    // A missing or disabled collider counts as untouched, so disabling an area stops its presents.
    if (area == nullptr || !area->enabled) return false;
    const engine::Bounds box = area->bounds();
    return box.Contains({point.x, point.y, box.center.z});
}

void NaughtyNiceWeaponManager::WeaponManagerAction(engine::GameObject* touched, const Vector3&, const Vector3& current,
                                                   TouchType type) {
    // Both flags are recomputed at each call, before any timer check. A touch outside both areas
    // clears them, which makes the remaining shots of a running volley be skipped.
    naughtyTouched = InArea(naughtyArea.Get(), current);
    niceTouched = InArea(niceArea.Get(), current);
    if (!naughtyTouched && !niceTouched) return;
    touchedObject = touched;
    touchPoint = current;
    touchType = type;
    shootNow = false;
    const auto level = static_cast<std::size_t>(GetWeaponLevel());
    if (type == TouchType::Began && cooldownTimer <= 0.0f) {
        // A tap waits for the cooldown alone, and sets the hold delay that a held finger must then
        // outlast.
        shootNow = true;
        holdTimer = holdDelay;
        cooldownTimer = tapCooldown[level];
    } else if (type == TouchType::Moved && holdTimer <= 0.0f && cooldownTimer <= 0.0f) {
        // A held finger fires again when both the hold delay and the cooldown have run out.
        shootNow = true;
        cooldownTimer = holdCooldown[level];
    }
    if (!shootNow) return;
    // A cap of 25 gives 2 here, and three presents, because ShootArrows counts from 0 up to and
    // including volleySize.
    volleySize = VolleySize(maxWeaponCount[level]);
    StartCoroutine(ShootArrows(false));
}

engine::Coroutine NaughtyNiceWeaponManager::ShootArrows(bool) {
    for (int i = 0; i <= volleySize; ++i) {
        BossScript* boss = PlayScene::CurrentBoss();
        // Checked afresh for each shot, since the boss may die or the finger leave between shots.
        // A skipped shot does not wait, so a volley with nothing to do runs out at once.
        if (boss == nullptr || boss->IsBossDead() || !(naughtyTouched || niceTouched)) continue;
        const engine::Transform* head = boss->headTransform();
        const Vector3 at = head != nullptr ? head->position() : touchPoint;
        // The head gives the aim only: the present's own Start lifts it to the roof and scatters
        // its x.
        CreateWeapon(touchedObject.Get(), at, at, 0.0f, touchType);
        co_await engine::WaitForSeconds(engine::Random::Range(kShotGapMin, kShotGapMax));
    }
    // With both flags down CreateWeapon makes nothing until the next touch sets one.
    naughtyTouched = false;
    niceTouched = false;
}

WeaponScript* NaughtyNiceWeaponManager::CreateWeapon(engine::GameObject* touched, const Vector3& start,
                                                     const Vector3& current, float force, TouchType type) {
    if (naughtyTouched == niceTouched) return nullptr;  // both or neither: no kind to make
    const bool naughty = naughtyTouched;
    WeaponScript* made = WeaponManager::CreateWeapon(touched, start, current, force, type);
    // The kind has to be set before the present's Start runs, as Start chooses spin, flame,
    // picture and boss reaction by it.
    if (auto* present = dynamic_cast<NaughtyNiceWeaponScript*>(made)) present->isNaughty = naughty;
    return made;
}

}  // namespace game
