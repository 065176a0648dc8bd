// e2e_seed_save DIR SAVE: writes into DIR the save a scripted run starts from (the run tests and
// the generators of their scripts both start from it, so the scripts replay):
// - progression: a player after many fights: level 7 (workshop, objectives and the chest game
//   open), the workshop and pirate-ship introductions over, the chainsaw's motor and chain held but
//   not its blade, coins, diamonds and one pirate token;
// - map: a new game's player (its 3500 coins) one knock-out short of level 4, with the ten
//   diamonds a stage's speed-up costs (a new game earns diamonds only from level-ups, one each,
//   too slowly for a script);
// - playground: the player the playground's run starts as, standing in the built playground.
// - arcade: a player standing in the classroom with the arcade built, its objectives on show
//   and coins for every game.
// - hallway: a player standing in the classroom with the hallway and the garage built, the
//   hallway's objectives on show and the grenade owned.
// - spaceship: a level-26 player standing in the classroom with the spaceship built, hearts and
//   the shotgun.
// - thrown: a player past the introductions (level 7) who owns every thrown, dropped and placed
//   object in the weapon menu, standing in the classroom.
// - summoned: the same player owning the tank, dragon, shark, teeth, both turrets, torch, hypnosis
//   and nitrogen, with the hypnosis and burning objectives showing.
// - thrown-rest: the same player owning the traps, bombs and food of the rest of the family.
// - guns: the same player owning the fifteen guns of the second round, the disc objective on
//   show, the playground built.
// - launchers: a level-10 player in the classroom with hearts, owning the fourteen launchers,
//   vehicles and strikes from the sky (naughty-or-nice upgraded), the burning objective on show,
//   the playground built.
// - fastfood: a level-20 player in the classroom with the diner and the candy shop built, the
//   diner's objectives on show, the grenade and the bear trap owned.
// A language chosen beforehand in DIR's preferences is the save's language, as at a first start.
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>

#include "game/state/GameModel.h"
#include "game/state/NarratorMessageID.h"
#include "game/state/NarratorMessageInfo.h"
#include "game/state/ObjectiveInfo.h"
#include "game/state/PlayerInfo.h"
#include "game/state/WeaponID.h"
#include "game/state/WeaponInfo.h"
#include "game/state/WeaponPartInfo.h"
#include "tests/e2e_seed/ArcadeSeed.h"
#include "tests/e2e_seed/FastFoodSeed.h"
#include "tests/e2e_seed/FishMarketSeed.h"
#include "tests/e2e_seed/HauntedHouseSeed.h"
#include "tests/e2e_seed/GunsSeed.h"
#include "tests/e2e_seed/HallwaySeed.h"
#include "tests/e2e_seed/LaunchersSeed.h"
#include "tests/e2e_seed/PlaygroundSeed.h"
#include "tests/e2e_seed/SeedScene.h"
#include "tests/e2e_seed/SpaceshipSeed.h"
#include "tests/e2e_seed/SummonedSeed.h"
#include "tests/e2e_seed/ThrownRestSeed.h"

namespace {

constexpr const char* kStart = "2026-05-01T08:00:00Z";

void MarkShown(game::GameModel& model, game::NarratorMessageID line) {
    if (auto* info = model.catalogues.narratorMessageInfoDict.Find(line)) (*info)->SetTimesHasShownBySaveFile(1000);
}

void SeedProgression(game::GameModel& model) {
    game::PlayerInfo& player = model.playerInfo();
    player.level = 7;
    player.coins = 3000.0f;
    player.diamonds = 60.0f;
    player.pirateTokens = 1;
    player.workshopUnlocked = true;
    MarkShown(model, game::NarratorMessageID::WorkshopPartDropped);
    MarkShown(model, game::NarratorMessageID::ChestGameTapShip);
    MarkShown(model, game::NarratorMessageID::ChestGameOpenMap);
    model.GetWeaponPartInfo(game::WeaponPartID::Motor)->count = 1;
    model.GetWeaponPartInfo(game::WeaponPartID::Chain)->count = 1;
}

void SeedMap(game::GameModel& model) {
    game::PlayerInfo& player = model.playerInfo();
    player.level = 3;
    player.xp = player.GetCurrentXPTotal() - 5.0f;
    player.diamonds = 10.0f;
}

void SeedThrown(game::GameModel& model) {
    game::PlayerInfo& player = model.playerInfo();
    player.level = 7;
    player.coins = 3000.0f;
    for (const game::WeaponID weapon :
         {game::WeaponID::Plates, game::WeaponID::MingVase, game::WeaponID::LightBulbs, game::WeaponID::PopBottles,
          game::WeaponID::Teapot, game::WeaponID::Pinata, game::WeaponID::Stickers, game::WeaponID::Dumbbell,
          game::WeaponID::LiquorBottles, game::WeaponID::Molotov, game::WeaponID::Grenade, game::WeaponID::CartoonBomb,
          game::WeaponID::PumpkinGrenade, game::WeaponID::RandomGrenade, game::WeaponID::VortexGrenade,
          game::WeaponID::BalloonBomb, game::WeaponID::Vortex, game::WeaponID::Banana}) {
        model.catalogues.weaponInfoDict.at(weapon)->weaponLevel = 0;  // owned
    }
}

}  // namespace

int main(int argc, char** argv) {
    const std::string save = argc == 3 ? argv[2] : "";
    if (save != "progression" && save != "map" && save != "playground" && save != "thrown" && save != "thrown-rest" &&
        save != "arcade" && save != "summoned" && save != "hallway" && save != "spaceship" && save != "guns" &&
        save != "launchers" && save != "fastfood" && save != "fish_market" && save != "haunted_house") {
        std::cerr << "usage: e2e_seed_save DIR progression|map|playground|thrown|thrown-rest|arcade|summoned|hallway|"
                     "spaceship|guns|launchers|fastfood|fish_market|haunted_house\n";
        return 2;
    }
    const std::filesystem::path saves = argv[1];
    std::filesystem::create_directories(saves);
    brakkel_seed::SeedScene seed(saves, kStart);

    game::GameModel& model = seed.model();
    if (save == "progression") {
        SeedProgression(model);
    } else if (save == "thrown") {
        SeedThrown(model);
    } else if (save == "summoned") {
        brakkel_seed::SeedSummoned(model);
    } else if (save == "guns") {
        brakkel_seed::SeedGuns(model);
    } else if (save == "thrown-rest") {
        brakkel_seed::SeedThrownRest(model);
    } else if (save == "playground") {
        brakkel_seed::SeedPlayground(model);
    } else if (save == "arcade") {
        brakkel_seed::SeedArcade(model);
    } else if (save == "hallway") {
        brakkel_seed::SeedHallway(model);
    } else if (save == "spaceship") {
        brakkel_seed::SeedSpaceship(model);
    } else if (save == "fastfood") {
        brakkel_seed::SeedFastFood(model);
    } else if (save == "fish_market") {
        brakkel_seed::SeedFishMarket(model);
    } else if (save == "haunted_house") {
        brakkel_seed::SeedHauntedHouse(model);
    } else if (save == "launchers") {
        brakkel_seed::SeedLaunchers(model);
    } else {
        SeedMap(model);
    }
    seed.Save();
    std::cout << "seeded " << saves.string() << "\n";
    return 0;
}
