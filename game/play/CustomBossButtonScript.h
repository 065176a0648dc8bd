#pragma once
// A button of the custom-boss face editor: the touches routed to it arrive here, and a plain
// button does what its type says (crop, turn, costume, a new photo) on the touch's start.
#include "engine/base/Vector3.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "game/state/TouchType.h"

namespace engine {
class GameObject;
}

namespace game {

class CustomBossImageCropperScript;

class CustomBossButtonScript : public engine::Behaviour {
    BRAKKEL_COMPONENT(CustomBossButtonScript, engine::Behaviour)
public:
    /// What a plain button does.
    enum Type : int { kCrop = 0, kRotate = 1, kCamera = 4, kCostume = 5, kAlbum = 6 };

    engine::Ref<CustomBossImageCropperScript> cropper;
    int buttonType = -1;

    static void Reflect(engine::TypeBuilder<CustomBossButtonScript>& type);
    virtual void TouchAction(engine::GameObject* touched, int finger, const engine::Vector3& start,
                             const engine::Vector3& current, TouchType type);
};

}  // namespace game
