// The boss's speech bubble stays whole on the screen, below the interface's top row of buttons
// and left of the open menu, wherever the boss stands when he talks, at each screen shape.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/SpriteText.h"
#include "game/boss/BossScript.h"
#include "game/boss/BubbleScript.h"
#include "game/play/PlayScene.h"
#include "game/ui/HUD.h"
#include "tests/common/DrawnGame.h"
#include "tests/common/WorldBox.h"
#include "tests/play/GameFolders.h"

namespace game::testing {
namespace {

// Starts a drawn game for one screen shape after another, puts the boss's balloon at places on and
// past the edges of the view, and compares where it ends up with the room the HUD leaves for
// speech. Balloon and text are joined into one box in world units, which the camera turns into
// pixels so that it can be held against the HUD's rectangle. The positions are tried with the menu
// closed and then open, in the same game, so state carries over from one try to the next.
struct Shape {
    const char* name;
    int width, height;
};

// The balloon and its text on screen, in pixels from the bottom left.
WorldBox OnScreen(BubbleScript& bubble, const engine::Camera& camera) {
    WorldBox world = WorldBox::Of(*bubble.GetComponent<engine::SpriteRenderer>());
    // Without text the balloon's sprite alone is the box; otherwise the box grows to the union of
    // both, so text sticking out of the balloon counts too.
    if (!bubble.bubbleText->text().empty()) {
        const WorldBox text = WorldBox::Of(*bubble.bubbleText);
        world = {std::min(world.left, text.left), std::max(world.right, text.right), std::min(world.bottom, text.bottom),
                 std::max(world.top, text.top), world.z};
    }
    const engine::Vector3 low = camera.WorldToScreenPoint({world.left, world.bottom, world.z});
    const engine::Vector3 high = camera.WorldToScreenPoint({world.right, world.top, world.z});
    return {low.x, high.x, low.y, high.y, world.z};
}

TEST(BubbleRoom, TheBossBubbleStaysWholeOnScreenClearOfTheTopRowAndTheMenu) {
    const Shape shapes[] = {{"16x9", 1280, 720}, {"4x3", 1024, 768}, {"21x9", 2560, 1080}};
    const std::string line = "I have a meeting in five minutes and you are making me late for it!";
    for (const Shape& shape : shapes) {
        SCOPED_TRACE(shape.name);
        // Declared before the game, so it is destroyed after the game has closed.
        GameFolders folders("bubble_room", 5);
        DrawnGame game(shape.width, shape.height, "bubble_room", Language::English);
        // The skip leaves the whole test, so the later shapes are not tried either, and the scene
        // below is not touched without a canvas.
        if (!game.ready()) GTEST_SKIP() << "no off-screen canvas";
        PlayScene& play = *PlayScene::instance;
        BossScript* boss = PlayScene::CurrentBoss();
        ASSERT_NE(boss, nullptr);
        HUD* hud = HUD::Find();
        ASSERT_NE(hud, nullptr);
        auto* bubble = boss->speechBubble ? boss->speechBubble->GetComponent<BubbleScript>() : nullptr;
        ASSERT_NE(bubble, nullptr);
        const engine::Camera& camera = *play.mainCamera;
        const float halfHeight = camera.orthographicSize;
        const float halfWidth = halfHeight * camera.aspect();
        const engine::Vector3 middle = camera.transform().position();
        // The head held at the screen's corners and edges (the bubble follows it there).
        const engine::Vector3 heads[] = {
            {middle.x - halfWidth, middle.y + halfHeight, 0}, {middle.x + halfWidth, middle.y + halfHeight, 0},
            {middle.x, middle.y + halfHeight + 0.3f, 0},      {middle.x - halfWidth - 0.2f, middle.y, 0},
            {middle.x + halfWidth + 0.2f, middle.y - halfHeight * 0.5f, 0}, {middle.x, middle.y, 0}};
        // The closed state has to come first, because nothing here closes the menu again. The 40
        // frames of 0.02 s give the game 0.8 s before the first position.
        for (const bool menuOpen : {false, true}) {
            if (menuOpen) hud->OpenMenu();
            game.Run(40);
            for (const engine::Vector3& head : heads) {
                SCOPED_TRACE(std::string(menuOpen ? "menu open " : "") + std::to_string(head.x) + ", " + std::to_string(head.y));
                boss->ShowText(line);
                // The boss is not moved: the bubble is placed by hand 0.6 above the imagined head.
                // Following is switched off and the position set after ShowText, and three frames
                // then pass before the box is measured.
                bubble->isFollowing = false;
                bubble->transform().SetPosition({head.x, head.y + 0.6f, BubbleScript::kDepth});
                game.Run(3);
                const engine::Rect room = hud->SpeechRoomOnScreen();
                ASSERT_GT(room.height, 0.0f);
                const WorldBox box = OnScreen(*bubble, camera);
                EXPECT_GE(box.left, 0.0f) << box.ToString();
                EXPECT_GE(box.bottom, 0.0f) << box.ToString();
                EXPECT_LE(box.right, room.x + room.width + 0.5f) << box.ToString() << " past the screen or into the menu";
                EXPECT_LE(box.top, room.y + room.height + 0.5f) << box.ToString() << " in the top row";
                // The room itself is checked as well, since a room as large as the screen would
                // let a bubble over the buttons pass. At a height of 720 its top must stay below
                // 684.
                EXPECT_LT(room.y + room.height, static_cast<float>(shape.height) * 0.95f) << "the top row is kept clear";
                if (menuOpen) {
                    EXPECT_LT(room.x + room.width, static_cast<float>(shape.width) * 0.8f) << "the open menu is kept clear";
                }
            }
        }
    }
}

}  // namespace
}  // namespace game::testing
