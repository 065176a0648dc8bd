/*
 * Moves and scales stage pieces through their transforms, leaving null references alone.
 * PlaceLocal and ScaleLocal set absolute values and can be repeated.
 */
#include "game/stages/StageLayout.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace game {

void StageLayout::PlaceLocal(const engine::Ref<engine::GameObject>& piece, const engine::Vector3& local) {
    if (piece) piece->transform().SetLocalPosition(local);
}

void StageLayout::ScaleLocal(const engine::Ref<engine::GameObject>& piece, const engine::Vector3& scale) {
    if (piece) piece->transform().SetLocalScale(scale);
}

// Relative to the current position, so each further call shifts the piece again.
void StageLayout::ShiftWorldX(const engine::Ref<engine::GameObject>& piece, float dx) {
    if (!piece) return;
    engine::Vector3 p = piece->transform().position();
    p.x += dx;
    piece->transform().SetPosition(p);
}

}  // namespace game
