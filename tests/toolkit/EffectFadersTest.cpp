// Faders and pulsers of the effect scripts: material parameters and trail tints over time.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Log.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "game/toolkit/effects/EffectMaterial.h"
#include "game/toolkit/effects/SM_AntiTransRimShaderInOut.h"
#include "game/toolkit/effects/SM_TransRimShaderFader.h"
#include "game/toolkit/effects/SM_TransRimShaderInOut.h"
#include "game/toolkit/effects/SM_TransRimShaderIrisator.h"
#include "game/toolkit/effects/SM_UVScroller.h"
#include "game/toolkit/effects/SM_materialAlphaFader.h"
#include "game/toolkit/effects/SM_materialColorRandomizer.h"
#include "game/toolkit/effects/SM_trailFade.h"
#include "tests/toolkit/EffectScene.h"

namespace {

using game::EffectMaterial;
using game::testing::EffectScene;

// Keeps the mesh setup and the material lookup in one place, so that tests read the same first
// material that the scripts write.
class EffectFaders : public EffectScene {
protected:
    /// An object with a mesh whose first material the scripts drive.
    engine::GameObject& Mesh(const std::string& name) {
        engine::GameObject& object = scene.CreateGameObject(name);
        object.AddComponent<engine::MeshRenderer>()->material();
        return object;
    }
    static engine::Material& MaterialOf(engine::GameObject& object) {
        return object.GetComponent<engine::MeshRenderer>()->material();
    }
};

// Each script's material value read at points in time (seconds since the first frame).
TEST_F(EffectFaders, MaterialValuesFollowTheirCurvesOverTime) {
    // One row pairs a script with a way to read one value and the times at which that value is
    // known. The add function may also change the script's settings, which works because no frame
    // has run yet.
    struct Case {
        std::string name;
        std::function<void(engine::GameObject&)> add;
        std::function<float(engine::Material&)> read;
        std::vector<std::pair<double, float>> expected;
    };
    const auto rim = [](engine::Material& m) { return m.GetFloat(EffectMaterial::kRimPower); };
    const auto antiRim = [](engine::Material& m) { return m.GetFloat(EffectMaterial::kAntiRimPower); };
    const auto alpha = [](engine::Material& m) { return m.GetColor(EffectMaterial::kTintColor).a; };
    // The plain fader starts at 2 and loses 6 per second, so it reads 1.4 at 0.1 s and -1 at 0.5
    // s. The alpha fader starts at 0.5 and loses 1 per second: 0.3 at 0.2 s and -0.5 at 1 s.
    // Neither stops at zero.
    const std::vector<Case> cases = {
        // Climbs to 2 over a second, holds a second, then falls 1 per second past zero.
        {"in-out",
         [](engine::GameObject& o) { o.AddComponent<game::SM_TransRimShaderInOut>()->maxValue = 2.0f; },
         rim,
         {{0.5, 1.0f}, {0.98, 1.96f}, {1.5, 2.0f}, {2.5, 1.5f}, {4.0, 0.0f}, {5.0, -1.0f}}},
        {"inverted in-out drives its own property",
         [](engine::GameObject& o) { o.AddComponent<game::SM_AntiTransRimShaderInOut>()->maxValue = 2.0f; },
         antiRim,
         {{0.5, 1.0f}, {1.5, 2.0f}, {2.5, 1.5f}}},
        {"inverted in-out leaves the plain property alone",
         [](engine::GameObject& o) { o.AddComponent<game::SM_AntiTransRimShaderInOut>(); },
         rim,
         {{0.5, 0.0f}, {2.5, 0.0f}}},
        // A zero fade-out ends at 0 instead of dividing by zero.
        {"in-out without a fade-out",
         [](engine::GameObject& o) { o.AddComponent<game::SM_TransRimShaderInOut>()->fadeOutTime = 0.0f; },
         rim,
         {{1.5, 1.0f}, {2.5, 0.0f}, {4.0, 0.0f}}},
        {"fader falls by start x speed per second",
         [](engine::GameObject& o) { o.AddComponent<game::SM_TransRimShaderFader>(); },
         rim,
         {{0.1, 2.0f - 0.6f}, {0.5, -1.0f}}},
        {"alpha fader is not limited below zero",
         [](engine::GameObject& o) { o.AddComponent<game::SM_materialAlphaFader>(); },
         alpha,
         {{0.2, 0.3f}, {1.0, -0.5f}}},
    };
    // Objects and cases share their index. The scripts run side by side on one clock, so one pass
    // over time covers the whole table.
    std::vector<engine::GameObject*> objects;
    for (const Case& c : cases) {
        objects.push_back(&Mesh(c.name));
        c.add(*objects.back());
    }
    // The clock moves in steps of 0.02 s from 0.1 s, and the small addition keeps rounding from
    // losing the last step at 5 s. Expected times must lie on this grid: 0.98 does, being 44 steps
    // after 0.1.
    for (double t = 0.1; t <= 5.0 + 1e-9; t += 0.02) {
        RunUntil(t);
        for (std::size_t i = 0; i < cases.size(); ++i) {
            for (const auto& [when, value] : cases[i].expected) {
                // A time that matches no step is skipped without a failure, so an expectation
                // placed off the grid would go unchecked. The tolerance absorbs the rounding of
                // the summed time.
                if (std::abs(when - engine::Time::timeAsDouble()) > 1e-6) continue;
                EXPECT_NEAR(cases[i].read(MaterialOf(*objects[i])), value, 1e-3f)
                    << cases[i].name << " at " << when << " s";
            }
        }
    }
    // Row 5 is the alpha fader: its red stays at 1, so the fade touches alpha alone. The index has
    // to follow if rows are added before it or reordered.
    EXPECT_EQ(MaterialOf(*objects[5]).GetColor(EffectMaterial::kTintColor).r, 1.0f);
}

TEST_F(EffectFaders, PulserSweepsBetweenItsBoundsAndTurnsAtEach) {
    engine::GameObject& object = Mesh("pulse");
    auto* pulse = object.AddComponent<game::SM_TransRimShaderIrisator>();
    pulse->minSpeed = 1.0f;
    pulse->maxSpeed = 3.0f;
    int turnsDown = 0, turnsUp = 0;
    // Turns are found by comparing the direction with that of the frame before. Starting from
    // true, a pulse that was already falling after the first frame would count as one turn down.
    bool wasRising = true;
    for (int i = 0; i < 600; ++i) {
        scene.RunFrame(game::testing::kFrame);
        const float value = MaterialOf(object).GetFloat(EffectMaterial::kRimPower);
        ASSERT_EQ(value, pulse->value);
        // One frame's step past a bound at most, at the fastest speed.
        ASSERT_GE(value, 1.0f - 2 * 3.0f * game::testing::kFrame);
        // With frames of 0.02 s the slack is 2 * 3 * 0.02 = 0.12, so values from 0.88 to 2.12 are
        // accepted around the bounds 1 and 2.
        ASSERT_LE(value, 2.0f + 2 * 3.0f * game::testing::kFrame);
        ASSERT_GE(pulse->speed, 1.0f);
        ASSERT_LE(pulse->speed, 3.0f);
        if (wasRising && !pulse->rising) ++turnsDown;
        if (!wasRising && pulse->rising) ++turnsUp;
        wasRising = pulse->rising;
    }
    EXPECT_GE(turnsDown, 2);
    EXPECT_GE(turnsUp, 2);
}

TEST_F(EffectFaders, ScrollerMovesTheMainTextureAndSkipsAMissingMaterial) {
    engine::GameObject& object = Mesh("water");
    auto* scroll = object.AddComponent<game::SM_UVScroller>();
    scroll->speedX = -0.25f;
    engine::GameObject& other = Mesh("lava");
    // The index points past the materials of this mesh, so the script has nothing to scroll.
    other.AddComponent<game::SM_UVScroller>()->materialIndex = 3;
    const engine::LogCapture log;
    RunSeconds(2.0);
    const engine::Vector2 offset = MaterialOf(object).GetTextureOffset(EffectMaterial::kScrolledTexture);
    // Two seconds at -0.25 per second give -0.5. The y speed keeps its default, and the 1.0
    // expected below means 0.5 per second.
    EXPECT_NEAR(offset.x, -0.5f, 1e-4f);
    EXPECT_NEAR(offset.y, 1.0f, 1e-4f);
    EXPECT_EQ(MaterialOf(object).mainTextureOffset(), offset);  // the texture the mesh draws
    // Some 100 frames ran, so a count of one also shows that the warning is not repeated in each
    // of them.
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "no material number 3"), 1);
}

