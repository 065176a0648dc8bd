/*
 * Runs a floor tile that opens at the first tap and then lets a mouse peek out at random
 * intervals. Once Open has set isOpen, Update alternates between two timers: waitTimer runs down
 * to a peek, peekTimer runs down to its end and a new wait is drawn. ClickAction opens the tile
 * or, during a peek, calls ReleaseMouse. That makes the tile unclickable until Update ends the
 * peek, so the tap and the timers share isPeeking and isClickable.
 */
#include "game/stages/fastfood/FastFoodMouseTileScript.h"

#include <string>

#include "engine/base/Random.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "game/play/StageProps.h"
#include "game/play/WeaponManagerHandler.h"
#include "game/play/WeaponScript.h"
#include "game/stages/fastfood/FastFoodNames.h"

namespace game {

using engine::Vector3;

namespace {

// Switches the renderers, children included, and leaves the object itself active, so its scripts
// and colliders are not affected.
void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (!object) return;
    for (engine::Renderer* renderer : object->GetComponentsInChildren<engine::Renderer>(true)) renderer->enabled = shown;
}

}  // namespace

void FastFoodMouseTileScript::Reflect(engine::TypeBuilder<FastFoodMouseTileScript>& type) {
    type.Field("openTileObject", &FastFoodMouseTileScript::openTileObject)
        .Field("closedTileObject", &FastFoodMouseTileScript::closedTileObject)
        .Field("peekingMouseObject", &FastFoodMouseTileScript::peekingMouseObject)
        .Field("hiddenObject", &FastFoodMouseTileScript::hiddenObject)
        .Field("mousePrefab", &FastFoodMouseTileScript::mousePrefab)
        .Field("openSound", &FastFoodMouseTileScript::openSound)
        .Field("peekIntervalMean", &FastFoodMouseTileScript::peekIntervalMean)
        .Field("peekIntervalSpread", &FastFoodMouseTileScript::peekIntervalSpread)
        .Field("peekDuration", &FastFoodMouseTileScript::peekDuration);
}

void FastFoodMouseTileScript::Start() {
    Show(openTileObject, false);
    Show(closedTileObject, true);
    Show(peekingMouseObject, false);
}

void FastFoodMouseTileScript::DrawWait() {
    // Maps a draw from 0 to 1 onto the mean plus or minus the spread: 0 gives mean - spread, 0.5
    // the mean and 0.75 the mean plus half the spread.
    waitTimer = peekIntervalMean + (engine::Random::value() - 0.5f) * 2.0f * peekIntervalSpread;
}

void FastFoodMouseTileScript::ClickAction(const Vector3&, const Vector3&) {
    if (!isOpen) {
        Open();
        return;  // the opening tap never lets a mouse loose: none peeks yet
    }
    // ReleaseMouse uses mousePrefab unchecked, so it is tested here.
    if (isPeeking && mousePrefab) ReleaseMouse();
}

void FastFoodMouseTileScript::Open() {
    isOpen = true;
    ++fastfood::tally.tilesOpened;
    Show(openTileObject, true);
    Show(closedTileObject, false);
    stages::PlayAt(openSound, transform().position());
    // What lies under the tile can be tapped only from now on; the script and the collider are
    // handled separately, as either may be absent.
    if (hiddenObject) {
        if (auto* prop = hiddenObject->GetComponent<StageObjectScript>()) prop->isClickable = true;
        if (auto* collider = hiddenObject->GetComponent<engine::Collider>()) collider->enabled = true;
    }
    DrawWait();
}

void FastFoodMouseTileScript::ReleaseMouse() {
    // isPeeking stays set, so the peek runs out its time with the mouse hidden, and Update then
    // makes the tile clickable again.
    isClickable = false;  // one mouse a peek
    engine::GameObject* mouse = WeaponManagerHandler::InstantiateWeapon(mousePrefab.Get());
    if (mouse != nullptr) {
        mouse->SetName(std::string(fastfood::kMouseName));  // the name the bear trap catches by
        Vector3 at = transform().position() + kReleaseOffset;
        // Overrides the depth from the tile and the offset, so the mouse lands on the front weapon
        // plane.
        at.z = WeaponScript::kFrontDepth;
        mouse->transform().SetPosition(at);
    }
    Show(peekingMouseObject, false);
    ++fastfood::tally.miceCaught;
    if (StageProps::IsShowing(fastfood::kMouseObjective)) {
        // The trap objective is unlocked before the mouse objective completes, and only if the
        // mouse was let loose while its objective was showing.
        StageProps::UnlockIfLocked(fastfood::kTrapObjective);
        StageProps::CompleteIfShowing(fastfood::kMouseObjective);
    }
}

void FastFoodMouseTileScript::Update() {
    StageObjectScript::Update();
    // Neither timer runs while the tile is closed; Open draws the first wait.
    if (!isOpen) return;
    const float dt = engine::Time::deltaTime();
    if (isPeeking) {
        peekTimer -= dt;
        if (peekTimer > 0.0f) return;
        Show(peekingMouseObject, false);
        DrawWait();
        isPeeking = false;
        // Undoes the block set by ReleaseMouse; after a peek without a tap it changes nothing.
        isClickable = true;
        return;
    }
    waitTimer -= dt;
    if (waitTimer > 0.0f) return;
    isPeeking = true;
    ++fastfood::tally.peeks;
    Show(peekingMouseObject, true);
    peekTimer = peekDuration;
}

}  // namespace game
