// The sea creatures and the urchin flung from the tray of the catch: where each kind comes in and
// what it aims at, what each does on reaching the boss, the face sticker that hurts him at every
// part it crosses, the urchin that only sticks to the head, and that every one of them goes.
#include <set>

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/stages/fishmarket/FishMarketCatchTrayScript.h"
#include "game/stages/fishmarket/FishMarketUrchinScript.h"
#include "game/stages/fishmarket/FishMarketWeaponScript.h"
#include "tests/fish_market/FishMarketFixture.h"

namespace game::testing {
namespace {

using engine::Vector3;
using Creature = FishMarketWeaponScript;

// The index is the creature's kind number: the tests pass enumerators such as Creature::Crab
// straight into this table, so the order must follow that enum. Swapping two names would build one
// creature and expect another's behaviour.
constexpr const char* kCreatures[] = {"SeaJellyfish", "SeaStarfish", "SeaEel",   "SeaPufferfish",
                                      "SeaCrab",      "SeaFlopFish", "SeaShrimp"};

// Gives the tests two ways to get a creature: one that places and aims itself, and one that is
// then put on a chosen path, so that what it meets does not depend on where it came in.
class FishMarketCreatures : public FishMarketFixture {
protected:
    static engine::GameObject* Prefab(const char* name) {
        return engine::Resources::LoadPrefab(std::string("prefabs/stages/fishmarket/") + name);
    }
    /// A creature of KIND made and started (placed and aimed by itself).
    Creature& Make(int kind) {
        engine::GameObject* made = engine::Object::Instantiate(Prefab(kCreatures[kind]), Vector3::zero, engine::Quaternion::identity);
        // The creature sets its place, speed and flight time in this step, so the origin passed
        // above is only a placeholder. It has also flown for one frame by the time it is returned.
        Step();
        return *made->GetComponent<Creature>();
    }
    /// A creature of KIND started, then sent from FROM to TO in its flight time.
    Creature& Send(int kind, const Vector3& from, const Vector3& to) {
        // Making it comes first because starting sets its own position and speed. Values written
        // before that would be overwritten.
        Creature& c = Make(kind);
        // The depth is kept, since it depends on the kind: side stickers fly on the back plane,
        // the others on the front one.
        c.transform().SetPosition({from.x, from.y, c.transform().position().z});
        // Distance over flight time, so it reaches TO after exactly that time and then flies on.
        // With a flight time of 0.5 s, a gap of 0.25 gives a speed of 0.5.
        c.velocityX = (to.x - from.x) / c.travelTime;
        c.velocityY = (to.y - from.y) / c.travelTime;
        return c;
    }
    FishMarketUrchinScript& MakeUrchin() {
        engine::GameObject* made = engine::Object::Instantiate(Prefab("SeaUrchin"), Vector3::zero, engine::Quaternion::identity);
        Step();
        return *made->GetComponent<FishMarketUrchinScript>();
    }
    FishMarketCatchTrayScript& Tray() const { return *Find("CatchTray")->GetComponent<FishMarketCatchTrayScript>(); }
    Vector3 Head() const { return boss_->head->transform().position(); }
    // Sums over every kind, so a hit booked under the wrong kind shows up even when the expected
    // kind's own count looks right.
    int Hits() const {
        int sum = 0;
        for (const int n : fishmarket::tally.creatureHits) sum += n;
        return sum;
    }
};

TEST_F(FishMarketCreatures, EachKindComesInOnItsEdgesAimedAtTheHeadOrTheBody) {
    const Creature::View view = Creature::CurrentView();
    const Vector3 head = Head();
    const Vector3 body = boss_->body->transform().position();
    for (int kind = 0; kind < fishmarket::kCreatureKinds; ++kind) {
        SCOPED_TRACE(kCreatures[kind]);
        const bool fromSide = Creature::FromSide(kind);
        std::set<int> sides;
        // The draws are repeated so that each possible edge turns up. If three edges were equally
        // likely, one given edge would be missed in 40 draws about once in ten million runs.
        for (int draw = 0; draw < 40; ++draw) {
            Creature& c = Make(kind);
            // One frame has passed since it started: step back along its flight.
            const Vector3 at = c.transform().position() - Vector3{c.velocityX, c.velocityY, 0.0f} * engine::Time::deltaTime();
            const float left = view.centre.x - view.halfWidth, right = view.centre.x + view.halfWidth;
            const float bottom = view.centre.y - view.halfHeight;
            // The edges are tried in order, so a creature exactly in a lower corner counts as
            // coming from that side and not from the bottom.
            if (std::abs(at.x - left) < 1e-3f) sides.insert(Creature::Left);
            else if (std::abs(at.x - right) < 1e-3f) sides.insert(Creature::Right);
            else if (std::abs(at.y - bottom) < 1e-3f) sides.insert(Creature::Bottom);
            else ADD_FAILURE() << "off every edge at " << at.x << ", " << at.y;
            EXPECT_FLOAT_EQ(at.z, kind == Creature::SideSticker ? Creature::kBackPlane : Creature::kFrontPlane);
            const Vector3 target = fromSide ? body : head;
            // Start plus speed times flight time must land on the target. The boss's parts are
            // kinematic and stay put, so the positions read once at the top hold for all draws.
            EXPECT_NEAR(at.x + c.velocityX * c.travelTime, target.x, 1e-3f);
            EXPECT_NEAR(at.y + c.velocityY * c.travelTime, target.y, 1e-3f);
            if (fromSide) {
                // The side it came from is the way it faces.
                EXPECT_EQ(c.facingSign > 0.0f, std::abs(at.x - right) < 1e-3f);
                // The sign is dropped here so that only the size is compared, whichever way the
                // creature is turned.
                EXPECT_NEAR(std::abs(c.transform().localScale().x), kind == Creature::SideSticker ? 0.7f : 0.4f, 1e-4f);
            } else {
                // Grown to twice its size at the start, shrinking on the way in.
                EXPECT_LT(c.transform().localScale().x, 2.0f);
                // Together the two bounds say that it started at 2 and has shrunk by no more than
                // a little in its first frame.
                EXPECT_GT(c.transform().localScale().x, 1.9f);
            }
            // Each creature is removed before the next draw, so none flies on to reach the boss
            // while later ones are being measured.
            engine::Object::Destroy(&c.gameObject());
        }
        const std::set<int> expected = fromSide ? std::set<int>{Creature::Left, Creature::Right}
                                                : std::set<int>{Creature::Left, Creature::Bottom, Creature::Right};
        // Comparing whole sets checks both ways: every expected edge was used, and no other.
        EXPECT_EQ(sides, expected);
    }
}

TEST_F(FishMarketCreatures, AnEdgeCreatureShrinksToHalfItsSizeAndNoFurtherAndAMissFliesOn) {
    Creature& c = Send(Creature::StickWhereHit, {1.4f, 0.9f, 0.0f}, {1.4f, 2.9f, 0.0f});  // upward, clear of the boss
    StepSeconds(1.0f);
    // It shrinks by a frame's step while above half its size, so it ends within one step below.
    const float step = c.growth / c.travelTime * engine::Time::deltaTime();
    EXPECT_LE(c.transform().localScale().x, 0.5f);
    // With a step of 0.03, a creature at 0.51 shrinks once more to 0.48 and then stops, which lies
    // above 0.47. The extra 1e-4 allows for rounding.
    EXPECT_GT(c.transform().localScale().x, 0.5f - step - 1e-4f);
    EXPECT_FALSE(c.hasHit);
    // It was aimed at a height of 2.9, so being above 3.5 means that it did not stop or slow down
    // there.
    EXPECT_GT(c.transform().position().y, 3.5f) << "it keeps its speed past the aim point";
}

TEST_F(FishMarketCreatures, EachKindAndTheUrchinDoesItsOwnThingOnTheBoss) {
    struct Case {
        int kind;  // -1: the urchin
        // What is left after half a second: stuck means parented to the head, loose a body that is
        // not kinematic, solid a collider that is not a trigger, gone a destroyed object, and fat
        // a raised fat target.
        bool stuck, loose, solid, gone, fat;
        float damage;  // at its first touch; the crab bumps him again with its body
    };
    const Case cases[] = {
        {Creature::StickOnFace, true, false, false, false, false, 20.0f},
        {Creature::StickWhereHit, true, false, false, false, false, 20.0f},
        {Creature::SideSticker, true, false, false, false, false, 20.0f},
        {Creature::Bouncer, false, true, false, false, false, 20.0f},
        {Creature::Crab, false, true, true, false, false, 20.0f},
        {Creature::Flopper, false, true, true, false, false, 20.0f},
        {Creature::Eaten, false, false, false, true, true, 20.0f},
        {-1, true, false, false, false, false, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        // The tally, health and fat are reset for each row, so one creature's effect cannot pass
        // for the next one's.
        fishmarket::tally = {};
        boss_->currentHP = 200.0f;
        boss_->targetFat = 0;
        const Vector3 head = Head();
        // A reference and not a pointer, because it turns empty when the object is destroyed. That
        // is how the eaten creature is recognised below.
        engine::Ref<engine::GameObject> made;
        if (c.kind < 0) {
            FishMarketUrchinScript& u = MakeUrchin();
            // The body lies 0.35 below the head, so from 0.4 below the urchin rises past the body
            // first and must go on to the head without sticking there.
            u.transform().SetPosition({head.x, head.y - 0.4f, u.transform().position().z});
            u.velocityX = 0.0f;
            u.velocityY = 0.4f / u.travelTime;
            made = &u.gameObject();
        } else {
            // From the right, level with the head: the head is the first part it meets.
            Creature& k = Send(c.kind, head + Vector3{0.25f, 0.0f, 0.0f}, head);
            made = &k.gameObject();
        }
        StepSeconds(0.5f);
        EXPECT_EQ(!made, c.gone);
        // He heals a little meanwhile.
        const float lost = 200.0f - boss_->currentHP;
        // The crab's first hit is its landing and any further ones are bumps. A tally of 3 means 2
        // bumps, so the expected loss is 20 plus twice kBumpDamage.
        const int bumps = c.kind == Creature::Crab ? fishmarket::tally.creatureHits[c.kind] - 1 : 0;
        EXPECT_NEAR(lost, c.damage + bumps * Creature::kBumpDamage, 1.0f);
        if (c.kind >= 0) {
            EXPECT_EQ(fishmarket::tally.creatureHits[c.kind] - bumps, 1);
        }
        // The sum over all kinds must also be one landing, or none for the urchin, so nothing was
        // booked under another kind.
        EXPECT_EQ(Hits() - bumps, c.kind < 0 ? 0 : 1);
        EXPECT_EQ(fishmarket::tally.urchinsStuck, c.kind < 0 ? 1 : 0);
        EXPECT_EQ(boss_->targetFat > 0, c.fat);
        // An eaten creature has no object left, so the checks on its parent, body and collider
        // must be skipped.
        if (!made) continue;
        engine::Transform* parent = made->transform().parent();
        EXPECT_EQ(parent == &boss_->head->transform(), c.stuck);
        if (c.stuck) {
            EXPECT_FALSE(made->GetComponent<engine::Collider>()->enabled) << "riding on him, it is not part of his body";
        }
        const auto* body = made->GetComponent<engine::Rigidbody>();
        EXPECT_EQ(!body->isKinematic, c.loose);
        EXPECT_EQ(!made->GetComponent<engine::Collider>()->isTrigger, c.solid);
        // The object goes before the next row starts. A solid creature left beside the boss could
        // touch him again and spoil the next count.
        engine::Object::Destroy(made.Get());
        Step();
    }
}

TEST_F(FishMarketCreatures, TheFaceStickerHurtsHimAtEveryPartItCrossesButSticksOnlyToTheHead) {
    const Vector3 body = boss_->body->transform().position();
    const Vector3 head = Head();
    // Up from below the body, through it, to the head (his hands out of the way).
    boss_->leftHand->transform().SetPosition(body + Vector3{-1.0f, 0.0f, 0.0f});
    boss_->rightHand->transform().SetPosition(body + Vector3{1.0f, 0.0f, 0.0f});
    // The path starts 0.3 below the body and ends at the head 0.35 above it, so it is 0.65 long
    // and meets the body on the way.
    Creature& c = Send(Creature::StickOnFace, body - Vector3{0.0f, 0.3f, 0.0f}, head);
    const engine::Ref<engine::GameObject> made = &c.gameObject();
    StepSeconds(0.6f);
    ASSERT_TRUE(made);
    // One hit for the body and one for the head. With the hands moved a full unit aside, no other
    // part can add to the count.
    EXPECT_EQ(fishmarket::tally.creatureHits[Creature::StickOnFace], 2);
    EXPECT_NEAR(boss_->currentHP, 200.0f - 2 * Creature::kDamage, 1.0f);
    EXPECT_EQ(made->transform().parent(), &boss_->head->transform());
    EXPECT_LT(made->transform().position().z, head.z) << "on his face, in front of it";
}

TEST_F(FishMarketCreatures, AnUrchinSticksOnlyToTheHeadAndAMissIsGoneAfterTenSeconds) {
    // Through the body and a hand, never the head: nothing sticks, nothing hurts.
    FishMarketUrchinScript& miss = MakeUrchin();
    const engine::Ref<engine::GameObject> missed = &miss.gameObject();
    EXPECT_EQ(miss.transform().parent(), &stage_->transform()) << "it goes with the stage";
    const Vector3 body = boss_->body->transform().position();
    miss.transform().SetPosition({body.x, body.y, miss.transform().position().z});
    miss.velocityX = 0.0f;
    miss.velocityY = -1.0f;  // down and away through the body
    StepSeconds(0.5f);
    EXPECT_FALSE(miss.isStuck);
    EXPECT_FLOAT_EQ(boss_->currentHP, 200.0f);
    // It shrinks through nothing and grows again mirrored.
    StepSeconds(0.5f);
    EXPECT_LT(miss.transform().localScale().x, 0.0f);
    // One second has already been stepped, so this brings the urchin to 0.1 s short of kLife, and
    // the next 0.2 s carries it 0.1 s past.
    StepSeconds(Creature::kLife - 1.0f - 0.1f);
    EXPECT_TRUE(missed);
    StepSeconds(0.2f);
    EXPECT_FALSE(missed) << "a missed urchin does not fly on for good";

    // One that sticks goes 8 s after sticking.
    FishMarketUrchinScript& hit = MakeUrchin();
    const engine::Ref<engine::GameObject> stuck = &hit.gameObject();
    hit.transform().SetPosition({Head().x, Head().y, hit.transform().position().z});
    // Stops on the very step in which it sticks, so the wait below is measured from that moment.
    // The limit of ten keeps a failure from looping forever.
    for (int i = 0; i < 10 && !hit.isStuck; ++i) Step();
    ASSERT_TRUE(hit.isStuck);
    EXPECT_EQ(hit.transform().parent(), &boss_->head->transform());
    // The check falls 0.2 s before the stuck life ends, and the next one 0.1 s after it.
    StepSeconds(FishMarketUrchinScript::kStuckLife - 0.2f);
    EXPECT_TRUE(stuck);
    StepSeconds(0.3f);
    EXPECT_FALSE(stuck);
}

TEST_F(FishMarketCreatures, EveryCreatureStuckLooseOrMissedIsGoneTenSecondsAfterItCame) {
    std::vector<engine::Ref<engine::GameObject>> made;
    for (int kind = 0; kind < fishmarket::kCreatureKinds; ++kind) {
        Creature& hitting = Send(kind, Head() + Vector3{0.25f, 0.0f, 0.0f}, Head());
        made.emplace_back(&hitting.gameObject());
        // The same clear path as the miss test above, so this one of each pair never meets the
        // boss.
        Creature& missing = Send(kind, {1.4f, 0.9f, 0.0f}, {1.4f, 2.9f, 0.0f});
        made.emplace_back(&missing.gameObject());
    }
    // Every creature takes a step to make, so the first is older than the last by all the steps in
    // between. The 0.3 s margin leaves room for that.
    StepSeconds(Creature::kLife - 0.3f);
    int live = 0;
    for (const auto& m : made) live += m ? 1 : 0;
    // With seven kinds, 14 are made and 13 should be left, since the one that is eaten goes on
    // reaching the boss.
    EXPECT_EQ(live, 2 * fishmarket::kCreatureKinds - 1) << "all but the eaten one";
    StepSeconds(0.5f);
    for (const auto& m : made) EXPECT_FALSE(m);
}

TEST_F(FishMarketCreatures, TheTraySendsEachKindInTurnThenTheUrchinAndNothingWithoutABoss) {
    FishMarketCatchTrayScript& tray = Tray();
    ASSERT_EQ(tray.creaturePrefabs.size(), static_cast<size_t>(fishmarket::kCreatureKinds + 1));
    // The second round shows that after the urchin the turn goes back to the first kind.
    for (int round = 0; round < 2; ++round) {
        // The last pass, one beyond the creature kinds, is the urchin's turn, which is why the
        // tray holds one prefab more than there are kinds.
        for (int k = 0; k <= fishmarket::kCreatureKinds; ++k) {
            SCOPED_TRACE(k);
            Tap(tray);
            Step();
            std::vector<Creature*> creatures;
            for (Creature* c : scene_->FindObjectsOfType<Creature>()) {
                // The search may still return an object already marked for destruction, and
                // counting it would break the check for exactly one.
                if (!c->gameObject().IsMarkedForDestroy()) creatures.push_back(c);
            }
            const auto urchins = scene_->FindObjectsOfType<FishMarketUrchinScript>();
            if (k < fishmarket::kCreatureKinds) {
                ASSERT_EQ(creatures.size(), 1u);
                EXPECT_EQ(creatures[0]->creatureKind, k);
                EXPECT_TRUE(urchins.empty());
                engine::Object::Destroy(&creatures[0]->gameObject());
            } else {
                EXPECT_TRUE(creatures.empty());
                ASSERT_EQ(urchins.size(), 1u);
                engine::Object::Destroy(&urchins[0]->gameObject());
            }
            // This step lets the destruction take effect. The urchin search above is not filtered,
            // so a leftover urchin would fail the first pass of the next round.
            Step();
        }
    }
    // With no current boss the tray is asked directly instead of tapped, so that its null result
    // can be checked as well as the empty scene.
    bossHandler_->currentBoss = nullptr;
    EXPECT_EQ(tray.SendNext(), nullptr);
    Step();
    EXPECT_TRUE(scene_->FindObjectsOfType<Creature>().empty());
    bossHandler_->currentBoss = boss_;
}

}  // namespace
}  // namespace game::testing
