#pragma once
// Where the HUD's elements sit for each screen shape. The defaults are the wide-screen (16:9 and
// 16:10) values; the 3:2 phone, the 4:3 tablet and the other platform's phones below 16:9 have
// columns of their own. Positions are local to the HUD, in interface-camera units (one unit is
// half the screen height, three quarters of it on the 4:3 layout).
#include "engine/base/Vector3.h"

namespace game {

struct HUDPositions {
    /// The off-screen point closed panels are parked at.
    static constexpr engine::Vector3 parked{1000.0f, 1000.0f, 0.0f};
    /// The menu button's depth, behind the open menu panel (whose depth is 0).
    static constexpr float menuButtonDepth = 0.1f;

    engine::Vector3 menuShownPosition{1.099f, 0.0f, 0.0f};
    engine::Vector3 menuHiddenPosition{4.0f, 0.0f, 0.0f};
    engine::Vector3 menuButtonShownPosition{1.57f, 0.84f, 0.1f};
    engine::Vector3 menuButtonHiddenPosition{100.57f, 0.84f, 0.1f};
    engine::Vector3 closeButtonShownPosition{-0.692f, 0.0f, 0.5f};
    engine::Vector3 closeButtonHiddenPosition{-0.692f, 4.0f, 0.5f};
    engine::Vector3 closeButtonScale{1.0f, 1.0f, 1.0f};
    engine::Vector3 heartButtonShownPosition{-1.313f, 0.834f, -0.4f};
    engine::Vector3 heartButtonHiddenPosition{-1.313f, 1.4f, -0.4f};
    engine::Vector3 optionButtonShownPosition{-1.03f, 0.834f, -0.4f};
    engine::Vector3 optionButtonHiddenPosition{-1.03f, 1.4f, -0.4f};
    engine::Vector3 objectiveButtonPosition{-1.6f, 0.834f, -0.4f};
    engine::Vector3 objectiveCountPosition{-1.53f, 0.91f, -0.42f};
    engine::Vector3 randomWeaponButtonShownPosition{-1.313f, 0.834f, -0.3f};
    engine::Vector3 randomWeaponButtonHiddenPosition{-1.313f, 1.4f, -0.3f};
    engine::Vector3 swapWeaponButtonShownPosition{-1.313f, 0.834f, -0.4f};
    engine::Vector3 swapWeaponButtonHiddenPosition{-1.313f, 1.4f, -0.4f};
    engine::Vector3 coinCounterHiddenPosition{1.2f, 1.4f, -0.4f};
    // With the menu open the counters stand left of the classroom's wall clock (x -0.14..0.14,
    // y 0.61..0.89), between it and the top row's buttons.
    engine::Vector3 coinCounterMenuPosition{-0.4f, 0.853f, -0.4f};
    engine::Vector3 coinCounterShownPosition{1.2f, 0.853f, -0.4f};
    engine::Vector3 diamondCounterMenuPosition{-0.4f, 0.683f, -0.4f};
    engine::Vector3 diamondCounterShownPosition{1.2f, 0.683f, -0.4f};
    engine::Vector3 diamondCounterHiddenPosition{3.1f, 0.683f, -0.4f};
    engine::Vector3 multiplierBarShownPosition{-1.35f, 0.634f, -0.4f};
    engine::Vector3 multiplierBarHiddenPosition{-5.03f, 0.634f, -0.4f};
    engine::Vector3 objectivePanelShownPosition{0.0f, 0.0f, -2.0f};
    engine::Vector3 objectivePanelHiddenPosition = parked;
    engine::Vector3 optionPanelPosition{0.0f, 0.0f, -3.0f};
    engine::Vector3 tabShownPosition{0.0f, 0.0f, 0.0f};
    engine::Vector3 tabHiddenPosition = parked;
    engine::Vector3 categoryListShownPosition{0.0f, -0.135f, 0.0f};
    engine::Vector3 categoryListHiddenPosition = parked;
    engine::Vector3 mapButtonPosition{-0.875f, 0.4f, -1.2f};
    engine::Vector3 lowerGroupPosition{0.0f, 0.0f, 0.0f};
    engine::Vector3 resetButtonPosition{-0.57f, -0.91f, -1.2f};
    engine::Vector3 upgradeButtonPosition{0.578f, -0.91f, -1.2f};
    engine::Vector3 leftPiecePosition{-0.639f, -0.13f, -1.0f};
    engine::Vector3 leftPieceScale{1.0f, 1.0f, 1.0f};
    engine::Vector3 rightPiecePosition{0.652f, -0.13f, -1.0f};
    engine::Vector3 rightPieceScale{1.0f, 1.0f, 1.0f};
    engine::Vector3 bottomPiecePosition{0.005f, -0.907f, -1.0f};
    engine::Vector3 stripPiecePosition{0.0f, -0.149f, 0.5f};
    engine::Vector3 stripPieceScale{1.0f, 4.0f, 1.0f};
    engine::Vector3 tabletPiecePosition = parked;

    /// The positions for a screen: the edge-following column (the other platform's) when PLATFORM
    /// is 1 and ASPECT is at most 16:9, and on 16:10 (layout class 3); otherwise by the layout
    /// class (0 the 3:2 column, 2 the 4:3 one, 1 the defaults).
    static HUDPositions For(int hudLayout, int platform, float aspect);

    /// How far the menu was moved right to follow a screen wider than 16:9 (0 up to 16:9).
    float rightEdgeShift = 0.0f;

private:
    void ApplyNarrowPhone();
    void ApplyTablet();
    void ApplyOtherPlatform(float aspect);
    /// Moves the menu, its button and its close area SHIFT to the right.
    void FollowRightEdge(float shift);
};

}  // namespace game
