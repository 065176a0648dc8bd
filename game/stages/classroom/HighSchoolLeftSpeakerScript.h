#pragma once
// The left classroom speaker: once broken it swings down on its hinge.
#include "game/stages/classroom/HighSchoolSpeakerScript.h"

namespace game {

class HighSchoolLeftSpeakerScript : public HighSchoolSpeakerScript {
    BRAKKEL_COMPONENT(HighSchoolLeftSpeakerScript, HighSchoolSpeakerScript)
public:
    static constexpr int kBrokenLayer = 14;
    static void Reflect(engine::TypeBuilder<HighSchoolLeftSpeakerScript>&) {}
    void DestroyWorkingSpeaker() override;
};

}  // namespace game