TEST_F(EffectFaders, TrailFadesInHoldsAndFadesOutThenStays) {
    struct Case {
        std::string name;
        bool ownTrailOnly;  // the field left empty: the object's own trail is used
        float fadeInTime;
    };
    // The rows cover a trail set by hand, a trail the script must find on its own object, and a
    // fade-in of zero length, which must not spoil the later phases.
    for (const Case& c : {Case{"linked", false, 0.1f}, Case{"own", true, 0.1f}, Case{"instant", false, 0.0f}}) {
        SCOPED_TRACE(c.name);
        engine::GameObject& object = scene.CreateGameObject(c.name);
        auto* trail = object.AddComponent<engine::TrailRenderer>();
        auto* fade = object.AddComponent<game::SM_trailFade>();
        fade->fadeInTime = c.fadeInTime;
        if (!c.ownTrailOnly) fade->trailRenderer = trail;
        // The rows run one after another on a shared clock, so times are measured from the moment
        // this row's script was added.
        const double start = engine::Time::timeAsDouble();
        // Runs on to the given time and returns a copy of the colour, so earlier samples stay
        // valid. The clock does not go back, so calls must come in rising order of time.
        const auto at = [&](double t) {
            RunUntil(start + t);
            return trail->materialColor;
        };
        const float halfIn = c.fadeInTime / 2;
        if (c.fadeInTime > 0) {
            // Half of 0.1 s is 0.05 s, which falls between two frames; adding 0.01 samples at 0.06
            // s, where alpha is 0.5 + 0.1 = 0.6. A zero fade-in is left out because this formula
            // divides by it.
            EXPECT_NEAR(at(halfIn + 0.01).a, 0.5f + 0.01f / c.fadeInTime, 1e-3f);
        }
        const engine::Color held = at(0.5);
        EXPECT_FLOAT_EQ(held.a, 1.0f);
        EXPECT_FLOAT_EQ(held.r, 0.5f);
        EXPECT_FLOAT_EQ(held.g, 0.5f);
        EXPECT_FLOAT_EQ(held.b, 0.5f);
        // A fade-in of zero is counted as 0.01 s, so the later phases of that row start at 0.01 s
        // rather than at 0.
        const float inTime = std::max(c.fadeInTime, 0.01f);
        // After a hold of 1 s, alpha is down to half 0.35 s into the fade-out, which fits a fade
        // of 0.7 s. One frame changes alpha by 0.02 / 0.7, about 0.029, hence the tolerance of
        // 0.03.
        EXPECT_NEAR(at(inTime + 1.0 + 0.35).a, 0.5f, 0.03f);
        const float last = at(inTime + 1.0 + 0.8).a;
        EXPECT_LT(last, 0.03f);
        EXPECT_FALSE(std::isnan(last));
        // The comparison is exact because alpha must no longer change at all once the fade is
        // over, even if it stopped slightly above 0.
        EXPECT_EQ(at(inTime + 3.0).a, last);
    }
}

