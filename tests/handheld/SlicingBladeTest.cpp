// The slicing blade: the reward bands of the running slice count, what every slice does (with or
// without a body to push), and the whoosh after a near stop.
#include "engine/render/LineRenderer.h"
#include "game/ui/ComboScript.h"
#include "game/weapons/handheld/FruitNinjaScript.h"
#include "tests/handheld/ThrownHandheldFixture.h"

namespace game::testing {
namespace {

// Checks the blade's rules through its public state: which reward a given slice number earns, what
// a contact changes, and when a slow moment readies the next whoosh. Contacts are handed to the
// blade directly, while its movement is made by setting the position and stepping once. The
// fixture gives the blade a line renderer and the play scene a combo counter before the first
// step, since slices also raise the combo.
class SlicingBladeTest : public ThrownHandheldFixture {
protected:
    FruitNinjaScript& Blade() {
        engine::GameObject& go = MakeBox("Blade", 0.5f, 0.5f);
        go.AddComponent<engine::LineRenderer>();
        auto* blade = go.AddComponent<FruitNinjaScript>();
        blade->lifetime = 0.0f;
        engine::GameObject& combo = scene_->CreateGameObject("Combo");
        play_scene_->comboController = combo.AddComponent<ComboScript>();
        Step();
        return *blade;
    }
};

TEST_F(SlicingBladeTest, TheRunningCountPaysByItsBand) {
    using R = FruitNinjaScript::Reward;
    const FruitNinjaScript& blade = Blade();
    struct Case {
        int slice;
        R reward;
    };
    for (const Case c : {Case{1, R::Coin}, Case{2, R::None}, Case{109, R::Coin}, Case{110, R::Experience},
                         Case{111, R::None}, Case{120, R::Heart}, Case{125, R::Heart}, Case{126, R::None},
                         Case{130, R::Diamond}, Case{140, R::Diamond}, Case{141, R::None}, Case{145, R::None}}) {
        EXPECT_EQ(blade.RewardFor(c.slice), c.reward) << c.slice;
    }
    int coins = 0, xp = 0, hearts = 0, diamonds = 0;
    for (int n = 1; n < 200; ++n) {
        const R r = blade.RewardFor(n);
        coins += r == R::Coin;
        xp += r == R::Experience;
        hearts += r == R::Heart;
        diamonds += r == R::Diamond;
    }
    // Coins come on the odd slices from 1 to 109, which makes 55. The even ones from 110 to 118
    // give experience five times, 120 and 125 a heart, and 130, 135 and 140 a diamond.
    EXPECT_EQ(coins, 55);
    EXPECT_EQ(xp, 5);
    EXPECT_EQ(hearts, 2);
    EXPECT_EQ(diamonds, 3);
}

TEST_F(SlicingBladeTest, EverySliceCountsReddensAndPushesWhatCanBePushed) {
    BossScript& boss = MakeBoss(100000.0f);
    FruitNinjaScript& blade = Blade();
    blade.transform().SetPosition({0.2f, 0.0f, -0.54f});
    // The step takes in the move just made, which gives the blade a stroke for the later push to
    // follow.
    Step();
    engine::GameObject& wall = MakeBox("Wall", 2.0f, 0.0f);
    blade.OnTriggerEnter(*wall.GetComponent<engine::Collider>());
    EXPECT_EQ(FruitNinjaScript::sliceCount, 1) << "a contact without a body still slices";
    blade.OnTriggerEnter(*boss.body->GetComponent<engine::Collider>());
    EXPECT_EQ(FruitNinjaScript::sliceCount, 2);
    EXPECT_EQ(play_scene_->comboController->GetComboCount(), 2);
    // Two slices have taken off 0.04 in all, so each lowers green by 0.02, on the blade and on its
    // trail end alike.
    EXPECT_NEAR(blade.tint.g, 1.0f - 0.04f, 1e-5f);
    EXPECT_NEAR(blade.trailEnd.g, 1.0f - 0.04f, 1e-5f);
    Step();
    EXPECT_LT(boss.body->GetComponent<engine::Rigidbody>()->velocity().x, 0.0f) << "pushed along the stroke, to the left";
}

TEST_F(SlicingBladeTest, TheWhooshNeedsANearStopFirst) {
    FruitNinjaScript& blade = Blade();
    blade.whooshSound.resize(1);  // an empty clip: the sound is counted by wasSlow
    struct Step3 {
        float dx;
        bool slowAfter;
    };
    // The flag carries over between rows: 0.03 in one step leaves it set, 0.06 clears it, and a
    // second 0.06 finds it already clear. Only another near stop such as 0.01 sets it again.
    for (const Step3 s : {Step3{0.01f, true}, Step3{0.06f, false}, Step3{0.06f, false}, Step3{0.01f, true},
                          Step3{0.03f, true}, Step3{0.06f, false}}) {
        blade.transform().SetPosition(blade.transform().position() + engine::Vector3(s.dx, 0.0f, 0.0f));
        Step();
        EXPECT_EQ(blade.wasSlow, s.slowAfter) << s.dx;
    }
}

}  // namespace
}  // namespace game::testing
