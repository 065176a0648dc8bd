/*
 * Gives each splat a random picture, size and turn once, at its start, and counts it in the run's
 * statistics.
 */
#include "game/weapons/guns/PaintballSplatScript.h"

#include "engine/base/Random.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/toolkit/OrloTool.h"
#include "game/weapons/guns/LauncherRunStats.h"

namespace game {

void PaintballSplatScript::Reflect(engine::TypeBuilder<PaintballSplatScript>& type) {
    type.Field("spriteNamePrefix", &PaintballSplatScript::spriteNamePrefix)
        .Field("minScale", &PaintballSplatScript::minScale)
        .Field("maxScale", &PaintballSplatScript::maxScale)
        .Field("imageCount", &PaintballSplatScript::imageCount);
}

void PaintballSplatScript::Start() {
    LauncherRunStats::splats += 1;
    // The picture's name is the prefix followed by a number counted from 0, so the pictures must
    // be numbered without gaps.
    OrloTool::SwitchImageTo(gameObject(), spriteNamePrefix + std::to_string(engine::Random::Range(0, imageCount)));
    // One factor for all three axes keeps the picture's proportions.
    const float s = engine::Random::Range(minScale, maxScale);
    transform().SetLocalScale({s, s, s});
    transform().Rotate({0.0f, 0.0f, engine::Random::value() * 360.0f});
}

}  // namespace game
