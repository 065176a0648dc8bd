// The narrator's line in a drawn game keeps off the boss and his speech bubble at each screen
// shape: the new game's greeting at the bottom while he stands in the middle of the room, and a
// line of the top row while he talks.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "game/boss/BodyPart.h"
#include "game/boss/BossScript.h"
#include "game/play/PlayScene.h"
#include "game/state/NarratorMessageInfo.h"
#include "game/ui/Narrator.h"
#include "tests/common/DrawnGame.h"
#include "tests/common/WorldBox.h"
#include "tests/play/GameFolders.h"

namespace game::testing {
namespace {

// A canvas size in pixels to build the game at; the name only labels failures.
struct Shape {
    const char* name;
    int width, height;
};

// Tells whether a sprite would be seen at all: enabled, active along with its parents, more than
// 5% opaque and not parked at x = 100 or beyond. Without these tests a faded or parked sprite
// would still yield a box and could report an overlap nobody sees.
bool Shown(const engine::SpriteRenderer& sprite) {
    return sprite.enabled && sprite.gameObject().activeInHierarchy() && sprite.GetColor().a > 0.05f &&
           sprite.transform().position().x < 100.0f;  // a part parked off screen counts nothing
}

// SPRITE's box on screen, in pixels, through CAMERA.
WorldBox OnScreen(const engine::SpriteRenderer& sprite, const engine::Camera& camera) {
    // Projecting two opposite corners is enough for an upright box as long as the camera isn't
    // rolled. The z passed on is still the world depth, not a pixel value.
    const WorldBox world = WorldBox::Of(sprite);
    const engine::Vector3 low = camera.WorldToScreenPoint({world.left, world.bottom, world.z});
    const engine::Vector3 high = camera.WorldToScreenPoint({world.right, world.top, world.z});
    return {low.x, high.x, low.y, high.y, world.z};
}

// Boxes of the bubble and the icon, in pixels. Hidden or absent ones are left out, so an empty
// result means the narrator isn't on screen.
std::vector<WorldBox> NarratorBoxes(const Narrator& narrator, const engine::Camera& camera) {
    std::vector<WorldBox> boxes;
    for (const auto* object : {narrator.bubbleObject.Get(), narrator.iconObject.Get()}) {
        if (object == nullptr) continue;
        const auto* sprite = object->GetComponent<engine::SpriteRenderer>();
        if (sprite != nullptr && Shown(*sprite)) boxes.push_back(OnScreen(*sprite, camera));
    }
    return boxes;
}

// Pixel boxes of the boss's visible body parts and, if he has one up, his speech balloon. Each is
// paired with a name so that a failure says what was covered.
std::vector<std::pair<std::string, WorldBox>> BossBoxes(const BossScript& boss, const engine::Camera& camera) {
    std::vector<std::pair<std::string, WorldBox>> boxes;
    for (const auto& part : boss.bodyParts) {
        const engine::SpriteRenderer* sprite = part ? part->GetBodyPartSprite() : nullptr;
        if (sprite != nullptr && Shown(*sprite)) boxes.emplace_back(part->gameObject().name(), OnScreen(*sprite, camera));
    }
    if (boss.speechBubble) {
        const auto* balloon = boss.speechBubble->GetComponent<engine::SpriteRenderer>();
        if (balloon != nullptr && Shown(*balloon)) boxes.emplace_back("bubble", OnScreen(*balloon, camera));
    }
    return boxes;
}

// The narrator is projected through the HUD camera and the boss through the main camera, so their
// world positions can't be compared directly; pixels are the space they share. A failed ASSERT
// here leaves only this helper, and the test carries on.
void ExpectClear(const Narrator& narrator, const BossScript& boss, const PlayScene& play) {
    const std::vector<WorldBox> narrated = NarratorBoxes(narrator, *play.hudCamera);
    ASSERT_FALSE(narrated.empty()) << "the narrator is on show";
    for (const auto& [name, box] : BossBoxes(boss, *play.mainCamera)) {
        for (const WorldBox& line : narrated) {
            EXPECT_FALSE(line.Overlaps(box)) << "the narrator " << line.ToString() << " covers " << name << " " << box.ToString();
        }
    }
}

TEST(NarratorRoom, TheLineKeepsOffTheBossAndHisBubbleOnEveryShape) {
    const Shape shapes[] = {{"16x9", 1280, 720}, {"4x3", 1024, 768}, {"21x9", 2560, 1080}};
    for (const Shape& shape : shapes) {
        SCOPED_TRACE(shape.name);
        // Declared before the game, so the folders outlive it: locals are destroyed in reverse
        // order, once per shape.
        GameFolders folders("narrator_room", 5);
        DrawnGame game(shape.width, shape.height, "narrator_room", Language::English);
        if (!game.ready()) GTEST_SKIP() << "no off-screen canvas";
        const PlayScene& play = *PlayScene::instance;
        BossScript* boss = PlayScene::CurrentBoss();
        Narrator* narrator = Narrator::instance.Get();
        ASSERT_NE(boss, nullptr);
        ASSERT_NE(narrator, nullptr);
        game.Run(75);  // the greeting at the bottom, the boss's first line above his head
        ASSERT_TRUE(narrator->isShowingLine());
        ExpectClear(*narrator, *boss, play);
        // A line of the top row while the boss talks.
        narrator->StopAllCoroutines();
        narrator->ReleaseAll();
        narrator->clearAllMessages();
        game.Run(30);
        // This reference edits the catalogue entry itself. Limit and count are reset before
        // PlayMessage, because a line held back by its show limit would fail the isShowingLine
        // check below.
        NarratorMessageInfo& line = *game.model().catalogues.GetNarratorMessageInfo(NarratorMessageID::ThrowBreakables);
        line.maxTimesCanShow = -1;
        line.timesHasShown = 0;
        // The boss speaks before the narrator is asked to, so his balloon is part of what the line
        // must avoid.
        boss->ShowText("I have a meeting in five minutes and you are making me late for it!");
        Narrator::PlayMessage(NarratorMessageID::ThrowBreakables);
        game.Run(20);
        ASSERT_TRUE(narrator->isShowingLine());
        ExpectClear(*narrator, *boss, play);
        const engine::Vector3 scale = narrator->transform().localScale();
        EXPECT_GE(scale.x, 0.6f) << "still readable";
    }
}

}  // namespace
}  // namespace game::testing
