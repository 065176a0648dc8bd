/*
 * Runs a chest-picking game in which the player pays for a pick, opens a chest, collects the prize
 * and may pay to go on. gameState moves from Idle through Pick, Opening, Collect, Collecting and
 * ContinueOffer, then through Continuing back to Pick, or back to Idle by ResetGame. Touches and
 * buttons check that state before acting, while coroutines wait out the animations and then set
 * the next state. chestContents holds the prizes still to be won and shrinks with each pick.
 * ResetGame draws a template and refills the list, so the templates and chest positions must be
 * set up before it runs.
 */
#include "game/progression/ChestGame.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "engine/base/EnumInfo.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "game/play/PlayScene.h"
#include "game/progression/ChestScript.h"
#include "game/services/ServerHandler.h"
#include "game/services/StatsHandler.h"
#include "game/state/GameModel.h"
#include "game/state/IncomeType.h"
#include "game/state/NarratorMessageID.h"
#include "game/state/ObjectiveID.h"
#include "game/state/ObjectiveInfo.h"
#include "game/state/PlaySceneCover.h"
#include "game/state/ServerVars.h"
#include "game/state/Sound.h"
#include "game/toolkit/FontModel.h"
#include "game/toolkit/Localization.h"
#include "game/toolkit/OrloConst.h"
#include "game/toolkit/OrloTool.h"
#include "game/ui/HUD.h"
#include "game/ui/Narrator.h"

