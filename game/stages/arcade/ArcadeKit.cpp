/*
 * Helpers that take a missing piece quietly: an empty clip, an absent sprite or another stage
 * simply ends the call, so props can pass their optional prefab fields unchecked. The arcade is
 * looked up afresh at each call and never kept here.
 */
#include "game/stages/arcade/ArcadeKit.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "game/boss/BodyPart.h"
#include "game/play/PlayScene.h"
#include "game/play/StageObjectScript.h"
#include "game/stages/arcade/ArcadeStageScript.h"
#include "game/toolkit/OrloConst.h"
#include "game/toolkit/OrloTool.h"

namespace game::arcade {

void PlayAt(const Clip& clip, const engine::Vector3& position) {
    if (clip) OrloTool::PlaySound(clip.shared(), position);
}

bool IsBossPart(const engine::GameObject& object) { return object.tag() == OrloConst::bossTag; }

// The object's own part wins; the parents are searched only when it has none, which covers a
// collider placed on a child of the part.
BodyPart* PartOf(const engine::GameObject& object) {
    if (auto* part = object.GetComponent<BodyPart>()) return part;
    return object.GetComponentInParent<BodyPart>();
}

void Tint(const engine::Ref<engine::GameObject>& object, const engine::Color& color) {
    if (!object) return;
    if (auto* sprite = object->GetComponent<engine::SpriteRenderer>()) sprite->color = color;
}

// The two switches are independent: an object without a prop script still has its colliders
// switched.
void SetTouchable(engine::GameObject& object, bool touchable) {
    if (auto* prop = object.GetComponent<StageObjectScript>()) prop->isClickable = touchable;
    for (auto* collider : object.GetComponents<engine::Collider>()) collider->enabled = touchable;
}

ArcadeStageScript* CurrentArcade() {
    const PlayScene* scene = PlayScene::instance.Get();
    StageScript* stage = scene != nullptr ? scene->GetCurrentStage() : nullptr;
    return stage != nullptr ? stage->GetComponent<ArcadeStageScript>() : nullptr;
}

void AddScore(int points) {
    if (ArcadeStageScript* arcade = CurrentArcade()) arcade->arcadeUpdateScore(points);
}

}  // namespace game::arcade
