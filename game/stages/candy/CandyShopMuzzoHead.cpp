/*
 * Lifts the head and picks its face from its speed each frame. The threshold is a squared speed,
 * so 0.6 means about 0.77 units per second.
 */
#include "game/stages/candy/CandyShopMuzzoHead.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/SpriteRenderer.h"
#include "game/toolkit/OrloTool.h"

namespace game {

void CandyShopMuzzoHead::Reflect(engine::TypeBuilder<CandyShopMuzzoHead>& type) {
    type.Field("headSprite", &CandyShopMuzzoHead::headSprite).Field("faceSpritePrefix", &CandyShopMuzzoHead::faceSpritePrefix);
}

void CandyShopMuzzoHead::Update() {
    auto* body = GetComponent<engine::Rigidbody>();
    if (body == nullptr) return;
    if (!body->isKinematic) body->AddForce({0.0f, kLift, 0.0f}, engine::ForceMode::Force);
    const int face = body->velocity().sqrMagnitude() > kMovingSqrSpeed ? kMovingFace : kRestingFace;
    // The sprite is changed only when the face differs from the last one shown, not every frame.
    if (face == currentFace) return;
    currentFace = face;
    if (headSprite) OrloTool::ChangeSprite(headSprite.Get(), faceSpritePrefix + std::to_string(face));
}

}  // namespace game
