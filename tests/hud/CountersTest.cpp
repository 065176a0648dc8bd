// The currency counters' count-up and the coins lying in the scene.
#include <vector>

#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "game/play/InsertCoinScript.h"
#include "game/play/StageObjectScript.h"
#include "game/state/IncomeType.h"
#include "game/ui/CoinDiamondDisplayScript.h"
#include "game/ui/CoinScript.h"
#include "tests/hud/HudFixture.h"

namespace game::testing {
namespace {

class CounterTest : public HudTest {
public:
    std::string Coins() const { return hud_->coinCounter->coinText->Text(); }
    std::string Diamonds() const { return hud_->diamondCounter->diamondText->Text(); }
    // What the label shows at each frame from the change on (the first step shows at once).
    std::vector<std::string> Shown(std::string (CounterTest::*label)() const, int frames) {
        std::vector<std::string> seen{(this->*label)()};
        for (int i = 0; i < frames; ++i) {
            Run(1);
            seen.push_back((this->*label)());
        }
        return seen;
    }
};

TEST_F(CounterTest, BigChangesCountInTenStepsAndSmallOnesJump) {
    player().SetCoins(1000.0f);
    hud_->coinCounter->displayedCoins = 1000.0f;
    model_->SpendCoins(500.0f);
    const auto steps = Shown(&CounterTest::Coins, 12);
    const std::vector<std::string> expected{"950", "900", "850", "800", "750", "700", "650", "600", "550", "500"};
    EXPECT_EQ(std::vector<std::string>(steps.begin(), steps.begin() + 10), expected);
    EXPECT_EQ(steps.back(), "500");

    model_->SpendCoins(3.0f);  // below the threshold of 4
    EXPECT_EQ(Coins(), "497");
    player().SetCoins(10.0f);
    hud_->coinCounter->displayedCoins = 10.0f;
    model_->SpendCoins(0.5f);  // fractions truncate toward zero
    EXPECT_EQ(Coins(), "9");
}

TEST_F(CounterTest, DiamondsCountByTheirNewTotal) {
    player().SetDiamonds(10.0f);
    hud_->diamondCounter->displayedDiamonds = 10.0f;
    model_->AddDiamonds(1.0f, IncomeType::Gameplay);
    const auto steps = Shown(&CounterTest::Diamonds, 12);
    for (int i = 0; i < 9; ++i) EXPECT_EQ(steps[static_cast<std::size_t>(i)], "10") << i;
    EXPECT_EQ(steps.back(), "11");

    player().SetDiamonds(2.0f);
    hud_->diamondCounter->displayedDiamonds = 2.0f;
    model_->AddDiamonds(1.0f, IncomeType::Gameplay);
    EXPECT_EQ(Diamonds(), "3") << "a total below 4 shows at once";
}

TEST_F(CounterTest, ANewChangeRestartsFromTheValueOnScreen) {
    player().SetCoins(0.0f);
    hud_->coinCounter->displayedCoins = 0.0f;
    model_->AddCoins(100.0f, IncomeType::Gameplay);
    Run(4);
    const int midway = std::stoi(Coins());
    EXPECT_GT(midway, 0);
    EXPECT_LT(midway, 100);
    model_->AddCoins(100.0f, IncomeType::Gameplay);
    const auto steps = Shown(&CounterTest::Coins, 12);
    int last = midway;
    for (const std::string& shown : steps) {
        EXPECT_GE(std::stoi(shown), last) << "never jumps backwards";
        last = std::stoi(shown);
    }
    EXPECT_EQ(steps.back(), "200");
}

// A coin with a body and a collider, lying on the stage at AT.
CoinScript& MakeCoin(const engine::Vector3& at) {
    engine::GameObject& object = engine::GameObject::Create("Coin");
    object.transform().SetPosition(at);
    object.AddComponent<engine::Rigidbody>()->useGravity = false;
    object.AddComponent<engine::SphereCollider>()->radius = 0.07f;
    return *object.AddComponent<CoinScript>();
}

TEST_F(CounterTest, ATouchedCoinFliesToTheCounterAndIsPaidOnceLater) {
    CoinScript& coin = MakeCoin({-0.5f, -0.2f, 0.0f});
    engine::Ref<CoinScript> handle(&coin);
    Run(1);
    const float before = player().coins;
    const engine::Vector3 screen = built_.playScene->mainCamera->WorldToScreenPoint(coin.transform().position());

    hud_->OpenMenu();  // an open menu keeps the coin where it is
    engine::Input::InjectTouch(1, engine::TouchPhase::Began, {screen.x, screen.y});
    Run(1);
    engine::Input::InjectTouch(1, engine::TouchPhase::Ended, {screen.x, screen.y});
    Run(1);
    EXPECT_FALSE(coin.isCollected);
    hud_->CloseMenu();
    Run(20);

    // Far touch last: the last began touch of the frame is the one that counts.
    const engine::Vector3 far = built_.playScene->mainCamera->WorldToScreenPoint({1.2f, 0.6f, 0.0f});
    engine::Input::InjectTouch(1, engine::TouchPhase::Began, {screen.x, screen.y});
    engine::Input::InjectTouch(2, engine::TouchPhase::Began, {far.x, far.y});
    Run(1);
    EXPECT_FALSE(coin.isCollected);
    engine::Input::InjectTouch(1, engine::TouchPhase::Ended, {screen.x, screen.y});
    engine::Input::InjectTouch(2, engine::TouchPhase::Ended, {far.x, far.y});
    Run(1);

    engine::Input::InjectTouch(1, engine::TouchPhase::Began, {screen.x, screen.y});
    Run(1);
    EXPECT_TRUE(coin.isCollected);
    engine::Input::InjectTouch(1, engine::TouchPhase::Ended, {screen.x, screen.y});
    Run(24);  // under 0.5 s after the touch: not paid yet
    EXPECT_EQ(player().coins, before);
    Run(27);  // 1.0 s after: paid, once, and gone
    EXPECT_EQ(player().coins, before + 1.0f);
    EXPECT_FALSE(handle);
    EXPECT_EQ(hud_->coinCounter->coinText->Text(), std::to_string(static_cast<int>(before + 1.0f)));
}

TEST_F(CounterTest, ADiamondPaysDiamonds) {
    CoinScript& coin = MakeCoin({0.0f, 0.0f, 0.0f});
    coin.isDiamond = true;
    coin.amount = 2.0f;
    Run(1);
    const float diamonds = player().diamonds;
    const float coins = player().coins;
    coin.CollectCoin();
    Run(60);
    EXPECT_EQ(player().diamonds, diamonds + 2.0f);
    EXPECT_EQ(player().coins, coins);
}

// Hearts bought from the menu cost 25 diamonds and count as revive spending; a balance of exactly
// the price is refused and nothing is spent or counted.
TEST_F(CounterTest, BoughtHeartsCountAsReviveSpending) {
    for (const float balance : {26.0f, 60.0f, 25.0f}) {
        SCOPED_TRACE(balance);
        const bool buys = balance > 25.0f;
        player().SetDiamonds(balance);
        const int hearts = player().revives;
        const float revive = model_->saveFile.diamondsSpentRevive;
        const float total = model_->saveFile.diamondsSpentTotal;
        hud_->heartBuyingButton->onPressed(*hud_->heartBuyingButton);
        Run(2);
        EXPECT_EQ(player().diamonds, buys ? balance - 25.0f : balance);
        EXPECT_EQ(player().revives, hearts + (buys ? 15 : 0));
        EXPECT_FLOAT_EQ(model_->saveFile.diamondsSpentRevive, revive + (buys ? 25.0f : 0.0f));
        EXPECT_FLOAT_EQ(model_->saveFile.diamondsSpentTotal, total + (buys ? 25.0f : 0.0f));
    }
}

// A coin pressed on the counter's icon, dragged and let go: the trail runs from the icon to the
// finger; over a coin machine the coin pays the machine's price once; anywhere else, or on a later
// plain tap on the machine, nothing is paid.
TEST_F(CounterTest, ACoinDraggedFromTheIconPaysTheMachineItIsLetGoOver) {
    engine::GameObject& machine = engine::GameObject::Create("CoinMachine");
    machine.transform().SetPosition({0.5f, 0.0f, -0.5f});
    machine.AddComponent<engine::BoxCollider>()->size = {0.4f, 0.4f, 0.4f};
    machine.AddComponent<StageObjectScript>();
    machine.AddComponent<InsertCoinScript>()->coinPrice = 10.0f;
    player().SetCoins(100.0f);
    Run(1);
    const engine::Vector3 icon = built_.playScene->hudCamera->WorldToScreenPoint(hud_->coinIconButton->transform().position());
    const engine::Vector3 over = built_.playScene->mainCamera->WorldToScreenPoint(machine.transform().position());
    const engine::Vector3 away = built_.playScene->mainCamera->WorldToScreenPoint({-0.8f, 0.3f, -0.5f});
    engine::Vector3 trailStart, trailEnd;  // the trail's end dots in screen pixels, just before the lift
    const auto drag = [&](const engine::Vector3& to) {
        engine::Input::InjectTouch(0, engine::TouchPhase::Began, {icon.x, icon.y});
        Run(2);
        for (int step = 1; step <= 6; ++step) {
            const engine::Vector3 at = icon + (to - icon) * (static_cast<float>(step) / 6.0f);
            engine::Input::InjectTouch(0, engine::TouchPhase::Moved, {at.x, at.y});
            Run(1);
        }
        const auto& dots = built_.playScene->dots;
        trailStart = built_.playScene->mainCamera->WorldToScreenPoint(dots.front()->position());
        trailEnd = built_.playScene->mainCamera->WorldToScreenPoint(dots.back()->position());
        engine::Input::InjectTouch(0, engine::TouchPhase::Ended, {to.x, to.y});
        Run(2);
    };
    const auto tap = [&](const engine::Vector3& at) {
        engine::Input::InjectTouch(0, engine::TouchPhase::Began, {at.x, at.y});
        Run(1);
        engine::Input::InjectTouch(0, engine::TouchPhase::Ended, {at.x, at.y});
        Run(2);
    };

    drag(over);
    EXPECT_NEAR(trailStart.x, icon.x, 2.0f);
    EXPECT_NEAR(trailStart.y, icon.y, 2.0f);
    EXPECT_NEAR(trailEnd.x, over.x, 2.0f);
    EXPECT_NEAR(trailEnd.y, over.y, 2.0f);
    EXPECT_EQ(player().coins, 90.0f) << "the coin let go over the machine pays its price";
    EXPECT_FALSE(built_.playScene->isDraggingDots) << "the trail goes with the lift";
    drag(away);
    EXPECT_EQ(player().coins, 90.0f) << "let go over nothing";
    tap(over);
    EXPECT_EQ(player().coins, 90.0f) << "a plain tap on the machine is no coin";
}

}  // namespace
}  // namespace game::testing
