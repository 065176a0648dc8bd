// The loading screen: its percentage creeping up, the finished message, the fade, and the HUD's
// camera off while it shows; a failed load stops the count short of 100.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/ui/SpriteText.h"
#include "game/play/BundleHandler.h"
#include "game/toolkit/Localization.h"
#include "game/ui/LoadingScreenScript.h"
#include "tests/hud/HudFixture.h"

namespace game::testing {
namespace {

class LoadingScreenTest : public HudTest {
protected:
    PlayScene& play() { return *built_.playScene; }
    /// Every text the percentage shows, frame by frame, until the screen is gone (or LIMIT frames).
    std::vector<std::string> Watch(LoadingScreenScript& screen, int limit, int& framesUntilGone) {
        std::vector<std::string> seen;
        const engine::Ref<engine::GameObject> object = &screen.gameObject();
        const engine::Ref<engine::GameObject> percent = screen.percentText;
        for (framesUntilGone = 0; framesUntilGone < limit && object; ++framesUntilGone) {
            if (percent) {
                const std::string text = percent->GetComponent<engine::SpriteText>()->Text();
                if (seen.empty() || seen.back() != text) seen.push_back(text);
            }
            EXPECT_FALSE(play().hudCamera->enabled) << "the HUD is not drawn under the loading screen";
            Run(1);
        }
        return seen;
    }
};

TEST_F(LoadingScreenTest, WithNothingLoadingItCountsOnceThenFinishesAndFades) {
    play().CreateLoadingScreen();
    Run(1);
    ASSERT_TRUE(play().loadingScreen);
    auto* screen = play().loadingScreen->GetComponent<LoadingScreenScript>();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->loadingText->Text(), Localization::GetLocalizedString(LoadingScreenScript::loadingTextId));
    int frames = 0;
    const std::vector<std::string> seen = Watch(*screen, 400, frames);
    // The one computed value equals the start, and 100 % gives way to the message in the same frame.
    ASSERT_EQ(seen.size(), 2u);
    const int start = std::stoi(seen[0]);
    EXPECT_GE(start, 3);
    EXPECT_LE(start, 10);
    EXPECT_EQ(seen.back(), Localization::GetLocalizedString(LoadingScreenScript::finishedTextId));
    // 0.3 s of counting, 1.0 s of the message, 0.3 s and the 1.0 s fade: about 2.6 s.
    EXPECT_NEAR(frames * kFrame, 2.6f, 0.15f);
    EXPECT_FALSE(play().loadingScreen);
    EXPECT_TRUE(play().hudCamera->enabled) << "the HUD comes back";
}

TEST_F(LoadingScreenTest, ALoadCreepsWithItsProgressAndAFailureStopsShortOf100) {
    BundleHandler* bundle = play().bundleHandler.Get();
    ASSERT_NE(bundle, nullptr);
    bundle->isStageLoading = true;
    bundle->loadingPercentage = 0.5f;
    play().CreateLoadingScreen();
    Run(1);
    auto* screen = play().loadingScreen->GetComponent<LoadingScreenScript>();
    Run(40);  // a few 0.3 s steps, each 0.4 further on
    const auto shown = [screen] { return screen->percentText->GetComponent<engine::SpriteText>()->Text(); };
    const int during = std::stoi(shown());
    EXPECT_GE(during, 53 + 1) << "start, half the load, and the creep";
    EXPECT_LT(during, 100);
    BundleHandler::LoadingScreenFailedNotify(screen);
    int frames = 0;
    const std::vector<std::string> seen = Watch(*screen, 400, frames);
    for (const std::string& text : seen) EXPECT_NE(text, "100%");
    EXPECT_EQ(seen.back(), Localization::GetLocalizedString(LoadingScreenScript::finishedTextId));
    EXPECT_TRUE(play().hudCamera->enabled);
    bundle->isStageLoading = false;
}

}  // namespace
}  // namespace game::testing
