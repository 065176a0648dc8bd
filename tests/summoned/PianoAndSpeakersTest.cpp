// The piano drop's cap rule, its crushing (one hit per entry, none once landed) and its leaving;
// the party speaker's music length, its body-only blasts and its removal after the music.
#include "engine/audio/AudioClip.h"
#include "engine/render/ParticleEmitter.h"
#include "game/toolkit/AudioRepeatScript.h"
#include "game/toolkit/DraggableObject.h"
#include "game/toolkit/OrloConst.h"
#include "game/weapons/summoned/piano/PianoPassthroughDamageScript.h"
#include "game/weapons/summoned/piano/PianoWeaponManager.h"
#include "game/weapons/summoned/piano/PianoWeaponScript.h"
#include "game/weapons/summoned/speakers/SpeakerWeaponManager.h"
#include "game/weapons/summoned/speakers/SpeakersWeaponScript.h"
#include "tests/summoned/SummonedFixture.h"

namespace game::testing {
namespace {

using engine::Vector3;

// Drives pianos and party speakers built from the game's data, partly by stepping frames and
// partly by calling their collision, trigger and blast handlers directly. The fixture supplies the
// boss, the stage and the data. The helpers here put a weapon into a known state before the checks
// run. Landings and blasts are read from the shared SummonedTally, damage from the boss through
// Damage. Where a test loops over cases that make objects, it destroys them and steps a frame
// before the next case, because the counts look at the whole scene.
class PianoAndSpeakersTest : public SummonedFixture {
protected:
    // Plays a whole tap: the touch begins, then the weapon is created with the Ended phase. The
    // cool-down is zeroed between the two so that several drops can follow in one frame and only
    // the cap decides. The result is null when no piano was made, which the cap test uses to count
    // refusals.
    PianoWeaponScript* Drop(WeaponManager& pianos, float x) {
        Touch(pianos, TouchType::Began, {x, 0.0f, 0.0f});
        pianos.cooldownTimer = 0.0f;
        return dynamic_cast<PianoWeaponScript*>(pianos.CreateWeapon(nullptr, {x, 0, 0}, {x, 0, 0}, 0.0f, TouchType::Ended));
    }
    // Each call makes a new box. The wall tag alone does not make it a floor: the crate in the
    // landing test has the same tag under another name and must not land the piano.
    engine::GameObject& Floor() {
        engine::GameObject& floor = MakeBox("Floor", 0.0f, -1.0f);
        floor.SetTag(std::string(OrloConst::wallTag));
        return floor;
    }
    static engine::Collider& ColliderOf(BodyPart* part) { return *part->GetComponent<engine::Collider>(); }
    std::vector<PianoWeaponScript*> LivePianos() { return Live<PianoWeaponScript>(); }

