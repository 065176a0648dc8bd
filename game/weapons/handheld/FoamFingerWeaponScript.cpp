/*
 * Adds a self-running wave, random colours and looks, and a chance of a puke reaction to the slash
 * weapon. Each update advances the swing and turns the finger by it, while a slash only moves the
 * finger to the touch. Colour and look are drawn separately, so any look can go with any colour
 * allowed. The trigger handler decides on the puke before it passes the contact to the base class.
 */
#include "game/weapons/handheld/FoamFingerWeaponScript.h"

#include "engine/base/Random.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "game/boss/BossScript.h"
#include "game/play/PlayScene.h"
#include "game/state/GameModel.h"
#include "game/state/ObjectiveID.h"
#include "game/toolkit/OrloConst.h"

namespace game {

void FoamFingerWeaponScript::Reflect(engine::TypeBuilder<FoamFingerWeaponScript>& type) {
    type.Field("colours", &FoamFingerWeaponScript::colours)
        .Field("colourSprite", &FoamFingerWeaponScript::colourSprite)
        .Field("pukeChances", &FoamFingerWeaponScript::pukeChances)
        .Field("limitColoursByLevel", &FoamFingerWeaponScript::limitColoursByLevel)
        .Field("waveTime", &FoamFingerWeaponScript::waveTime)
        .Field("waveAngle", &FoamFingerWeaponScript::waveAngle)
        .Field("limitSpritesByLevel", &FoamFingerWeaponScript::limitSpritesByLevel)
        .Field("specialLookChance", &FoamFingerWeaponScript::specialLookChance)
        .Field("editionLookChance", &FoamFingerWeaponScript::editionLookChance)
        .Field("secondLookChance", &FoamFingerWeaponScript::secondLookChance)
        .Field("firstSpecialLook", &FoamFingerWeaponScript::firstSpecialLook)
        .Field("secondSpecialLook", &FoamFingerWeaponScript::secondSpecialLook)
        .Field("plainLook", &FoamFingerWeaponScript::plainLook);
}

// Draws among the first count colours, so the order of the palette matters when a caller passes
// half of it. A count of zero, as half of a one-colour palette gives, keeps the present colour.
void FoamFingerWeaponScript::PaintFrom(int count) {
    if (!colourSprite || count <= 0) return;
    colourSprite->color = colours[static_cast<std::size_t>(engine::Random::Range(0, count))];
}

void FoamFingerWeaponScript::Start() {
    SlashWeaponScript::Start();
    const int n = static_cast<int>(colours.size());
    PaintFrom(limitColoursByLevel && weaponLevelInInt() == 1 ? n / 2 : n);
}

void FoamFingerWeaponScript::changeColour() {
    const bool upgraded = weaponLevelInInt() == 1;
    const int n = static_cast<int>(colours.size());
    PaintFrom(limitColoursByLevel && !upgraded ? n / 2 : n);
    // The branches are tried in order, each with its own draw, so a later chance applies only to
    // what the earlier ones left. With the default chances, an upgraded finger outside the rated
    // edition shows the first special look in 10% of touches, the second in 9% (0.9 x 0.1) and the
    // plain one in 81%.
    if (GameModel::IsRatedR() && engine::Random::value() < editionLookChance) {
        ShowLook(firstSpecialLook);
    } else if (limitSpritesByLevel && !upgraded) {
        // A finger that isn't upgraded gets no further draws; the edition roll above is its only
        // way to a special look.
        ShowLook(plainLook);
    } else if (engine::Random::value() < specialLookChance) {
        ShowLook(firstSpecialLook);
    } else if (engine::Random::value() < secondLookChance) {
        ShowLook(secondSpecialLook);
    } else {
        ShowLook(plainLook);
    }
}

// A look needs both names; a shorter list, such as the empty default, leaves the present sprites
// in place.
void FoamFingerWeaponScript::ShowLook(const std::vector<std::string>& look) {
    if (look.size() < 2) return;
    if (auto* own = GetComponent<engine::SpriteRenderer>()) own->SetSprite(look[0]);
    if (colourSprite) colourSprite->SetSprite(look[1]);
}

void FoamFingerWeaponScript::Update() {
    SlashWeaponScript::Update();
    // waveTimer and wavingUp carry the swing from one frame to the next; a puff appears at the
    // finger when the step reports true and a wall explosion prefab exists.
    if (StepSwing(waveTimer, wavingUp, waveTime, engine::Time::deltaTime())) {
        if (engine::GameObject* puff = GetExplosionPrefabOnWall()) {
            PlayScene::InstantiateManaged(puff, transform().position(), transform().rotation());
        }
    }
    // The timer's share of waveTime scales the angle: -1 of 1 second at 75 degrees gives -75.
    // waveTime must not be zero.
    TurnAboutGrip(waveTimer / waveTime * waveAngle);
}

void FoamFingerWeaponScript::DoSlash(engine::GameObject*, const engine::Vector3&, const engine::Vector3& current) {
    GlideTurned(current);
}

void FoamFingerWeaponScript::OnTriggerEnter(engine::Collider& other) {
    const auto level = static_cast<std::size_t>(weaponLevelInInt());
    // CanHit comes first, so no puke is rolled while a hit is cooling down.
    if (CanHit() && other.gameObject().CompareTag(OrloConst::bossTag) &&
        engine::Random::value() <= pukeChances[level]) {
        if (BossScript* current = PlayScene::CurrentBoss()) current->PlayPukingAction();
        // The puke takes the hit's place: the cool-down starts, so the hit below does nothing.
        hitCooldownTimer = hitCooldown;
        if (GameModel* model = GameModel::instance.Get()) {
            model->objectives.CompleteObjectiveIfShowing(static_cast<ObjectiveID>(kPukeObjective));
        }
    }
    SlashWeaponScript::OnTriggerEnter(other);
}

}  // namespace game
