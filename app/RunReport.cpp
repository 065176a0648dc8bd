#include "RunReport.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>
#include <fstream>
#include <set>
#include <string>
#include <iostream>

#include "engine/audio/Audio.h"
#include "engine/base/EnumInfo.h"
#include "engine/base/Log.h"
#include "engine/core/Application.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/physics/Physics.h"
#include "game/boss/BodyPart.h"
#include "game/boss/BossScript.h"
#include "game/boss/CustomBossImageCropperScript.h"
#include "game/boss/FaceEditorTouchRelay.h"
#include "game/play/PlayCounters.h"
#include "game/weapons/guns/GunRunStats.h"
#include "game/play/WeaponManagerHandler.h"
#include "game/play/WeaponManager.h"
#include "game/toolkit/OrloConst.h"
#include "game/weapons/guns/PortalWeaponScript.h"
#include "game/weapons/guns/LauncherRunStats.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/weapons/guns/MultiRocketWeaponScript.h"
#include "game/weapons/guns/NaughtyNiceWeaponManager.h"
#include "game/play/PlayScene.h"
#include "game/play/WhiteLightScript.h"
#include "game/play/StageDropItemScript.h"
#include "game/play/InsertCoinScript.h"
#include "game/play/StageObjectScript.h"
#include "game/play/StageProps.h"
#include "game/play/StageScript.h"
#include "game/progression/ChestGame.h"
#include "game/progression/ChestScript.h"
#include "game/progression/ObjectiveMenuItemScript.h"
#include "game/progression/ObjectivePanelScript.h"
#include "game/progression/WorkshopHandler.h"
#include "game/progression/WorkshopItemScript.h"
#include "game/progression/WorkshopWeaponPartItemScript.h"
#include "game/play/WeaponPartItemScript.h"
#include "game/toolkit/PanelScript.h"
#include "engine/ui/UIButton.h"
#include "engine/core/Scene.h"
#include "game/services/ServerHandler.h"
#include "game/state/GameModel.h"
#include "game/state/ObjectiveInfo.h"
#include "game/weapons/handheld/BikePumpWeaponScript.h"
#include "game/weapons/handheld/GrappleChainsawHookScript.h"
#include "game/weapons/thrown/BananaGroundScript.h"
#include "game/weapons/thrown/BrokenLightBulbWeaponScript.h"
#include "game/weapons/thrown/BalloonWeaponScript.h"
#include "game/weapons/thrown/BearTrapWeaponScript.h"
#include "game/weapons/thrown/BossZitWeaponScript.h"
#include "game/weapons/thrown/LandmineWeaponScript.h"
#include "game/weapons/thrown/StickyBombWeaponScript.h"
#include "game/weapons/thrown/C4WeaponManager.h"
#include "game/weapons/thrown/C4WeaponScript.h"
#include "game/weapons/thrown/ChristmasTreeWeaponScript.h"
#include "game/weapons/thrown/ChocolatePoopScript.h"
#include "game/weapons/thrown/PotatoChipsChipWeaponScript.h"
#include "game/weapons/thrown/FireHydrantTriggerBoxWeaponScript.h"
#include "game/weapons/thrown/PinataWeaponScript.h"
#include "game/weapons/thrown/ShardsWeaponScript.h"
#include "game/weapons/thrown/VortexWeaponScript.h"
#include "game/weapons/summoned/SummonedTally.h"
#include "game/weapons/summoned/cauldron/WitchCauldronWeaponScript.h"
#include "game/weapons/summoned/cub/CubWeaponScript.h"
#include "game/weapons/handheld/FlowersWeaponScript.h"
#include "game/weapons/summoned/speakers/SpeakersWeaponScript.h"
#include "game/weapons/summoned/dragon/DragonScript.h"
#include "game/weapons/summoned/quibbs/QuibbsWeaponScript.h"
#include "game/weapons/summoned/fireball/FireballCluster.h"
#include "game/weapons/summoned/turret/SpinningTurretWeaponScript.h"
#include "game/state/PlayerInfo.h"
#include "game/state/SaveLoad.h"
#include "game/ui/CoinDiamondDisplayScript.h"
#include "game/ui/EnumWeaponCategory.h"
#include "game/ui/BossMenuBannerScript.h"
#include "game/ui/BossMenuItemScript.h"
#include "game/ui/EnumLanguage.h"
#include "game/ui/HUD.h"
#include "game/ui/MapPanel.h"
#include "engine/physics/BoxCollider.h"
#include "game/stages/arcade/ArcadeBallStageObjectScript.h"
#include "game/stages/arcade/ArcadeHadokenScript.h"
#include "game/stages/arcade/ArcadeHoopStageObjectScript.h"
#include "game/stages/arcade/ArcadeKit.h"
#include "game/stages/arcade/ArcadeMoleInsertCoinScript.h"
#include "game/stages/arcade/ArcadeMoleStageObjectScript.h"
#include "game/stages/arcade/ArcadeNames.h"
#include "game/stages/arcade/ArcadePinballStageObjectScript.h"
#include "game/stages/arcade/ArcadeStageScript.h"
#include "game/stages/candy/CandyShopBackgroundCandiesScript.h"
#include "game/stages/candy/CandyShopBallMachineButton.h"
#include "game/stages/candy/CandyShopCandyWeaponScript.h"
#include "game/stages/candy/CandyShopCeilingButtonScript.h"
#include "game/stages/candy/CandyShopMuzzoScript.h"
#include "game/stages/candy/CandyShopNames.h"
#include "game/stages/candy/CandyShopStageScript.h"
#include "game/stages/fastfood/FastFoodDeepFryerScript.h"
#include "game/stages/fastfood/FastFoodDisplayCaseScript.h"
#include "game/stages/fastfood/FastFoodMenuInsertCoinScript.h"
#include "game/stages/fastfood/FastFoodMouseTileScript.h"
#include "game/stages/fastfood/FastFoodMouseWeaponScript.h"
#include "game/stages/fastfood/FastFoodNames.h"
#include "game/stages/fastfood/FastFoodSodaFountainStageObjectScript.h"
#include "game/stages/fishmarket/FishMarketNames.h"
#include "game/stages/fishmarket/FishMarketOctopusCanScript.h"
#include "game/stages/fishmarket/FishMarketThrowingScript.h"
#include "game/stages/fishmarket/FishMarketWeaponScript.h"
#include "game/stages/garage/GarageCarHeadLightScript.h"
#include "game/stages/garage/GarageCarScript.h"
#include "game/stages/garage/GarageLiftSwitchStageObjectScript.h"
#include "game/stages/garage/GarageNames.h"
#include "game/stages/garage/GarageStageScript.h"
#include "game/stages/hallway/HallwayDoorScript.h"
#include "game/stages/hallway/HallwayLockerScript.h"
#include "game/stages/hallway/HallwayNames.h"
#include "game/stages/hauntedhouse/HauntedHouseCoffinScript.h"
#include "game/stages/hauntedhouse/HauntedHouseCryptTally.h"
#include "game/stages/hauntedhouse/HauntedHouseNames.h"
#include "game/stages/hauntedhouse/HauntedHouseSkeletonHandScript.h"
#include "game/stages/hauntedhouse/HauntedHouseZombieHandScript.h"
#include "game/stages/hauntedhouse/WitchAttackScript.h"
#include "game/stages/spaceship/SpaceshipEjectBossScript.h"
#include "game/stages/spaceship/SpaceshipHatchScript.h"
#include "game/stages/spaceship/SpaceshipMechScript.h"
#include "game/stages/spaceship/SpaceshipNames.h"
#include "game/ui/MapStagePanelScript.h"
#include "game/ui/MapStageScript.h"
#include "game/ui/Narrator.h"
#include "game/ui/OptionPanelScript.h"
#include "game/ui/WeaponMenuItemScript.h"

