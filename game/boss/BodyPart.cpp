/*
 * Turns physics contacts, finger drags and wound requests on one part into calls on the boss and
 * into child wound objects. Start empties the wound slots, launches the endless stage check and
 * subscribes to the drag component when the part has one. The ApplyWound overloads all lead to the
 * one taking a prefab, which looks up the current wound, builds its successor and only then
 * destroys the old object. The wounds array is the shared state: the number of a WoundID is its
 * slot, and a missing or dying object counts as no wound.
 */
#include "game/boss/BodyPart.h"

#include <string>

#include "engine/base/Random.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/render/SpriteCollection.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"
#include "game/boss/BossScript.h"
#include "game/play/PlayScene.h"
#include "game/boss/WoundScript.h"
#include "game/toolkit/DraggableObject.h"
#include "game/toolkit/OrloTool.h"

namespace game {

using engine::GameObject;
using engine::SpriteRenderer;

void BodyPart::Reflect(engine::TypeBuilder<BodyPart>& type) {
    type.Field("boss", &BodyPart::boss)
        .Field("partSprite", &BodyPart::partSprite)
        .Field("bodyPartType", &BodyPart::bodyPartType)
        .Coroutine("SlowUpdate", &BodyPart::SlowUpdate)
        .Coroutine("DisableColliderShortlyEnum", &BodyPart::DisableColliderShortlyEnum);
}

void BodyPart::Start() {
    Initialize();
    // Five checks a second: SlowUpdate turns the rate 5 into a wait of 1/5 = 0.2 s.
    StartCoroutine("SlowUpdate", engine::MessageArg(5.0f));
    // Bound to this component: a drag ending after the part is gone calls nothing.
    if (DraggableObject* draggable = GetComponent<DraggableObject>()) {
        draggable->onDraggingObject.Subscribe(this, &BodyPart::BeingDraggedHandler);
    }
    cachedTransform = &transform();
}

// Only forgets the wound objects, while RemoveAllWounds also destroys them, so wounds applied
// before this runs would no longer be tracked.
void BodyPart::Initialize() {
    for (auto& wound : wounds) wound = nullptr;
    startPosition = transform().position();
    startRotation = transform().rotation();
}

void BodyPart::OnCollisionEnter(const engine::Collision& collision) {
    GameObject* other = collision.gameObject.Get();
    // Tested before the head and body filter below, because a hop may land on whichever part
    // touches the floor first.
    if (boss && boss->isHopping && other != nullptr && other->name() == kFloorName) boss->HoppingLanded(this);
    if (bodyPartType != BodyPartType::Head && bodyPartType != BodyPartType::Body) return;
    if (other == nullptr || other->layer() != kHurtingLayer) return;
    // Both sides are squared: a contact at speed 8 gives 64 and is ignored, one at speed 9 gives
    // 81 and hurts.
    if (collision.relativeVelocity.sqrMagnitude() <= kHurtingSpeedSquared) return;
    const Sound sound = engine::Random::value() >= 0.5f ? Sound::HitHard : Sound::HitSoft;
    OrloTool::PlaySound(sound, transform().position(), 0.2f);
    if (boss) boss->AttackBoss(1.0f, 0.1f, WoundID::Bump, static_cast<WeaponID>(-1), this);
}

SpriteRenderer* BodyPart::GetBodyPartSprite() const {
    if (partSprite) return partSprite.Get();
    return GetComponent<SpriteRenderer>();
}

bool BodyPart::ShowLeveledSprite(SpriteRenderer* sprite, std::string_view base, int level) {
    if (sprite == nullptr) return false;
    // Sprite id 0 means the name is unknown. With level 3 and sprites only for 0 and 1, the loop
    // skips 3 and 2 and shows 1. A negative level tries nothing and returns false.
    for (int l = level; l >= 0; --l) {
        const std::string name = std::string(base) + std::to_string(l);
        if (sprite->GetSpriteIdByName(name) != 0) return sprite->SetSprite(name);
    }
    return false;
}

void BodyPart::SetWoundSequence(int level) {
    ShowLeveledSprite(GetBodyPartSprite(), engine::EnumName(bodyPartType), level);
}

void BodyPart::RemoveAllWounds() {
    for (auto& wound : wounds) {
        if (GameObject* object = wound.Get()) engine::Object::Destroy(*object);
        wound = nullptr;
    }
}

void BodyPart::ApplyWound(WoundID wound) { ApplyWound(wound, -1.0f); }

// A seconds value of zero or less leaves the wound's own lifetime untouched, which is how the
// overload above uses -1.
void BodyPart::ApplyWound(WoundID wound, float seconds) {
    GameObject* prefab = engine::Resources::LoadPrefab(std::string(kWoundPrefabPrefix) + std::string(engine::EnumName(bodyPartType)));
    if (prefab == nullptr) return;
    ApplyWound(prefab, wound, seconds);
}

void BodyPart::ApplyWound(GameObject* woundPrefab, WoundID wound, float seconds) {
    const int slot = static_cast<int>(wound);
    if (woundPrefab == nullptr || slot < 0 || slot >= kWoundSlots) return;
    // With no live wound this is -1, so the level + 1 used below starts a new wound at 0; a wound
    // at level 1 is followed by one at level 2.
    const int level = GetWoundLevelByType(wound);
    // At the last level no new object is made and seconds is not used; the existing wound just
    // starts its timer again.
    if (GetWoundScriptByType(wound) != nullptr && !CheckIfWoundHasMoreLevel(wound)) {
        ResetWoundDestroyTimer(wound);
        return;
    }
    GameObject* made = engine::Object::Instantiate(woundPrefab);
    if (made == nullptr) return;
    // Parented first, so that the scale and offset set next are relative to this part. The small z
    // offset keeps the wound out of the part's own plane.
    made->transform().SetParent(&transform(), false);
    made->transform().SetLocalScale({1.0f, 1.0f, 1.0f});
    made->transform().SetRotation(transform().rotation());
    made->transform().SetLocalPosition({0.0f, 0.0f, -0.006f});
    if (WoundScript* script = made->GetComponent<WoundScript>()) {
        DrawWoundInOwnArt(*script, wound, level + 1);
        script->SetWoundImage(wound, level + 1);
        if (seconds > 0.0f) script->SetWoundDestroyTime(seconds);
    }
    // The old wound goes only once its successor exists, so a failed Instantiate above leaves it
    // in place. The slot must be overwritten after this, as it still refers to the old object
    // here.
    if (GameObject* previous = wounds[slot].Get()) engine::Object::Destroy(*previous);
    wounds[slot] = made;
}

void BodyPart::DrawWoundInOwnArt(WoundScript& script, WoundID wound, int level) const {
    // Every boss draws its own wounds: the wound prefabs are shared, the sprites come from the
    // collection of the part's own art when it has them.
    const SpriteRenderer* own = GetBodyPartSprite();
    SpriteRenderer* sprite = script.GetWoundSprite();
    if (own == nullptr || sprite == nullptr || own->collection() == nullptr) return;
    const int id = own->collection()->GetSpriteIdByName(WoundScript::SpriteName(wound, bodyPartType, level));
    // Without a matching sprite in the part's collection, the wound keeps the sprite its prefab
    // came with.
    if (id != 0) sprite->SetSprite(own->collection(), id);
}

WoundScript* BodyPart::GetWoundScriptByType(WoundID wound) const {
    const int slot = static_cast<int>(wound);
    if (slot < 0 || slot >= kWoundSlots) return nullptr;
    GameObject* object = wounds[slot].Get();
    // An object already queued for destruction may still be reachable through its slot. Treating
    // it as absent makes the next wound of that kind start again at level 0.
    if (object == nullptr || engine::Scene::IsBeingDestroyed(*object)) return nullptr;
    return object->GetComponent<WoundScript>();
}

int BodyPart::GetWoundLevelByType(WoundID wound) const {
    const WoundScript* script = GetWoundScriptByType(wound);
    return script != nullptr ? script->woundLevel : -1;
}

bool BodyPart::CheckIfWoundHasMoreLevel(WoundID wound) const {
    const WoundScript* script = GetWoundScriptByType(wound);
    return script != nullptr && script->CheckIfWoundHasMoreLevel();
}

void BodyPart::ResetWoundDestroyTimer(WoundID wound) {
    if (WoundScript* script = GetWoundScriptByType(wound)) script->ResetWoundDestroyTimer();
}

void BodyPart::BeingDraggedHandler(bool dragged) {
    // Repeated reports of the same state stop here, so the boss's flag is written only when this
    // part's own drag state changes.
    if (dragged == isBeingDragged || !boss) return;
    boss->isBeingDragged = dragged;
    isBeingDragged = dragged;
}

// The flag is raised before the coroutine starts and lowered at its end, so calls made during a
// pause neither extend it nor start a second one.
void BodyPart::DisableColliderShortly() {
    if (isColliderDisabled) return;
    isColliderDisabled = true;
    StartCoroutine("DisableColliderShortlyEnum");
}

engine::Coroutine BodyPart::DisableColliderShortlyEnum() {
    engine::Ref<engine::Collider> collider = GetComponent<engine::Collider>();
    // Remembered so that a collider that was already off is not switched on by the end of the
    // pause.
    const bool wasEnabled = collider && collider->enabled;
    if (collider) collider->enabled = false;
    co_await engine::WaitForSeconds(0.1f);
    // The reference is tested again because the collider may have been destroyed during the wait.
    if (collider && wasEnabled) collider->enabled = true;
    isColliderDisabled = false;
}

engine::Coroutine BodyPart::SlowUpdate(float rate) {
    // A rate of zero or less falls back to 0.2 s, which avoids a division by zero and a loop
    // without a real pause.
    const float interval = rate > 0.0f ? 1.0f / rate : 0.2f;
    for (;;) {
        // The wait comes first in the loop, so each continue below still passes through it before
        // the next check.
        co_await engine::WaitForSeconds(interval);
        if (!boss || boss->isBusy) continue;
        if (bodyPartType != BodyPartType::Head && bodyPartType != BodyPartType::Body) continue;
        const engine::Vector3 p = transform().position();
        if (p.x > kFarAway || p.x < -kFarAway || p.y > kFarAway || p.y < -kFarAway) {
            if (PlayScene* scene = PlayScene::instance.Get()) scene->ResetBossFromBeingTooFar();
        }
    }
}

}  // namespace game
