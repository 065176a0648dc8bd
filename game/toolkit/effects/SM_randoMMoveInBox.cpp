/*
 * Start centres the object and varies its speed; Update moves it, then checks each axis separately
 * against the box.
 */
#include "game/toolkit/effects/SM_randoMMoveInBox.h"

#include "engine/base/Mathf.h"
#include "engine/base/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace game {

void SM_randoMMoveInBox::Reflect(engine::TypeBuilder<SM_randoMMoveInBox>& type) {
    type.Field("speed", &SM_randoMMoveInBox::speed)
        .Field("speedRandom", &SM_randoMMoveInBox::speedRandom)
        .Field("box", &SM_randoMMoveInBox::box);
}

void SM_randoMMoveInBox::Start() {
    transform().SetLocalPosition(engine::Vector3::zero);
    for (int axis = 0; axis < 3; ++axis) {
        // The integer Range leaves out its upper bound, so it gives -1 or 0: a speed of 1 with
        // speedRandom 0.25 becomes 0.75 or stays 1.
        speed[axis] += static_cast<float>(engine::Random::Range(-1, 1)) * speedRandom;
    }
}

void SM_randoMMoveInBox::Update() {
    transform().Translate(speed * engine::Time::deltaTime(), engine::Space::Self);
    const engine::Vector3 at = transform().localPosition();
    for (int axis = 0; axis < 3; ++axis) {
        // The sign is set rather than flipped, so an object still outside on the next frame keeps
        // heading back instead of reversing again.
        if (at[axis] > box[axis]) speed[axis] = -engine::Mathf::Abs(speed[axis]);
        if (at[axis] < -box[axis]) speed[axis] = engine::Mathf::Abs(speed[axis]);
    }
}

}  // namespace game
