// The crow's dive through the boss's head from either side and its flight home, and its pecks: at
// most one a second, the fifth ending it at once.
#include <cmath>

#include "engine/physics/Collider.h"
#include "game/toolkit/OrloTool.h"
#include "game/weapons/summoned/crow/CrowWeaponScript.h"
#include "tests/summoned/SummonedFixture.h"

namespace game::testing {
namespace {

using engine::Vector3;

class CrowTest : public SummonedFixture {
protected:
    CrowWeaponScript& Make() {
        engine::GameObject* made = engine::Object::Instantiate(Prefab("Crow"));
        EXPECT_NE(made, nullptr);
        Step();
        return *made->GetComponent<CrowWeaponScript>();
    }
    /// The crow's patrol cut short: it dives from AT now.
    static void DiveFrom(CrowWeaponScript& crow, const Vector3& at) {
        crow.StopCoroutine("Fly");
        OrloTool::StopAnimation(crow.gameObject());
        crow.transform().SetPosition(at);
        crow.homePosition = at;
        crow.StartCoroutine("Attack");
    }
};

TEST_F(CrowTest, TheDivePassesThroughTheHeadAtItsMiddleStepAndTheCrowFliesHomeAtATenthOfASecondAUnit) {
    StillBoss(0.2f, 0.0f);
    const Vector3 head = PlayScene::CurrentBoss()->headTransform()->position();
    for (const float fromX : {-1.0f, 1.6f}) {
        SCOPED_TRACE(fromX);
        CrowWeaponScript& crow = Make();
        crow.canPeck = false;  // no peck to end it on the way
        const Vector3 start{fromX, 0.8f, WeaponScript::kFrontDepth};
        DiveFrom(crow, start);
        Vector3 atMiddle{1e9f, 0, 0};
        int frames = 0;
        while (crow.swoopStep != -1 || frames == 0) {
            if (crow.swoopStep == crow.swoopSteps / 2) atMiddle = crow.transform().position();
            Step();
            ASSERT_LT(++frames, 200);
        }
        // Each step moves on before it drops: at the middle step it is one stride past the head.
        const float stride = std::fabs(2.0f * (head.x - start.x)) / static_cast<float>(crow.swoopSteps);
        EXPECT_NEAR(atMiddle.x, head.x + std::copysign(stride, head.x - start.x), 1e-3f);
        EXPECT_NEAR(atMiddle.y, head.y, 1e-3f);
        // It leaves the dive on the far side, as far from the head as it came.
        const Vector3 end = crow.transform().position();
        EXPECT_NEAR(end.x, 2.0f * head.x - start.x, 0.05f);
        EXPECT_NEAR(end.y, start.y, 0.05f);
        // Home again a tenth of a second per unit later, then a new patrol at its height.
        const float home = crow.returnTimePerUnit * std::fabs(start.x - end.x);
        StepSeconds(home - 2.0f * kStep);
        EXPECT_GT(std::fabs(crow.transform().position().x - start.x), 0.01f);
        Step(4);
        EXPECT_NEAR(crow.transform().position().x, start.x, 0.05f);
        EXPECT_GE(crow.transform().position().y, 0.7f - 1e-4f);
        EXPECT_LE(crow.transform().position().y, 0.9f + 1e-4f);
        engine::Object::Destroy(&crow.gameObject());
        Step();
    }
}

TEST_F(CrowTest, PecksComeASecondApartWhateverItTouchesAndTheFifthEndsIt) {
    BossScript& boss = StillBoss();
    CrowWeaponScript& crow = Make();
    auto& head = *boss.head->GetComponent<engine::Collider>();
    auto& body = *boss.body->GetComponent<engine::Collider>();
    engine::GameObject& crate = MakeBox("Crate", 1.0f, 0.0f);
    const engine::Ref<engine::GameObject> alive = &crow.gameObject();
    std::vector<float> pecks;
    const float born = engine::Time::time();
    // Touching the head and the body every frame (and a crate, which is no boss).
    for (int frame = 0; frame * kStep < 6.0f && alive; ++frame) {
        const int before = crow.pecks;
        for (engine::Collider* touched : {crate.GetComponent<engine::Collider>(), &head, &body}) {
            crow.OnTriggerEnter(*touched);
        }
        if (crow.pecks != before) pecks.push_back(engine::Time::time() - born);
        Step();
    }
    ASSERT_EQ(pecks.size(), 5u);
    for (std::size_t i = 1; i < pecks.size(); ++i) EXPECT_NEAR(pecks[i] - pecks[i - 1], 1.0f, 1.5f * kStep) << i;
    EXPECT_FALSE(alive) << "gone at its fifth peck";
    EXPECT_EQ(SummonedTally::Get().crowPecks, 5);
}

}  // namespace
}  // namespace game::testing
