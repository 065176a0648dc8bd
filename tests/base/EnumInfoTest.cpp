/*
 * Checks the name, value and position lookups that BRAKKEL_ENUM generates from one member list,
 * including values that are not members.
 */
#include "engine/base/EnumInfo.h"

#include <gtest/gtest.h>

namespace sample {
// Values start below zero and leave gaps, so value and position differ: Plank is 3 but stands at
// index 2.
#define SAMPLE_MEMBERS(X) X(None, -1) X(Machete, 1) X(Plank, 3) X(Photo, 8)
BRAKKEL_ENUM(SampleID, int, SAMPLE_MEMBERS)
}  // namespace sample

using sample::SampleID;

TEST(EnumInfo, NamesValuesAndOrder) {
    static_assert(engine::EnumCount<SampleID>() == 4);
    EXPECT_EQ(engine::EnumName(SampleID::Plank), "Plank");
    EXPECT_EQ(engine::EnumName(static_cast<SampleID>(2)), "");
    EXPECT_EQ(engine::EnumParse<SampleID>("Photo"), SampleID::Photo);
    EXPECT_FALSE(engine::EnumParse<SampleID>("photo").has_value());
    EXPECT_TRUE(engine::EnumIsDefined<SampleID>(-1));
    EXPECT_FALSE(engine::EnumIsDefined<SampleID>(2));
    EXPECT_EQ(engine::EnumIndex(SampleID::Machete), 1);
    EXPECT_EQ(engine::EnumIndex(static_cast<SampleID>(5)), -1);
}
