#pragma once
// The pirate-chest game: a play costs a pirate token or diamonds; the player picks one of nine
// chests and wins a prize drawn among those not yet taken (weight 1 / value); the rest are shown,
// and a continue (free once a day, then for a rising price) shuffles the closed chests for
// another pick, until every prize is taken or the offer runs out. Covers the play scene while it
// exists; closing (only while idle or in the offer) destroys it.

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Vector3.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/SpriteText.h"
#include "engine/ui/UIButton.h"
#include "game/progression/ChestContentInfo.h"
#include "game/progression/ChestGameTemplate.h"

namespace game {

class ChestScript;

class ChestGame : public engine::Behaviour {
    BRAKKEL_COMPONENT(ChestGame, engine::Behaviour)
public:
    static constexpr int templateCount = 6;
    static constexpr int continueCount = 8;
    static constexpr int chestCount = 9;
    /// The game's states (see the state table in docs/game-progression.md).
    enum State : int { Idle = 0, Pick = 1, Opening = 2, Collect = 3, Collecting = 4, ContinueOffer = 5, Continuing = 6 };
    /// Fixed texts: the count prefix, the separators, the closing text and the two markers around
    /// a highlighted word (spaces: the bubble's text has no colour tags; runs of spaces are
    /// collapsed when the pirate speaks).
    static constexpr const char* countPrefix = "x";
    static constexpr const char* separator1 = " ";
    static constexpr const char* separator2 = " ";
    static constexpr const char* closingText = "";
    static constexpr const char* highlightOn = " ";
    static constexpr const char* highlightOff = " ";
    /// Seconds of the chest's jump (it opens 4 x this + 0.001 s after the touch).
    static constexpr float jumpTime = 0.25f;

    std::vector<std::shared_ptr<ChestContentInfo>> chestContents;
    std::array<int, continueCount> continueCosts{};
    std::array<engine::Ref<ChestScript>, chestCount> chests{};
    engine::Ref<engine::SpriteText> playLabel, freePlayLabel, playPriceText, pirateTokensText;
    engine::Ref<engine::SpriteRenderer> playButtonSprite, playPriceIcon;
    engine::Ref<engine::SpriteText> continuePriceText, continueLabel, continueCountdownText;
    engine::Ref<engine::SpriteRenderer> continueButtonSprite;
    engine::Ref<engine::GameObject> continueButtonObject;
    engine::Ref<engine::SpriteText> speechBubbleText;
    engine::Ref<engine::UIButton> playButton, continueButton, closeButton;
    engine::Ref<engine::SpriteText> freeTokenLabel;
    std::array<engine::Ref<engine::GameObject>, 3> layoutObjects{};
    std::array<ChestGameTemplate, templateCount> templates{};
    /// The six template weights; InitTemplates turns them into running sums.
    std::array<float, templateCount> templateWeights{3.0f, 3.0f, 2.0f, 2.0f, 1.0f, 3.0f};
    int gameState = Idle;
    bool isContinueButtonShown = true;
    float chestMoveTime = 0.5f;
    float buttonSlideDistance = 2.0f;
    float buttonSlideTime = 0.5f;
    float chestHideOffset = 6.0f;
    bool isPlayButtonShown = true;
    bool isFreePlay = true;
    std::array<engine::Vector3, 3> layoutPositions{engine::Vector3{0.89f, -0.702f, -5.96f}, engine::Vector3{-1.202f, -0.782f, 0.0f},
                                                   engine::Vector3{0.574f, -0.856f, 0.0f}};
    int templateIndex = 0;
    int continueCountdown = 0;
    bool freeTokenNoticed = false;
    /// The line the pirate is saying (the whole text, as typed out in the bubble).
    std::string lastPirateLine;

    /// Raised when the close button closes the game.
    inline static engine::Event<> ClosedChestGameDelegate;
    /// Plays paid (by token or diamonds) since the program started (the run report shows it).
    inline static int gamesPlayed = 0;

    static void Reflect(engine::TypeBuilder<ChestGame>& type);

    void Start() override;
    void OnDestroy() override;

    // --- buttons and touches ----------------------------------------------------------------
    void PlayButtontk2dDelegate();
    void ContinueButtontk2dDelegate();
    void CloseButtonTK2DDelegate();
    void ChestTouchedDelegate(ChestScript* chest);
    void ContinueSpeedUpButtonDelegate() { SpeedUpContinueButton(); }

    // --- the game ---------------------------------------------------------------------------
    void InitChestGameScreenRatio();
    void InitTemplates();
    /// The prize of the next touch: drawn among the untaken prizes with weight 1 / value.
    std::shared_ptr<ChestContentInfo> PickRandomChestInfo();
    void BeginGame();
    void ResetGame();
    void ResetAllChests();
    void DistributeChestContents();
    /// A template by weight, its nine prizes, shuffled.
    void CreateChestContents();
    /// n exchanges of position 0 with a random position (not a uniform shuffle).
    void RandomizeChestContents();
    void UpdatePlayButton();
    int GetContinueDiamondCost() const;
    void ShowContinueButton(bool show, float seconds);
    void ShowPlayButton(bool show, float seconds);
    void TickContinueButton();
    void SpeedUpContinueButton();
    void MoveChests(bool in, float seconds);
    void OpenAllChests();
    void CloseAllChests();
    void UpdatePirateTokensLabel();
    void RewardChest(const ChestContentInfo& prize);
    void UpdateFreeTokenTimerLabel();
    void CheckAndRewardedFreeToken();
    void PirateSays(const std::string& text);
    void SetFont();
    /// The pirate's intro line of each reset.
    static std::string IntroLine();
    /// TEXT with runs of spaces made one, no space at either end and none before a comma, a full
    /// stop or the Asian punctuation that opens a text such as ", lucky dog!".
    static std::string Tidy(const std::string& text);
    /// The pirate's line for an opened chest: "You found 3 hearts, lucky dog!" in the current language.
    static std::string PrizeLine(const ChestContentInfo& prize);

private:
    engine::Coroutine PlayFlyButtonSoundSoon();
    engine::Coroutine StartContinueButtonTimer();
    engine::Coroutine ShuffleChests();
    engine::Coroutine CollectItem(engine::Ref<ChestScript> chest);
    engine::Coroutine ShowOpenChestBubbleText(engine::Ref<ChestScript> chest, float d);
    engine::Coroutine StartFreeTokenTimer();
    engine::Coroutine PirateSaysEnum(std::string text);
    /// Swaps the chests in slots A and B: each tweens to the other's home in SECONDS.
    void SwapChests(int a, int b, float seconds);
    std::vector<int> ClosedSlots() const;
    int RemainingPrizes() const { return static_cast<int>(chestContents.size()); }
    void Say(int text);
};

}  // namespace game
