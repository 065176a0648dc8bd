// The workshop as drawn at each screen shape and in languages with long words (German, Russian)
// and without spaces (Japanese): the board whole on the screen, every weapon name keeps left of the part slots and inside its
// row, every label of the assemble button inside the button, and a row scrolled part out of the
// list's window shows nothing outside it but behind the board's top and bottom bands, which lie
// behind the title and the close cross.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "engine/ui/ScrollList.h"
#include "engine/ui/SpriteText.h"
#include "game/play/PlayScene.h"
#include "game/progression/WorkshopHandler.h"
#include "game/progression/WorkshopItemScript.h"
#include "game/progression/WorkshopWeaponPartItemScript.h"
#include "game/state/GameModel.h"
#include "game/state/PlayerInfo.h"
#include "game/toolkit/Localization.h"
#include "game/ui/HUD.h"
#include "tests/common/DrawnGame.h"
#include "tests/common/WorldBox.h"
#include "tests/play/GameFolders.h"

namespace game::testing {
namespace {

// Opens the workshop in a fresh game for each screen shape and language and measures what is drawn
// as boxes in world units. The test first checks names, prices, title, cross and board at rest,
// then puts each assemble text into the rows' buttons, and last scrolls the list in small steps
// and checks every drawn piece of every row against the window and the two bands. Helpers decide
// whether a renderer is visible and turn renderers, bands and the camera's view into boxes. Depth
// counts as well as position: a smaller z is nearer to the camera.
struct Shape {
    const char* name;
    int width, height;
};
// Width over height runs from 1.33 for 4x3 through 1.78 for 16x9 to 2.37 for 21x9, so both narrow
// and wide boards are covered.
constexpr Shape kShapes[] = {{"16x9", 1280, 720}, {"4x3", 1024, 768}, {"21x9", 2560, 1080}};
constexpr std::pair<Language, const char*> kLanguages[] = {
    {Language::English, "en"}, {Language::German, "de"}, {Language::Russian, "ru"}, {Language::Japanese, "ja"}};

// The assemble button's texts in every state a row goes through.
const std::vector<std::string>& ButtonTexts() {
    static const std::vector<std::string> texts = {
        Localization::GetLocalizedString(86), Localization::GetLocalizedString(87), Localization::GetLocalizedString(85),
        Localization::GetLocalizedString(78), Localization::GetLocalizedString(88) + "..."};
    return texts;
}

// A renderer counts as drawn only if it is enabled, active with its parents, not almost
// transparent and, for a text, not empty. Without this, hidden icons and blank labels would fail
// the window checks.
bool Drawn(const engine::Renderer& renderer) {
    if (!renderer.enabled || !renderer.gameObject().activeInHierarchy()) return false;
    const auto* tinted = dynamic_cast<const engine::ColorTarget*>(&renderer);
    if (tinted != nullptr && tinted->GetColor().a <= 0.01f) return false;
    if (const auto* text = dynamic_cast<const engine::TextRenderer*>(&renderer)) return !text->text().empty();
    return true;
}

// Texts and sprites are measured by what they draw; another kind of renderer is measured from its
// transform with zero extents.
WorldBox BoxOf(const engine::Renderer& renderer) {
    if (const auto* text = dynamic_cast<const engine::TextRenderer*>(&renderer)) return WorldBox::Of(*text);
    if (const auto* sprite = dynamic_cast<const engine::SpriteRenderer*>(&renderer)) return WorldBox::Of(*sprite);
    return WorldBox::Of(renderer.transform(), 0, 0, 0, 0);
}

// Looks the band up by name under the board's frame. If it is missing, the failure is recorded and
// an empty box returned, so the caller doesn't dereference null.
WorldBox Band(const WorkshopHandler& workshop, const char* name) {
    const engine::GameObject* band = workshop.frameSideA->transform().Find(name) != nullptr
                                         ? &workshop.frameSideA->transform().Find(name)->gameObject()
                                         : nullptr;
    EXPECT_NE(band, nullptr) << name;
    return band != nullptr ? WorldBox::Of(*band->GetComponent<engine::SpriteRenderer>()) : WorldBox{};
}

// What the interface camera shows.
WorldBox ScreenBox() {
    // A null camera fails the expectation and gives an empty box, which lets the test go on to
    // report its other checks.
    const PlayScene* play = PlayScene::instance.Get();
    EXPECT_TRUE(play != nullptr && play->hudCamera);
    if (play == nullptr || !play->hudCamera) return {};
    const engine::Camera& camera = *play->hudCamera;
    const engine::Vector3 at = camera.transform().position();
    // The orthographic size is half the view's height, and half the width is that times the
    // aspect. With size 1 and 16:9, the box reaches 1 up and down and about 1.78 to each side of
    // the camera.
    const float half = camera.orthographicSize;
    return {at.x - half * camera.aspect(), at.x + half * camera.aspect(), at.y - half, at.y + half};
}

TEST(WorkshopLayout, RowsAreClippedAndEveryTextStaysInItsBox) {
    for (const Shape& shape : kShapes) {
        for (const auto& [language, code] : kLanguages) {
            SCOPED_TRACE(std::string(shape.name) + " " + code);
            // Declared before the game so that it is destroyed after it; both are made anew for
            // every shape and language.
            GameFolders folders("workshop_layout", 5);
            DrawnGame game(shape.width, shape.height, "workshop_layout", language);
            // Here the skip stands in the test body, so it ends the whole test and not just this
            // combination.
            if (!game.ready()) GTEST_SKIP() << "no off-screen canvas";
            game.model().playerInfo().level = 7;
            game.model().playerInfo().workshopUnlocked = true;
            HUD* hud = HUD::Find();
            ASSERT_NE(hud, nullptr);
            hud->ShowWorkshop(WeaponID::Chainsaw);
            // Gives the workshop time to open and make its rows before they are measured.
            game.Run(70);
            auto* workshop = hud->workshop ? hud->workshop->GetComponent<WorkshopHandler>() : nullptr;
            ASSERT_NE(workshop, nullptr);
            engine::ScrollList& list = *workshop->scrollList;
            // A list that hardly scrolls would leave the clipping checks below with nothing to
            // test; more than 0.5 gives at least eight positions at steps of 0.07.
            ASSERT_GT(list.maxScroll(), 0.5f) << "the list scrolls";

            // Names and button texts.
            for (const auto& row : workshop->rows) {
                if (!row) continue;
                SCOPED_TRACE(row->gameObject().name());
                // The row button's sprite stands for the row's area, and the first part slot marks
                // where the name has to end.
                const WorldBox rowBox = WorldBox::Of(*row->rowButton->gameObject().GetComponent<engine::SpriteRenderer>());
                const WorldBox slot = WorldBox::Of(*row->partSlot1->gameObject().GetComponent<engine::SpriteRenderer>());
                const WorldBox price = WorldBox::Of(*row->coinPriceLabel);
                const WorldBox name = WorldBox::Of(*row->weaponNameLabel);
                const std::string& shown = row->weaponNameLabel->text();
                // The 0.004 allows for rounding: with the slot's left edge at 1.000, a name ending
                // at 1.003 passes and one ending at 1.005 fails.
                EXPECT_LE(name.right, slot.left + 0.004f) << shown << " runs under the part slots " << name.ToString();
                EXPECT_TRUE(name.Inside(rowBox)) << shown << " " << name.ToString();
                // The name stands above the price, so its bottom may not go below the price's top.
                EXPECT_GE(name.bottom, price.top - 0.004f) << shown << " runs over the price";
                EXPECT_GE(price.left, WorldBox::Of(*row->coinIcon).right - 0.004f) << "the price runs over its coin";
            }
            const WorldBox title = WorldBox::Of(*workshop->titleLabel);
            const WorldBox cross = WorldBox::Of(*workshop->closeButton->gameObject().GetComponent<engine::SpriteRenderer>());
            // The whole board is on the screen, its title and cross on its top band.
            const WorldBox screen = ScreenBox();
            const WorldBox board = WorldBox::Of(*workshop->frameSideA->transform().Find("Board")->gameObject().GetComponent<engine::SpriteRenderer>());
            EXPECT_TRUE(board.Inside(screen)) << "board " << board.ToString() << " screen " << screen.ToString();
            const WorldBox band = Band(*workshop, "BoardTop");
            EXPECT_TRUE(title.Inside(band)) << "title " << title.ToString() << " band " << band.ToString();
            EXPECT_TRUE(cross.Inside(screen)) << "cross " << cross.ToString();
            // The cross may stick out of the band's edge, so it only has to touch the band and be
            // whole on the screen, while the title must lie fully inside the band.
            EXPECT_TRUE(cross.Overlaps(band)) << "cross " << cross.ToString() << " band " << band.ToString();
            for (const std::string& text : ButtonTexts()) {
                for (const auto& row : workshop->rows) {
                    // All rows get the text first, so a single frame serves for measuring them
                    // all.
                    if (row) row->assembleLabel->Text(text);
                }
                game.Run(1);
                for (const auto& row : workshop->rows) {
                    if (!row) continue;
                    const WorldBox label = WorldBox::Of(*row->assembleLabel);
                    // Measured against the button's sprite in the same row, after the frame that
                    // follows the change of text.
                    EXPECT_TRUE(label.Inside(WorldBox::Of(*row->assembleButtonSprite)))
                        << row->gameObject().name() << ": \"" << text << "\" " << label.ToString();
                }
            }

            // Scrolled to every depth, nothing of a row shows past the window but behind a band.
            const WorldBox top = Band(*workshop, "BoardTop");
            const WorldBox bottom = Band(*workshop, "BoardBottom");
            // Title and cross must lie in front of the top band, since rows slide behind that band
            // and would otherwise cover them.
            EXPECT_LT(title.z, top.z);
            EXPECT_LT(cross.z, top.z);
            const float windowTop = list.transform().position().y;
            // The list's origin is at the window's top, and its length is scaled into world units:
            // with the top at 0.8, a length of 1.5 and a scale of 0.8, the bottom is 0.8 - 1.2 =
            // -0.4.
            const float windowBottom = windowTop - list.viewLength * list.transform().lossyScale().y;
            // The bands' inner edges must meet the window's edges; a gap would let row pieces show
            // between the window and the band.
            EXPECT_NEAR(top.bottom, windowTop, 0.01f);
            EXPECT_NEAR(bottom.top, windowBottom, 0.01f);
            // The small allowance keeps the last step when repeated adding of 0.07 lands just
            // above maxScroll, as it might for 0.7 after ten steps.
            for (float at = 0.0f; at <= list.maxScroll() + 1e-4f; at += 0.07f) {
                list.SetScrollPosition(at);
                // The list moves and clips its rows in this frame, so boxes are read only
                // afterwards.
                game.Run(1);
                for (const auto& row : workshop->rows) {
                    if (!row) continue;
                    for (engine::Renderer* renderer : row->gameObject().GetComponentsInChildren<engine::Renderer>()) {
                        if (!Drawn(*renderer)) continue;
                        const WorldBox box = BoxOf(*renderer);
                        const std::string what = row->gameObject().name() + "/" + renderer->gameObject().name() +
                                                 " at " + std::to_string(at) + " " + box.ToString();
                        // A piece may pass the window's top only while hidden by the band. With
                        // the window's top at 0.80 and the band's at 0.95, a piece reaching 0.90
                        // passes if its z is greater than the band's, and one reaching 0.96 fails
                        // at any depth.
                        if (box.top > windowTop + 0.004f) {
                            EXPECT_LE(box.top, top.top + 0.004f) << what << " shows above the board";
                            EXPECT_LT(top.z, box.z) << what << " lies over the top band";
                        }
                        // The same rule mirrored for the lower edge.
                        if (box.bottom < windowBottom - 0.004f) {
                            EXPECT_GE(box.bottom, bottom.bottom - 0.004f) << what << " shows below the board";
                            EXPECT_LT(bottom.z, box.z) << what << " lies over the bottom band";
                        }
                        // Applies to pieces within the window too, and is the one check here that
                        // also limits them to the left and right.
                        EXPECT_TRUE(box.Inside(WorldBox{top.left, top.right, bottom.bottom, top.top})) << what;
                    }
                }
            }
            // One close cross only.
            EXPECT_EQ(workshop->smallCloseButton->gameObject().GetComponent<engine::SpriteRenderer>(), nullptr);
        }
    }
}

}  // namespace
}  // namespace game::testing
