#pragma once
// Names and numbers the spaceship's props share, and the tally of what happened on board that the
// run report and the tests read.
#include <map>
#include <string>
#include <string_view>

#include "engine/base/Vector3.h"
#include "engine/core/Time.h"
#include "game/state/StageID.h"

namespace game::spaceship {

inline constexpr StageID kStage = StageID::Spaceship;
inline constexpr std::string_view kTorsoName = "Body";
inline constexpr std::string_view kHeadName = "Head";
/// The figure's six parts, found by name under the old boss's object.
inline constexpr std::string_view kPartNames[6] = {"Body", "Head", "LeftHand", "RightHand", "LeftFoot", "RightFoot"};

inline constexpr engine::Vector3 kParkingPoint{1000.0f, 1000.0f, 0.0f};
inline constexpr float kSpaceGravity = 0.0f;
inline constexpr float kNormalGravity = 9.8f;

/// Counts since the process started (the tests reset them); kept after the stage goes.
struct Tally {
    int hatchOpenings = 0;
    int bossesEjected = 0;
    int figuresRemoved = 0;
    int mechBursts = 0;
    int mechShotHits = 0;
    int missilesFired = 0;
    int screenHoles = 0;
    /// The mech's bursts and missiles since the last ejection: what the next boss went through.
    int burstsSinceEjection = 0;
    int missilesSinceEjection = 0;
    /// The frame each moment first came (the hatch blinking, open, a boss ejected, a burst, a
    /// hole, a salvo), for the run's pictures.
    std::map<std::string, int> firstFrames;
    void Mark(const char* moment) { firstFrames.emplace(moment, engine::Time::frameCount()); }
};
inline Tally tally;

}  // namespace game::spaceship
