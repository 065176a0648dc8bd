// The chest game's board on every screen shape, at the continue offer: the pirate, his bubble,
// the nine chests, the continue button and its countdown each keep their own part of the board
// (none overlaps another) and the button and countdown stay inside the board.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/SpriteText.h"
#include "game/play/PlayScene.h"
#include "game/progression/ChestGame.h"
#include "game/progression/ChestScript.h"
#include "game/state/PlayerInfo.h"
#include "tests/common/DrawnGame.h"
#include "tests/play/GameFolders.h"

namespace game::testing {
namespace {

// Plays the chest game up to its continue offer on three screen shapes and checks the layout there
// as plain rectangles in world coordinates. Each piece is reduced to a Box, then the boxes are
// compared pair by pair and the button and countdown are held against the inside of the board. The
// offer is reached by a fixed order of calls with frames run between them: open, play, touch a
// chest, touch the picked chest again, wait for the button.
struct Box {
    std::string name;
    float left, bottom, right, top;
    // The comparisons are strict, so boxes that merely share an edge, such as one ending at 1.0
    // and another starting there, do not overlap.
    bool Overlaps(const Box& o) const { return left < o.right && o.left < right && bottom < o.top && o.bottom < top; }
    // Equal edges count as inside.
    bool Inside(const Box& o) const { return left >= o.left && right <= o.right && bottom >= o.bottom && top <= o.top; }
    std::string Show() const {
        return name + " [" + std::to_string(left) + ".." + std::to_string(right) + ", " + std::to_string(bottom) + ".." +
               std::to_string(top) + "]";
    }
};

// The sprite's drawn rectangle in the world (the board has no rotation).
Box BoxOf(const std::string& name, const engine::SpriteRenderer& sprite) {
    const engine::Bounds local = sprite.GetBounds();
    const engine::Vector3 scale = sprite.transform().lossyScale();
    // The bounds' centre is transformed, not the object's position, because a sprite's pivot need
    // not be its middle.
    const engine::Vector3 centre = sprite.transform().TransformPoint(local.center);
    // A mirrored sprite has a negative scale, which would swap left and right; with extent 0.5 and
    // scale -2 the half width is still 1.
    const float hx = local.extents.x * std::abs(scale.x), hy = local.extents.y * std::abs(scale.y);
    return {name, centre.x - hx, centre.y - hy, centre.x + hx, centre.y + hy};
}

// Gives the first match among the root and its descendants, or null, which callers must check
// before use.
engine::SpriteRenderer* Named(engine::GameObject& root, const std::string& name) {
    for (engine::SpriteRenderer* sprite : root.GetComponentsInChildren<engine::SpriteRenderer>()) {
        if (sprite->gameObject().name() == name) return sprite;
    }
    return nullptr;
}

TEST(ChestGameLayout, AtTheContinueOfferEveryPieceHasItsOwnPlaceOnEveryShape) {
    struct Shape {
        const char* name;
        int width, height;
    };
    for (const Shape shape : {Shape{"4:3", 1024, 768}, Shape{"16:9", 1280, 720}, Shape{"21:9", 2560, 1080}}) {
        SCOPED_TRACE(shape.name);
        GameFolders folders("chest_layout", 5);
        DrawnGame drawn(shape.width, shape.height, "chest_layout", Language::English);
        // The skip returns from the whole test, so the remaining shapes are not tried either.
        if (!drawn.ready()) GTEST_SKIP() << "no off-screen canvas";
        // One token pays for the play, so the diamond balance does not matter.
        drawn.model().playerInfo().pirateTokens = 1;
        PlayScene::instance->InstantiateChestGame();
        drawn.Run(40);
        engine::GameObject* root = engine::GameObject::Find("ChestGame(Clone)");
        ASSERT_NE(root, nullptr);
        ChestGame* game = root->GetComponent<ChestGame>();
        game->PlayButtontk2dDelegate();
        drawn.Run(40);
        game->ChestTouchedDelegate(game->chests[4].Get());
        drawn.Run(60);
        // The game moves on to the offer only after the picked chest is touched a second time,
        // once it has opened.
        for (auto& chest : game->chests) {
            if (chest->isPicked) game->ChestTouchedDelegate(chest.Get());
        }
        drawn.Run(150);  // the continue button has slid in and settled
        ASSERT_TRUE(game->isContinueButtonShown);

        std::vector<Box> pieces;
        for (const char* name : {"Pirate", "SpeechBubble"}) {
            engine::SpriteRenderer* sprite = Named(*root, name);
            ASSERT_NE(sprite, nullptr) << name;
            pieces.push_back(BoxOf(name, *sprite));
        }
        for (std::size_t i = 0; i < game->chests.size(); ++i) {
            pieces.push_back(BoxOf("chest " + std::to_string(i + 1), *game->chests[i]->chestSprite));
        }
        const Box button = BoxOf("continue button", *game->continueButtonSprite);
        const engine::Vector3 at = game->continueCountdownText->transform().position();
        // The countdown gets a fixed box of 0.14 by 0.12 around its position, so the result does
        // not depend on which digits are showing.
        const Box countdown{"countdown", at.x - 0.07f, at.y - 0.06f, at.x + 0.07f, at.y + 0.06f};
        pieces.push_back(button);
        pieces.push_back(countdown);
        for (std::size_t i = 0; i < pieces.size(); ++i) {
            // Starting at i + 1 compares each pair once and no piece with itself; nine chests and
            // four other pieces make 78 pairs.
            for (std::size_t j = i + 1; j < pieces.size(); ++j) {
                EXPECT_FALSE(pieces[i].Overlaps(pieces[j])) << pieces[i].Show() << " on " << pieces[j].Show();
            }
        }
        engine::SpriteRenderer* board = Named(*root, "Board");
        ASSERT_NE(board, nullptr);
        const Box frame = BoxOf("board", *board);
        // The board's wooden frame is about a twentieth of its height.
        const float rim = 0.05f * (frame.top - frame.bottom);
        // The rim is taken from the height but trimmed from all four sides: a board 4 units high
        // loses 0.2 on each.
        const Box inner{"board inside", frame.left + rim, frame.bottom + rim, frame.right - rim, frame.top - rim};
        EXPECT_TRUE(button.Inside(inner)) << button.Show() << " out of " << inner.Show();
        EXPECT_TRUE(countdown.Inside(inner)) << countdown.Show() << " out of " << inner.Show();
    }
}

}  // namespace
}  // namespace game::testing
