// The chest game's prefab: the sea, the pirate and his bubble, nine chests, the play, continue
// and close buttons and the free-token label.

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/UIButton.h"
#include "game/progression/ChestGame.h"
#include "game/progression/ChestScript.h"
#include "game/progression/PanelMaker.h"
#include "game/progression/ProgressionBuilder.h"
#include "game/toolkit/TextBoxFit.h"

namespace game {

using engine::GameObject;
using engine::TextAnchor;
using engine::Vector3;

namespace {
const engine::Color kInk{0.17f, 0.18f, 0.26f, 1.0f};
// Where each layout group's content sits on a 16:9 screen; the groups themselves go to the
// game's layout positions, so the content is offset from them.
const Vector3 kButtonsAt{1.07f, -0.15f, -0.1f};  // the play button's right end inside the frame
const Vector3 kPirateAt{-1.3f, -0.35f, -0.1f};
constexpr float kPirateDrop = -0.26f;
// The chests stand clear of the pirate's bubble above them and of the continue button and its
// countdown on their right.
const Vector3 kChestsAt{-0.17f, -0.24f, -0.05f};
constexpr float kChestDx = 0.58f;
constexpr float kChestDy = 0.47f;

GameObject& Effect(PanelMaker& prefabs, const char* name, const char* sprite) {
    GameObject& effect = prefabs.Object(nullptr, name, Vector3::zero);
    prefabs.Sprite(effect, PanelMaker::progressionSprites, sprite)->scale = {1.4f, 1.4f, 1.0f};
    return effect;
}

ChestScript* Chest(PanelMaker& make, GameObject& parent, int index, const Vector3& at, GameObject& rare, GameObject& pirate) {
    GameObject& object = make.Object(&parent, "Chest" + std::to_string(index + 1), at);
    auto* chest = object.AddComponent<ChestScript>();
    chest->chestSprite = make.Sprite(object, PanelMaker::progressionSprites, ChestScript::closedSprite);
    chest->prizeBackdrop = make.Sprite(&object, "PrizeBackdrop", "PrizeBackdrop", {0.0f, 0.06f, -0.01f});
    chest->coinIcon = make.Sprite(&object, "Coin", "IconCoin", {0.0f, 0.08f, -0.02f}, PanelMaker::hudSprites);
    chest->diamondIcon = make.Sprite(&object, "Diamond", "IconDiamond", {0.0f, 0.08f, -0.02f}, PanelMaker::hudSprites);
    chest->heartIcon = make.Sprite(&object, "Heart", "IconHeart", {0.0f, 0.08f, -0.02f}, PanelMaker::hudSprites);
    for (auto* icon : {chest->coinIcon.Get(), chest->diamondIcon.Get(), chest->heartIcon.Get()}) icon->scale = {1.6f, 1.6f, 1.0f};
    chest->partIcon = make.Sprite(&object, "Part", "PartIcon_Gear", {0.0f, 0.08f, -0.02f}, PanelMaker::partSprites);
    chest->partIcon->scale = {1.2f, 1.2f, 1.0f};
    chest->countText = make.Text(&object, "Count", {0.0f, -0.1f, -0.03f}, 0.08f, TextAnchor::MiddleCenter, engine::Color::white);
    chest->rareEffectPrefab = &rare;
    chest->pirateEffectPrefab = &pirate;
    chest->button = make.Button(&object, "Button", "", {0.0f, 0.0f, -0.04f}, {0.5f, 0.42f});
    return chest;
}
}  // namespace

GameObject& ProgressionBuilder::BuildChestGamePrefab(engine::Scene& scene, engine::Camera* camera) {
    PanelMaker make(scene, true, camera);
    GameObject& root = make.Object(nullptr, "ChestGame", Vector3::zero);
    auto* game = root.AddComponent<ChestGame>();
    make.Blocker(root, 0.5f);
    make.Sprite(&root, "Sea", "SeaBackdrop", {0, 0, 0.45f})->scale = {300.0f, 300.0f, 1.0f};
    make.Sprite(&root, "Board", "ChestGameBoard", {0, 0, 0.4f});

    const Vector3 groups[] = {kButtonsAt, kPirateAt, kChestsAt};
    const char* names[] = {"Buttons", "Pirate", "Chests"};
    GameObject* content[3] = {};
    for (std::size_t i = 0; i < 3; ++i) {
        GameObject& group = make.Object(&root, names[i], game->layoutPositions[i]);
        game->layoutObjects[i] = &group;
        content[i] = &make.Object(&group, "Content", groups[i] - game->layoutPositions[i]);
    }

    // The play button and the continue button (shown at its place, slid out at the start).
    engine::UIButton* play = make.Button(content[0], "PlayButton", "", Vector3::zero, {0.75f, 0.24f});
    game->playButton = play;
    game->playButtonSprite = make.Sprite(play->gameObject(), PanelMaker::progressionSprites, "PlayButton");
    game->playLabel = make.Text(&play->gameObject(), "PlayLabel", {-0.08f, 0.0f, -0.01f}, 0.085f);
    game->playPriceIcon = make.Sprite(&play->gameObject(), "PriceIcon", "IconDiamond", {0.17f, 0.0f, -0.01f}, PanelMaker::hudSprites);
    game->playPriceText = make.Text(&play->gameObject(), "PlayPrice", {0.22f, 0.0f, -0.01f}, 0.07f, TextAnchor::MiddleLeft);
    game->freePlayLabel = make.Text(&play->gameObject(), "FreePlayLabel", {-0.08f, 0.0f, -0.01f}, 0.075f);
    game->freePlayLabel->startMaxWidth = 0.45f;
    game->pirateTokensText = make.Text(&play->gameObject(), "Tokens", {0.22f, 0.0f, -0.01f}, 0.07f, TextAnchor::MiddleLeft);
    game->freeTokenLabel = make.Text(content[0], "FreeTokenLabel", {0.0f, -0.19f, -0.01f}, 0.05f, TextAnchor::MiddleCenter,
                                     engine::Color(0.94f, 0.89f, 0.78f, 1.0f));
    game->freeTokenLabel->startMaxWidth = 0.7f;
    GameObject& cont = make.Object(content[0], "ContinueButton", {0.0f, -0.45f, 0.0f});
    game->continueButtonObject = &cont;
    auto* contButton = cont.AddComponent<engine::UIButton>();
    contButton->hitSize = {0.75f, 0.24f};
    contButton->viewCamera = camera;
    game->continueButton = contButton;
    game->continueButtonSprite = make.Sprite(cont, PanelMaker::progressionSprites, "ContinueButton");
    game->continueLabel = make.Text(&cont, "ContinueLabel", {-0.08f, 0.0f, -0.01f}, 0.075f);
    game->continueLabel->startMaxWidth = 0.42f;
    auto* continueFit = game->continueLabel->gameObject().AddComponent<TextBoxFit>();
    continueFit->boxWidth = 0.42f;
    continueFit->boxHeight = 0.17f;
    make.Sprite(&cont, "PriceIcon", "IconDiamond", {0.17f, 0.0f, -0.01f}, PanelMaker::hudSprites);
    game->continuePriceText = make.Text(&cont, "ContinuePrice", {0.22f, 0.0f, -0.01f}, 0.07f, TextAnchor::MiddleLeft);
    // The countdown stands over the button, on the board, in the board's ink.
    game->continueCountdownText = make.Text(&cont, "Countdown", {0.0f, 0.2f, -0.01f}, 0.1f, TextAnchor::MiddleCenter, kInk);
    game->closeButton = make.Button(&root, "CloseButton", "CloseButton", {1.45f, 0.82f, -0.2f}, {0.26f, 0.26f});

    // The pirate and his speech bubble. His picture ends at his waist: it stands on the board's
    // lower rim, so he reads as standing behind the board, not as a bust hanging in the air.
    make.Sprite(content[1], "Pirate", "Pirate", {0.0f, kPirateDrop, 0.0f});
    GameObject& bubble = make.Object(content[1], "SpeechBubble", {0.72f, 1.05f, 0.0f});
    make.Sprite(bubble, PanelMaker::progressionSprites, "SpeechBubble");
    game->speechBubbleText = make.Text(&bubble, "Text", {-0.7f, 0.14f, -0.01f}, 0.075f, TextAnchor::UpperLeft, kInk);
    game->speechBubbleText->startMaxWidth = 1.45f;

    // Nine chests in three rows of three.
    PanelMaker prefabs(scene, true, camera);
    GameObject& rare = Effect(prefabs, "RareEffect", "RareGlow");
    GameObject& pirate = Effect(prefabs, "PirateEffect", "PirateGlow");
    for (int i = 0; i < ChestGame::chestCount; ++i) {
        const Vector3 at{static_cast<float>(i % 3 - 1) * kChestDx, static_cast<float>(1 - i / 3) * kChestDy, 0.0f};
        game->chests[static_cast<std::size_t>(i)] = Chest(make, *content[2], i, at, rare, pirate);
    }
    return root;
}

}  // namespace game