namespace game {

using engine::GameObject;
using engine::Vector3;

namespace {
// Pirate lines and labels.
constexpr int kBeginText = 31;
constexpr int kFreeContinueText = 36;
constexpr int kPaidContinueText = 37;
constexpr int kOfferRanOutText = 38;
constexpr int kContinueAcceptedText = 39;
constexpr int kCollectedText = 40;
constexpr int kMoreLeftText = 41;
constexpr int kHurryText = 42;
constexpr int kAllTakenText = 43;
constexpr int kPrizeBefore = 44;
constexpr int kPrizeAfter = 45;
constexpr int kOfflineTokenText = 46;
constexpr int kTokenInText = 47;
// Also passed to HUD::ShowShortfall when the diamonds don't cover a play, and used as the
// highlighted part of IntroLine.
constexpr int kPlayText = 34;
constexpr int kFreeText = 126;
constexpr int kPlayLaterText = 127;
constexpr int kNotNowText = 134;
constexpr int kClosedNarratorLine = 29;
// Seconds waited per typed character, so a line of 100 characters asks for about one second of
// waiting.
constexpr float kTypeStep = 0.01f;
// The interface camera gets the first size while the game is open on a 4:3 screen; OnDestroy sets
// the second one when it closes.
constexpr float kFourByThreeCameraSize = 1.18f;
constexpr float kDefaultFourByThreeCameraSize = 1.333f;
// The chests' spacing on the 4:3 board against the prefab's.
constexpr engine::Vector3 kFourByThreeChestSpread{0.54f / 0.58f, 0.45f / 0.47f, 1.0f};
// Easing arguments for OrloTool::MoveTo and MoveBy. The first is used for chests coming in, the
// second for chests leaving and for the sliding buttons.
constexpr int kBounceIn = 5;
constexpr int kBounceOut = 6;

// May be null, which is why the callers test the result before they use it.
GameModel* Model() { return GameModel::instance.Get(); }
void Play(Sound sound) { OrloTool::PlaySound(sound); }
void Tint(engine::SpriteRenderer* sprite, const engine::Color& color) {
    if (sprite != nullptr) sprite->color = color;
}
// Takes over the alpha alone, so a text keeps its own color while it is dimmed or hidden. The
// sprite overload replaces the whole color.
void Tint(engine::SpriteText* text, const engine::Color& color) {
    if (text != nullptr) text->color.a = color.a;
}
std::string Text(int id) { return Localization::GetLocalizedString(id); }
bool ServerConnected() {
    const ServerHandler* server = ServerHandler::instance.Get();
    return server != nullptr && server->isConnectedToOrloServer;
}
engine::Camera* InterfaceCamera() {
    PlayScene* play = PlayScene::instance.Get();
    return play != nullptr ? play->hudCamera.Get() : nullptr;
}
// Byte length of the first K characters of a UTF-8 text.
std::size_t CharacterPrefix(const std::string& text, std::size_t k) {
    // Works on bytes: each round steps over one lead byte and then over the continuation bytes
    // (10xxxxxx) behind it. For "é!", stored as C3 A9 21, k = 1 gives 2 and k = 2 gives 3. A k
    // past the end gives the full size.
    std::size_t at = 0;
    for (std::size_t n = 0; n < k && at < text.size(); ++n) {
        ++at;
        while (at < text.size() && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80) ++at;
    }
    return at;
}
std::size_t CharacterCount(const std::string& text) {
    // Counts the bytes that are not continuation bytes, one for each character: the three bytes of
    // "é!" give 2.
    return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}
}  // namespace

// Besides the fields, this registers StartContinueButtonTimer under its name. ShowContinueButton
// and ContinueButtontk2dDelegate start and stop the timer by that same string, so the two must be
// changed together.
void ChestGame::Reflect(engine::TypeBuilder<ChestGame>& type) {
    type.Field("chests", &ChestGame::chests)
        .Field("playLabel", &ChestGame::playLabel)
        .Field("freePlayLabel", &ChestGame::freePlayLabel)
        .Field("playPriceText", &ChestGame::playPriceText)
        .Field("pirateTokensText", &ChestGame::pirateTokensText)
        .Field("playButtonSprite", &ChestGame::playButtonSprite)
        .Field("playPriceIcon", &ChestGame::playPriceIcon)
        .Field("continuePriceText", &ChestGame::continuePriceText)
        .Field("continueLabel", &ChestGame::continueLabel)
        .Field("continueCountdownText", &ChestGame::continueCountdownText)
        .Field("continueButtonSprite", &ChestGame::continueButtonSprite)
        .Field("continueButtonObject", &ChestGame::continueButtonObject)
        .Field("speechBubbleText", &ChestGame::speechBubbleText)
        .Field("playButton", &ChestGame::playButton)
        .Field("continueButton", &ChestGame::continueButton)
        .Field("closeButton", &ChestGame::closeButton)
        .Field("freeTokenLabel", &ChestGame::freeTokenLabel)
        .Field("layoutObjects", &ChestGame::layoutObjects)
        .Field("templateWeights", &ChestGame::templateWeights)
        .Field("chestMoveTime", &ChestGame::chestMoveTime)
        .Field("chestHideOffset", &ChestGame::chestHideOffset)
        .Coroutine("StartContinueButtonTimer", &ChestGame::StartContinueButtonTimer);
}

// --- start and end ------------------------------------------------------------------------------

void ChestGame::Start() {
    GameModel* model = Model();
    if (model != nullptr && model->objectives.GetObjectiveState(ObjectiveID::PlayChestGame) == ObjectiveState::Showing) {
        model->objectives.CompleteObjective(ObjectiveID::PlayChestGame);
    }
    SetFont();
    if (PlayScene* play = PlayScene::instance.Get()) play->UpdatePlaySceneCovers(PlaySceneCover::ChestGame, true);
    // Has to come before the first MoveChests, because it changes the home positions from which
    // the hidden positions are worked out.
    InitChestGameScreenRatio();
    // ResetGame below draws from these templates and weights, so they must be ready by then.
    InitTemplates();
    const ServerVars& vars = GameModel::CurrentServerVars();
    // Ordered by how far the game has got: GetContinueDiamondCost uses the number of prizes
    // already gone as the index.
    continueCosts = {vars.chestContinueCost1, vars.chestContinueCost2, vars.chestContinueCost3, vars.chestContinueCost4,
                     vars.chestContinueCost5, vars.chestContinueCost6, vars.chestContinueCost7, vars.chestContinueCost8};
    for (int i = 0; i < chestCount; ++i) {
        ChestScript* chest = chests[static_cast<std::size_t>(i)].Get();
        if (chest == nullptr) continue;
        // Must match the slot in chests; SwapChests keeps the two in step later on.
        chest->chestIndex = i;
        chest->chestTouchedEvent.Subscribe(*this, [this](ChestScript* touched) { ChestTouchedDelegate(touched); });
    }
    if (playButton) playButton->onPressed = [this](engine::UIButton&) { PlayButtontk2dDelegate(); };
    if (continueButton) continueButton->onPressed = [this](engine::UIButton&) { ContinueButtontk2dDelegate(); };
    if (closeButton) closeButton->onPressed = [this](engine::UIButton&) { CloseButtonTK2DDelegate(); };
    // Zero seconds places the chests off the board without an animation, so they don't slide away
    // in view when the game opens.
    MoveChests(false, 0.0f);
    ShowContinueButton(false, 0.0f);
    if (playPriceText) playPriceText->Text(countPrefix + std::to_string(vars.chestPlayCost));
    ResetGame();
    // Loops until this component goes away, checking the player's tokens once a second.
    StartCoroutine(StartFreeTokenTimer());
}

// Undoes what Start did outside this object: the play scene's cover and, on a 4:3 screen, the size
// of the shared interface camera.
void ChestGame::OnDestroy() {
    if (PlayScene* play = PlayScene::instance.Get()) play->UpdatePlaySceneCovers(PlaySceneCover::ChestGame, false);
    if (GameModel::IsHudIPad()) {
        if (engine::Camera* camera = InterfaceCamera()) camera->orthographicSize = kDefaultFourByThreeCameraSize;
    }
}

void ChestGame::InitChestGameScreenRatio() {
    if (GameModel::IsHudIPad()) {
        // The board is narrower against its height here: the chests stand closer together, the
        // pirate further left, so that the pirate, his bubble, the chests and the continue button
        // with its countdown each keep their own part of the board.
        layoutPositions = {Vector3{0.89f, -0.85f, -5.96f}, Vector3{-1.132f, -0.782f, 0.0f}, Vector3{0.614f, -0.846f, 0.0f}};
        for (auto& chest : chests) {
            if (!chest) continue;
            const Vector3 home = chest->homePosition;
            // Shrinks the spacing in place: a chest at x 0.58, y 0.47 moves to x 0.54, y 0.45.
            // Running this twice would shrink it twice, so it belongs in Start alone.
            chest->homePosition = {home.x * kFourByThreeChestSpread.x, home.y * kFourByThreeChestSpread.y, home.z};
            chest->transform().SetLocalPosition(chest->homePosition);
        }
        if (engine::Camera* camera = InterfaceCamera()) camera->orthographicSize = kFourByThreeCameraSize;
        engine::Log::Info("chest game: 4:3 layout");
    }
    // Objects and positions are paired by index, so layoutPositions needs an entry for every entry
    // of layoutObjects. Outside the 4:3 case the positions it already holds are used.
    for (std::size_t i = 0; i < layoutObjects.size(); ++i) {
        if (layoutObjects[i]) layoutObjects[i]->transform().SetLocalPosition(layoutPositions[i]);
    }
}

void ChestGame::SetFont() {
    if (GameModel* model = Model(); model != nullptr && model->fontModel) {
        FontModel& fonts = *model->fontModel;
        fonts.SetChestGameSpeechBubbleFont(speechBubbleText.Get());
        fonts.SetChestGamePlayButtonFont(playLabel.Get());
        fonts.SetChestGamePlayButtonFont(freePlayLabel.Get());
        fonts.SetChestGameContinueReplayButtonFont(continueLabel.Get());
        fonts.SetChestGameFreeTokenLabelFont(freeTokenLabel.Get());
    }
    if (playLabel) playLabel->Text(Text(kPlayText));
    if (freePlayLabel) freePlayLabel->Text(Text(kFreeText) + separator2 + Text(kPlayLaterText));
    UpdatePlayButton();
}

// --- prizes -------------------------------------------------------------------------------------

void ChestGame::InitTemplates() {
    // The weights are replaced by their running sums, the form the random draw takes: 2, 3, 5
    // become 2, 5, 10. A second call would sum the sums and distort the odds.
    const std::vector<float> sums = OrloTool::GetIncrementalArray(templateWeights);
    std::copy(sums.begin(), sums.end(), templateWeights.begin());
    using R = WeaponPartRareness;
    // An entry's position must match its weight in templateWeights, as the index drawn from the
    // weights is used here. Each entry lists nine prizes in four groups; CreateChestContents
    // leaves out those that exceed chestCount.
    templates = {ChestGameTemplate{0, {2, 3}, {130, 250, 400}, {20, 150}, {R::Common, R::Common}},
                 ChestGameTemplate{1, {3, 5}, {125, 380, 500}, {15, 50}, {R::Common, R::Common}},
                 ChestGameTemplate{2, {2, 3}, {125, 250, 340}, {20, 100}, {R::Common, R::Rare}},
                 ChestGameTemplate{3, {3, 5}, {125, 250, 320}, {15, 50}, {R::Common, R::Rare}},
                 ChestGameTemplate{4, {2, 3}, {125, 250, 340}, {40, 110}, {R::Common, R::PirateOnly}},
                 ChestGameTemplate{5, {3, 5}, {120, 400, 500}, {15, 75}, {R::Common, R::Common}}};
}

// Draws one template and turns its groups into a shuffled list of prizes, at most one per chest.
// The old list is dropped first, so prizes left from an earlier game don't carry over.
void ChestGame::CreateChestContents() {
    chestContents.clear();
    templateIndex = OrloTool::GetRandomIndexFromIncrementalArray(templateWeights);
    engine::Log::Info("chest game: template " + std::to_string(templateIndex));
    const ChestGameTemplate& chosen = templates[static_cast<std::size_t>(templateIndex)];
    const auto add = [this](const std::function<void(ChestContentInfo&)>& fill) {
        // Once the list is full, fill is not run at all, so no weapon part is picked for a prize
        // that would be dropped.
        if (chestContents.size() > static_cast<std::size_t>(chestCount - 1)) return;
        auto prize = std::make_shared<ChestContentInfo>();
        fill(*prize);
        chestContents.push_back(std::move(prize));
    };
    // The order matters when a template has more prizes than there are chests: coins go in first,
    // and weapon parts are the first to be left out.
    for (const int coins : chosen.coinChests) add([coins](ChestContentInfo& p) { p.SetChestContent(RewardType::Coins, coins); });
    for (const int hearts : chosen.heartChests) add([hearts](ChestContentInfo& p) { p.SetChestContent(RewardType::Hearts, hearts); });
    for (const int diamonds : chosen.diamondChests) {
        add([diamonds](ChestContentInfo& p) { p.SetChestContent(RewardType::Diamonds, diamonds); });
    }
    for (const WeaponPartRareness rareness : chosen.weaponPartChests) {
        add([rareness](ChestContentInfo& p) {
            GameModel* model = Model();
            const WeaponPartID part = model != nullptr ? model->PickChestGameWeaponPart(rareness) : WeaponPartID::NoPart;
            p.SetChestContent(RewardType::WeaponPart, part);
        });
    }
    // Without the shuffle the slots would show the building order, with coins in the first chests
    // and parts in the last.
    RandomizeChestContents();
}

void ChestGame::RandomizeChestContents() {
    const int n = static_cast<int>(chestContents.size());
    for (int i = 0; i < n; ++i) {
        const int c = engine::Random::Range(0, n);
        // Swaps the front prize with a random one, possibly itself, once per prize. Swapping can
        // neither lose nor double a prize, and an empty list skips the loop. The index relies on
        // Range leaving out its upper bound.
        std::swap(chestContents[0], chestContents[static_cast<std::size_t>(c)]);
    }
}

// Draws a prize with weight 1 / value, so cheap prizes come up more often. Values 50, 100 and 200
// weigh 0.02, 0.01 and 0.005, which gives running totals of 0.02, 0.03 and 0.035 and chances of
// 4/7, 2/7 and 1/7. The prize stays in the list; ChestTouchedDelegate removes it.
std::shared_ptr<ChestContentInfo> ChestGame::PickRandomChestInfo() {
    if (chestContents.empty()) return nullptr;
    std::vector<float> sums;
    sums.reserve(chestContents.size());
    float total = 0.0f;
    for (const auto& prize : chestContents) {
        if (!prize->isTaken && prize->chestValue() > 0.0f) total += 1.0f / prize->chestValue();
        // A taken or worthless prize still gets an entry, repeating the total before it. That
        // keeps the indexes of sums and chestContents equal while giving the prize no share.
        sums.push_back(total);
    }
    if (!(total > 0.0f)) engine::Log::Error("chest game: no prize weight left; the first prize is drawn");
    const int index = OrloTool::GetRandomIndexFromIncrementalArray(sums);
    // The clamp keeps the index inside the list whatever the draw returns, including when there
    // was no weight at all.
    return chestContents[static_cast<std::size_t>(std::clamp(index, 0, static_cast<int>(chestContents.size()) - 1))];
}

void ChestGame::DistributeChestContents() {
    std::size_t next = 0;
    for (auto& chest : chests) {
        // A skipped chest doesn't advance next, so the prizes go to the unpicked chests without
        // gaps. Chests beyond the end of the list get nullptr.
        if (!chest || chest->isPicked) continue;
        chest->SetChestContentInfo(next < chestContents.size() ? chestContents[next] : nullptr);
        ++next;
    }
}

void ChestGame::RewardChest(const ChestContentInfo& prize) {
    GameModel* model = Model();
    if (model == nullptr) return;
    // isFreePlay belongs to the latest payment: a token or a free continue sets it, a play or
    // continue paid in diamonds clears it. Weapon parts are rewarded without an income type.
    const IncomeType income = isFreePlay ? IncomeType::ChestFreePlay : IncomeType::ChestPaidPlay;
    const auto amount = static_cast<float>(prize.count());
    switch (prize.rewardType()) {
        case RewardType::Coins: model->AddCoins(amount, income); break;
        case RewardType::Diamonds: model->AddDiamonds(amount, income); break;
        case RewardType::Hearts: model->AddHearts(prize.count(), income); break;
        case RewardType::WeaponPart: model->RewardPlayerWeaponPart(prize.weaponPartID); break;
        default:
            engine::Log::Error("chest game: a prize of type " + std::to_string(engine::ToInt(prize.rewardType())) + " pays nothing");
            break;
    }
}

// --- the flow -----------------------------------------------------------------------------------

std::string ChestGame::IntroLine() {
    // Text 34 is the play button's own label, so the highlighted words match what the player has
    // to press.
    return Text(32) + separator2 + Text(33) + highlightOn + Text(34) + highlightOff + Text(35);
}

// Returns the board to its opening state with a fresh set of prizes. It serves the start, the
// moment when all prizes are taken, and a continue offer that has run out.
void ChestGame::ResetGame() {
    ShowPlayButton(true, buttonSlideTime);
    gameState = Idle;
    MoveChests(false, chestMoveTime);
    ResetAllChests();
    PirateSays(IntroLine());
    CreateChestContents();
    // Skips picked chests and reads chestContents, so it has to follow both ResetAllChests and
    // CreateChestContents.
    DistributeChestContents();
    UpdatePlayButton();
}

void ChestGame::ResetAllChests() {
    for (auto& chest : chests) {
        if (chest) chest->ResetChest();
    }
}

void ChestGame::PlayButtontk2dDelegate() {
    if (!isPlayButtonShown) return;
    Play(Sound::ButtonClick);
    // The click is heard in any state, but a game can only be paid for from Idle, so a second
    // press can't charge twice.
    if (gameState != Idle) return;
    GameModel* model = Model();
    if (model == nullptr) return;
    PlayerInfo& player = model->playerInfo();
    // A pirate token is used before diamonds are even looked at.
    if (player.pirateTokens > 0) {
        player.DecrementPirateTokens(model->GetCurrentDateTime());
        UpdatePirateTokensLabel();
        isFreePlay = true;
    } else {
        const auto price = static_cast<float>(GameModel::CurrentServerVars().chestPlayCost);
        // Leaves before anything has changed, so after a shortfall the player is still in Idle and
        // can try again.
        if (!(player.diamonds >= price)) {
            HUD::ShowShortfall(true, price, player.diamonds, Text(kPlayText));
            return;
        }
        model->SpendDiamonds(price);
        isFreePlay = false;
        StatsHandler::IncrementDiamondSpentChestGamePlay(price);
    }
    ++gamesPlayed;
    BeginGame();
    // The template was drawn when the board was last reset, so templateIndex still names the one
    // being played.
    StatsHandler::IncrementChestGameTemplatePlay(templateIndex);
}

// Opens the board for a pick, both for a new game and after the shuffle of a continue. In the
// second case the play button is already away, so no slide starts.
void ChestGame::BeginGame() {
    ShowPlayButton(false, buttonSlideTime);
    gameState = Pick;
    MoveChests(true, chestMoveTime);
    Say(kBeginText);
    UpdatePlayButton();
}

void ChestGame::ChestTouchedDelegate(ChestScript* chest) {
    if (chest == nullptr) return;
    if (gameState == Pick) {
        // Set before anything else, so a touch on another chest during the opening is ignored.
        gameState = Opening;
        // The prize is drawn now and replaces whatever the chest was given earlier, so the choice
        // of chest has no effect on the odds.
        std::shared_ptr<ChestContentInfo> prize = PickRandomChestInfo();
        chest->SetChestContentInfo(prize);
        chest->PickChest(jumpTime);
        // Compares pointers, so another prize with the same type and count stays in the list. The
        // chest that first held the drawn prize may still refer to it until CollectItem hands out
        // the rest again.
        std::erase(chestContents, prize);
        StartCoroutine(ShowOpenChestBubbleText(chest, jumpTime));
        Play(Sound::ButtonClick);
    } else if (gameState == Collect && chest->isPicked) {
        gameState = Collecting;
        StartCoroutine(CollectItem(chest));
        Play(Sound::Fanfare);
    }
}

// Waits for the chest to open, then pays the prize and announces it. The chest is held by Ref and
// tested after the wait, because it may be destroyed in the meantime.
engine::Coroutine ChestGame::ShowOpenChestBubbleText(engine::Ref<ChestScript> chest, float d) {
    co_await engine::WaitForSeconds(3.0f * d);
    if (!chest) co_return;
    if (chest->chestContentInfo) {
        // The prize is paid here, not at the touch that collects it; CollectItem only clears the
        // chest away and moves the game on.
        RewardChest(*chest->chestContentInfo);
        PirateSays(PrizeLine(*chest->chestContentInfo));
    }
    UpdatePlayButton();
    // Comes after the payment, so the collecting touch can't get ahead of it.
    gameState = Collect;
    co_await engine::WaitForSeconds(0.2f);
    Play(Sound::RewardCollect);
}

// Clears the opened chest away. With prizes left it reveals them and offers a continue; otherwise
// it starts over with ResetGame.
engine::Coroutine ChestGame::CollectItem(engine::Ref<ChestScript> chest) {
    if (chest) OrloTool::MoveBy(chest->gameObject(), Vector3(0.0f, chestHideOffset, 0.0f), 2.0f);
    const bool left = !chestContents.empty();
    PirateSays(left ? Text(kCollectedText) + separator1 + Text(kMoreLeftText) : Text(kCollectedText));
    if (left) {
        RandomizeChestContents();
        // Must come before OpenAllChests: the remaining prizes are dealt afresh to the unpicked
        // chests, so the one just won doesn't appear a second time.
        DistributeChestContents();
        co_await engine::WaitForSeconds(1.5f);
        OpenAllChests();
        gameState = ContinueOffer;
        ShowContinueButton(true, buttonSlideTime);
        co_await engine::WaitForSeconds(2.5f);
        // The player may have accepted during the wait, and then the hurry line would be out of
        // place.
        if (gameState == ContinueOffer) Say(kHurryText);
    } else {
        co_await engine::WaitForSeconds(1.5f);
        Say(kAllTakenText);
        ResetGame();
    }
}

int ChestGame::GetContinueDiamondCost() const {
    // With as many prizes left as continueCount the index is 0, the first price. Two prizes fewer
    // give index 2, which is chestContinueCost3. An index outside the range falls back to the
    // first price.
    const int i = continueCount - RemainingPrizes();
    return i >= 0 && i < continueCount ? continueCosts[static_cast<std::size_t>(i)] : continueCosts[0];
}

void ChestGame::ContinueButtontk2dDelegate() {
    Play(Sound::ButtonClick);
    // Accepting sets Continuing further down, so a second press stops here and isn't charged.
    if (gameState != ContinueOffer) return;
    GameModel* model = Model();
    if (model == nullptr) return;
    PlayerInfo& player = model->playerInfo();
    // The free continue is only used up once the continue goes ahead.
    const bool free = player.freePirateContinueLeft > 0;
    const int price = free ? 0 : GetContinueDiamondCost();
    if (player.diamonds < static_cast<float>(price)) {
        HUD::ShowShortfall(true, static_cast<float>(price), player.diamonds, Text(kPaidContinueText));
        return;
    }
    if (free) player.DecrementFreePirateContinueLeft();
    isFreePlay = price == 0;
    model->SpendDiamonds(static_cast<float>(price));
    StatsHandler::IncrementChestGameTemplateDiamondSpending(templateIndex, price);
    StatsHandler::IncrementDiamondSpentChestGameContinue(static_cast<float>(price), continueCount - RemainingPrizes());
    // Left running, the countdown would end the offer and reset the board in the middle of the
    // shuffle.
    StopCoroutine("StartContinueButtonTimer");
    Say(kContinueAcceptedText);
    if (gameState != Continuing) StartCoroutine(ShuffleChests());
    gameState = Continuing;
    ShowContinueButton(false, buttonSlideTime);
}

// The button moves by a relative distance, so sliding it twice the same way would push it too far.
// isContinueButtonShown guards against that: a repeated call with the same value doesn't move it.
void ChestGame::ShowContinueButton(bool show, float seconds) {
    GameObject* button = continueButtonObject.Get();
    const GameModel* model = Model();
    if (show) {
        StartCoroutine(PlayFlyButtonSoundSoon());
        if (!isContinueButtonShown) {
            if (continueButton) continueButton->controlIsEnabled = true;
            const bool free = model != nullptr && model->playerInfo().freePirateContinueLeft >= 1;
            if (continueLabel) continueLabel->Text(Text(free ? kFreeContinueText : kPaidContinueText));
            if (continuePriceText) continuePriceText->Text(free ? "" : countPrefix + std::to_string(GetContinueDiamondCost()));
            for (auto* text : {continuePriceText.Get(), continueLabel.Get(), continueCountdownText.Get()}) Tint(text, OrloConst::white);
            Tint(continueButtonSprite.Get(), OrloConst::white);
            if (button != nullptr) OrloTool::MoveBy(*button, Vector3(-buttonSlideDistance, 0.0f, 0.0f), seconds, 0.0f, kBounceOut);
            // Stopping first means a new offer begins with a full countdown and two timers can't
            // tick at once.
            StopCoroutine("StartContinueButtonTimer");
            StartCoroutine("StartContinueButtonTimer");
        }
    } else if (isContinueButtonShown) {
        if (continueButton) continueButton->controlIsEnabled = false;
        for (auto* text : {continuePriceText.Get(), continueLabel.Get(), continueCountdownText.Get()}) {
            Tint(text, OrloConst::halfTransparentWhite);
        }
        Tint(continueButtonSprite.Get(), OrloConst::halfTransparentWhite);
        if (button != nullptr) OrloTool::MoveBy(*button, Vector3(buttonSlideDistance, 0.0f, 0.0f), seconds, 0.0f, kBounceOut);
    }
    // Written last, because both branches above compare against the old value.
    isContinueButtonShown = show;
}

// Counts the offer down and resets the game when it runs out. With 10 seconds set and no speeding
// up, it waits 1.5 s, ticks ten times, refuses at 11.5 s, slides the button away at 12 s and
// resets at 13.5 s.
engine::Coroutine ChestGame::StartContinueButtonTimer() {
    continueCountdown = GameModel::CurrentServerVars().chestContinueSeconds;
    if (continueCountdownText) continueCountdownText->Text(std::to_string(continueCountdown));
    co_await engine::WaitForSeconds(1.5f);
    while (continueCountdown > 0) {
        TickContinueButton();
        co_await engine::WaitForSeconds(1.0f);
    }
    Play(Sound::Refuse);
    Say(kOfferRanOutText);
    co_await engine::WaitForSeconds(0.5f);
    ShowContinueButton(false, buttonSlideTime);
    co_await engine::WaitForSeconds(1.5f);
    ResetGame();
    // MoveChests passes over open chests, and the offer had opened the remaining ones when
    // ResetGame made its own move. This call catches those that ResetAllChests has closed since.
    MoveChests(false, chestMoveTime);
}

void ChestGame::TickContinueButton() {
    if (continueCountdown > 0) OrloTool::PlaySound(Sound::Pop, 0.5f);
    // The timer and SpeedUpContinueButton share this step, so each extra call takes one second off
    // the offer. The floor of 0 keeps a late call from showing a negative number.
    continueCountdown = std::max(continueCountdown - 1, 0);
    if (continueCountdownText) continueCountdownText->Text(std::to_string(continueCountdown));
}

void ChestGame::SpeedUpContinueButton() {
    if (gameState == ContinueOffer) TickContinueButton();
}

// Slides by a relative distance like the continue button, so it moves only when the flag changes.
// The sound goes with sliding in, not with sliding out.
void ChestGame::ShowPlayButton(bool show, float seconds) {
    GameObject* button = playButton ? &playButton->gameObject() : nullptr;
    if (show && !isPlayButtonShown) {
        StartCoroutine(PlayFlyButtonSoundSoon());
        if (button != nullptr) OrloTool::MoveBy(*button, Vector3(-buttonSlideDistance, 0.0f, 0.0f), seconds, 0.0f, kBounceOut);
    } else if (!show && isPlayButtonShown) {
        if (button != nullptr) OrloTool::MoveBy(*button, Vector3(buttonSlideDistance, 0.0f, 0.0f), seconds, 0.0f, kBounceOut);
    }
    isPlayButtonShown = show;
    // Runs even without a slide, since the colors depend on the flag just set and on the player's
    // tokens.
    UpdatePlayButton();
}

engine::Coroutine ChestGame::PlayFlyButtonSoundSoon() {
    co_await engine::WaitForSeconds(0.1f);
    Play(Sound::Pop);
}

void ChestGame::UpdatePlayButton() {
    const GameModel* model = Model();
    const engine::Color& c = isPlayButtonShown ? OrloConst::white : OrloConst::halfTransparentWhite;
    const engine::Color& clear = OrloConst::transparentWhite;
    // With a token the free label and the token count are shown and the paid texts are made
    // transparent; without one it is the other way round. A missing model counts as having no
    // token.
    if (model != nullptr && model->playerInfo().pirateTokens > 0) {
        Tint(freePlayLabel.Get(), c);
        Tint(pirateTokensText.Get(), c);
        Tint(playButtonSprite.Get(), c);
        Tint(playLabel.Get(), clear);
        Tint(playPriceText.Get(), clear);
        UpdatePirateTokensLabel();
    } else {
        Tint(playLabel.Get(), c);
        Tint(playPriceText.Get(), c);
        Tint(playPriceIcon.Get(), c);
        Tint(playButtonSprite.Get(), c);
        Tint(pirateTokensText.Get(), clear);
        Tint(freePlayLabel.Get(), clear);
    }
}

void ChestGame::UpdatePirateTokensLabel() {
    const GameModel* model = Model();
    if (pirateTokensText && model != nullptr) pirateTokensText->Text(countPrefix + std::to_string(model->playerInfo().pirateTokens));
}

// --- chests -------------------------------------------------------------------------------------

void ChestGame::MoveChests(bool in, float seconds) {
    for (auto& chest : chests) {
        // Open chests stay where they are, so a move during a continue leaves the opened ones
        // alone.
        if (!chest || chest->isOpen) continue;
        // The target is absolute, so repeating a call doesn't add up. With a home y of 0.4 and an
        // offset of 2, the hidden y is 2.4.
        const Vector3 to = in ? chest->homePosition : chest->homePosition + Vector3(0.0f, chestHideOffset, 0.0f);
        if (seconds <= 0.01f) {
            // A move still running would go on changing the position after it has been set
            // directly.
            OrloTool::StopAnimation(chest->gameObject());
            chest->transform().SetLocalPosition(to);
        } else {
            OrloTool::MoveTo(chest->gameObject(), to, seconds, 0.0f, in ? kBounceIn : kBounceOut);
        }
    }
}

void ChestGame::OpenAllChests() {
    for (auto& chest : chests) {
        if (chest && !chest->isPicked) chest->OpenChest();
    }
}

void ChestGame::CloseAllChests() {
    for (auto& chest : chests) {
        if (chest && !chest->isPicked) chest->CloseChest();
    }
}

// Lists slots of chests, not chest indexes from an earlier layout; missing chests are left out.
std::vector<int> ChestGame::ClosedSlots() const {
    std::vector<int> closed;
    for (int i = 0; i < chestCount; ++i) {
        const ChestScript* chest = chests[static_cast<std::size_t>(i)].Get();
        if (chest != nullptr && !chest->isOpen) closed.push_back(i);
    }
    return closed;
}

void ChestGame::SwapChests(int a, int b, float seconds) {
    ChestScript* first = chests[static_cast<std::size_t>(a)].Get();
    ChestScript* second = chests[static_cast<std::size_t>(b)].Get();
    if (first == nullptr || second == nullptr) return;
    // Both moves read the old home positions, so they must start before the swap below.
    OrloTool::MoveTo(first->gameObject(), second->homePosition, seconds);
    OrloTool::MoveTo(second->gameObject(), first->homePosition, seconds);
    // Home, array slot and index change together. Afterwards the chest in slot b still has b as
    // its index and the home of slot b, which MoveChests and the shuffle rely on.
    std::swap(first->homePosition, second->homePosition);
    std::swap(chests[static_cast<std::size_t>(a)], chests[static_cast<std::size_t>(b)]);
    first->chestIndex = b;
    second->chestIndex = a;
}

// Closes the unpicked chests, mixes them in three phases and opens the board for the next pick.
// The mixing changes where the chests stand; the prize is still drawn at the touch.
engine::Coroutine ChestGame::ShuffleChests() {
    CloseAllChests();
    co_await engine::WaitForSeconds(1.0f);
    // One list serves the whole shuffle: swaps happen between closed slots only, so the same slots
    // stay closed.
    const std::vector<int> closed = ClosedSlots();
    const int n = static_cast<int>(closed.size());
    // With a single closed chest the search for a different partner below would never end.
    if (n > 1) {
        const auto draw = [&closed, n] { return closed[static_cast<std::size_t>(engine::Random::Range(0, n))]; };
        // Fewer chests move faster: with 6 of 9 closed, a swap takes two thirds of chestMoveTime.
        float t = chestMoveTime * static_cast<float>(n) / static_cast<float>(chestCount);
        // Captures t by reference, so every swap shortens the next one, and the last phase goes on
        // at the speed the first one reached. With n = 6 the first phase makes 7 swaps and leaves
        // t at about 0.48 of its start.
        const auto swaps = [&](int count, float shrink) -> engine::Coroutine {
            for (int k = 0; k < count; ++k) {
                const int a = draw();
                int b = draw();
                while (b == a) b = draw();
                SwapChests(a, b, t);
                OrloTool::PlaySound(Sound::Pop);
                co_await engine::WaitForSeconds(t);
                t *= shrink;
            }
        };
        co_await swaps(n + 1, 0.9f);
        float u = chestMoveTime * 0.5f * static_cast<float>(n) / static_cast<float>(chestCount);
        // Half as many passes as chests, rounded up: 5 chests give 3 passes, each at 0.8 of the
        // time of the one before.
        for (int pass = 0; pass < (n + 1) / 2; ++pass) {
            for (int slot = 0; slot < chestCount; ++slot) {
                const int r = draw();
                ChestScript* chest = chests[static_cast<std::size_t>(slot)].Get();
                ChestScript* target = chests[static_cast<std::size_t>(r)].Get();
                // A feint: the chests jump to random homes, and several may share one. Their
                // homePosition stays as it is, so the loop below can send each one back.
                if (chest != nullptr && target != nullptr && !chest->isOpen) OrloTool::MoveTo(chest->gameObject(), target->homePosition, u);
            }
            OrloTool::PlaySound(Sound::Pop);
            co_await engine::WaitForSeconds(u);
            for (auto& chest : chests) {
                if (chest && !chest->isOpen) OrloTool::MoveTo(chest->gameObject(), chest->homePosition, u);
            }
            OrloTool::PlaySound(Sound::Pop);
            co_await engine::WaitForSeconds(u);
            u *= 0.8f;
        }
        co_await swaps(n / 2, 0.98f);
    }
    // Reached with one closed chest or none as well, so a continue ends in Pick even when there
    // was nothing to shuffle.
    BeginGame();
}

// --- free tokens, the bubble, closing ------------------------------------------------------------

engine::Coroutine ChestGame::StartFreeTokenTimer() {
    // While there are no tokens the countdown label is refreshed each second. Once there is one,
    // the check repeats until it has gone through with a server connection; after that the loop
    // idles until the tokens are used up.
    while (true) {
        const GameModel* model = Model();
        if (model != nullptr && model->playerInfo().pirateTokens <= 0) {
            freeTokenNoticed = false;
            UpdateFreeTokenTimerLabel();
        } else if (!freeTokenNoticed) {
            CheckAndRewardedFreeToken();
            if (freeTokenLabel) freeTokenLabel->Text("");
        }
        co_await engine::WaitForSeconds(1.0f);
    }
}

// Grants no token itself: it marks the token as noticed and repaints the play button. Offline it
// leaves the mark unset, so the timer tries again a second later.
void ChestGame::CheckAndRewardedFreeToken() {
    if (!ServerConnected()) return;
    freeTokenNoticed = true;
    UpdatePlayButton();
}

void ChestGame::UpdateFreeTokenTimerLabel() {
    const GameModel* model = Model();
    if (!freeTokenLabel || model == nullptr) return;
    const PlayerInfo& player = model->playerInfo();
    if (player.pirateTokens > 0) {
        freeTokenLabel->Text("");
        return;
    }
    const double hours = static_cast<double>(GameModel::CurrentServerVars().pirateTokenHours);
    // Waiting time plus last use minus now. With 24 hours set and a token used 5 hours ago: 86400
    // - 18000 = 68400 s, or 19 hours left.
    const double left = hours * 3600.0 + (player.freePirateTokenUsedTime - model->GetCurrentDateTime()).TotalSeconds();
    if (left > 0.0) {
        // The factor turns seconds into ticks of 100 ns: 68400 s become 684000000000.
        freeTokenLabel->Text(Text(kTokenInText) + separator2 + OrloTool::GetTimeSpanInString(static_cast<std::int64_t>(left * 1.0e7)));
    } else {
        freeTokenLabel->Text(ServerConnected() ? "" : Text(kOfflineTokenText));
    }
}

void ChestGame::Say(int text) { PirateSays(Text(text)); }

// Cleans up lines that are glued together from texts and separators: "  You won  coins , nice "
// becomes "You won coins, nice". Going byte by byte is fine in UTF-8, as a space byte never occurs
// inside a longer character.
std::string ChestGame::Tidy(const std::string& text) {
    // A text that starts with its own punctuation (", lucky dog!") joins the word before it.
    static constexpr std::string_view kJoining[] = {",", ".", "\xEF\xBC\x81" /* ！ */, "\xEF\xBC\x8C" /* ， */,
                                                    "\xE3\x80\x81" /* 、 */, "\xE3\x80\x82" /* 。 */};
    std::string tidy;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // Drops leading spaces and shortens runs to one, so a single pop_back below is enough to
        // join a punctuation mark.
        if (c == ' ' && (tidy.empty() || tidy.back() == ' ')) continue;
        if (!tidy.empty() && tidy.back() == ' ' &&
            std::ranges::any_of(kJoining, [&](std::string_view mark) { return text.compare(i, mark.size(), mark) == 0; })) {
            tidy.pop_back();
        }
        tidy += c;
    }
    while (!tidy.empty() && tidy.back() == ' ') tidy.pop_back();
    return tidy;
}

