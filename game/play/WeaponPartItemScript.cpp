/*
 * Runs the icon of one weapon part, from flying in to being collected. InitScript assigns the part
 * and wires the button, Start launches the flight to the centre, and taps then drive clickState
 * from kWaitingForReveal through kRevealed to kCollected. An icon initialised as revealed skips
 * the first of these taps. Collecting hands the part to the game model, and the icon flies off,
 * fades and destroys itself.
 */
#include "game/play/WeaponPartItemScript.h"

#include "engine/base/EnumInfo.h"
#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/UIButton.h"
#include "game/play/PlayCounters.h"
#include "game/play/PlayScene.h"
#include "game/state/GameModel.h"
#include "game/play/StageDropItemScript.h"
#include "game/toolkit/OrloTool.h"
#include "game/ui/HUD.h"

namespace game {

namespace {
constexpr int kFlyInEasing = 25;
constexpr float kQuickFade = 0.3f;
// Where the icons fly off to when the interface has no menu button.
constexpr engine::Vector3 kDefaultMenuButton{-0.85f, 0.85f, 0.0f};
}  // namespace

void WeaponPartItemScript::Reflect(engine::TypeBuilder<WeaponPartItemScript>& type) {
    type.Field("partSprite", &WeaponPartItemScript::partSprite)
        .Field("revealSprite", &WeaponPartItemScript::revealSprite)
        .Field("hiddenSprite", &WeaponPartItemScript::hiddenSprite)
        .Field("colorSprite", &WeaponPartItemScript::colorSprite)
        .Field("revealParticles", &WeaponPartItemScript::revealParticles)
        .Field("revealSound", &WeaponPartItemScript::revealSound)
        .Field("collectSound", &WeaponPartItemScript::collectSound);
}

std::string WeaponPartItemScript::PartSpriteName(WeaponPartID part) {
    return std::string(kPartSpritePrefix) + std::string(engine::EnumName(part));
}

// Without a game model the part is not stored anywhere; only a warning is logged.
void WeaponPartItemScript::KeepWeaponPart(WeaponPartID part) {
    if (GameModel* model = GameModel::instance.Get()) {
        model->AddWeaponPart(part);
    } else {
        engine::Log::Warning("No game state to keep weapon part " + std::string(engine::EnumName(part)));
    }
}

// Both checks run before anything is stored, so a rejected icon keeps its previous part and its
// button is not wired here.
void WeaponPartItemScript::InitScript(WeaponPartID part, bool revealed) {
    if (!partSprite) {
        engine::Log::Error("A weapon part icon has no part sprite", gameObject().name());
        return;
    }
    if (part == WeaponPartID::NoPart) {
        engine::Log::Error("A weapon part icon was given no part", gameObject().name());
        return;
    }
    weaponPartID = part;
    if (revealed) {
        ShowPartSprite();
        // Set before the flight ends, this state makes FlyToCenter leave the icon alone and lets
        // the first tap collect it, even on the way in.
        clickState = kRevealed;
    } else {
        partSprite->SetSprite(kPlaceholderSprite);
    }
    if (auto* button = GetComponent<engine::UIButton>()) {
        if (const PlayScene* scene = PlayScene::instance.Get()) button->viewCamera = scene->hudCamera;
        // The callback holds a Ref instead of a bare pointer, so a press arriving after the icon
        // is gone does nothing.
        button->onPressed = [self = engine::Ref<WeaponPartItemScript>(this)](engine::UIButton&) {
            if (self) self->WeaponPartClickedHandler();
        };
    }
}

// Needs partSprite. InitScript checks it before storing a part, and the tap handler ignores an
// icon that has none.
void WeaponPartItemScript::ShowPartSprite() {
    if (!partSprite->SetSprite(PartSpriteName(weaponPartID))) {
        engine::Log::Warning("No sprite for weapon part " + PartSpriteName(weaponPartID), gameObject().name());
    }
}

void WeaponPartItemScript::setColor(const engine::Color& color) {
    if (colorSprite) colorSprite->color = color;
}

void WeaponPartItemScript::Start() { StartCoroutine(FlyToCenter()); }

engine::Coroutine WeaponPartItemScript::FlyToCenter() {
    OrloTool::MoveTo(gameObject(), engine::Vector3::zero, moveTime);
    OrloTool::ScaleTo(gameObject(), engine::Vector3::one, moveTime, 0.0f, kFlyInEasing);
    // Waits exactly as long as the move. Until then an unrevealed icon is in kArriving, which the
    // tap handler matches to no action, so early taps are ignored.
    co_await engine::WaitForSeconds(moveTime);
    // An icon shown revealed (or already kept) keeps its state.
    if (clickState == kArriving) clickState = kWaitingForReveal;
}

void WeaponPartItemScript::WeaponPartClickedHandler() {
    if (weaponPartID == WeaponPartID::NoPart) return;
    if (clickState == kWaitingForReveal) {
        clickState = kRevealed;
        // The swap from hidden to revealed look happens only when all three sprites are assigned,
        // although colorSprite itself is not changed here.
        if (revealSprite && colorSprite && hiddenSprite) {
            revealSprite->color = engine::Color::white;
            hiddenSprite->color = engine::Color::clear;
        }
        if (revealParticles) revealParticles->emit = true;
        ShowPartSprite();
        if (revealSound) OrloTool::PlaySound(revealSound.shared());
    } else if (clickState == kRevealed) {
        KeepWeaponPart(weaponPartID);
        PlayCounters::RecordPickup(StageDropItemScript::kWeaponPart, 1.0f);
        // kCollected matches neither branch, so more taps during the flight out cannot keep or
        // count the part twice.
        clickState = kCollected;
        if (collectSound) OrloTool::PlaySound(collectSound.shared());
        StartCoroutine(FlyAwayAndFade());
    }
}

engine::Coroutine WeaponPartItemScript::FlyAwayAndFade() {
    if (revealParticles) revealParticles->emit = false;
    engine::Vector3 target = kDefaultMenuButton;
    if (const PlayScene* scene = PlayScene::instance.Get(); scene != nullptr && scene->hud) {
        target = scene->hud->menuButtonPosition;
    }
    if (partSprite) {
        // Only the part picture travels to the menu button; the reveal and colour sprites fade
        // where they are, in 0.3 seconds.
        OrloTool::MoveTo(partSprite->gameObject(), target, moveTime);
        OrloTool::FadeTo(&partSprite->gameObject(), 0.0f, moveTime);
    }
    if (revealSprite) OrloTool::FadeTo(&revealSprite->gameObject(), 0.0f, kQuickFade);
    if (colorSprite) OrloTool::FadeTo(&colorSprite->gameObject(), 0.0f, kQuickFade);
    // Destroying the icon any earlier would cut off the picture's flight, since the wait equals
    // its travel time.
    co_await engine::WaitForSeconds(moveTime);
    Destroy(&gameObject());
}

}  // namespace game
