/*
 * Runs the crosshair from one value, aimTime, which climbs while aiming is set and runs back at
 * the same rate when it is not. Update places the pointers and fills the progress segments from
 * it, while the rings and the fading sprites go by the flag and the frame time. StartAiming and
 * StopAiming switch the flag and the boss's expression, so the closing and opening play out over
 * later Updates. The launch decision reads aimTime from outside.
 */
#include "game/weapons/guns/NukeAimScript.h"

#include <algorithm>

#include "engine/base/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "game/boss/BossScript.h"
#include "game/play/PlayScene.h"

namespace game {

using engine::Vector3;

void NukeAimScript::Reflect(engine::TypeBuilder<NukeAimScript>& type) {
    type.Field("rings", &NukeAimScript::rings)
        .Field("ringSpeeds", &NukeAimScript::ringSpeeds)
        .Field("pointers", &NukeAimScript::pointers)
        .Field("pointerEnds", &NukeAimScript::pointerEnds)
        .Field("openRadius", &NukeAimScript::openRadius)
        .Field("progressSprites", &NukeAimScript::progressSprites)
        .Field("fadeSprites", &NukeAimScript::fadeSprites)
        .Field("fullAimTime", &NukeAimScript::fullAimTime);
}

void NukeAimScript::Start() {
    // The open positions lie 120 degrees apart: one straight up, one at 30 degrees below the right
    // (0.866 and -0.5 are its cosine and sine) and its mirror image on the left. Each is pulled in
    // by the length of its closed offset, so the top one starts at 1.6 - 0.156 = 1.444.
    pointerStarts[0] = {0.0f, openRadius - pointerEnds[0].y, 0.0f};
    pointerStarts[2] = Vector3{openRadius * 0.8660254f, openRadius * -0.5f, 0.0f} - pointerEnds[2];
    pointerStarts[1] = {-pointerStarts[2].x, pointerStarts[2].y, pointerStarts[2].z};
    for (const auto& sprite : fadeSprites) {
        if (sprite) sprite->color.a = 0.0f;
    }
    for (std::size_t i = 0; i < pointers.size(); ++i) {
        if (pointers[i]) pointers[i]->SetLocalPosition(pointerStarts[i]);
    }
}

void NukeAimScript::StartAiming(engine::Transform* head) {
    headTransform = head;
    aiming = true;
    BossScript* boss = PlayScene::CurrentBoss();
    if (boss == nullptr) return;
    // About four touches in five annoy the boss; the others make it laugh, unless it is dead.
    if (engine::Random::value() < 0.8f) {
        boss->SetBossExpression(BossExpression::Annoyed);
    } else if (!boss->IsBossDead()) {
        boss->SetBossExpressionWithSound(BossExpression::Angry, BossSound::LaughLong);
    }
}

void NukeAimScript::StopAiming() {
    aiming = false;
    if (BossScript* boss = PlayScene::CurrentBoss()) boss->SetBossExpression(BossExpression::Normal);
}

engine::Coroutine NukeAimScript::StopAimingSoon(float seconds) {
    co_await engine::WaitForSeconds(seconds);
    StopAiming();
}

void NukeAimScript::FollowHeadTransform() {
    // With the head gone, the crosshair stays where it last was and can still fade out.
    if (!headTransform) return;
    const Vector3 head = headTransform->position();
    transform().SetPosition({head.x, head.y, kDepth});
}

void NukeAimScript::Update() {
    const float dt = engine::Time::deltaTime();
    FollowHeadTransform();
    // Letting go does not reset the aim: 2 seconds held and 1 second released leave 1 second, and
    // a new touch carries on from there.
    aimTime = aiming ? std::min(aimTime + dt, fullAimTime) : std::max(aimTime - dt, 0.0f);
    const float d = aiming ? 1.0f : -1.0f;
    for (std::size_t i = 0; i < rings.size(); ++i) {
        if (rings[i]) rings[i]->Rotate({0.0f, 0.0f, ringSpeeds[i] * dt * d});
    }
    // Share of the way from open to closed, 0.5 at 1.75 of 3.5 seconds. A zero fullAimTime counts
    // as closed instead of dividing by zero.
    const float closed = fullAimTime > 0.0f ? aimTime / fullAimTime : 1.0f;
    for (std::size_t i = 0; i < pointers.size(); ++i) {
        if (pointers[i]) pointers[i]->SetLocalPosition(pointerStarts[i] + (pointerEnds[i] - pointerStarts[i]) * closed);
    }
    SetOpacity(dt);
}

void NukeAimScript::SetOpacity(float dt) {
    // Opacity changes by 0.5 per second, so a full fade in to 0.9 takes 1.8 seconds.
    const float a = 0.5f * dt;
    for (const auto& sprite : fadeSprites) {
        if (!sprite) continue;
        sprite->color.a = aiming ? std::min(sprite->color.a + a, kMaxFade) : std::max(sprite->color.a - a, 0.0f);
    }
    const auto n = static_cast<float>(progressSprites.size());
    for (std::size_t i = 0; i < progressSprites.size(); ++i) {
        engine::SpriteRenderer* segment = progressSprites[i].Get();
        if (segment == nullptr) continue;
        // A segment lights as soon as its share begins: with 10 segments, 1.75 of 3.5 seconds
        // lights numbers 0 to 4.
        if (static_cast<float>(i) < aimTime / fullAimTime * n) {
            // While opening, segments below the mark keep their colour and the others go clear, so
            // the bar empties from its end.
            if (aiming) segment->color = engine::Color::white;
        } else {
            segment->color = {1.0f, 1.0f, 1.0f, 0.0f};
        }
    }
}

}  // namespace game