namespace {

// Whole screen pixels from the bottom left, as --script takes them.
nlohmann::ordered_json ScreenPoint(const engine::Camera* camera, const engine::Vector3& world) {
    const engine::Vector3 screen = camera != nullptr ? camera->WorldToScreenPoint(world) : world;
    return nlohmann::ordered_json::array({std::lround(screen.x), std::lround(screen.y)});
}

// What weapons that take the boss over (a cauldron, a fist's flight, a saucer's beam) may leave
// behind on his rig: parts still kinematic, colliders still triggers, parts shrunk below their own
// size (growing fat only ever enlarges them), and the boss still busy.
nlohmann::ordered_json BossRig(const game::BossScript& boss) {
    int kinematic = 0, triggers = 0, rescaled = 0;
    for (const auto& part : boss.bodyParts) {
        if (!part) continue;
        if (const auto* body = part->GetComponent<engine::Rigidbody>(); body != nullptr && body->isKinematic) ++kinematic;
        if (const auto* collider = part->GetComponent<engine::Collider>(); collider != nullptr && collider->isTrigger) ++triggers;
        const engine::Vector3 scale = part->transform().localScale();
        if (scale.x < 0.99f || scale.y < 0.99f) ++rescaled;
    }
    return {{"kinematicParts", kinematic}, {"triggerParts", triggers}, {"rescaledParts", rescaled}, {"busy", boss.isBusy}};
}

void AddPlayScene(const game::PlayScene& playScene, const engine::ReportWants& wants, nlohmann::ordered_json& out) {
    const engine::Camera* camera = playScene.mainCamera.Get();
    const game::WeaponID inHand = playScene.GetCurrentWeaponID();
    out["weaponInHand"] = inHand == game::WeaponID::NoWeapon ? "" : std::string(engine::EnumName(inHand));
    if (const game::BossScript* boss = playScene.GetCurrentBoss()) {
        out["bossState"] = static_cast<int>(boss->bossState);
        out["bossHP"] = boss->currentHP;
        if (const engine::Transform* body = boss->bodyTransform()) out["bossScreen"] = ScreenPoint(camera, body->position());
        if (const engine::Transform* head = boss->headTransform()) out["bossHeadScreen"] = ScreenPoint(camera, head->position());
        // Only when asked: it looks up two components on every part, and scripts read the scene each frame.
        if (wants.Wants("/game/bossRig")) out["bossRig"] = BossRig(*boss);
    }
    nlohmann::ordered_json pickups = nlohmann::ordered_json::array();
    for (const auto& item : game::PlayScene::dropItems) {
        if (item && !item->isCollected && !item->gameObject().IsMarkedForDestroy()) {
            pickups.push_back(ScreenPoint(camera, item->transform().position()));
        }
    }
    out["pickups"] = std::move(pickups);
}

// The language the game chose and the stage and boss names it shows in it.
void AddLanguage(const game::GameModel& model, const game::PlayScene* playScene, nlohmann::ordered_json& out) {
    const auto index = static_cast<std::size_t>(game::GameModel::language);
    out["language"] = std::string(engine::EnumName(game::GameModel::language));
    if (playScene == nullptr) return;
    // No stage while the world map covers the scene (a script's waits read the report then).
    const auto stage = playScene->GetCurrentStageID() >= 0
                           ? model.catalogues.GetStageInfo(static_cast<game::StageID>(playScene->GetCurrentStageID()))
                           : nullptr;
    if (stage != nullptr && index < stage->title.size()) out["stageName"] = stage->title[index];
    const game::BossScript* boss = playScene->GetCurrentBoss();
    const auto bossInfo = boss != nullptr ? model.catalogues.GetBossInfo(boss->bossID) : nullptr;
    if (bossInfo != nullptr && index < bossInfo->title.size()) out["bossName"] = bossInfo->title[index];
}

// Points on the inner faces of the room's two side walls, level with the boss's body (or the
// room's middle), where a script aims the two portals.
nlohmann::ordered_json SideWallsScreen(const game::PlayScene& playScene) {
    const engine::Camera* camera = playScene.mainCamera.Get();
    const engine::BoxCollider* left = nullptr;
    const engine::BoxCollider* right = nullptr;
    for (const engine::GameObject* wall : playScene.gameObject().scene().FindGameObjectsWithTag(game::OrloConst::wallTag)) {
        const auto* box = wall->GetComponent<engine::BoxCollider>();
        if (box == nullptr || box->size.y <= box->size.x || !wall->activeInHierarchy()) continue;
        const float x = wall->transform().position().x;
        if (x < 0.0f && (left == nullptr || x > left->transform().position().x)) left = box;
        if (x > 0.0f && (right == nullptr || x < right->transform().position().x)) right = box;
    }
    nlohmann::ordered_json out = nlohmann::ordered_json::object();
    if (left == nullptr || right == nullptr) return out;
    const game::BossScript* boss = playScene.GetCurrentBoss();
    const engine::Transform* body = boss != nullptr ? boss->bodyTransform() : nullptr;
    const auto face = [&](const engine::BoxCollider& box, float side) {
        const engine::Vector3 at = box.transform().position();
        const float half = box.size.x * std::fabs(box.transform().lossyScale().x) / 2.0f;
        return ScreenPoint(camera, {at.x + side * half, body != nullptr ? body->position().y : at.y, 0.0f});
    };
    out["left"] = face(*left, 1.0f);
    out["right"] = face(*right, -1.0f);
    return out;
}

// What the guns did: reloads by weapon and the counts of their own events.
nlohmann::ordered_json GunsBlock(const game::PlayScene* playScene, const engine::ReportWants& wants) {
    using game::GunRunStats;
    nlohmann::ordered_json block;
    block["reloadsByWeapon"] = GunRunStats::reloadsByWeapon;
    block["iceSpikes"] = GunRunStats::iceSpikes;
    block["portalTeleports"] = GunRunStats::portalTeleports;
    block["dartsDropped"] = GunRunStats::dartsDropped;
    block["discBounces"] = GunRunStats::discBounces;
    block["dirtyBrushes"] = GunRunStats::dirtyBrushes;
    block["seedsEaten"] = GunRunStats::seedsEaten;
    block["brainSpurts"] = GunRunStats::brainSpurts;
    block["boltShocks"] = GunRunStats::boltShocks;
    block["stakesAlive"] = GunRunStats::stakesAlive;
    block["stakesAliveMax"] = GunRunStats::stakesAliveMax;
    block["bossTinted"] = GunRunStats::bossTints > 0;
    block["firstFrames"] = GunRunStats::firstFrames;
    int landed = 0;
    for (const auto& portal : game::PortalWeaponScript::portals) landed += portal && portal->Landed() ? 1 : 0;
    block["portalsLanded"] = landed;
    if (playScene == nullptr) return block;
    // Only when asked: the walls are found by tag, a scan of every object.
    if (wants.Wants("/game/guns/portalsScreen")) block["portalsScreen"] = SideWallsScreen(*playScene);
    // Where the gun in hand stands while a finger holds it (a parked gun is far off screen): a
    // script aims it by putting the finger on the far side of it from the target.
    const game::WeaponManagerHandler* handler = playScene->weaponManagerHandler.Get();
    const game::WeaponManager* gun = handler != nullptr ? handler->currentWeaponManager.Get() : nullptr;
    if (gun != nullptr && std::fabs(gun->transform().position().x) < 100.0f) {
        block["gunScreen"] = ScreenPoint(playScene->mainCamera.Get(), gun->transform().position());
    }
    return block;
}

// What the launchers, vehicles and strikes from the sky did, and the white flash now.
nlohmann::ordered_json LaunchersBlock(const game::PlayScene* playScene, const engine::ReportWants& wants) {
    using game::LauncherRunStats;
    nlohmann::ordered_json block;
    block["nukeBlasts"] = LauncherRunStats::nukeBlasts;
    block["vehicleVisits"] = LauncherRunStats::vehicleVisits;
    block["partsPinned"] = LauncherRunStats::partsPinned;
    block["pinsHeld"] = LauncherRunStats::pinsHeld;
    block["presentsStuck"] = LauncherRunStats::presentsStuck;
    block["splats"] = LauncherRunStats::splats;
    block["arrowsStuck"] = LauncherRunStats::arrowsStuck;
    block["juniorBalls"] = LauncherRunStats::juniorBalls;
    block["needleBlasts"] = LauncherRunStats::needleBlasts;
    const game::WhiteLightScript* flash = playScene != nullptr ? playScene->whiteLightController.Get() : nullptr;
    block["flashAlpha"] = flash != nullptr ? flash->alpha : 0.0f;
    if (playScene == nullptr) return block;
    // Where a script taps the rocket truck (only while it stands ready to fire) and the
    // naughty-or-nice panel's buttons. Only when asked: each scans every object, and a script
    // reads its state every frame.
    const engine::Camera* camera = playScene->mainCamera.Get();
    const engine::Scene& scene = playScene->gameObject().scene();
    if (wants.Wants("/game/launchers/vehicleScreen")) {
        for (const auto* truck : scene.FindObjectsOfType<game::MultiRocketWeaponScript>()) {
            if (truck->gameObject().IsMarkedForDestroy() || truck->driving || !truck->readyToFire) continue;
            block["vehicleScreen"] = ScreenPoint(camera, truck->transform().position());
        }
    }
    if (!wants.Wants("/game/launchers/panelScreen")) return block;
    for (const auto* panel : scene.FindObjectsOfType<game::NaughtyNiceWeaponManager>()) {
        if (panel->gameObject().IsMarkedForDestroy() || !panel->naughtyArea || !panel->niceArea) continue;
        block["panelScreen"] = {{"naughty", ScreenPoint(camera, panel->naughtyArea->bounds().center)},
                                {"nice", ScreenPoint(camera, panel->niceArea->bounds().center)}};
    }
    return block;
}

void AddCounters(const game::PlayCounters& counters, nlohmann::ordered_json& out) {
    out["run"] = {{"damageDealt", counters.damageDealt},
                  {"coinsEarned", counters.coinsEarned},
                  {"pickupsCollected", counters.pickupsCollected},
                  {"pickupsDropped", counters.pickupsDropped},
                  {"pickupsExpired", counters.pickupsExpired},
                  {"pickupsLeftRoom", counters.pickupsLeftRoom},
                  {"knockOuts", counters.knockOuts},
                  {"screenDarkFrames", counters.screenDarkFrames},
                  {"damageByWeapon", counters.damageByWeapon},
                  {"coinsByWeapon", counters.coinsByWeapon},
                  {"firstHitFrames", counters.firstHitFrames}};
    out["maxJointGap"] = counters.rigGaps.worst();
    if (counters.loaded) {
        out["loaded"] = {{"saveCount", counters.atLoad.saveCount},
                         {"coins", counters.atLoad.coins},
                         {"knockOuts", counters.atLoad.knockOuts}};
    }
}

// The buttons a new player's script taps besides the menu's rows: close, heart and the options
// panel with its languages.
void AddHudButtons(const game::HUD& hud, const engine::Camera* camera, nlohmann::ordered_json& block) {
    const auto point = [camera](const auto& piece) { return ScreenPoint(camera, piece->transform().position()); };
    if (hud.closeMenuButton) block["closeMenuScreen"] = point(hud.closeMenuButton);
    if (hud.resetButton) block["resetButtonScreen"] = point(hud.resetButton);
    if (hud.heartButton) block["heartButtonScreen"] = point(hud.heartButton);
    if (hud.upgradeButton) block["upgradeButtonScreen"] = point(hud.upgradeButton);
    block["upgradeMode"] = hud.isUpgradeMode;
    if (hud.optionButton) block["optionButtonScreen"] = point(hud.optionButton);
    const game::OptionPanelScript* options = hud.optionPanel.Get();
    block["optionPanelOpen"] = options != nullptr;
    if (options == nullptr) return;
    nlohmann::ordered_json buttons = nlohmann::ordered_json::object();
    if (options->languageButton) buttons["language"] = point(options->languageButton);
    if (options->closeButton) buttons["close"] = point(options->closeButton);
    if (options->closeLanguageButton) buttons["closeLanguage"] = point(options->closeLanguageButton);
    block["optionButtonsScreen"] = std::move(buttons);
    const bool languagesShown = options->languagePanel &&
                                options->languagePanel->transform().localPosition().z < game::OptionPanelScript::languagePanelHiddenPosition.z;
    block["languagePanelOpen"] = languagesShown;
    if (!languagesShown) return;
    nlohmann::ordered_json flags = nlohmann::ordered_json::object();
    for (const auto& flag : options->flagButtons) {
        const game::EnumLanguage* tag = flag ? flag->GetComponent<game::EnumLanguage>() : nullptr;
        if (tag != nullptr) flags[std::string(engine::EnumName(tag->value))] = point(flag);
    }
    block["flagsScreen"] = std::move(flags);
}

// What the interface showed and what the player did through it, with the screen points of the
// menu button and of the weapon rows on show (for scripts that play through the menu).
void AddHud(const game::HUD& hud, const game::PlayScene* playScene, nlohmann::ordered_json& out) {
    const engine::Camera* camera = playScene != nullptr ? playScene->hudCamera.Get() : nullptr;
    nlohmann::ordered_json block;
    block["menuOpens"] = hud.menuOpens;
    block["weaponsBought"] = hud.weaponsBought;
    block["weaponSelectedFromMenu"] =
        hud.weaponSelectedFromMenu == game::WeaponID::NoWeapon ? "" : std::string(engine::EnumName(hud.weaponSelectedFromMenu));
    const std::string shown = hud.coinCounter && hud.coinCounter->coinText ? hud.coinCounter->coinText->Text() : "";
    block["coinsShown"] = shown.empty() ? 0 : std::stoi(shown);
    block["menuOpen"] = game::HUD::IsMenuOpen();
    block["levelUps"] = hud.levelUps;
    block["levelUpPanels"] = hud.levelUpPanelsShown;
    block["languageSwitches"] = hud.languageSwitches;
    const bool levelUpShown = hud.levelUpPanel && !hud.levelUpPanel->IsMarkedForDestroy();
    block["levelUpPanelOpen"] = levelUpShown;
    if (levelUpShown) {
        if (const auto* dialog = hud.levelUpPanel->GetComponent<game::PanelScript>(); dialog != nullptr && dialog->yesButton) {
            block["levelUpOkScreen"] = ScreenPoint(camera, dialog->yesButton->transform().position());
        }
    }
    if (hud.menuButton) block["menuButtonScreen"] = ScreenPoint(camera, hud.menuButton->transform().position());
    if (hud.coinIconButton) block["coinIconScreen"] = ScreenPoint(camera, hud.coinIconButton->transform().position());
    nlohmann::ordered_json rows = nlohmann::ordered_json::object();
    for (const auto& row : hud.weaponMenuItems) {
        if (!row || !row->gameObject().activeInHierarchy()) continue;
        const engine::Vector3 at = row->transform().position();
        if (std::abs(at.x) > 100.0f) continue;  // a parked list
        rows[std::string(engine::EnumName(row->weaponID))] = ScreenPoint(camera, at);
    }
    block["rowsScreen"] = std::move(rows);
    nlohmann::ordered_json categories = nlohmann::ordered_json::object();
    if (game::HUD::IsMenuOpen()) {
        for (const auto& button : hud.weaponCategoryButtons) {
            const auto* tag = button ? button->GetComponent<game::EnumWeaponCategory>() : nullptr;
            if (tag == nullptr || !button->gameObject().activeInHierarchy()) continue;
            categories[std::string(engine::EnumName(tag->value))] = ScreenPoint(camera, button->transform().position());
        }
    }
    block["categoriesScreen"] = std::move(categories);
    if (const game::Narrator* narrator = game::Narrator::instance.Get()) {
        nlohmann::ordered_json said = nlohmann::ordered_json::array();
        for (const game::NarratorMessageID line : narrator->linesStarted) said.push_back(std::string(engine::EnumName(line)));
        block["narratorSaid"] = std::move(said);
        block["tutorialsCompleted"] = narrator->tutorialsCompleted;
        block["narratorLine"] = narrator->isShowingLine() ? std::string(engine::EnumName(narrator->currentMessage.narratorMessageID)) : "";
        if (narrator->highlightedObject) {
            block["highlightScreen"] = ScreenPoint(camera, narrator->highlightedObject->transform().position());
        }
    }
    AddHudButtons(hud, camera, block);
    out["hud"] = std::move(block);
}

// The world map: what the run did there and, while it is open, the screen points of its stage
// icons and of the newest panel's buttons (for scripts that play through the map).
void AddMap(const game::HUD* hud, const game::PlayScene* playScene, nlohmann::ordered_json& out) {
    const engine::Camera* camera = playScene != nullptr ? playScene->hudCamera.Get() : nullptr;
    nlohmann::ordered_json block;
    block["mapOpens"] = game::MapPanel::opens;
    block["stagesBuilt"] = game::MapPanel::stagesBuilt;
    block["stageEntered"] = game::MapPanel::stageEntered;
    block["bossSwitches"] = hud != nullptr ? hud->bossSwitches : 0;
    const game::PlayCounters* counters = game::PlayCounters::instance.Get();
    if (hud != nullptr && hud->bossSwitches > 0 && counters != nullptr) {
        block["switchedBossDamage"] = counters->damageDealt - hud->damageAtLastSwitch;
    }
    if (hud != nullptr && hud->mapButton) block["mapButtonScreen"] = ScreenPoint(camera, hud->mapButton->transform().position());
    if (hud != nullptr && hud->bossTabButton) block["bossTabScreen"] = ScreenPoint(camera, hud->bossTabButton->transform().position());
    if (hud != nullptr) {
        nlohmann::ordered_json entries = nlohmann::ordered_json::object();
        for (const auto& entry : hud->bossMenuItems) {
            if (!entry) continue;
            const engine::Vector3 at = entry->transform().position();
            if (std::abs(at.x) > 100.0f) continue;  // the boss tab is parked
            entries[std::string(engine::EnumName(entry->bossID))] = ScreenPoint(camera, at);
        }
        block["bossEntriesScreen"] = std::move(entries);
    }
    game::MapPanel* map = game::MapPanel::current.Get();
    block["mapOpen"] = map != nullptr;
    if (map != nullptr && map->pirateShip && map->pirateShip->activeInHierarchy()) {
        block["pirateShipScreen"] = ScreenPoint(camera, map->pirateShip->transform().position());
    }
    if (map != nullptr) {
        nlohmann::ordered_json icons = nlohmann::ordered_json::object();
        for (const game::MapStageScript* icon : map->gameObject().GetComponentsInChildren<game::MapStageScript>()) {
            if (icon->stageID >= 0) {
                icons[std::string(engine::EnumName(static_cast<game::StageID>(icon->stageID)))] =
                    ScreenPoint(camera, icon->transform().position());
            }
        }
        block["iconsScreen"] = std::move(icons);
        nlohmann::ordered_json buttons = nlohmann::ordered_json::object();
        const auto panels = map->gameObject().GetComponentsInChildren<game::MapStagePanelScript>();
        for (const game::MapStagePanelScript* panel : panels) {
            if (panel->gameObject().IsMarkedForDestroy()) continue;
            buttons = nlohmann::ordered_json::object();  // the newest panel's, which stands in front
            for (const engine::UIButton* button : panel->gameObject().GetComponentsInChildren<engine::UIButton>()) {
                buttons[button->gameObject().name()] = ScreenPoint(camera, button->transform().position());
            }
        }
        block["panelButtonsScreen"] = std::move(buttons);
    }
    out["map"] = std::move(block);
}

// The custom face: the editor's use and, for scripts, the screen points of the boss menu banner's
// edit button and of the open editor's buttons and frame.
void AddFace(const game::HUD* hud, const game::PlayScene* playScene, nlohmann::ordered_json& out) {
    const engine::Camera* camera = playScene != nullptr ? playScene->hudCamera.Get() : nullptr;
    nlohmann::ordered_json block;
    block["editorOpens"] = game::PlayScene::faceEditorOpens;
    const game::CustomBossImageCropperScript* editor = game::PlayScene::FaceEditor();
    block["editorOpen"] = editor != nullptr;
    const auto* banner = hud != nullptr && hud->bossBanner ? hud->bossBanner->GetComponentInChildren<game::BossMenuBannerScript>() : nullptr;
    if (banner != nullptr && banner->editButton) {
        const engine::Vector3 at = banner->editButton->transform().position();
        if (std::abs(at.x) < 100.0f) block["bannerEditScreen"] = ScreenPoint(camera, at);  // not while parked
    }
    if (editor != nullptr) {
        nlohmann::ordered_json points = nlohmann::ordered_json::object();
        for (const game::FaceEditorTouchRelay* area : editor->gameObject().GetComponentsInChildren<game::FaceEditorTouchRelay>()) {
            points[area->gameObject().name()] = ScreenPoint(camera, area->transform().position());
        }
        block["editorScreen"] = std::move(points);
    }
    out["face"] = std::move(block);
}

// Screen points of the buttons a script taps to play through the progression screens: the part
// icons waiting for a tap, the workshop's rows and pop-up while it shows, the newest question
// panel, the chest game and the objectives panel.
void AddProgressionButtons(const game::HUD& hud, const engine::Camera* camera, const engine::ReportWants& wants,
                           nlohmann::ordered_json& block) {
    engine::Scene& scene = hud.gameObject().scene();
    // The scans of every object run only for a block asked for: a script reads its state each frame.
    const auto wanted = [&wants](std::string_view key) { return wants.Wants(std::string("/game/progression/").append(key)); };
    const auto point = [camera](const engine::Ref<engine::UIButton>& button) {
        return ScreenPoint(camera, button->transform().position());
    };
    if (wanted("partIconsScreen")) {
        nlohmann::ordered_json icons = nlohmann::ordered_json::array();
        for (const game::WeaponPartItemScript* icon : scene.FindObjectsOfType<game::WeaponPartItemScript>()) {
            const bool waiting = icon->clickState == game::WeaponPartItemScript::kWaitingForReveal ||
                                 icon->clickState == game::WeaponPartItemScript::kRevealed;
            if (waiting && !icon->gameObject().IsMarkedForDestroy()) icons.push_back(ScreenPoint(camera, icon->transform().position()));
        }
        block["partIconsScreen"] = std::move(icons);
    }

    const auto* workshop = hud.workshop ? hud.workshop->GetComponent<game::WorkshopHandler>() : nullptr;
    block["workshopOpen"] = game::HUD::IsCurrentlyShowingWorkshop() && workshop != nullptr;
    if (game::HUD::IsCurrentlyShowingWorkshop() && workshop != nullptr) {
        nlohmann::ordered_json buttons = nlohmann::ordered_json::object();
        if (workshop->closeButton) buttons["Close"] = point(workshop->closeButton);
        if (workshop->isPopUpOpen) {
            if (workshop->buyButton) buttons["Buy"] = point(workshop->buyButton);
            if (workshop->sellButton) buttons["Sell"] = point(workshop->sellButton);
            if (workshop->chestGameButton) buttons["ChestGame"] = point(workshop->chestGameButton);
            if (workshop->popUpCloseButton) buttons["PopUpClose"] = point(workshop->popUpCloseButton);
        }
        block["workshopButtonsScreen"] = std::move(buttons);
        nlohmann::ordered_json rows = nlohmann::ordered_json::object();
        for (const auto& row : workshop->rows) {
            if (!row || !row->assembleButton) continue;
            nlohmann::ordered_json parts = nlohmann::ordered_json::object();
            for (const auto& slot : row->partSlots) {
                if (slot && slot->partButton) parts[std::string(engine::EnumName(slot->weaponPartID))] = point(slot->partButton);
            }
            rows[std::string(engine::EnumName(row->weaponID))] = {{"assemble", point(row->assembleButton)},
                                                                  {"parts", std::move(parts)}};
        }
        block["workshopRowsScreen"] = std::move(rows);
    }

    const game::PanelScript* newest = nullptr;
    if (wanted("dialogButtonsScreen")) {
        for (const game::PanelScript* panel : scene.FindObjectsOfType<game::PanelScript>()) {
            if (!panel->gameObject().IsMarkedForDestroy()) newest = panel;
        }
    }
    if (newest != nullptr) {
        nlohmann::ordered_json buttons = nlohmann::ordered_json::object();
        if (newest->yesButton) buttons["Yes"] = point(newest->yesButton);
        if (newest->noButton) buttons["No"] = point(newest->noButton);
        if (newest->closeButton) buttons["Close"] = point(newest->closeButton);
        block["dialogButtonsScreen"] = std::move(buttons);
    }

    if (const game::ChestGame* chestGame = wanted("chestGameScreen") ? scene.FindObjectOfType<game::ChestGame>() : nullptr) {
        nlohmann::ordered_json game{{"state", chestGame->gameState}};
        if (chestGame->playButton) game["play"] = point(chestGame->playButton);
        if (chestGame->continueButton) game["continue"] = point(chestGame->continueButton);
        if (chestGame->closeButton) game["close"] = point(chestGame->closeButton);
        nlohmann::ordered_json chests = nlohmann::ordered_json::array();
        int picked = -1;
        for (std::size_t i = 0; i < chestGame->chests.size(); ++i) {
            const auto& chest = chestGame->chests[i];
            chests.push_back(chest && chest->button ? point(chest->button) : nlohmann::ordered_json());
            if (chest && chest->isPicked) picked = static_cast<int>(i);
        }
        game["chests"] = std::move(chests);
        game["picked"] = picked;
        block["chestGameScreen"] = std::move(game);
    }

    if (hud.objectiveButton && hud.objectiveButton->gameObject().activeInHierarchy()) {
        block["objectiveButtonScreen"] = point(hud.objectiveButton);
    }
    const auto* panel = hud.objectivePanel ? hud.objectivePanel->GetComponent<game::ObjectivePanelScript>() : nullptr;
    const bool panelShown = panel != nullptr && std::abs(panel->transform().position().x) < 100.0f;  // else parked
    block["objectivePanelOpen"] = panelShown;
    if (panelShown) {
        nlohmann::ordered_json collect = nlohmann::ordered_json::object();
        for (const auto& [id, row] : panel->menuItems) {
            if (row && row->collectNowButton && row->collectNowButton->gameObject().activeInHierarchy()) {
                collect[std::string(engine::EnumName(id))] = point(row->collectNowButton);
            }
        }
        block["objectiveCollectScreen"] = std::move(collect);
        if (panel->closeButton) block["objectiveCloseScreen"] = point(panel->closeButton);
    }
}

// What the player worked toward: parts picked up, weapons assembled, chest games played,
// objective rewards collected through the panel and the objectives on show.
void AddProgression(const game::HUD* hud, const game::PlayScene* playScene, const engine::ReportWants& wants,
                    nlohmann::ordered_json& out) {
    const game::GameModel* model = game::GameModel::instance.Get();
    const auto* panel = hud != nullptr && hud->objectivePanel ? hud->objectivePanel->GetComponent<game::ObjectivePanelScript>() : nullptr;
    nlohmann::ordered_json block{{"partsCollected", model != nullptr ? model->playerInfo().totalWeaponPartCollected : 0},
                                 {"weaponsAssembled", model != nullptr ? model->playerInfo().totalAssembleWeaponCount : 0},
                                 {"chestGamesPlayed", game::ChestGame::gamesPlayed},
                                 {"objectivesCollected", panel != nullptr ? panel->objectivesCollected : 0}};
    // The objectives on show (by number): a script waits for one to come on show before playing for it.
    nlohmann::ordered_json showing = nlohmann::ordered_json::array();
    if (model != nullptr) {
        for (const auto& [id, info] : model->catalogues.objectiveInfoDict) {
            if (info && info->Is(game::ObjectiveState::Showing)) showing.push_back(engine::ToInt(id));
        }
    }
    block["objectivesShowing"] = std::move(showing);
    if (hud != nullptr) AddProgressionButtons(*hud, playScene != nullptr ? playScene->hudCamera.Get() : nullptr, wants, block);
    out["progression"] = std::move(block);
}

// What the stage's props did: the objectives completed so far (by number, collected ones
// included) and how often each prop was hit or used.
void AddStageProps(const game::GameModel* model, nlohmann::ordered_json& out) {
    nlohmann::ordered_json completed = nlohmann::ordered_json::array();
    if (model != nullptr) {
        for (const auto& [id, info] : model->catalogues.objectiveInfoDict) {
            if (info && (info->Is(game::ObjectiveState::Completed) || info->Is(game::ObjectiveState::Collected))) {
                completed.push_back(engine::ToInt(id));
            }
        }
    }
    out["objectivesCompleted"] = std::move(completed);
    nlohmann::ordered_json props = nlohmann::ordered_json::object();
    for (const auto& [name, count] : game::StageProps::hits) props[name] = count;
    out["propsHit"] = std::move(props);
}

// Where the current stage's props are on screen, for scripts that touch them: by object name, a
// second copy of the same name as NAME#2 and so on, parked props left out.
// The mine tower's links that hold now.
int TowerLinks() {
    const auto& tower = game::LandmineWeaponScript::Tower();
    return static_cast<int>(std::count_if(tower.begin(), tower.end(), [](const auto& link) { return static_cast<bool>(link); }));
}

/// What the thrown objects' leftovers did, and where the free bulb halves lie (a script drags
/// them at the boss from there).
void AddThrownParts(const game::PlayScene* playScene, nlohmann::ordered_json& out) {
    nlohmann::ordered_json parts = {{"peelSlips", game::BananaGroundScript::slipCount},
                                    {"bulbHalvesStuck", game::BrokenLightBulbWeaponScript::stabCount},
                                    {"chargesDetonated", game::C4WeaponScript::detonatedCount},
                                    {"balloonsTied", game::BalloonWeaponScript::tiedCount},
                                    {"hydrantRides", game::FireHydrantTriggerBoxWeaponScript::ridesStarted},
                                    {"bombsStuck", game::StickyBombWeaponScript::stuckCount},
                                    {"minesArmed", game::LandmineWeaponScript::armedCount},
                                    {"towerLinks", TowerLinks()},
                                    {"towerLinksMost", game::LandmineWeaponScript::mostTowerLinks},
                                    {"treesBurnt", game::ChristmasTreeWeaponScript::burnCount},
                                    {"trapHolds", game::BearTrapWeaponScript::holdCount},
                                    {"droppingsEaten", game::ChocolatePoopScript::eatenCount},
                                    {"droppingsSplatted", game::ChocolatePoopScript::splatCount},
                                    {"chipsEaten", game::PotatoChipsChipWeaponScript::bossEatenCount},
                                    {"zitsMade", game::BossZitWeaponScript::madeCount},
                                    {"zitsBlasted", game::BossZitWeaponScript::blastBurstCount}};
    // The boss's own list of zits beside the zits really on his face: the two must agree.
    const game::BossScript* boss = game::PlayScene::CurrentBoss();
    int onFace = 0;
    if (boss != nullptr && boss->headTransform() != nullptr) {
        for (const auto* zit : boss->headTransform()->gameObject().GetComponentsInChildren<game::BossZitWeaponScript>()) {
            onFace += zit->gameObject().IsMarkedForDestroy() ? 0 : 1;
        }
    }
    // The detonator of the C4 charges, while the C4 is in hand (scripts press it there).
    const game::WeaponManagerHandler* weapons = playScene != nullptr ? playScene->weaponManagerHandler.Get() : nullptr;
    const auto* c4 = weapons != nullptr ? dynamic_cast<const game::C4WeaponManager*>(weapons->currentWeaponManager.Get()) : nullptr;
    if (c4 != nullptr && c4->triggerSprite) {
        parts["detonatorScreen"] = ScreenPoint(playScene->mainCamera.Get(), c4->triggerSprite->transform().position());
    }
    parts["zitsListed"] = boss != nullptr ? static_cast<int>(boss->zits.size()) : 0;
    parts["zitsOnFace"] = onFace;
    nlohmann::ordered_json halves = nlohmann::ordered_json::array();
    const game::StageScript* stage = playScene != nullptr ? playScene->GetCurrentStage() : nullptr;
    if (stage != nullptr) {
        for (const auto* half : stage->GetComponentsInChildren<game::BrokenLightBulbWeaponScript>()) {
            const engine::GameObject& object = half->gameObject();
            if (!object.activeInHierarchy() || object.IsMarkedForDestroy() || half->isExploded) continue;
            halves.push_back(ScreenPoint(playScene->mainCamera.Get(), object.transform().position()));
        }
    }
    parts["bulbHalvesScreen"] = std::move(halves);
    out["thrownParts"] = std::move(parts);
}

// What the arcade's machines did: the saved score, the machines ever played, the hits of each
// machine, baskets, dunks and hangs in the hoop, and, while the arcade stands, where its machines'
// moving parts are (the moles up now, the ball) for scripts that aim at them, and whether a super
// fireball holds the boss now.
void AddArcade(const game::PlayScene* playScene, nlohmann::ordered_json& out) {
    const auto& tally = game::arcade::tally;
    int played = 0;
    for (const int slot : {game::arcade::kFireballSlot, game::arcade::kLaserSlot, game::arcade::kMoleSlot,
                           game::arcade::kPinballSlot}) {
        played += game::StageProps::SavedValue(game::arcade::kStage, slot) == 1 ? 1 : 0;
    }
    nlohmann::ordered_json block{{"score", game::ArcadeStageScript::Score()},
                                 {"machinesPlayed", played},
                                 {"fireballHits", tally.fireballHits},
                                 {"superFireballs", tally.superFireballs},
                                 {"laserHits", tally.laserHits},
                                 {"moleHits", tally.moleHits},
                                 {"hammerHits", tally.hammerHits},
                                 {"baskets", tally.baskets},
                                 {"dunks", tally.dunks},
                                 {"hangs", tally.hangs},
                                 {"flips", tally.flips},
                                 {"fireballsSent", tally.fireballsSent},
                                 {"laserShots", tally.laserShots}};
    const game::StageScript* stage = playScene != nullptr ? playScene->GetCurrentStage() : nullptr;
    const auto* arcade = stage != nullptr ? stage->GetComponent<game::ArcadeStageScript>() : nullptr;
    if (arcade != nullptr) {
        nlohmann::ordered_json moles = nlohmann::ordered_json::array();
        for (const auto* mole : arcade->GetComponentsInChildren<game::ArcadeMoleStageObjectScript>()) {
            // Where a tap takes the mole: its body, which rises out of the hole.
            const engine::Transform& body = mole->moleBody ? mole->moleBody->transform() : mole->transform();
            if (mole->isClickable && !mole->isEnding) moles.push_back(ScreenPoint(playScene->mainCamera.Get(), body.position()));
        }
        // Where a tap at the moles goes now: the first risen mole, or else the table (a tap there
        // does nothing), so a script can tap on through the game without waiting for a rise.
        if (!moles.empty()) {
            block["whackScreen"] = moles.front();
        } else if (const auto* table = arcade->GetComponentInChildren<game::ArcadeMoleInsertCoinScript>()) {
            block["whackScreen"] = ScreenPoint(playScene->mainCamera.Get(), table->transform().position());
        }
        block["molesUpScreen"] = std::move(moles);
        const auto* hoop = arcade->GetComponentInChildren<game::ArcadeHoopStageObjectScript>();
        if (const auto* ball = arcade->GetComponentInChildren<game::ArcadeBallStageObjectScript>()) {
            const engine::Vector3 at = ball->transform().position();
            block["ballScreen"] = ScreenPoint(playScene->mainCamera.Get(), at);
            if (hoop != nullptr) {
                // Whether the ball lies under the ring, and where a short swipe from it goes to
                // roll it back there (a little of the way, never more than 0.08 of the hall).
                const float dx = hoop->transform().position().x - at.x;
                block["ballUnderHoop"] = std::fabs(dx) < 0.1f;
                const float nudge = std::clamp(0.3f * dx, -0.08f, 0.08f);
                block["ballNudgeScreen"] = ScreenPoint(playScene->mainCamera.Get(), at + engine::Vector3{nudge, 0.0f, 0.0f});
            }
        }
        if (hoop != nullptr) {
            block["hoopScreen"] = ScreenPoint(playScene->mainCamera.Get(), hoop->transform().position());
            block["bossHanging"] = hoop->checkBossInHoop();
        }
        block["machinesFree"] = arcade->canTurnOnMachine();
        const auto fireballs = arcade->GetComponentsInChildren<game::ArcadeHadokenScript>();
        block["fireballHolding"] = std::any_of(fireballs.begin(), fireballs.end(),
                                               [](const game::ArcadeHadokenScript* fireball) { return fireball->isHeld; });
        if (const auto* flipper = arcade->GetComponentInChildren<game::ArcadePinballStageObjectScript>()) {
            block["dunking"] = flipper->isDunking();
        }
    }
    out["arcade"] = std::move(block);
}

// What the hallway's props did (the nerd sent away and blown up, the bell rung, the door's throws,
// the fountain's jets, the lockers unlocked and opened), the saved bell and nerd count, and, while
// the hallway stands, where a script finds its lockers (with their states), the nerd's, the key's,
// the bell's and the one the nerd is in now, the nerd, the key, the bell and its mount.
void AddHallway(const game::PlayScene* playScene, nlohmann::ordered_json& out) {
    const auto& tally = game::hallway::tally;
    nlohmann::ordered_json block{{"nerdsSentAway", tally.nerdsSentAway},
                                 {"nerdBooms", tally.nerdBooms},
                                 {"bellRings", tally.bellRings},
                                 {"doorThrows", tally.doorThrows},
                                 {"fountainShots", tally.fountainShots},
                                 {"lockersUnlocked", tally.lockersUnlocked},
                                 {"lockersOpened", tally.lockersOpened},
                                 {"bellHung", game::StageProps::SavedValue(game::hallway::kStage, game::hallway::kBellSlot)},
                                 {"nerdSavedCount", game::StageProps::SavedValue(game::hallway::kStage, game::hallway::kNerdSlot)}};
    const game::StageScript* stage = playScene != nullptr ? playScene->GetCurrentStage() : nullptr;
    if (stage != nullptr && stage->stageID == game::hallway::kStage) {
        const engine::Camera* camera = playScene->mainCamera.Get();
        auto lockers = stage->GetComponentsInChildren<game::HallwayLockerScript>();
        std::sort(lockers.begin(), lockers.end(),
                  [](const auto* a, const auto* b) { return a->transform().position().x < b->transform().position().x; });
        nlohmann::ordered_json rows = nlohmann::ordered_json::array();
        for (const auto* locker : lockers) {
            const engine::BoxCollider* box = locker->GetComponent<engine::BoxCollider>();
            const engine::Vector3 centre = locker->transform().position() + (box != nullptr ? box->center : engine::Vector3::zero);
            rows.push_back({{"screen", ScreenPoint(camera, {centre.x, centre.y, -0.5f})},
                            {"state", engine::ToInt(locker->state)},
                            {"nerd", static_cast<bool>(locker->nerd)},
                            {"nerdsLocker", locker == game::HallwayLockerScript::nerdLocker.Get()},
                            {"key", static_cast<bool>(locker->hiddenKey)},
                            {"bell", static_cast<bool>(locker->hiddenBell)},
                            {"animating", locker->isAnimating}});
            // The lockers a script is after, by what they hold: where to tap, bump or drop on them.
            auto mark = [&](const char* name) {
                block[std::string(name) + "Screen"] = rows.back()["screen"];
                block[std::string(name) + "State"] = engine::ToInt(locker->state);
                block[std::string(name) + "Animating"] = locker->isAnimating;
            };
            if (locker == game::HallwayLockerScript::nerdLocker.Get()) mark("nerdLocker");
            if (locker->hiddenKey) mark("keyLocker");
            if (locker->hiddenBell) mark("bellLocker");
            if (locker->nerd) {
                mark("nerdNowLocker");
                // Over the nerd, inside the locker's box: a weapon dropped here falls in beside him.
                block["nerdNowLockerTopScreen"] = ScreenPoint(camera, {centre.x, centre.y + 0.33f, -0.5f});
                block["nerdScreen"] = ScreenPoint(camera, locker->nerd->transform().position());
            }
            if (locker->hiddenKey && locker->state == game::LockerState::Open) {
                block["keyScreen"] = ScreenPoint(camera, locker->hiddenKey->transform().position());
            }
            if (locker->hiddenBell && locker->state == game::LockerState::Open && locker->hiddenBell->transform().position().x < 100.0f) {
                block["bellScreen"] = ScreenPoint(camera, locker->hiddenBell->transform().position());
            }
        }
        block["lockers"] = std::move(rows);
        if (const engine::Transform* mount = stage->transform().Find(game::hallway::kBellMountName)) {
            block["mountScreen"] = ScreenPoint(camera, mount->position());
        }
        if (const auto* door = stage->GetComponentInChildren<game::HallwayDoorScript>()) {
            block["doorScreen"] = ScreenPoint(camera, door->transform().position());
            block["doorOpen"] = !door->isClosed;
            block["throwing"] = door->IsThrowing();
        }
    }
    out["hallway"] = std::move(block);
}

// What happened on the spaceship: the world's gravity and the boss's stand-up help now (kept after
// leaving, to show them restored), the hatch's openings and ejections, the figures gone, the mech's
// bursts, hits, missiles and screen holes (the bursts and missiles also since the last ejection), and, while the ship stands, where the hatch and the mech are.
void AddSpaceship(const game::PlayScene* playScene, nlohmann::ordered_json& out) {
    const auto& tally = game::spaceship::tally;
    nlohmann::ordered_json block{{"worldGravityY", engine::Physics::gravity().y},
                                 {"bossStandable", game::BossScript::canStandUp},
                                 {"hatchOpenings", tally.hatchOpenings},
                                 {"bossesEjected", tally.bossesEjected},
                                 {"figuresRemoved", tally.figuresRemoved},
                                 {"mechBursts", tally.mechBursts},
                                 {"mechShotHits", tally.mechShotHits},
                                 {"missilesFired", tally.missilesFired},
                                 {"screenHoles", tally.screenHoles},
                                 {"burstsSinceEjection", tally.burstsSinceEjection},
                                 {"missilesSinceEjection", tally.missilesSinceEjection},
                                 {"firstFrames", tally.firstFrames}};
    const game::StageScript* stage = playScene != nullptr ? playScene->GetCurrentStage() : nullptr;
    const auto* hatch = stage != nullptr ? stage->GetComponentInChildren<game::SpaceshipHatchScript>() : nullptr;
    if (hatch != nullptr) {
        block["hatchScreen"] = ScreenPoint(playScene->mainCamera.Get(), hatch->transform().position());
        block["hatchOpen"] = hatch->isOpen;
        block["bossHeld"] = hatch->bossEntered;
        block["knockOutsToOpen"] = hatch->knockOutsNeeded - hatch->knockOutCount;
        block["figures"] = static_cast<int>(hatch->GetComponentsInChildren<game::SpaceshipEjectBossScript>().size());
    }
    if (const auto* mech = stage != nullptr ? stage->GetComponentInChildren<game::SpaceshipMechScript>() : nullptr) {
        block["mechScreen"] = ScreenPoint(playScene->mainCamera.Get(), mech->transform().position());
    }
    out["spaceship"] = std::move(block);
}

// The sea creatures that have hit the boss and are still by him, well inside the screen, by kind
// (their screen points): a picture of a hit waits for its creature to show on him.
nlohmann::ordered_json CreaturesAtBoss(const game::PlayScene& playScene, const engine::Camera* camera) {
    constexpr float kNear = 0.4f, kInset = 0.05f;
    nlohmann::ordered_json out = nlohmann::ordered_json::object();
    const game::BossScript* boss = game::PlayScene::CurrentBoss();
    if (boss == nullptr || camera == nullptr) return out;
    const float width = static_cast<float>(camera->pixelWidth()), height = static_cast<float>(camera->pixelHeight());
    for (const auto* creature : playScene.gameObject().scene().FindObjectsOfType<game::FishMarketWeaponScript>()) {
        if (!creature->hasHit || creature->gameObject().IsMarkedForDestroy()) continue;
        const engine::Vector3 at = creature->transform().position();
        const bool byHim = std::any_of(boss->bodyParts.begin(), boss->bodyParts.end(), [&](const auto& part) {
            if (!part) return false;
            const engine::Vector3 d = part->transform().position() - at;
            return d.x * d.x + d.y * d.y < kNear * kNear;
        });
        const engine::Vector3 screen = camera->WorldToScreenPoint(at);
        const bool inside = screen.x > kInset * width && screen.x < (1.0f - kInset) * width && screen.y > kInset * height &&
                            screen.y < (1.0f - kInset) * height;
        if (byHim && inside) out[std::to_string(creature->creatureKind)] = ScreenPoint(camera, at);
    }
    return out;
}

// What the fish market's props did (throws, taps, hits on the screen, the coins they took) and,
// while the market stands, where the boss's thrown items fly on the screen (for a script to tap)
// whether the can's tentacle is out and which creatures show on the boss.
void AddFishMarket(const game::PlayScene* playScene, nlohmann::ordered_json& out) {
    const auto& tally = game::fishmarket::tally;
    nlohmann::ordered_json block{{"bossThrows", tally.bossThrows},     {"itemsTapped", tally.itemsTapped},
                                 {"screenHits", tally.screenHits},     {"coinsLost", tally.coinsLost},
                                 {"octopusLanded", tally.octopusLanded}, {"flamingLaunches", tally.flamingLaunches},
                                 {"wigsBurnt", tally.wigsBurnt},       {"creatureHits", tally.creatureHits},
                                 {"urchinsStuck", tally.urchinsStuck}, {"crateFish", tally.crateFish},
                                 {"cupHits", tally.cupHits}};
    nlohmann::ordered_json thrown = nlohmann::ordered_json::array();
    const game::StageScript* stage = playScene != nullptr ? playScene->GetCurrentStage() : nullptr;
    if (stage != nullptr && stage->stageID == game::StageID::FishMarket) {
        const engine::Camera* camera = playScene->mainCamera.Get();
        for (const auto* item : playScene->gameObject().scene().FindObjectsOfType<game::FishMarketThrowingScript>()) {
            if (item->throwState == game::FishMarketThrowingScript::Flying) {
                thrown.push_back(ScreenPoint(camera, item->transform().position()));
            }
        }
        bool tentacleOut = false;
        for (const auto* can : playScene->gameObject().scene().FindObjectsOfType<game::FishMarketOctopusCanScript>()) {
            tentacleOut = tentacleOut || can->readyToLaunch;
        }
        block["tentacleOut"] = tentacleOut;
        block["creatureAtBoss"] = CreaturesAtBoss(*playScene, camera);
    }
    block["thrownScreen"] = std::move(thrown);
    out["fishMarket"] = std::move(block);
}

// What the haunted house's residents did (flights, throws, drops, shots, fingers, monsters,
// swipes, pulls, snatched drinks, the thrown things still about) and, while the house stands,
// where the witch flies on the screen (none while she waits out of sight) with a point to shoot her
// from, whether a skeleton hand is up, with where it is, whether a zombie hand pulls the boss under (and has him all the way down),
// whether the coffin stands open and where a Quibbs is (to be taken into it).
void AddHauntedHouse(const game::PlayScene* playScene, nlohmann::ordered_json& out) {
    const auto& stats = game::hauntedhouse::stats;
    const auto& crypt = game::hauntedhouse::cryptTally;
    nlohmann::ordered_json block{{"batFlights", stats.batFlights},       {"owlThrows", stats.owlThrows},
                                 {"owlLaughs", stats.owlLaughs},         {"witchThrows", stats.witchThrows},
                                 {"witchDrops", stats.witchDrops},       {"witchShotDown", stats.witchShotDown},
                                 {"fingersFired", crypt.fingersFired},   {"coffinMonsters", crypt.coffinMonsters},
                                 {"coffinCreatures", crypt.coffinCreatures}, {"zombieSwipes", crypt.zombieSwipes},
                                 {"zombiePulls", crypt.zombiePulls},     {"drinksSnatched", crypt.drinksSnatched},
                                 {"liveThrown", stats.LiveThrown()}};
    const game::StageScript* stage = playScene != nullptr ? playScene->GetCurrentStage() : nullptr;
    if (stage != nullptr && stage->stageID == game::StageID::HauntedHouse) {
        const engine::Camera* camera = playScene->mainCamera.Get();
        if (const auto* witch = stage->GetComponentInChildren<game::WitchAttackScript>()) {
            const engine::Vector3 at = witch->transform().position();
            const game::BossScript* boss = playScene->GetCurrentBoss();
            const engine::Transform* head = boss != nullptr ? boss->headTransform() : nullptr;
            if ((at - witch->parkPosition).magnitude() > 0.01f) {
                block["witchScreen"] = ScreenPoint(camera, at);
                // Beyond her on the line from the boss's head: a gun held there fires through her.
                if (head != nullptr) {
                    const engine::Vector3 away = engine::Vector3{at.x - head->position().x, at.y - head->position().y, 0.0f};
                    block["witchAimScreen"] = ScreenPoint(camera, at + away.normalized() * 0.3f);
                }
            }
        }
        bool up = false;
        for (const auto* hand : stage->GetComponentsInChildren<game::HauntedHouseSkeletonHandScript>()) {
            if (hand->isDown) continue;
            if (!up) block["skeletonScreen"] = ScreenPoint(camera, hand->transform().position());
            up = true;
        }
        block["skeletonUp"] = up;
        bool pulling = false, under = false;
        for (const auto* zombie : stage->GetComponentsInChildren<game::HauntedHouseZombieHandScript>()) {
            pulling = pulling || zombie->PulledBoss() != nullptr;
            under = under || zombie->IsBossUnder();
        }
        block["bossPulledUnder"] = pulling;
        block["bossBuried"] = under;
        if (const auto* coffin = stage->GetComponentInChildren<game::HauntedHouseCoffinScript>()) {
            block["coffinOpen"] = coffin->isOpen && !coffin->isBusy;
        }
        for (const auto* quibbs : playScene->gameObject().scene().FindObjectsOfType<game::QuibbsWeaponScript>()) {
            if (quibbs->gameObject().IsMarkedForDestroy()) continue;
            block["creatureScreen"] = ScreenPoint(camera, quibbs->transform().position());
            break;
        }
    }
    out["hauntedHouse"] = std::move(block);
}

// What the garage's props did (the car's hits, steps and wrecks, the junk, the lift's swaps, the
// bosses flattened, the headlight's pushes) and, while the garage stands, where the car, the
// switch and the headlight are, the car's part levels and the lift's state.
void AddGarage(const game::PlayScene* playScene, nlohmann::ordered_json& out) {
    const auto& tally = game::garage::tally;
    nlohmann::ordered_json block{{"carHits", tally.carHits},         {"carSteps", tally.carSteps},
                                 {"carsWrecked", tally.carsWrecked}, {"junkShed", tally.junkShed},
                                 {"liftSwaps", tally.liftSwaps},     {"bossFlattened", tally.bossFlattened},
                                 {"headlightPushes", tally.headlightPushes}};
    const game::StageScript* stage = playScene != nullptr ? playScene->GetCurrentStage() : nullptr;
    const auto* garage = stage != nullptr ? stage->GetComponent<game::GarageStageScript>() : nullptr;
    if (garage != nullptr) {
        const engine::Camera* camera = playScene->mainCamera.Get();
        if (garage->car) {
            block["carScreen"] = ScreenPoint(camera, garage->car->transform().position());
            if (const auto* car = garage->car->GetComponent<game::GarageCarScript>()) {
                block["partLevels"] = car->partLevels;
                block["partsLeft"] = car->partsLeft;
                block["wrecked"] = car->isWrecked;
            }
        }
        if (garage->liftSwitch) {
            block["switchScreen"] = ScreenPoint(camera, garage->liftSwitch->transform().position());
            block["switchPressed"] = garage->liftSwitch->isPressed;
        }
        block["dropping"] = garage->isDropping;
        if (const auto* headlight = garage->GetComponentInChildren<game::GarageCarHeadLightScript>()) {
            block["headlightScreen"] = ScreenPoint(camera, headlight->transform().position());
        }
    }
    out["garage"] = std::move(block);
}

// What the diner's props did (fries, the case's blasts and cracks, meals served and eaten, ice
// cubes, the tile's peeks, the mice let loose, their leaps and bites) and, while the diner
// stands, where its props are, the fryer's and the case's state and the live mice.
void AddFastFood(const game::PlayScene* playScene, nlohmann::ordered_json& out) {
    const auto& tally = game::fastfood::tally;
    nlohmann::ordered_json block{{"fries", tally.fries},           {"caseBlasts", tally.caseBlasts},
                                 {"caseCracks", tally.caseCracks}, {"casesBroken", tally.casesBroken},
                                 {"mealsServed", tally.mealsServed}, {"mealsEaten", tally.mealsEaten},
                                 {"iceCubes", tally.iceCubes},     {"tilesOpened", tally.tilesOpened},
                                 {"peeks", tally.peeks},           {"miceCaught", tally.miceCaught},
                                 {"mouseLeaps", tally.mouseLeaps}, {"mouseBites", tally.mouseBites}};
    const game::StageScript* stage = playScene != nullptr ? playScene->GetCurrentStage() : nullptr;
    if (stage != nullptr && stage->stageID == game::StageID::FastFood) {
        const engine::Camera* camera = playScene->mainCamera.Get();
        if (const auto* fryer = stage->GetComponentInChildren<game::FastFoodDeepFryerScript>()) {
            block["fryerScreen"] = ScreenPoint(camera, fryer->transform().position());
            if (fryer->fryPoint) block["basketScreen"] = ScreenPoint(camera, fryer->fryPoint->transform().position());
            block["frying"] = fryer->isFrying;
        }
        if (const auto* glass = stage->GetComponentInChildren<game::FastFoodDisplayCaseScript>()) {
            block["caseScreen"] = ScreenPoint(camera, glass->transform().position());
            block["caseStage"] = glass->crackStage;
        }
        if (const auto* board = stage->GetComponentInChildren<game::FastFoodMenuInsertCoinScript>()) {
            block["boardScreen"] = ScreenPoint(camera, board->transform().position());
        }
        if (const auto* fountain = stage->GetComponentInChildren<game::FastFoodSodaFountainStageObjectScript>()) {
            block["fountainScreen"] = ScreenPoint(camera, fountain->transform().position());
        }
        if (const auto* tile = stage->GetComponentInChildren<game::FastFoodMouseTileScript>()) {
            block["tileScreen"] = ScreenPoint(camera, tile->transform().position());
            block["tileOpen"] = tile->isOpen;
            block["peeking"] = tile->isPeeking && tile->isClickable;
        }
        nlohmann::ordered_json mice = nlohmann::ordered_json::array();
        for (const auto* mouse : stage->gameObject().scene().FindObjectsOfType<game::FastFoodMouseWeaponScript>()) {
            if (!mouse->isDestroyed) mice.push_back(ScreenPoint(camera, mouse->transform().position()));
        }
        block["miceScreen"] = std::move(mice);
    }
    out["fastFood"] = std::move(block);
}

// What the candy shop's props did (showers, gumballs and their hits, the big candy's hits and
// breaks, the shop's bombs, Muzzo's visits and the knocks he took) and, while the shop stands,
// where its props, the big candy and Muzzo's head are.
void AddCandyShop(const game::PlayScene* playScene, nlohmann::ordered_json& out) {
    const auto& tally = game::candyshop::tally;
    nlohmann::ordered_json block{{"showers", tally.showers},           {"candiesDropped", tally.candiesDropped},
                                 {"gumballs", tally.gumballs},         {"gumballHits", tally.gumballHits},
                                 {"gumballBursts", tally.gumballBursts}, {"bigCandies", tally.bigCandies},
                                 {"bigCandyHits", tally.bigCandyHits}, {"bigCandyBreaks", tally.bigCandyBreaks},
                                 {"bombs", tally.bombs},               {"muzzoShows", tally.muzzoShows},
                                 {"muzzoHits", tally.muzzoHits}};
    const game::StageScript* stage = playScene != nullptr ? playScene->GetCurrentStage() : nullptr;
    const auto* shop = stage != nullptr ? stage->GetComponent<game::CandyShopStageScript>() : nullptr;
    if (shop != nullptr) {
        const engine::Camera* camera = playScene->mainCamera.Get();
        if (const auto* button = shop->GetComponentInChildren<game::CandyShopCeilingButtonScript>()) {
            block["buttonScreen"] = ScreenPoint(camera, button->transform().position());
            block["buttonReady"] = button->isReady;
        }
        if (const auto* machine = shop->GetComponentInChildren<game::CandyShopBallMachineButton>()) {
            block["machineScreen"] = ScreenPoint(camera, machine->transform().position());
        }
        if (const auto* shelf = shop->backgroundCandies.Get()) {
            block["shelfScreen"] = ScreenPoint(camera, shelf->transform().position());
            block["shelfFull"] = shelf->isAvailable;
        }
        for (const auto* candy : shop->gameObject().scene().FindObjectsOfType<game::CandyShopCandyWeaponScript>()) {
            if (candy->isDestroyed) continue;
            block["bigCandyScreen"] = ScreenPoint(camera, candy->transform().position());
            block["bigCandyDurability"] = candy->durability;
        }
        if (const auto* muzzo = shop->shopCharacter.Get()) {
            block["muzzoShown"] = muzzo->isShown;
            if (muzzo->partObject1) block["muzzoScreen"] = ScreenPoint(camera, muzzo->partObject1->transform().position());
        }
    }
    out["candyShop"] = std::move(block);
}

void AddStagePropsScreen(const game::PlayScene& playScene, nlohmann::ordered_json& out) {
    const game::StageScript* stage = playScene.GetCurrentStage();
    if (stage == nullptr) return;
    nlohmann::ordered_json props = nlohmann::ordered_json::object();
    std::set<const engine::GameObject*> seen;
    auto add = [&](const engine::GameObject& prop) {
        if (!seen.insert(&prop).second) return;  // a coin-operated prop is both
        const engine::Vector3 at = prop.transform().position();
        if (!prop.activeInHierarchy() || std::abs(at.x) > 100.0f) return;  // parked out of sight
        std::string name = game::StageProps::PropName(prop.name());
        for (int n = 2; props.contains(name); ++n) name = game::StageProps::PropName(prop.name()) + "#" + std::to_string(n);
        props[name] = ScreenPoint(playScene.mainCamera.Get(), at);
    };
    for (const auto* prop : stage->GetComponentsInChildren<game::StageObjectScript>()) add(prop->gameObject());
    for (const auto* machine : stage->GetComponentsInChildren<game::InsertCoinScript>()) add(machine->gameObject());
    out["propsScreen"] = std::move(props);
}

// Every clip played, counted by name, and the weapon hits no clip started with (within two
// frames of the hit), with the hits' times for a check of the written sound.
void AddSounds(const game::PlayCounters* counters, nlohmann::ordered_json& out) {
    const std::vector<engine::PlayedSound> played = engine::Audio::Played();
    std::map<std::string, int> byName;
    std::vector<double> starts;
    starts.reserve(played.size());
    for (const engine::PlayedSound& sound : played) {
        byName[sound.clip] += 1;
        starts.push_back(sound.time);
    }
    out["soundsPlayed"] = byName;
    nlohmann::ordered_json silent = nlohmann::ordered_json::array();
    nlohmann::ordered_json times = nlohmann::ordered_json::array();
    if (counters != nullptr) {
        constexpr double kNear = 2.0 / 60.0;
        for (const game::PlayCounters::Hit& hit : counters->hits) {
            times.push_back(hit.time);
            const auto from = std::lower_bound(starts.begin(), starts.end(), hit.time - kNear);
            if (from == starts.end() || *from > hit.time + kNear) silent.push_back({{"time", hit.time}, {"weapon", hit.weapon}});
        }
    }
    out["hitTimes"] = std::move(times);
    out["silentHits"] = std::move(silent);
}

}  // namespace