TEST_F(EffectFaders, ColourRandomiserKeepsToTheGreyLineOrDrawsEachChannel) {
    for (int i = 0; i < 20; ++i) {
        engine::GameObject& grey = Mesh("grey");
        auto* unified = grey.AddComponent<game::SM_materialColorRandomizer>();
        // The unified mode draws one grey level for the three colour channels, while alpha comes
        // from this field and is not drawn.
        unified->chosenColor.a = 0.75f;
        engine::GameObject& mixed = Mesh("mixed");
        auto* each = mixed.AddComponent<game::SM_materialColorRandomizer>();
        each->unified = false;
        // The four ranges are 0.1 wide and do not overlap, so a channel drawn from another
        // channel's range would fall outside its own.
        each->colorA = {0.0f, 0.2f, 0.4f, 0.6f};
        each->colorB = {0.1f, 0.3f, 0.5f, 0.7f};
        scene.RunFrame(game::testing::kFrame);
        const engine::Color g = MaterialOf(grey).color();
        EXPECT_EQ(g.r, g.g);
        EXPECT_EQ(g.g, g.b);
        EXPECT_GE(g.r, 0.4f);
        EXPECT_LE(g.r, 0.6f);
        EXPECT_EQ(g.a, 0.75f);
        const engine::Color m = MaterialOf(mixed).color();
        // Pairs each channel with its lower bound; the upper bound is 0.1 above it, plus a little
        // for float rounding.
        for (const auto& [value, low] : {std::pair{m.r, 0.0f}, std::pair{m.g, 0.2f}, std::pair{m.b, 0.4f},
                                         std::pair{m.a, 0.6f}}) {
            EXPECT_GE(value, low);
            EXPECT_LE(value, low + 0.1f + 1e-6f);
        }
        engine::Object::Destroy(grey);
        engine::Object::Destroy(mixed);
    }
}

}  // namespace
