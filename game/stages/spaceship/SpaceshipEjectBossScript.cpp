/*
 * Sends an ejected figure drifting across the view and in the end destroys it. Start readies the
 * path points and bodies and launches two coroutines that run side by side: startAnimation places
 * and throws the figure, destroyIfOutOfBounds watches how far its head has strayed, and either can
 * end in RemoveFigure. Update moves nothing; it notes in the shared tally when the figure is well
 * in sight, beginning at the time startAnimation records for the first throw.
 */
#include "game/stages/spaceship/SpaceshipEjectBossScript.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "game/boss/BodyPart.h"
#include "game/boss/BossScript.h"
#include "game/play/PlayScene.h"
#include "game/play/StageScript.h"
#include "game/stages/spaceship/SpaceshipMechScript.h"
#include "game/stages/spaceship/SpaceshipNames.h"
#include "game/ui/SpriteBox.h"

namespace game {

namespace {
engine::Rigidbody* BodyOf(const engine::Ref<engine::Transform>& part) {
    return part ? part->GetComponent<engine::Rigidbody>() : nullptr;
}

using ScreenBox = NarratorPlacement::Box;

/// A sprite's box on the screen, in pixels.
ScreenBox BoxOf(const engine::Camera& camera, const engine::SpriteRenderer& sprite) {
    return SpriteBox(sprite, [&](const engine::Vector3& world) { return camera.WorldToScreenPoint(world); });
}

// An alpha of 0.05 or less counts as not drawn, so a sprite that has all but faded out neither
// shows the figure nor hides it.
bool Drawn(const engine::SpriteRenderer* sprite) {
    return sprite != nullptr && sprite->enabled && sprite->gameObject().activeInHierarchy() && sprite->GetColor().a > 0.05f;
}
}  // namespace

void SpaceshipEjectBossScript::Reflect(engine::TypeBuilder<SpaceshipEjectBossScript>& type) {
    type.Field("pathPointsA", &SpaceshipEjectBossScript::pathPointsA)
        .Field("pathPointsB", &SpaceshipEjectBossScript::pathPointsB)
        .Field("torsoPart", &SpaceshipEjectBossScript::torsoPart)
        .Field("headPart", &SpaceshipEjectBossScript::headPart)
        .Field("limbPart1", &SpaceshipEjectBossScript::limbPart1)
        .Field("limbPart2", &SpaceshipEjectBossScript::limbPart2)
        .Field("limbPart3", &SpaceshipEjectBossScript::limbPart3)
        .Field("limbPart4", &SpaceshipEjectBossScript::limbPart4)
        .Field("startOnSideA", &SpaceshipEjectBossScript::startOnSideA)
        .Field("bounds", &SpaceshipEjectBossScript::bounds)
        .Coroutine("startAnimation", &SpaceshipEjectBossScript::startAnimation)
        .Coroutine("destroyIfOutOfBounds", &SpaceshipEjectBossScript::destroyIfOutOfBounds);
}

void SpaceshipEjectBossScript::Start() {
    startOnSideA = engine::Random::Range(0, 2) == 1;
    const StageScript* stage = PlayScene::instance ? PlayScene::instance->GetCurrentStage() : nullptr;
    const engine::Vector3 at = stage != nullptr ? stage->transform().position() : engine::Vector3::zero;
    // The points are given relative to the stage and shifted in place to world positions, so this
    // must run only once per figure; a second run would add the stage's position again.
    for (auto& point : pathPointsA) point = point + at;
    for (auto& point : pathPointsB) point = point + at;
    MakeDriftFree();
    // Both coroutines are started by name, which must match the names registered in Reflect.
    StartCoroutine("startAnimation");
    StartCoroutine("destroyIfOutOfBounds");
}

void SpaceshipEjectBossScript::Update() {
    // The first figure's longest stretch in sight, its middle frame noted for the run's pictures:
    // the frame it first shows may find it still half behind a window's strut.
    constexpr const char* kMoment = "figureInSight";
    // Watched over the first crossing and a little after it: by then the figure is out of the view.
    constexpr float kWatchSeconds = 6.0f;
    if (firstCrossingAt_ < 0.0f || engine::Time::time() - firstCrossingAt_ > kWatchSeconds) return;
    // The mark belongs to the figure that first sets it; a later one finds the entry and stands
    // back, while the owner may go on improving it.
    if (!ownsSightMark_ && spaceship::tally.firstFrames.contains(kMoment)) return;
    const int frame = engine::Time::frameCount();
    if (!InSight()) {
        sightStart_ = -1;
        return;
    }
    if (sightStart_ < 0) sightStart_ = frame;
    // Only a longer stretch moves the mark. In sight from frame 100 to 109, the figure has a
    // stretch of 10 and its mark at 100 + 5 = 105; a later stretch of 8 changes nothing.
    if (frame - sightStart_ + 1 > longestSight_) {
        longestSight_ = frame - sightStart_ + 1;
        ownsSightMark_ = true;
        spaceship::tally.firstFrames[kMoment] = sightStart_ + longestSight_ / 2;
    }
}

// True only if head and torso are both drawn, lie wholly inside the camera's picture and overlap
// none of the boxes gathered below; the limbs are not looked at. Depth is not compared: the
// current boss's parts, his speech bubble and the mech's sprite are taken to be in front wherever
// they are.
bool SpaceshipEjectBossScript::InSight() const {
    const PlayScene* play = PlayScene::instance.Get();
    const engine::Camera* camera = play != nullptr ? play->mainCamera.Get() : nullptr;
    if (camera == nullptr) return false;
    std::vector<ScreenBox> figure;
    for (const auto* part : {&headPart, &torsoPart}) {
        const BodyPart* body = *part ? (*part)->GetComponent<BodyPart>() : nullptr;
        const auto* sprite = body != nullptr ? body->GetBodyPartSprite() : nullptr;
        if (!Drawn(sprite)) return false;
        figure.push_back(BoxOf(*camera, *sprite));
    }
    const ScreenBox view{0.0f, static_cast<float>(camera->pixelWidth()), 0.0f, static_cast<float>(camera->pixelHeight())};
    std::vector<ScreenBox> inFront;
    if (const BossScript* boss = PlayScene::CurrentBoss()) {
        for (const engine::Ref<BodyPart>& part : boss->bodyParts) {
            if (const auto* sprite = part ? part->GetBodyPartSprite() : nullptr; Drawn(sprite)) inFront.push_back(BoxOf(*camera, *sprite));
        }
        const engine::GameObject* bubble = boss->speechBubble.Get();
        const auto* balloon = bubble != nullptr ? bubble->GetComponent<engine::SpriteRenderer>() : nullptr;
        if (Drawn(balloon)) inFront.push_back(BoxOf(*camera, *balloon));
    }
    const StageScript* stage = play->GetCurrentStage();
    if (const auto* mech = stage != nullptr ? stage->GetComponentInChildren<SpaceshipMechScript>() : nullptr) {
        if (const auto* sprite = mech->GetComponent<engine::SpriteRenderer>(); Drawn(sprite)) inFront.push_back(BoxOf(*camera, *sprite));
    }
    return std::all_of(figure.begin(), figure.end(), [&](const ScreenBox& part) {
        const bool inView = part.left >= view.left && part.right <= view.right && part.bottom >= view.bottom && part.top <= view.top;
        return inView && std::none_of(inFront.begin(), inFront.end(), [&](const ScreenBox& box) { return box.Overlaps(part); });
    });
}

// With no gravity and no drag the bodies keep the velocity given at the throw, which the
// four-second crossing in startAnimation counts on.
void SpaceshipEjectBossScript::MakeDriftFree() {
    for (engine::Rigidbody* body : gameObject().GetComponentsInChildren<engine::Rigidbody>()) {
        body->useGravity = false;
        body->drag = 0.0f;
        body->angularDrag = 0.0f;
    }
}

bool SpaceshipEjectBossScript::FindParts() {
    // The slots must keep the order of spaceship::kPartNames, since name i fills slot i. A missing
    // part doesn't stop the loop, so the others are still filled in.
    engine::Ref<engine::Transform>* slots[6] = {&torsoPart, &headPart, &limbPart1, &limbPart2, &limbPart3, &limbPart4};
    bool whole = true;
    for (int i = 0; i < 6; ++i) {
        engine::Transform* part = transform().Find(spaceship::kPartNames[i]);
        *slots[i] = part;
        whole = whole && part != nullptr;
    }
    return whole;
}

void SpaceshipEjectBossScript::MoveBossTo(const engine::Vector3& p) {
    if (!headPart) return;
    // The figure moves whole, the head to P and every part keeping its offset from it: stacked on
    // one point, the head's joint would be rebuilt collapsed when its body turns kinematic.
    const engine::Vector3 shift = p - headPart->position();
    // With the head at (1, 2), the torso at (1, 1) and P at (5, 2), the shift is (4, 0) and the
    // torso lands at (5, 1).
    for (const auto* part : {&torsoPart, &limbPart1, &limbPart2, &limbPart3, &limbPart4}) {
        if (*part) (*part)->SetPosition((*part)->position() + shift);
    }
    headPart->SetPosition(p);
}

// Both coroutines can get here, and removed_ keeps the figure from being counted and destroyed
// twice.
void SpaceshipEjectBossScript::RemoveFigure() {
    if (removed_) return;
    removed_ = true;
    ++spaceship::tally.figuresRemoved;
    engine::Object::Destroy(gameObject());
}

engine::Coroutine SpaceshipEjectBossScript::startAnimation() {
    if (!FindParts()) {
        // A figure that cannot be moved would hang where it was for good: it goes at once.
        engine::Log::Warning("ejected figure " + gameObject().name() + " lacks a part; removed", "SpaceshipEject");
        RemoveFigure();
        co_return;
    }
    // The rescaled rig's joints are built at the next physics step from the parts as they stand:
    // stacking the parts before that would build them collapsed.
    co_await engine::WaitForFixedUpdate();
    // The limit is drawn again before each pass and is never below 1, so the first pass always
    // begins.
    for (int i = 0; i < engine::Random::Range(1, 4); ++i) {
        const int j = engine::Random::Range(0, 3);
        const engine::Vector3 start = startOnSideA ? pathPointsA[j] : pathPointsB[j];
        const engine::Vector3 end = startOnSideA ? pathPointsB[j] : pathPointsA[j];
        startOnSideA = !startOnSideA;
        MoveBossTo(start);
        // Held kinematic, the head anchors the figure at its start point for the second before the
        // throw.
        if (engine::Rigidbody* head = BodyOf(headPart)) head->isKinematic = true;
        co_await engine::WaitForSeconds(1.0f);
        const engine::Vector3 velocity = (end - start) * 0.25f;  // four seconds to cross
        const float spin = static_cast<float>(engine::Random::Range(-100, 100));
        // The whole figure is sent across, the head spinning it.
        for (const auto* part : {&torsoPart, &limbPart1, &limbPart2, &limbPart3, &limbPart4}) {
            if (engine::Rigidbody* body = BodyOf(*part)) body->SetVelocity(velocity);
        }
        if (engine::Rigidbody* head = BodyOf(headPart)) {
            // Physics must have the head back before its velocities are set, as a kinematic body
            // isn't driven by them.
            head->isKinematic = false;
            head->SetVelocity(velocity);
            head->SetAngularVelocity(engine::Vector3{0.0f, 0.0f, 1.0f} * spin);
        }
        ++passes;
        if (firstCrossingAt_ < 0.0f) firstCrossingAt_ = engine::Time::time();
        // Nothing stops the figure at the end point. Undisturbed, it covers ten times the path in
        // 40 s, so the bounds check may remove it before another pass begins.
        co_await engine::WaitForSeconds(static_cast<float>(engine::Random::Range(40, 60)));
    }
    RemoveFigure();
}

engine::Coroutine SpaceshipEjectBossScript::destroyIfOutOfBounds() {
    while (gameObject().activeInHierarchy()) {
        if (headPart) {
            const engine::Vector3 at = headPart->position();
            // The distance is taken from the world origin on x and y; z is not looked at. The
            // check runs every two seconds, so the figure can be some way past the limit when it
            // goes.
            if (std::fabs(at.x) > bounds || std::fabs(at.y) > bounds) {
                RemoveFigure();
                co_return;
            }
        }
        co_await engine::WaitForSeconds(2.0f);
    }
}

}  // namespace game
