#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/ReportWants.h"

namespace {

using engine::ReportWants;

TEST(ReportWants, APartIsWantedWhenItHoldsOrLiesInsideAValueAskedFor) {
    const ReportWants wants(std::vector<std::string>{"/game/hud/menuOpen", "/game/map"});
    struct Case {
        const char* section;
        bool wanted;
    };
    const Case cases[] = {
        {"/game/hud", true},            // holds the asked value
        {"/game", true},                // holds it further up
        {"", true},                     // the whole report
        {"/game/hud/menuOpen", true},   // the value itself
        {"/game/map/stages", true},     // inside an asked part
        {"/game/hudScreen", false},     // a name that only starts the same
        {"/game/progression", false},
        {"/saved", false},
    };
    for (const Case& c : cases) EXPECT_EQ(wants.Wants(c.section), c.wanted) << c.section;
}

TEST(ReportWants, MadeWithNothingItWantsEverythingAndWithAnEmptyListNothing) {
    EXPECT_TRUE(ReportWants().Wants("/game/hud"));
    EXPECT_FALSE(ReportWants(std::vector<std::string>{}).Wants("/game/hud"));
}

}  // namespace
