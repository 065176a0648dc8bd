// Rewards stay where a player can tap them: every pickup a drop throws, from the knock-out's coin
// fountain to a drop out of the head pressed into a corner of the room, comes to rest inside the
// room's walls, floor and roof before it expires, and is still there when it does.
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "game/play/StageDropItemScript.h"
#include "game/play/StageRoom.h"
#include "tests/feel/FeelScene.h"

namespace game::testing {
namespace {

/// Slower than this a pickup lies still (a finger can take it).
constexpr float kRestSpeed = 0.1f;

class PickupsStay : public FeelScene {
protected:
    struct Watched {
        engine::Ref<StageDropItemScript> item;
        bool rested = false;
        bool leftRoom = false;
        engine::Vector3 last;
        float expiry = 0.0f;
        float age = 0.0f;
    };

    StageRoom Room() const {
        const auto room = StageRoom::Of(*play().GetCurrentStage());
        EXPECT_TRUE(room.has_value());
        return room.value_or(StageRoom{});
    }

    /// Steps until every pickup seen has expired (or SECONDS pass), watching each one.
    void WatchUntilExpired(float seconds) {
        const StageRoom room = Room();
        const int frames = static_cast<int>(seconds / kFeelStep);
        for (int frame = 0; frame < frames; ++frame) {
            Step();
            for (const auto& ref : PlayScene::dropItems) {
                if (!ref) continue;
                const bool known = std::any_of(watched_.begin(), watched_.end(),
                                               [&](const Watched& w) { return w.item == ref; });
                if (!known) watched_.push_back({ref, false, false, ref->transform().position(), ref->expireTime});
            }
            for (Watched& w : watched_) {
                StageDropItemScript* item = w.item.Get();
                if (item == nullptr) continue;
                w.age += kFeelStep;
                w.last = item->transform().position();
                w.leftRoom = w.leftRoom || !room.Contains(w.last);
                const auto* body = item->GetComponent<engine::Rigidbody>();
                const bool still = body == nullptr || body->velocity().magnitude() < kRestSpeed;
                if (still && room.Contains(w.last)) w.rested = true;
            }
            if (frame > 60 && std::none_of(watched_.begin(), watched_.end(), [](const Watched& w) { return bool(w.item); })) {
                return;
            }
        }
    }

    /// EXPIRES: the kind has an expiry (a weapon part stays until it is collected).
    void ExpectAllStayed(const std::string& what, int atLeast, bool expires = true) const {
        ASSERT_GE(static_cast<int>(watched_.size()), atLeast) << what;
        const StageRoom room = Room();
        for (std::size_t i = 0; i < watched_.size(); ++i) {
            const Watched& w = watched_[i];
            if (expires) {
                EXPECT_FALSE(w.item) << what << " #" << i << " outlived its expiry";
                EXPECT_GE(w.age, w.expiry - 0.1f) << what << " #" << i << " vanished before its time (collected?)";
            } else {
                EXPECT_TRUE(w.item) << what << " #" << i << " vanished";
            }
            EXPECT_TRUE(w.rested) << what << " #" << i << " never lay still inside the room";
            EXPECT_FALSE(w.leftRoom) << what << " #" << i << " left the room";
            EXPECT_TRUE(room.Contains(w.last)) << what << " #" << i << " expired at " << w.last.x << ", " << w.last.y;
        }
    }

    std::vector<Watched> watched_;
};

TEST_F(PickupsStay, TheKnockOutsCoinFountain) {
    // Different seeds throw the fountain differently (force and knock-out kind are drawn).
    for (int seed : {3, 7, 21}) {
        Build("Machete", seed);
        watched_.clear();
        boss()->KillBoss();
        WatchUntilExpired(45.0f);
        ExpectAllStayed("seed " + std::to_string(seed), 8);
        TearDown();
    }
}

TEST_F(PickupsStay, EveryKindThrownFromTheCornersOfTheRoom) {
    Build("Machete");
    const StageRoom room = Room();
    // The head can be pressed into any corner when the drop comes; the throw is at its strongest
    // right at the drop point, 0.2 m above it.
    struct Case {
        const char* what;
        std::function<void(PlayScene&)> drop;
        bool expires = true;
    };
    const float inset = 0.15f;
    const Case cases[] = {
        {"coins under the roof, left", [&](PlayScene& p) { p.DropCoinsOnGround(8, {room.left + inset, room.top - 0.3f, 0}); }},
        {"coins under the roof, right", [&](PlayScene& p) { p.DropCoinsOnGround(8, {room.right - inset, room.top - 0.3f, 0}); }},
        {"coins on the floor, left", [&](PlayScene& p) { p.DropCoinsOnGround(8, {room.left + inset, room.bottom + 0.05f, 0}); }},
        {"coins on the floor, right", [&](PlayScene& p) { p.DropCoinsOnGround(8, {room.right - inset, room.bottom + 0.05f, 0}); }},
        {"diamonds from the head", [](PlayScene& p) { p.DropDiamondsOnGround(6); }},
        {"hearts from the head", [](PlayScene& p) { p.DropHeartsOnGround(6); }},
        {"a weapon part from the head", [](PlayScene& p) { p.DropRandomBossItem(3); }, false},
    };
    for (const Case& c : cases) {
        watched_.clear();
        c.drop(play());
        WatchUntilExpired(45.0f);
        ExpectAllStayed(c.what, 3, c.expires);
    }
}

}  // namespace
}  // namespace game::testing
