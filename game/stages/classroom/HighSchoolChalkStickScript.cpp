/*
 * Turns the drag handle's polled state into begin, moved and end steps, and draws by switching a
 * dust emitter that rides on the stick. Update compares the handle's flag with isDragging, so each
 * drag gets one begin and one end, with a moved step on each update between them. The specks on
 * the board are the emitter's live particles: their number decides when old writing is thinned out
 * and when the objective is met. FadeOutPS works on the same particles from outside a drag.
 */
#include "game/stages/classroom/HighSchoolChalkStickScript.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleSystem.h"
#include "game/play/StageProps.h"
#include "game/stages/StageLayout.h"
#include "game/stages/classroom/ClassroomNames.h"
#include "game/toolkit/DraggableObject.h"
#include "game/toolkit/OrloTool.h"

namespace game {

using namespace classroom;

namespace {
const engine::Vector3 kWritingTilt{0.0f, 0.0f, 45.0f};
constexpr float kFadeFast = 0.1f;
constexpr float kWashTime = 2.0f;
constexpr float kWashGravity = 0.03f;
}  // namespace

void HighSchoolChalkStickScript::Reflect(engine::TypeBuilder<HighSchoolChalkStickScript>& type) {
    type.Field("tip", &HighSchoolChalkStickScript::tip)
        .Field("dustPrefab", &HighSchoolChalkStickScript::dustPrefab)
        .Field("dragHandle", &HighSchoolChalkStickScript::dragHandle)
        .Field("returnTime", &HighSchoolChalkStickScript::returnTime)
        .Field("boardMinX", &HighSchoolChalkStickScript::boardMinX)
        .Field("boardMaxX", &HighSchoolChalkStickScript::boardMaxX)
        .Field("boardMinY", &HighSchoolChalkStickScript::boardMinY)
        .Field("boardMaxY", &HighSchoolChalkStickScript::boardMaxY)
        .Field("maxChalkParticles", &HighSchoolChalkStickScript::maxChalkParticles)
        .Coroutine("DelayChalkStick", &HighSchoolChalkStickScript::DelayChalkStick);
}

void HighSchoolChalkStickScript::Start() {
    if (StageLayout::IsFourThree()) {
        // The 4:3 view shows the same board, only lower on the screen: it is full with as much
        // chalk for its size as on the other shapes (a fixed count there took twice the writing).
        const float area = (boardMaxX - boardMinX) * (boardMaxY - boardMinY);
        // With the default limits the board goes from 1.985 x 0.6 to 1.985 x 0.63, an area ratio
        // of 1.05, so a limit of 2000 specks becomes 2100.
        boardMinY = -0.6f;
        boardMaxY = 0.03f;
        const float fourThreeArea = (boardMaxX - boardMinX) * (boardMaxY - boardMinY);
        // An empty board area would mean dividing by zero, so the limit then stays as set.
        if (area > 0.0f) {
            maxChalkParticles = static_cast<int>(std::lround(static_cast<float>(maxChalkParticles) * fourThreeArea / area));
        }
    }
    homePosition = transform().localPosition();
    homePosition.z = 1.0f;
    homeRotation = {0.0f, 0.0f, 90.0f};
    // Kinematic at rest, so that physics does not move the stick off its place; only a drag frees
    // it.
    SetKinematic(true);
    if (dragHandle) dragger = dragHandle->GetComponent<DraggableObject>();
    if (dustPrefab) {
        const engine::Vector3 at = tip ? tip->position() : transform().position();
        dust = Instantiate(dustPrefab.Get(), at, engine::Quaternion::identity);
        if (dust) {
            dust->transform().SetParent(&transform());
            dustEmitter = dust->GetComponent<engine::ParticleSystem>();
        }
        // Off until the first drag, or the stick would shed dust while lying at home.
        SetEmission(false);
    }
}

void HighSchoolChalkStickScript::SetEmission(bool on) {
    if (dustEmitter) dustEmitter->enableEmission = on;
}

void HighSchoolChalkStickScript::SetKinematic(bool kinematic) {
    if (auto* body = GetComponent<engine::Rigidbody>()) body->isKinematic = kinematic;
}

void HighSchoolChalkStickScript::Update() {
    StageObjectScript::Update();
    const bool dragged = dragger && dragger->isBeingDragged;
    if (isDragging) {
        if (dragged) {
            OnDragMoved();
        } else {
            isDragging = false;
            OnDragEnd();
        }
    } else if (dragged) {
        isDragging = true;
        OnDragBegin();
    }
}

void HighSchoolChalkStickScript::OnDragBegin() {
    SetEmission(true);
    SetKinematic(false);
    OrloTool::RotateTo(gameObject(), kWritingTilt, 0.5f);
    StageProps::CountHit(gameObject());
}

bool HighSchoolChalkStickScript::IsTipOnBoard() const {
    const engine::Vector3 p = tip ? tip->position() : transform().position();
    return p.x >= boardMinX && p.x <= boardMaxX && p.y >= boardMinY && p.y <= boardMaxY;
}

void HighSchoolChalkStickScript::OnDragMoved() {
    // Asked for again on each update of the drag, so the stick returns to its tilt if something
    // turns it.
    OrloTool::RotateTo(gameObject(), kWritingTilt, 0.1f);
    if (!IsTipOnBoard()) {
        SetEmission(false);
        return;
    }
    SetEmission(true);
    if (!dustEmitter) return;
    const int n = dustEmitter->particleCount();
    if (n < maxChalkParticles) return;
    auto particles = dustEmitter->GetParticles();
    // Only the surplus is shortened: with 2003 specks and a limit of 2000, the first three entries
    // get 0.1 s to live. At exactly 2000 the loop does nothing and the objective below is not yet
    // met.
    for (int i = 0; i < n - maxChalkParticles; ++i) particles[static_cast<std::size_t>(i)].remainingLifetime = kFadeFast;
    // The lifetimes were changed in a local list, so it has to be handed back to take effect.
    dustEmitter->SetParticles(std::move(particles));
    if (dustEmitter->enableEmission && n > maxChalkParticles) StageProps::CompleteIfShowing(kChalkObjective);
}

void HighSchoolChalkStickScript::OnDragEnd() {
    SetKinematic(true);
    OrloTool::MoveTo(gameObject(), homePosition, returnTime);
    OrloTool::RotateTo(gameObject(), homeRotation, returnTime);
    SetEmission(false);
}

void HighSchoolChalkStickScript::FadeOutPS() {
    // With no specks there is nothing to wash off, and gravity is left untouched.
    if (!dustEmitter || dustEmitter->particleCount() == 0) return;
    dustEmitter->gravityModifier = kWashGravity;
    // Started by name, so the text must match the one registered in Reflect.
    StartCoroutine("DelayChalkStick");
    auto particles = dustEmitter->GetParticles();
    // All specks get the same two seconds, so the whole writing disappears together whatever its
    // age.
    for (auto& particle : particles) particle.remainingLifetime = kWashTime;
    dustEmitter->SetParticles(std::move(particles));
}

engine::Coroutine HighSchoolChalkStickScript::DelayChalkStick() {
    co_await engine::WaitForSeconds(0.1f);
    // Gravity acts for only a tenth of a second: enough to start the specks sliding, while chalk
    // written later is not pulled down.
    if (dustEmitter) dustEmitter->gravityModifier = 0.0f;
}

}  // namespace game
