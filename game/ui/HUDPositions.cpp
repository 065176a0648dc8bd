#include "game/ui/HUDPositions.h"

#include <initializer_list>

namespace game {

using engine::Vector3;

HUDPositions HUDPositions::For(int hudLayout, int platform, float aspect) {
    HUDPositions p;
    // The wide column needs 16:9: on 16:10 (layout 3) its menu would run past the right edge, so
    // that shape takes the column that follows the screen's edges too.
    if ((platform == 1 && aspect <= 16.0f / 9.0f) || hudLayout == 3) {
        p.ApplyOtherPlatform(aspect);
    } else if (hudLayout == 0) {
        p.ApplyNarrowPhone();
    } else if (hudLayout == 2) {
        p.ApplyTablet();
    }
    // Wider than 16:9 the wide column's menu follows the screen's right edge, so the open menu
    // reaches it and slides out from behind it (the counters keep their places).
    constexpr float kWideColumnAspect = 16.0f / 9.0f;
    if (hudLayout == 1 && aspect > kWideColumnAspect + 1e-3f) p.FollowRightEdge(aspect - kWideColumnAspect);
    // Every column keeps the menu button behind the open panel, which slides over it.
    p.menuButtonShownPosition.z = p.menuButtonHiddenPosition.z = menuButtonDepth;
    return p;
}

void HUDPositions::ApplyNarrowPhone() {
    menuShownPosition = {0.827f, 0.0f, 0.0f};
    menuButtonShownPosition = {1.29f, 0.86f, -0.4f};
    menuButtonHiddenPosition = {100.3f, 0.86f, -0.4f};
    closeButtonShownPosition = {-0.692f, 0.0f, 0.1f};
    closeButtonHiddenPosition = {-0.692f, 4.0f, 0.1f};
    heartButtonShownPosition = {-1.04f, 0.82f, -0.4f};
    heartButtonHiddenPosition = {-1.04f, 1.4f, -0.4f};
    optionButtonShownPosition = {-0.75f, 0.82f, -0.4f};
    optionButtonHiddenPosition = {-0.75f, 1.4f, -0.4f};
    objectiveButtonPosition = {-1.33f, 0.82f, -0.4f};
    objectiveCountPosition = {-1.262f, 0.91f, -0.42f};
    randomWeaponButtonShownPosition = {-1.04f, 0.82f, -0.3f};
    randomWeaponButtonHiddenPosition = {-1.04f, 1.4f, -0.3f};
    swapWeaponButtonShownPosition = {-1.04f, 0.82f, -0.4f};
    swapWeaponButtonHiddenPosition = {-1.04f, 1.4f, -0.4f};
    coinCounterHiddenPosition = {-0.041f, 1.4f, -0.4f};
    coinCounterMenuPosition = {-0.38f, 0.853f, -0.4f};
    coinCounterShownPosition = {0.922f, 0.853f, -0.4f};
    diamondCounterMenuPosition = {-0.38f, 0.683f, -0.4f};
    diamondCounterShownPosition = {0.922f, 0.683f, -0.4f};
    diamondCounterHiddenPosition = {2.8f, 0.683f, -0.4f};
    multiplierBarShownPosition = {-1.07f, 0.634f, -0.4f};
    multiplierBarHiddenPosition = {-5.03f, 0.634f, -0.4f};
    optionPanelPosition = {0.0f, 0.0f, -3.0f};
}

void HUDPositions::FollowRightEdge(float shift) {
    rightEdgeShift = shift;
    for (Vector3* at : {&menuShownPosition, &menuHiddenPosition, &menuButtonShownPosition, &menuButtonHiddenPosition,
                        &closeButtonShownPosition, &closeButtonHiddenPosition}) {
        at->x += shift;
    }
}

// On the tablet the buttons and counters keep their places whether shown or hidden.
void HUDPositions::ApplyTablet() {
    menuShownPosition = {1.099f, 0.099f, 0.0f};
    menuHiddenPosition = {4.0f, 0.0f, 0.099f};
    menuButtonShownPosition = {1.57f, 1.217f, -0.4f};
    menuButtonHiddenPosition = {1.57f, 1.217f, -0.4f};
    closeButtonShownPosition = {-0.692f, 0.0f, 0.5f};
    closeButtonHiddenPosition = {-0.692f, 4.0f, 0.5f};
    closeButtonScale = {1.0f, 1.333f, 1.0f};
    heartButtonShownPosition = {-1.248f, 1.19f, -0.4f};
    heartButtonHiddenPosition = {-1.248f, 1.19f, -0.4f};
    optionButtonShownPosition = {-0.938f, 1.19f, -0.4f};
    optionButtonHiddenPosition = {-0.938f, 1.19f, -0.4f};
    objectiveButtonPosition = {-1.558f, 1.19f, -0.4f};
    objectiveCountPosition = {-1.485f, 1.264f, -0.42f};
    randomWeaponButtonShownPosition = {-0.6f, 1.19f, -0.4f};
    randomWeaponButtonHiddenPosition = {-0.6f, 1.19f, -0.4f};
    // The swap button takes the top row's next place after the random-weapon button, with the
    // other buttons, rather than hanging in the sky over the stage (and the boss's bubble); it
    // hides above the screen's top (y 1.333), not half on it.
    swapWeaponButtonShownPosition = {-0.28f, 1.19f, -0.4f};
    swapWeaponButtonHiddenPosition = {-0.28f, 1.6f, -0.4f};
    coinCounterHiddenPosition = {1.182f, 1.19f, -0.4f};
    coinCounterMenuPosition = {1.182f, 1.205f, -0.4f};
    coinCounterShownPosition = {1.182f, 1.205f, -0.4f};
    diamondCounterMenuPosition = {0.412f, 1.205f, -0.4f};
    diamondCounterShownPosition = {0.412f, 1.205f, -0.4f};
    diamondCounterHiddenPosition = {0.412f, 1.205f, -0.4f};
    multiplierBarShownPosition = {-1.35f, 0.934f, -0.4f};
    multiplierBarHiddenPosition = {-5.03f, 0.934f, -0.4f};
    objectivePanelShownPosition = {0.0f, 0.33f, -2.0f};
    optionPanelPosition = {0.0f, 0.0f, -3.0f};
    tabShownPosition = {0.0f, 0.0f, 0.0f};
    categoryListShownPosition = {0.0f, -0.135f, 0.0f};
    mapButtonPosition = {-0.875f, 0.715f, -1.2f};
    lowerGroupPosition = {0.0f, -0.43f, 0.0f};
    resetButtonPosition = {-0.57f, -1.34f, -1.2f};
    upgradeButtonPosition = {0.578f, -1.34f, -1.2f};
    leftPiecePosition = {-0.639f, -0.346f, -1.0f};
    leftPieceScale = {0.0f, 0.0f, 0.0f};
    rightPiecePosition = {0.0f, 0.0f, 0.0f};
    rightPieceScale = {0.0f, 0.0f, 0.0f};
    bottomPiecePosition = {0.0f, 0.0f, 0.0f};
    stripPiecePosition = {0.0f, -0.364f, 0.5f};
    stripPieceScale = {0.0f, 0.0f, 0.0f};
    tabletPiecePosition = {0.0f, 1.258317f, -0.36f};
}

// The other platform's phones up to 16:9: everything follows the screen's right and left edges.
void HUDPositions::ApplyOtherPlatform(float a) {
    menuShownPosition = {a - 0.68f, 0.0f, 0.0f};
    menuButtonShownPosition = {a - 0.21f, 0.86f, -0.4f};
    menuButtonHiddenPosition = {100.0f, 0.86f, -0.4f};
    closeButtonShownPosition = {a - 2.45f, 0.0f, 0.1f};
    closeButtonHiddenPosition = {a - 2.45f, 4.0f, 0.1f};
    heartButtonShownPosition = {0.46f - a, 0.82f, -0.4f};
    heartButtonHiddenPosition = {0.46f - a, 1.4f, -0.4f};
    optionButtonShownPosition = {0.75f - a, 0.82f, -0.4f};
    optionButtonHiddenPosition = {0.75f - a, 1.4f, -0.4f};
    objectiveButtonPosition = {0.17f - a, 0.82f, -0.4f};
    objectiveCountPosition = {0.24f - a, 0.91f, -0.42f};
    randomWeaponButtonShownPosition = {0.46f - a, 0.82f, -0.3f};
    randomWeaponButtonHiddenPosition = {0.46f - a, 1.4f, -0.3f};
    swapWeaponButtonShownPosition = {0.46f - a, 0.82f, -0.4f};
    swapWeaponButtonHiddenPosition = {0.46f - a, 1.4f, -0.4f};
    coinCounterHiddenPosition = {a - 1.53f, 1.4f, -0.4f};
    coinCounterMenuPosition = {-0.4f, 0.853f, -0.4f};
    coinCounterShownPosition = {a - 0.58f, 0.853f, -0.4f};
    diamondCounterMenuPosition = {-0.4f, 0.683f, -0.4f};
    diamondCounterShownPosition = {a - 0.58f, 0.683f, -0.4f};
    diamondCounterHiddenPosition = {a + 1.0f, 0.683f, -0.4f};
    multiplierBarShownPosition = {0.43f - a, 0.634f, -0.4f};
    multiplierBarHiddenPosition = {-3.5f - a, 0.634f, -0.4f};
    optionPanelPosition = {0.0f, 0.0f, -3.0f};
}

}  // namespace game
