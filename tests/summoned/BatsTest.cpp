// The bats: a tap's wave by level (where and when each bat appears), no new wave while a bat of the
// last one flies, the tapped object held by a handle through the wave, the wings' beat.
#include <algorithm>

#include "game/play/WeaponManager.h"
#include "game/weapons/summoned/bats/BatsWeaponManagerScript.h"
#include "game/weapons/summoned/bats/BatsWeaponScript.h"
#include "tests/summoned/SummonedFixture.h"

namespace game::testing {
namespace {

using engine::Vector3;

class BatsTest : public SummonedFixture {
protected:
    struct Made {
        float time;
        Vector3 at;
    };
    static void Tap(WeaponManager& bats, engine::GameObject* touched = nullptr) {
        bats.WeaponManagerAction(touched, {0.5f, 0.5f, 0}, {0.5f, 0.5f, 0}, TouchType::Began);
        bats.WeaponManagerAction(touched, {0.5f, 0.5f, 0}, {0.5f, 0.5f, 0}, TouchType::Ended);
    }
    /// Each bat made within SECONDS: when (from now) and where it appeared.
    std::vector<Made> Watch(float seconds) {
        std::vector<Made> out;
        // Handles, not addresses: a bat made where a gone one lay is a new one.
        std::vector<engine::Ref<BatsWeaponScript>> seen;
        const float start = engine::Time::time();
        auto look = [&] {
            for (auto* bat : Live<BatsWeaponScript>()) {
                if (std::any_of(seen.begin(), seen.end(), [bat](const auto& s) { return s.Get() == bat; })) continue;
                seen.emplace_back(bat);
                out.push_back({engine::Time::time() - start, bat->transform().position()});
            }
        };
        look();
        for (int frame = 0; frame * kStep < seconds; ++frame) {
            Step();
            look();
        }
        return out;
    }
};

TEST_F(BatsTest, ATapSendsTheLevelsWaveFromTheTopAndTheCornersOfTheView) {
    // The fixture's camera: size 1, aspect 1.5, so the bats start 1.2 and 1.8 out.
    constexpr float Y = 1.2f, X = 1.8f;
    struct Case {
        WeaponLevel level;
        float wait;
        std::vector<Vector3> from;
    };
    const Case cases[] = {
        {WeaponLevel::Owned, 0.5f, {{0, Y, 0}, {-X, Y, 0}, {X, Y, 0}, {-X, -Y, 0}, {X, -Y, 0}}},
        {WeaponLevel::Upgraded, 0.4f, {{0, Y, 0}, {-X, Y, 0}, {X, Y, 0}, {-X, -Y, 0}, {X, -Y, 0}, {-X, 0, 0}, {X, 0, 0}}},
    };
    StillBoss();
    for (const Case& c : cases) {
        SCOPED_TRACE(engine::EnumName(c.level));
        auto& bats = FromData<BatsWeaponManagerScript>("Bats");
        bats.weaponLevel = c.level;
        Step();
        Tap(bats);
        EXPECT_EQ(SummonedTally::Get().batWaves, 1);
        const std::vector<Made> made = Watch(3.0f);
        ASSERT_EQ(made.size(), c.from.size());
        for (std::size_t i = 0; i < made.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_NEAR(made[i].time, c.wait * static_cast<float>(i), 1.5f * kStep);
            EXPECT_NEAR(made[i].at.x, c.from[i].x, 1e-3f);
            EXPECT_NEAR(made[i].at.y, c.from[i].y, 1e-3f);
        }
        for (auto* bat : Live<BatsWeaponScript>()) engine::Object::Destroy(&bat->gameObject());
        engine::Object::Destroy(&bats.gameObject());
        SummonedTally::Get() = {};
        Step();
    }
}

TEST_F(BatsTest, NoNewWaveWhileABatOfTheLastFliesAndTheTappedObjectMayGoMidWave) {
    // No boss: the bats hang where they came in.
    auto& bats = FromData<BatsWeaponManagerScript>("Bats");
    engine::GameObject& prop = MakeBox("Prop", 0.5f, 0.5f);
    Step();
    Tap(bats, &prop);
    StepSeconds(0.7f);
    engine::Object::Destroy(&prop);  // gone with three bats of the wave still to come
    StepSeconds(0.8f);
    Tap(bats);  // during the wave
    StepSeconds(1.0f);
    EXPECT_EQ(Live<BatsWeaponScript>().size(), 5u);
    EXPECT_FALSE(bats.waveTouched) << "the handle reads as gone";
    Tap(bats);  // after it, with its bats still flying
    StepSeconds(1.0f);
    EXPECT_EQ(Live<BatsWeaponScript>().size(), 5u);
    EXPECT_EQ(SummonedTally::Get().batWaves, 1);
    for (auto* bat : Live<BatsWeaponScript>()) bat->DestroyWeapon();
    Step();
    ASSERT_EQ(bats.GetWeaponCount(), 0);
    Tap(bats);
    EXPECT_EQ(SummonedTally::Get().batWaves, 2);
}

TEST_F(BatsTest, TheWingsBeatDownAndUpFourTimesASecond) {
    engine::GameObject* made = engine::Object::Instantiate(Prefab("Bat"));
    ASSERT_NE(made, nullptr);
    auto* bat = made->GetComponent<BatsWeaponScript>();
    ASSERT_TRUE(bat->leftWing && bat->rightWing);
    // The left wing's turn (the right one mirrors it, 360 - a): counted each time it comes down.
    auto angle = [](const engine::Ref<engine::GameObject>& wing) {
        const float z = wing->transform().localEulerAngles().z;
        return z > 180.0f ? z - 360.0f : z;
    };
    float lowest = 0.0f, highest = 0.0f;
    int beats = 0;
    bool down = false;
    for (int frame = 0; frame * kStep < 1.1f; ++frame) {
        Step();
        const float left = angle(bat->leftWing);
        EXPECT_NEAR(angle(bat->rightWing), -left, 0.5f);
        lowest = std::min(lowest, left);
        highest = std::max(highest, left);
        if (!down && left > 100.0f) ++beats;
        down = left > 100.0f ? true : (left < 20.0f ? false : down);
    }
    EXPECT_NEAR(highest, 120.0f, 1.0f);
    EXPECT_NEAR(lowest, 0.0f, 0.5f);
    EXPECT_EQ(beats, 4);
}

}  // namespace
}  // namespace game::testing
