#include "game/toolkit/OrloConst.h"

namespace game {

// The data formats depend on these; a change here is a change of the save or table format.
static_assert(OrloConst::languageCount == 15, "every text table has fifteen language columns");
static_assert(OrloConst::bodyPartTypeCount == 6, "the rag doll has six parts");
static_assert(engine::EnumCount<Sound>() < 100, "the sound cache has 100 slots");
static_assert(OrloConst::stageIDCount >= 12, "stages 0 to 11 keep saved values");
static_assert(OrloConst::versionJoinText == ".", "the migration parses the joined version as a number");
static_assert(OrloConst::rowJoinText == ",", "a comma inside a quoted text must survive");

// Identifier enumerations whose values index per-identifier arrays must run 0..count-1.
template <typename E>
constexpr bool ValuesRunFromZero() {
    int expected = 0;
    for (const auto& member : engine::EnumMembers<E>()) {
        if (engine::ToInt(member.value) != expected++) return false;
    }
    return true;
}
static_assert(ValuesRunFromZero<WeaponID>());
static_assert(ValuesRunFromZero<WeaponPartID>());
static_assert(ValuesRunFromZero<WeaponCategory>());
static_assert(ValuesRunFromZero<StageID>());
static_assert(ValuesRunFromZero<BossID>());
static_assert(ValuesRunFromZero<WoundID>());
static_assert(ValuesRunFromZero<BodyPartType>());
static_assert(ValuesRunFromZero<Language>());
static_assert(ValuesRunFromZero<FreeCoinsTaskType>());
static_assert(ValuesRunFromZero<PowerUpID>());
static_assert(ValuesRunFromZero<Sound>());
static_assert(ValuesRunFromZero<BossSound>());
static_assert(ValuesRunFromZero<BossExpression>());

}  // namespace game
