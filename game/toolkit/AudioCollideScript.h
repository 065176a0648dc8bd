#pragma once
// Plays a clip on hard enough contacts: a name filter, a cool-down, a hit budget that dragging
// refills, and optionally only while the watched object is dragged.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"

namespace engine {
class AudioClip;
}

namespace game {

class AudioCollideScript : public engine::Behaviour {
    BRAKKEL_COMPONENT(AudioCollideScript, engine::Behaviour)
public:
    static void Reflect(engine::TypeBuilder<AudioCollideScript>& type);

    std::vector<std::string> nameFilter;
    std::shared_ptr<engine::AudioClip> clip;
    /// This object when empty.
    engine::Ref<engine::GameObject> watchedObject;
    float volume = 1.0f;
    /// -1: unlimited.
    int maxHits = -1;
    bool refillWhileDragged = true;
    bool allowSameName = false;
    float coolDown = 0.3f;
    float minSpeedSquared = 2.0f;
    bool onlyWhileDragged = false;
    int hitsLeft = 0;
    float coolDownLeft = 0.0f;
    float slowUpdateInterval = 0.2f;

    void Start() override;
    void OnCollisionEnter(const engine::Collision& collision) override;

private:
    engine::Coroutine SlowUpdate();
    bool WatchedIsDragged(bool& hasDraggable) const;
};

}  // namespace game