    // Makes a speaker through its manager and pins it at (x, y), so that a test knows where its
    // blasts start.
    SpeakersWeaponScript& Speaker(float x = 0.0f, float y = -0.3f) {
        auto& speakers = FromData<SpeakerWeaponManager>("PartySpeakers");
        auto* speaker = dynamic_cast<SpeakersWeaponScript*>(
            speakers.CreateWeapon(nullptr, {x, y, 0}, {x, y, 0}, 0.0f, TouchType::Ended));
        EXPECT_NE(speaker, nullptr);
        // The first frame runs before the position is set, so nothing that frame does to the
        // speaker's place survives.
        Step();
        speaker->transform().SetPosition({x, y, -0.54f});
        // A kinematic body is moved neither by gravity nor by forces, so the speaker stays put
        // through long waits.
        speaker->GetComponent<engine::Rigidbody>()->isKinematic = true;
        return *speaker;
    }
    // Replaces the prefab's tunes with silent clips of known length. With a single length given,
    // the running time can be worked out whichever tune the speaker picks.
    static void Tunes(SpeakersWeaponScript& speaker, std::initializer_list<float> lengths) {
        speaker.musicClips.clear();
        for (float length : lengths) {
            speaker.musicClips.emplace_back("tune", engine::AudioClip::CreateSilent("tune", length));
        }
    }
    // Counts live emitters by the start of their object's name, since the speaker carries emitters
    // of its own that are no removal effect.
    int RemovalEffects() {
        int count = 0;
        for (auto* emitter : Live<engine::ParticleEmitter>()) count += emitter->gameObject().name().starts_with("MusicBurst");
        return count;
    }
};

// With a cap of 2 and three taps, evicting makes all three pianos and sends the first away (3
// made, 1 leaving), while refusing stops the third (2 made, 0 leaving). With a cap of 0 and
// evicting, the first piano has nobody to replace, so two taps again leave one going.
TEST_F(PianoAndSpeakersTest, ThePianoCapRefusesOnlyWithRefusalOnAndOtherwiseSendsTheOldestAway) {
    struct Case {
        int cap;
        bool refuse;
        int taps;
        int made;     // pianos the taps made
        int leaving;  // of them, how many are hopping away after the last tap
    };
    // A negative cap counts as reached: with refusal on nothing is ever dropped, with it off every
    // piano sends the previous one away.
    const Case cases[] = {
        {-1, false, 2, 2, 1}, {-1, true, 2, 0, 0}, {0, false, 2, 2, 1}, {0, true, 1, 0, 0},
        {2, false, 3, 3, 1},  {2, true, 3, 2, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "cap " << c.cap << (c.refuse ? " refusing" : " evicting"));
        auto& pianos = FromData<PianoWeaponManager>("Piano");
        // Both values get the same cap, so the result does not depend on which of them the manager
        // reads.
        pianos.maxWeaponCount = {c.cap, c.cap};
        pianos.refuseWhenFull = c.refuse;
        int made = 0;
        // No frame is stepped between the taps, so a piano told to leave is still alive when the
        // leaving ones are counted.
        for (int i = 0; i < c.taps; ++i) made += Drop(pianos, 0.3f * static_cast<float>(i)) != nullptr;
        EXPECT_EQ(made, c.made);
        int leaving = 0;
        for (auto* piano : LivePianos()) leaving += piano->IsLeaving();
        EXPECT_EQ(leaving, c.leaving);
        for (auto* piano : LivePianos()) engine::Object::Destroy(&piano->gameObject());
        engine::Object::Destroy(&pianos.gameObject());
        Step();
    }
}

TEST_F(PianoAndSpeakersTest, APianoStandsAboveTheTouchAndFallsThroughEverythingAtFirst) {
    auto& pianos = FromData<PianoWeaponManager>("Piano");
    PianoWeaponScript* piano = Drop(pianos, 0.4f);
    ASSERT_NE(piano, nullptr);
    EXPECT_NEAR(piano->transform().position().x, 0.4f, 1e-4f);
    // Read before any frame has run, so gravity has not moved the piano yet. The touch was at
    // height 0; the drop height replaces it.
    EXPECT_NEAR(piano->transform().position().y, PianoWeaponManager::kDropHeight, 1e-4f);
    auto* collider = piano->GetComponent<engine::Collider>();
    Step();
    EXPECT_TRUE(collider->isTrigger);
    // The extra 0.04 s carries the check past the end of the fall-through time, whichever frame
    // that end lands on.
    StepSeconds(PianoWeaponManager::kFallThroughTime + 0.04f);
    EXPECT_FALSE(collider->isTrigger) << "solid again after the fall-through";
}

// Calls the trigger and collision handlers directly, so the number of entries is exact and does
// not depend on how physics moves the piano.
TEST_F(PianoAndSpeakersTest, EachEntryOfAPartIsOneHitUntilThePianoHasLanded) {
    BossScript& boss = StillBoss();
    auto& pianos = FromData<PianoWeaponManager>("Piano");
    PianoWeaponScript* piano = Drop(pianos, 2.0f);
    ASSERT_NE(piano, nullptr);
    Step();
    auto* crush = piano->GetComponentInChildren<PianoPassthroughDamageScript>();
    ASSERT_NE(crush, nullptr);
    // The damage script refers back to its piano. Landing is recorded on the piano, and the last
    // damage check below expects the script to obey it.
    ASSERT_EQ(crush->piano.Get(), piano);
    const float hit = crush->damage[0];
    EXPECT_NEAR(Damage(boss, [&] { crush->OnTriggerEnter(ColliderOf(boss.body.Get())); }), hit, 1e-3f);
    EXPECT_FLOAT_EQ(Damage(boss, [&] { crush->OnTriggerStay(ColliderOf(boss.body.Get())); }), 0.0f) << "staying inside";
    // Two entries with no time between them must cost two full hits, and the body had already been
    // hit once before.
    EXPECT_NEAR(Damage(boss, [&] {
                    crush->OnTriggerEnter(ColliderOf(boss.body.Get()));
                    crush->OnTriggerEnter(ColliderOf(boss.head.Get()));
                }),
                2.0f * hit, 1e-3f)
        << "no cool-down: every entry is a hit";
    engine::GameObject& crate = MakeBox("Crate", 3.0f, 0.0f);
    crate.SetTag(std::string(OrloConst::wallTag));
    piano->OnCollisionEnter(Contact(crate));
    EXPECT_FALSE(piano->hasLanded) << "only the floor lands it (resting on a wall or the boss does not)";
    EXPECT_NEAR(Damage(boss, [&] { crush->OnTriggerEnter(ColliderOf(boss.head.Get())); }), hit, 1e-3f);
    piano->OnCollisionEnter(Contact(Floor()));
    EXPECT_TRUE(piano->hasLanded);
    EXPECT_EQ(SummonedTally::Get().pianosLanded, 1);
    EXPECT_FLOAT_EQ(Damage(boss, [&] { crush->OnTriggerEnter(ColliderOf(boss.body.Get())); }), 0.0f) << "landed";
    // This floor is a second, separate box, so the tally staying at 1 shows that the piano
    // remembers its landing and not merely the object it touched.
    piano->OnCollisionEnter(Contact(Floor()));
    EXPECT_EQ(SummonedTally::Get().pianosLanded, 1) << "lands once";
}

// Stage 1 has the piano hop up and to one side; on stage 8, where it is sent down at 4 without
// gravity, it leaves straight down at 2.
TEST_F(PianoAndSpeakersTest, APianoAskedTwiceToGoHopsAwayOnceAndFallsThroughTheFloor) {
    struct Case {
        int stage;
        bool straightDown;
    };
    for (const Case c : {Case{1, false}, Case{8, true}}) {
        SCOPED_TRACE(c.stage);
        Stage(c.stage);
        auto& pianos = FromData<PianoWeaponManager>("Piano");
        PianoWeaponScript* piano = Drop(pianos, 0.0f);
        ASSERT_NE(piano, nullptr);
        auto* body = piano->GetComponent<engine::Rigidbody>();
        StepSeconds(0.1f);
        if (c.stage == 8) {
            EXPECT_NEAR(body->velocity().y, -4.0f, 0.05f) << "no gravity: it is sent down";
        }
        // The body is made movable and stopped first, so the speed read after the next frame comes
        // from the leaving alone.
        body->isKinematic = false;
        body->SetVelocity(Vector3::zero);
        piano->DestroyWeapon();
        piano->DestroyWeapon();  // the timer, a ring and a newer piano may all ask
        Step();
        const Vector3 v = body->velocity();
        if (c.straightDown) {
            EXPECT_NEAR(v.x, 0.0f, 1e-3f);
            EXPECT_NEAR(v.y, -2.0f, 0.05f);
        } else {
            // The side of the hop is left open, hence the absolute value. Were a second hop added
            // to the first, this would read 2 instead of 1.
            EXPECT_NEAR(std::abs(v.x), 1.0f, 0.05f) << "one hop, not two";
            EXPECT_NEAR(v.y, 2.0f, 0.1f);
        }
        EXPECT_TRUE(piano->GetComponent<engine::Collider>()->isTrigger);
        const engine::Ref<engine::GameObject> gone = &piano->gameObject();
        StepSeconds(PianoWeaponScript::kLeaveTime + 0.05f);
        // Gone means either that the reference has emptied or that the object is marked for
        // destruction; both make the condition false.
        EXPECT_FALSE(gone && !gone->IsMarkedForDestroy());
        EXPECT_EQ(pianos.weaponCount, 0);
        engine::Object::Destroy(&pianos.gameObject());
        Step();
    }
}

// Whole plays are counted within 10 s: a 3 s tune fits three times and gives 9 s, a 2.5 s tune
// four times and gives 10 s, an 11 s tune not once and gives 0. That 0 differs from no value: with
// 0 the music starts and stops at once, without a value it does not start.
TEST_F(PianoAndSpeakersTest, MusicLastsTheWholePlaysThatFitAndATuneWithoutLengthNone) {
    struct Case {
        float length;
        std::optional<float> lasts;
    };
    const Case cases[] = {{3.0f, 9.0f}, {2.5f, 10.0f}, {11.0f, 0.0f}, {0.0f, std::nullopt}, {-1.0f, std::nullopt}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.length);
        const auto lasts = SpeakersWeaponScript::MusicRunTime(10.0f, c.length);
        ASSERT_EQ(lasts.has_value(), c.lasts.has_value());
        if (lasts) {
            EXPECT_NEAR(*lasts, *c.lasts, 1e-4f);
        }
    }
}

TEST_F(PianoAndSpeakersTest, DraggingASilentSpeakerPlaysForWholeTunesAndAPlayingOneChangesNothing) {
    SpeakersWeaponScript& speaker = Speaker();
    Tunes(speaker, {3.0f});
    speaker.draggable->isBeingDragged = true;
    Step();
    ASSERT_TRUE(speaker.isPlaying);
    EXPECT_TRUE(speaker.musicPlayer->IsPlaying());
    for (auto* emitter : speaker.GetComponentsInChildren<engine::ParticleEmitter>()) EXPECT_TRUE(emitter->emit);
    // The drag has to end before the music does, because dragging a silent speaker would start it
    // again and the check after 9 s would fail.
    speaker.draggable->isBeingDragged = false;
    StepSeconds(8.9f);
    EXPECT_TRUE(speaker.isPlaying) << "three plays of a 3 s tune";
    StepSeconds(0.2f);
    EXPECT_FALSE(speaker.isPlaying);
    EXPECT_FALSE(speaker.musicPlayer->IsPlaying());
    for (auto* emitter : speaker.GetComponentsInChildren<engine::ParticleEmitter>()) EXPECT_FALSE(emitter->emit);

    Tunes(speaker, {11.0f});
    speaker.draggable->isBeingDragged = true;
    Step();
    speaker.draggable->isBeingDragged = false;
    // No whole play of 11 s fits, so the running time is 0 and two frames are enough to see the
    // speaker silent again.
    Step(2);
    EXPECT_FALSE(speaker.isPlaying) << "a tune longer than the music time stops at once";
}

TEST_F(PianoAndSpeakersTest, ASpeakerWithoutAPlayableTuneStaysSilentAndCanStillGo) {
    SpeakersWeaponScript& speaker = Speaker();
    Tunes(speaker, {0.0f});
    speaker.musicClips.emplace_back();  // a missing clip
    speaker.draggable->isBeingDragged = true;
    // The drag is held for three frames, so the speaker gets several chances to start and must
    // decline each one.
    Step(3);
    EXPECT_FALSE(speaker.isPlaying);
    EXPECT_EQ(SummonedTally::Get().speakerBlasts, 0);
    const engine::Ref<engine::GameObject> object = &speaker.gameObject();
    // With no music to wait for, the speaker must be gone within 0.3 s, unlike the playing one in
    // the last test.
    speaker.DestroyWeapon();
    StepSeconds(0.3f);
    EXPECT_FALSE(object && !object->IsMarkedForDestroy());
}

TEST_F(PianoAndSpeakersTest, ABlastHurtsTheBossOnceByItsBodyAndOnlyWithinReach) {
    struct Case {
        const char* name;
        float bodyY;  // the body's height; the head is 0.35 above it, the speaker at 0
        float force;
        bool hurts;
    };
    // In the second case the head is at -0.95 + 0.35 = -0.6, within the reach of 0.7, while the
    // body at -0.95 is outside it; the boss must stay unhurt. In the first both are within reach,
    // yet the damage is a single hit.
    const Case cases[] = {
        {"body and head in reach", 0.0f, 90.0f, true},
        {"only the head in reach", -0.95f, 90.0f, false},
        {"weak blast", 0.0f, 1.0f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BossScript& boss = StillBoss(0.0f, c.bodyY);
        SpeakersWeaponScript& speaker = Speaker(0.0f, 0.0f);
        speaker.explosionRadius = 0.7f;
        const float hurt = Damage(boss, [&] {
            speaker.DoExplosionWithDamage(speaker.explosionRadius, c.force, 0.0f, speaker.transform().position());
        });
        if (c.hurts) {
            EXPECT_NEAR(hurt, speaker.damage[0], 1e-3f);
        } else {
            EXPECT_FLOAT_EQ(hurt, 0.0f);
        }
        engine::Object::Destroy(&speaker.gameObject());
        engine::Object::Destroy(&boss.gameObject());
        // The handler must not keep pointing at the destroyed boss when the next case makes its
        // own.
        bossHandler_->currentBoss = nullptr;
        Step();
    }
}

// A 3 s tune plays for 9 s. The checks come about 7 s in, when the speaker must still be there,
// and about 9.3 s in, when it must be gone.
TEST_F(PianoAndSpeakersTest, ASpeakerToldToGoWhilePlayingStaysUntilTheMusicEndsAndLeavesOneEffect) {
    SpeakersWeaponScript& speaker = Speaker();
    Tunes(speaker, {3.0f});
    speaker.draggable->isBeingDragged = true;
    Step();
    speaker.draggable->isBeingDragged = false;
    const int blastsAtStart = SummonedTally::Get().speakerBlasts;
    EXPECT_GE(blastsAtStart, 1) << "a blast at once";
    const engine::Ref<engine::GameObject> object = &speaker.gameObject();
    speaker.DestroyWeapon();
    StepSeconds(2.0f);
    speaker.DestroyWeapon();  // the timer, the cap and the rings may each ask
    StepSeconds(5.0f);
    ASSERT_TRUE(object && !object->IsMarkedForDestroy()) << "still playing";
    // Seven seconds at two blasts a second make about 14; asking for 10 leaves room for frame
    // timing.
    EXPECT_GE(SummonedTally::Get().speakerBlasts, blastsAtStart + 10) << "a blast every half second";
    StepSeconds(2.3f);
    EXPECT_FALSE(object && !object->IsMarkedForDestroy());
    // Two requests to go were made while it played, yet the removal effect may appear only once.
    EXPECT_EQ(RemovalEffects(), 1);
}

}  // namespace
}  // namespace game::testing