std::string ChestGame::PrizeLine(const ChestContentInfo& prize) {
    // Separators are added whatever the texts contain; Tidy then removes the ones that turn out to
    // be doubled or to stand before punctuation.
    return Tidy(Text(kPrizeBefore) + separator1 + highlightOn + prize.ToString() + highlightOff + separator1 +
                Text(kPrizeAfter) + closingText);
}

void ChestGame::PirateSays(const std::string& text) {
    // Tidying a line that PrizeLine has already tidied changes nothing.
    lastPirateLine = Tidy(text);
    StartCoroutine(PirateSaysEnum(lastPirateLine));
}

// Takes the text by value, so the coroutine types from its own copy even if lastPirateLine is
// replaced meanwhile.
engine::Coroutine ChestGame::PirateSaysEnum(std::string text) {
    if (!speechBubbleText) co_return;
    speechBubbleText->Text("");
    const std::size_t count = CharacterCount(text);
    // Runs up to and including count, since k is a number of characters shown: 0 is the empty
    // bubble, count the full line. Cutting at whole characters keeps a half-written UTF-8 sequence
    // out of the bubble.
    for (std::size_t k = 0; k <= count; ++k) {
        // Tested again after each wait, because the bubble can be destroyed while a line is being
        // typed.
        if (!speechBubbleText) co_return;
        speechBubbleText->Text(text.substr(0, CharacterPrefix(text, k)));
        co_await engine::WaitForSeconds(kTypeStep);
    }
}

void ChestGame::CloseButtonTK2DDelegate() {
    Play(Sound::ButtonClick);
    engine::Log::Info("chest game: close in state " + std::to_string(gameState));
    // Closing is refused between payment and collection, when a pick or a prize is still
    // outstanding. In Idle nothing has been paid, and in ContinueOffer the last prize has already
    // been collected.
    if (gameState != Idle && gameState != ContinueOffer) {
        Say(kNotNowText);
        return;
    }
    // Listeners are told before the object is destroyed, so they can still reach it.
    if (ClosedChestGameDelegate.HasListeners()) ClosedChestGameDelegate.Invoke();
    Narrator::PlayMessage(static_cast<NarratorMessageID>(kClosedNarratorLine));
    engine::Object::Destroy(&gameObject());
}

}  // namespace game
