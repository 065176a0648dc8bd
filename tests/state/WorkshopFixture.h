#pragma once
// A model with a small workshop catalogue (tables in code), recording narrator and advertising
// hooks and a bare play scene, for the assembly, part-drop and knock-out tests.

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "engine/base/EnumInfo.h"
#include "game/services/StatsHandler.h"
#include "tests/common/BarePlayScene.h"
#include "tests/state/StateFixture.h"

namespace state_test {

// The shipped objective table; no narrator lines (so no tutorial holds part drops back).
// Seven part-built weapons of 60 minutes (Machete takes Gear and Spring, the rest Gear), one
// without parts. Parts: Gear (2 diamonds), Spring (4), Crystal (rare, 10), TreasureMap
// (pirate-only, 25).
inline const char* kWorkshopWeapons =
    "weaponID,name,category,costCoin,costUpgrade,assembleMinutes,uniqueness,ratedR,part1,part2,part3,note\n"
    "Shotgun,Shotgun,Guns,500,750,0,0,0,NoPart,NoPart,NoPart,\n"
    "Machete,Machete,Melee,250,400,60,1,0,Gear,Spring,NoPart,\n"
    "Dumbbell,Dumbbell,Melee,100,400,60,1,0,Gear,NoPart,NoPart,\n"
    "BBGun,BBGun,Guns,100,400,60,1,0,Gear,NoPart,NoPart,\n"
    "EnergySword,Sword,Melee,100,400,60,1,0,Gear,NoPart,NoPart,\n"
    "HandAxe,Axe,Melee,100,400,60,1,0,Gear,NoPart,NoPart,\n"
    "Crowbar,Crowbar,Melee,100,400,60,1,0,Gear,NoPart,NoPart,\n"
    "Pipe,Pipe,Melee,100,400,60,1,0,Gear,NoPart,NoPart,\n";
inline const char* kWorkshopParts =
    "weaponPartID,costDiamond,dropWeight,note,isRare,isPirateOnly,unused,English\n"
    "Gear,2,1,,FALSE,FALSE,,Gear\n"
    "Spring,4,1,,FALSE,FALSE,,Spring\n"
    "Crystal,10,1,,TRUE,FALSE,,Crystal\n"
    "TreasureMap,25,1,,FALSE,TRUE,,Map\n";

class WorkshopFixture : public StateFixture {
protected:
    /// What the model asked of the narrator and the advertising hooks.
    struct Calls {
        std::vector<int> narrator;
        std::vector<int> collectedLines;
        std::vector<int> adDecisions;
    };

    /// A model over the workshop tables; RECORD (when given) is its newest slot.
    game::GameModel& StartWorkshop(const game::SaveFile* record = nullptr, const char* parts = kWorkshopParts) {
        if (record != nullptr) WriteSlot(0, record->Serialise());
        partsTable_ = parts;
        UseTables({{"tables/weapons", kWorkshopWeapons},
                   {"tables/weapon_parts", partsTable_},
                   {"tables/objectives", ShippedTable("tables/objectives").value_or("")}});
        game::StateStandIns standIns;
        standIns.playNarratorMessage = [this](int line) { calls_.narrator.push_back(line); };
        standIns.playWeaponCollectedMessage = [this](int weapon) { calls_.collectedLines.push_back(weapon); };
        standIns.decideBossDeathAd = [this](int kills) { calls_.adDecisions.push_back(kills); };
        standIns.workshopIsOpen = [this] { return workshopOpen_; };
        game::GameModel& model = StartModel(standIns);
        RunSeconds(0.05);  // Start
        // After the start, so the saved weapon and stage are not applied to it.
        play_ = &game::testing::AddBarePlayScene(*scene_);
        game::StatsHandler::ClearEvents();
        return model;
    }

    static std::optional<std::string> ShippedTable(std::string_view name) {
        const auto bytes = engine::Services::Files().Read(std::filesystem::path(BRAKKEL_DATA_DIR) / (std::string(name) + ".csv"),
                                                          1u << 20);
        if (!bytes) return std::nullopt;
        return std::string(bytes->begin(), bytes->end());
    }
    /// Puts objective ID on show for a player who has reached the objectives.
    void ShowObjective(game::ObjectiveID id) {
        model_->playerInfo().level = std::max(model_->playerInfo().level, 10);
        model_->objectives.UnlockObjectiveIfLocked(id);
        model_->objectives.ShowObjective(id);
    }
    game::ObjectiveState StateOf(game::ObjectiveID id) const { return *model_->objectives.GetObjectiveState(id); }

    static game::WeaponID W(const char* name) { return *engine::EnumParse<game::WeaponID>(name); }
    static game::WeaponPartID P(const char* name) { return *engine::EnumParse<game::WeaponPartID>(name); }
    game::WeaponInfo& Weapon(const char* name) { return *model_->catalogues.GetWeaponInfo(W(name)); }
    game::WeaponPartInfo& Part(const char* name) { return *model_->GetWeaponPartInfo(P(name)); }

    /// Pickups the play scene dropped once the drop has run its course.
    int DroppedPickups() {
        RunSeconds(0.5);
        return game::testing::PickupsOnGround();
    }
    /// The play times the statistics were told, in minutes.
    static std::vector<int> LoggedPlayMinutes() {
        std::vector<int> minutes;
        for (const auto& event : game::StatsHandler::Events()) {
            if (event.name == "PlayTime") minutes.push_back(event.value);
        }
        return minutes;
    }

    Calls calls_;
    game::PlayScene* play_ = nullptr;
    bool workshopOpen_ = false;
    const char* partsTable_ = kWorkshopParts;
};

}  // namespace state_test