void RunReport::FillGame(engine::Application&, nlohmann::ordered_json& report, const engine::ReportWants& wants) {
    nlohmann::ordered_json gameReport;
    if (game::GameModel* model = game::GameModel::instance.Get()) {
        const game::PlayerInfo& player = model->playerInfo();
        gameReport["level"] = player.level;
        gameReport["coins"] = player.coins;
        gameReport["diamonds"] = player.diamonds;
        gameReport["hearts"] = player.revives;
        // The weapons the player owns, by upgrade level.
        if (wants.Wants("/game/weaponLevels")) {
            nlohmann::ordered_json owned = nlohmann::ordered_json::object();
            for (const auto& [id, weapon] : model->catalogues.weaponInfoDict) {
                if (weapon && weapon->weaponLevel >= 0) owned[std::string(engine::EnumName(id))] = weapon->weaponLevel;
            }
            gameReport["weaponLevels"] = std::move(owned);
        }
        gameReport["knockOuts"] = player.totalKillCount;
        gameReport["saveCount"] = player.saveCount;
        AddLanguage(*model, game::PlayScene::instance.Get(), gameReport);
    }
    if (const game::PlayScene* playScene = game::PlayScene::instance.Get()) AddPlayScene(*playScene, wants, gameReport);
    // The blocks below are built only when the reader asks for them: a script reads its state
    // every frame, and JSON built and dropped each frame adds up over an hour's run.
    const bool countersWanted = wants.Wants("/game/run") || wants.Wants("/game/maxJointGap") || wants.Wants("/game/loaded");
    const game::PlayCounters* counters = countersWanted ? game::PlayCounters::instance.Get() : nullptr;
    if (counters != nullptr) AddCounters(*counters, gameReport);
    // A scripted run that had to give up waiting did not play what it was written for.
    gameReport["scriptGaveUp"] = engine::Input::ScriptWaitsGivenUp();
    gameReport["idleActions"] = game::BossScript::idleActionCount;
    gameReport["linesSpoken"] = game::BossScript::linesSpokenCount;
    gameReport["voicesPlayed"] = game::BossScript::voicesPlayedCount;
    if (wants.Wants("/game/soundsPlayed") || wants.Wants("/game/silentHits")) AddSounds(game::PlayCounters::instance.Get(), gameReport);
    // Every boss operation the weapons and stages call is built; scripts still check the field.
    gameReport["pendingOperations"] = 0;
    gameReport["bursts"] = game::BossScript::burstCount;
    gameReport["customFaceSaved"] = game::PlayScene::customFacesSaved;
    gameReport["limbsSevered"] = game::BossScript::limbsSeveredCount;
    gameReport["limbsReattached"] = game::BossScript::limbsReattachedCount;
    gameReport["stageResets"] = game::PlayScene::stageResets;
    gameReport["liveShards"] = game::ShardsWeaponScript::LiveShardCount();
    if (wants.Wants("/game/thrownParts")) AddThrownParts(game::PlayScene::instance.Get(), gameReport);
    if (wants.Wants("/game/guns")) gameReport["guns"] = GunsBlock(game::PlayScene::instance.Get(), wants);
    if (wants.Wants("/game/launchers")) gameReport["launchers"] = LaunchersBlock(game::PlayScene::instance.Get(), wants);
    gameReport["toolHolds"] = {{"pumpHeads", game::BikePumpWeaponScript::headHoldCount},
                               {"hookedParts", game::GrappleChainsawHookScript::partHoldCount}};
    const auto& pinatas = game::PinataWeaponScript::tally;
    gameReport["pinatas"] = {{"hung", pinatas.hung}, {"knocks", pinatas.knocks}, {"bursts", pinatas.bursts},
                             {"candyHits", pinatas.candyHits}};
    const auto& vortices = game::VortexWeaponScript::tally;
    gameReport["vortices"] = {{"bodiesPulled", vortices.bodiesPulled}, {"bossPartsPulled", vortices.bossPartsPulled}};
    const auto& summoned = game::SummonedTally::Get();
    if (wants.Wants("/game/summoned")) gameReport["summoned"] = {{"tankShots", summoned.tankShots},
                              {"tankDrivesOut", summoned.tankDrivesOut},
                              {"dragonFlights", summoned.dragonFlights},
                              {"headSnatches", summoned.headSnatches},
                              {"sharkLunges", summoned.sharkLunges},
                              {"toyBites", summoned.toyBites},
                              {"turretVolleys", summoned.turretVolleys},
                              {"turretBudget", {{"gathered", summoned.turretDamageGathered},
                                                {"paid", summoned.turretDamagePaid},
                                                {"shortHits", summoned.turretShortHits}}},
                              {"autoTurretBursts", summoned.autoTurretBursts},
                              {"torchBurns", summoned.torchBurns},
                              {"hypnoses", summoned.hypnoses},
                              {"nitrogenDrops", summoned.nitrogenDrops},
                              {"beesStung", summoned.beesStung},
                              {"petalStings", summoned.petalStings},
                              {"batWaves", summoned.batWaves},
                              {"crowDives", summoned.crowDives},
                              {"crowPecks", summoned.crowPecks},
                              {"pendulumSweeps", summoned.pendulumSweeps},
                              {"pendulumStrikes", summoned.pendulumStrikes},
                              {"pendulumShinkus", summoned.pendulumShinkus},
                              {"quibbsDizzy", summoned.quibbsDizzy},
                              {"quibbsRolls", summoned.quibbsRolls},
                              {"cubFlips", summoned.cubFlips},
                              {"cubMeals", summoned.cubMeals},
                              {"cubVolleys", summoned.cubVolleys},
                              {"cupidArrowsStuck", summoned.cupidArrowsStuck},
                              {"stampedeHits", summoned.stampedeHits},
                              {"stampedeFlattens", summoned.stampedeFlattens},
                              {"tubeManHits", summoned.tubeManHits},
                              {"pianosLanded", summoned.pianosLanded},
                              {"speakerBlasts", summoned.speakerBlasts},
                              {"cauldronCatches", summoned.cauldronCatches},
                              {"cauldronReleases", summoned.cauldronReleases},
                              {"lanternBursts", summoned.lanternBursts},
                              {"sleighCrashes", summoned.sleighCrashes},
                              {"ufoAbductions", summoned.ufoAbductions},
                              {"beamBombs", summoned.beamBombs},
                              {"blackHolePulls", summoned.blackHolePulls},
                              {"darkenings", summoned.darkenings},
                              {"skyLaunches", summoned.skyLaunches},
                              {"screenLaunches", summoned.screenLaunches},
                              {"skullBites", summoned.skullBites},
                              {"spiderClings", summoned.spiderClings},
                              {"packagesDropped", summoned.packagesDropped},
                              {"fireballsHurled", summoned.fireballsHurled},
                              {"iceBallsCharged", summoned.iceBallsCharged},
                              {"blizzardStorms", summoned.blizzardStorms},
                              {"shardsStuck", summoned.shardsStuck},
                              {"ropeRedraws", summoned.ropeRedraws},
                              {"firstFrames", summoned.firstFrames}};
    const game::PlayScene* summonedScene = wants.Wants("/game/summoned") ? game::PlayScene::instance.Get() : nullptr;
    if (const game::PlayScene* scene = summonedScene) {
        // Only when asked: these scan every object, and a script reads its state each frame.
        // Where the newest spinning turret stands, for a script that spins it by dragging.
        const auto turrets = scene->gameObject().scene().FindObjectsOfType<game::SpinningTurretWeaponScript>();
        for (const auto* turret : turrets) {
            if (turret->gameObject().IsMarkedForDestroy()) continue;
            gameReport["summoned"]["spinningTurretScreen"] =
                ScreenPoint(scene->mainCamera.Get(), turret->transform().position());
        }
        // Where the newest fireball cluster spins while it still charges or holds balls: a script
        // casts the ice ball on its centre.
        for (const auto* cluster : scene->gameObject().scene().FindObjectsOfType<game::FireballCluster>()) {
            if (cluster->gameObject().IsMarkedForDestroy() || cluster->ballCount == 0) continue;
            gameReport["summoned"]["fireballClusterScreen"] =
                ScreenPoint(scene->mainCamera.Get(), cluster->transform().position());
        }
        // The middle of the view: a script puts the boss down there, in the open.
        if (const engine::Camera* camera = scene->mainCamera.Get()) {
            gameReport["summoned"]["viewMiddleScreen"] = ScreenPoint(camera, camera->transform().position());
        }
        // Where the newest bunch of flowers lies: a script takes it there to swing it.
        for (const auto* flowers : scene->gameObject().scene().FindObjectsOfType<game::FlowersWeaponScript>()) {
            if (flowers->gameObject().IsMarkedForDestroy()) continue;
            gameReport["summoned"]["flowersScreen"] = ScreenPoint(scene->mainCamera.Get(), flowers->transform().position());
        }
        // Where the flipper of the cub fed most lies (in view), and whether it can take a meal now
        // (neither eating nor firing): a script drops what it eats onto it, one cub till it fires.
        const game::CubWeaponScript* fed = nullptr;
        const engine::Camera* view = scene->mainCamera.Get();
        for (const auto* cub : scene->gameObject().scene().FindObjectsOfType<game::CubWeaponScript>()) {
            if (cub->gameObject().IsMarkedForDestroy() || !cub->flipperObject || view == nullptr) continue;
            const engine::Vector3 at = view->WorldToScreenPoint(cub->transform().position());
            if (at.x < 0.0f || at.y < 0.0f || at.x > view->pixelWidth() || at.y > view->pixelHeight()) continue;
            if (fed == nullptr || cub->barCount > fed->barCount) fed = cub;
        }
        if (fed != nullptr) {
            const auto* flipper = fed->flipperObject->GetComponent<engine::Collider>();
            const engine::Vector3 at = flipper != nullptr ? flipper->bounds().center : fed->flipperObject->transform().position();
            gameReport["summoned"]["cubFlipperScreen"] = ScreenPoint(view, at);
            gameReport["summoned"]["cubHungry"] = !fed->isEating && !fed->isFiring;
        }
        // Where the newest party speaker stands, for a script that drags it to start its music.
        for (const auto* speaker : scene->gameObject().scene().FindObjectsOfType<game::SpeakersWeaponScript>()) {
            if (speaker->gameObject().IsMarkedForDestroy() || speaker->IsLeaving()) continue;
            gameReport["summoned"]["speakerScreen"] = ScreenPoint(scene->mainCamera.Get(), speaker->transform().position());
        }
        // Where the cauldron holding the boss stands, and whether its catch can be torn yet: a
        // script takes him by the finger and pulls him out of it.
        for (const auto* cauldron : scene->gameObject().scene().FindObjectsOfType<game::WitchCauldronWeaponScript>()) {
            if (cauldron->gameObject().IsMarkedForDestroy() || !cauldron->bossJoint) continue;
            gameReport["summoned"]["cauldronScreen"] = ScreenPoint(scene->mainCamera.Get(), cauldron->transform().position());
            gameReport["summoned"]["cauldronLoose"] = cauldron->isJointWatched;
        }
        // Where the dragon flies while it is on screen, and whether it may still snatch the head: a
        // script drags the boss's head into it.
        const engine::Camera* camera = scene->mainCamera.Get();
        for (const auto* dragon : scene->gameObject().scene().FindObjectsOfType<game::DragonScript>()) {
            if (dragon->gameObject().IsMarkedForDestroy() || camera == nullptr) continue;
            gameReport["summoned"]["dragonCanSnatch"] = !dragon->grabJoint && dragon->timeLeft > dragon->flightTime / 2.0f;
            const engine::Vector3 at = camera->WorldToScreenPoint(dragon->transform().position());
            if (at.x < 0.0f || at.y < 0.0f || at.x > camera->pixelWidth() || at.y > camera->pixelHeight()) continue;
            gameReport["summoned"]["dragonScreen"] = ScreenPoint(camera, dragon->transform().position());
        }
    }
    const game::HUD* hud = game::HUD::Find();
    if (hud != nullptr && wants.Wants("/game/hud")) AddHud(*hud, game::PlayScene::instance.Get(), gameReport);
    if (wants.Wants("/game/map")) AddMap(hud, game::PlayScene::instance.Get(), gameReport);
    if (wants.Wants("/game/progression")) AddProgression(hud, game::PlayScene::instance.Get(), wants, gameReport);
    if (wants.Wants("/game/propsHit") || wants.Wants("/game/objectivesCompleted")) {
        AddStageProps(game::GameModel::instance.Get(), gameReport);
    }
    if (wants.Wants("/game/arcade")) AddArcade(game::PlayScene::instance.Get(), gameReport);
    if (wants.Wants("/game/hallway")) AddHallway(game::PlayScene::instance.Get(), gameReport);
    if (wants.Wants("/game/garage")) AddGarage(game::PlayScene::instance.Get(), gameReport);
    if (wants.Wants("/game/fastFood")) AddFastFood(game::PlayScene::instance.Get(), gameReport);
    if (wants.Wants("/game/fishMarket")) AddFishMarket(game::PlayScene::instance.Get(), gameReport);
    if (wants.Wants("/game/hauntedHouse")) AddHauntedHouse(game::PlayScene::instance.Get(), gameReport);
    if (wants.Wants("/game/candyShop")) AddCandyShop(game::PlayScene::instance.Get(), gameReport);
    if (wants.Wants("/game/spaceship")) AddSpaceship(game::PlayScene::instance.Get(), gameReport);
    if (wants.Wants("/game/face")) AddFace(hud, game::PlayScene::instance.Get(), gameReport);
    const game::PlayScene* playScene = game::PlayScene::instance.Get();
    if (playScene != nullptr && wants.Wants("/game/propsScreen")) AddStagePropsScreen(*playScene, gameReport);
    gameReport["serverChecks"] = {{"started", game::ServerHandler::checksStarted},
                                  {"reached", game::ServerHandler::checksReached},
                                  {"connected", game::ServerHandler::IsConnected()}};
    gameReport["serverVarsApplied"] = game::ServerHandler::varsApplied;
    gameReport["statsUploads"] = game::ServerHandler::statsUploads;
    report["game"] = std::move(gameReport);
}

void RunReport::AddSavedGame(nlohmann::ordered_json& report) {
    const auto latest = game::SaveLoad::GetLatestSaveFile();
    if (!latest) {
        report["saved"] = nullptr;
        return;
    }
    const game::SaveFile& record = latest->record;
    report["saved"] = {{"slot", latest->slot},
                       {"saveCount", record.saveCount},
                       {"coins", record.coins},
                       {"knockOuts", record.totalKillCount}};
}

bool RunReport::Write(const nlohmann::ordered_json& report, const std::string& path) {
    if (path.empty()) return true;
    const std::string text = report.dump(2) + "\n";
    if (path == "-") {
        std::cout << text << std::flush;
        return static_cast<bool>(std::cout);
    }
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    out.close();
    if (!out) {
        engine::Log::Error("Could not write the report to " + path);
        return false;
    }
    return true;
}
