/*
 * Fires on a fixed interval while it is dragged, and takes on new ammunition while it is not. A
 * loadable weapon that touches the idle blunderbuss is used up and its prefab becomes ballPrefab,
 * which later shots copy. Update times the shots, Fire works out the directions and plays the
 * effects, and FireBall makes each ball. The two animation coroutines are started by the names
 * registered in Reflect.
 */
#include "game/weapons/handheld/BlunderbussWeaponScript.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/resources/Resources.h"
#include "game/boss/BossScript.h"
#include "game/play/PlayScene.h"
#include "game/play/WeaponManagerHandler.h"
#include "game/toolkit/AutoDestroyObject.h"
#include "game/toolkit/DraggableObject.h"
#include "game/toolkit/OrloTool.h"

namespace game {

namespace {
constexpr std::string_view kCloneSuffix = "(Clone)";
constexpr float kTriggerTurn = 10.0f;
constexpr float kTriggerTime = 0.2f;
constexpr float kTriggerHold = 0.02f;
constexpr float kHammerTurn = 10.0f;
constexpr float kHammerTime = 0.1f;
constexpr float kHammerHold = 0.03f;
const engine::Vector3 kKick{-300.0f, -500.0f, 0.0f};
}  // namespace

void BlunderbussWeaponScript::Reflect(engine::TypeBuilder<BlunderbussWeaponScript>& type) {
    type.Field("dragHandle", &BlunderbussWeaponScript::dragHandle)
        .Field("ballPrefab", &BlunderbussWeaponScript::ballPrefab)
        .Field("loadableWeaponIDs", &BlunderbussWeaponScript::loadableWeaponIDs)
        .Field("smokePrefab", &BlunderbussWeaponScript::smokePrefab)
        .Field("loadEffectPrefab", &BlunderbussWeaponScript::loadEffectPrefab)
        .Field("muzzle", &BlunderbussWeaponScript::muzzle)
        .Field("trigger", &BlunderbussWeaponScript::trigger)
        .Field("hammer", &BlunderbussWeaponScript::hammer)
        .Field("fireSound", &BlunderbussWeaponScript::fireSound)
        .Field("loadSound", &BlunderbussWeaponScript::loadSound)
        .Field("fireInterval", &BlunderbussWeaponScript::fireInterval)
        .Field("ballForce", &BlunderbussWeaponScript::ballForce)
        .Coroutine("AnimateMagnumTrigger", &BlunderbussWeaponScript::AnimateMagnumTrigger)
        .Coroutine("AnimateMagnumHammer", &BlunderbussWeaponScript::AnimateMagnumHammer);
}

// A drag handle, when set, decides alone; otherwise this object's own draggable does. With no
// draggable found it counts as not held.
bool BlunderbussWeaponScript::IsHeld() const {
    const auto* handle = dragHandle ? dragHandle->GetComponent<DraggableObject>() : GetComponent<DraggableObject>();
    return handle != nullptr && handle->isBeingDragged;
}

void BlunderbussWeaponScript::Update() {
    PointTowardsBossActionMeleeWeapon::Update();
    // The firing tick runs whether or not it is held; only a held blunderbuss fires.
    if (!(engine::Time::fixedTime() - lastShotTime > fireInterval)) return;
    // The time moves on even when nothing is fired, so a blunderbuss picked up in mid-interval
    // waits for the next tick. The fall test below also runs once per tick, not every frame.
    lastShotTime = engine::Time::time();
    if (IsHeld()) Fire();
    if (transform().position().y < fallFloorY) DestroyWeapon();
}

// The centre shot must stay first, because Fire gives index 0 its own lifetime. The fan changes
// only y before normalising, so it spreads most when the barrel points sideways.
std::vector<engine::Vector3> BlunderbussWeaponScript::ShotDirections(const engine::Vector3& up, bool upgraded) {
    std::vector<engine::Vector3> directions{up.normalized()};
    if (upgraded) {
        directions.push_back(engine::Vector3(up.x, up.y + kFanUp, up.z).normalized());
        directions.push_back(engine::Vector3(up.x, up.y - kFanDown, up.z).normalized());
    }
    return directions;
}

void BlunderbussWeaponScript::Fire() {
    const BossScript* boss = PlayScene::CurrentBoss();
    // Becomes -1 for a boss to the right or at the same x, and 1 for one to the left. Without a
    // boss the last side is kept.
    if (boss != nullptr) bossSide = boss->transform().position().x >= transform().position().x ? -1 : 1;
    if (muzzle && smokePrefab) {
        PlayScene::InstantiateManaged(smokePrefab.Get(), muzzle->transform().position(), muzzle->transform().rotation());
    }
    // With no ball loaded only this part is skipped; smoke, animation, kick and sound still play.
    if (ballPrefab && muzzle) {
        const auto directions = ShotDirections(muzzle->transform().rotation() * engine::Vector3::up, weaponLevelInInt() > 0);
        for (std::size_t i = 0; i < directions.size(); ++i) FireBall(directions[i], i == 0 ? kCentreBallLife : kSideBallLife);
        ResetDestroyTimer();
    }
    AnimateFiring();
    if (auto* body = GetComponent<engine::Rigidbody>()) body->AddRelativeForce(kKick);
    if (fireSound) OrloTool::PlaySound(fireSound.shared(), transform().position(), 1.0f);
    // A blunderbuss that keeps firing does not expire.
    ResetDestroyTimer();
}

// Uses muzzle and ballPrefab without testing them, so a caller has to check both first, as Fire
// does.
void BlunderbussWeaponScript::FireBall(const engine::Vector3& direction, float life) {
    engine::GameObject* ball = WeaponManagerHandler::InstantiateWeapon(ballPrefab.Get(), false);
    if (ball == nullptr) return;
    SetLayers(ball, kBallLayer);
    ball->transform().SetRotation(muzzle->transform().rotation());
    ball->AddComponent<AutoDestroyObject>()->destroyDelay = life;
    engine::Vector3 at = muzzle->transform().position();
    at.z = kBallDepth;
    if (auto* weapon = ball->GetComponent<WeaponScript>()) weapon->InitWeaponScript(at, weaponLevelInInt());
    // Set again after the weapon's own init, so the ball starts at the muzzle whatever that init
    // does to its position.
    ball->transform().SetPosition(at);
    // Acceleration mode ignores mass, so heavy and light ammunition leave at the same speed.
    if (auto* body = ball->GetComponent<engine::Rigidbody>()) body->AddForce(direction * ballForce, engine::ForceMode::Acceleration);
}

// Goes down through the children because setting a parent's layer does not change theirs.
void BlunderbussWeaponScript::SetLayers(engine::GameObject* object, int layer) {
    if (object == nullptr) return;
    object->SetLayer(layer);
    for (engine::Transform* child : object->transform().children()) SetLayers(&child->gameObject(), layer);
}

void BlunderbussWeaponScript::AnimateFiring() {
    StartCoroutine("AnimateMagnumTrigger");
    StartCoroutine("AnimateMagnumHammer");
}

engine::Coroutine BlunderbussWeaponScript::AnimateMagnumTrigger() {
    if (!trigger) co_return;
    OrloTool::RotateTo(*trigger, {0.0f, 0.0f, bossSide == -1 ? kTriggerTurn : -kTriggerTurn}, kTriggerTime);
    // The way back starts 0.02 seconds into a 0.2 second turn, so the trigger twitches and does
    // not wait for the full angle. It is tested again afterwards because it may be destroyed
    // during the wait.
    co_await engine::WaitForSeconds(kTriggerHold);
    if (trigger) OrloTool::RotateTo(*trigger, engine::Vector3::zero, kTriggerTime);
}

engine::Coroutine BlunderbussWeaponScript::AnimateMagnumHammer() {
    if (!hammer) co_return;
    OrloTool::RotateTo(*hammer, {0.0f, 0.0f, kHammerTurn}, kHammerTime);
    co_await engine::WaitForSeconds(kHammerHold);
    if (hammer) OrloTool::RotateTo(*hammer, engine::Vector3::zero, kHammerTime);
}

// Finds the prefab by the object's name, so the two must match. An instance named "Ball(Clone)" is
// looked up as "Ball".
engine::GameObject* BlunderbussWeaponScript::GetWeaponPrefab(const engine::GameObject& object) {
    std::string name = object.name();
    if (const auto cut = name.find(kCloneSuffix); cut != std::string::npos) name.erase(cut);
    return engine::Resources::LoadPrefab(std::string(kWeaponPrefabFolder) + name);
}

void BlunderbussWeaponScript::OnCollisionEnter(const engine::Collision& contact) {
    if (IsHeld()) return;
    engine::GameObject* other = contact.gameObject.Get();
    const auto* weapon = other != nullptr ? other->GetComponent<WeaponScript>() : nullptr;
    if (weapon == nullptr) return;
    if (std::find(loadableWeaponIDs.begin(), loadableWeaponIDs.end(), weapon->weaponID) == loadableWeaponIDs.end()) return;
    // A name with no prefab leaves it empty: it fires nothing until loaded again.
    ballPrefab = GetWeaponPrefab(*other);
    if (muzzle && loadEffectPrefab) {
        PlayScene::InstantiateManaged(loadEffectPrefab.Get(), muzzle->transform().position(), muzzle->transform().rotation());
    }
    if (loadSound) OrloTool::PlaySound(loadSound.shared());
    Destroy(other);
}

}  // namespace game
