// The sound of a whole run, checked against its report: every weapon hit on the boss started a
// clip (the report's silentHits is empty) and the written mix is audible through the tenth of a
// second after each hit.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/audio/Mixdown.h"

namespace e2e {

inline void ExpectEveryHitHeard(const nlohmann::json& game, const std::string& wav) {
    ASSERT_TRUE(game.contains("hitTimes") && game.contains("silentHits")) << "no sound block in the report";
    EXPECT_EQ(game["silentHits"], nlohmann::json::array()) << "hits that started no clip";
    EXPECT_FALSE(game["soundsPlayed"].empty());
    const std::vector<float> mix = engine::Mixdown::ReadWav(wav);
    ASSERT_FALSE(mix.empty()) << wav;
    constexpr double kRate = engine::Mixdown::kRate;
    constexpr float kAudible = 0.01f;
    int quiet = 0;
    for (const auto& time : game["hitTimes"]) {
        const double t = time.get<double>();
        const auto from = static_cast<std::size_t>(std::max(0.0, t * kRate));
        const auto to = std::min(mix.size(), static_cast<std::size_t>((t + 0.1) * kRate));
        float peak = 0.0f;
        for (std::size_t i = from; i < to; ++i) peak = std::max(peak, std::abs(mix[i]));
        if (peak < kAudible && ++quiet <= 5) ADD_FAILURE() << "the mix is silent through the hit at " << t << " s";
    }
    EXPECT_EQ(quiet, 0);
    EXPECT_GT(game["hitTimes"].size(), 0u);
}

}  // namespace e2e
