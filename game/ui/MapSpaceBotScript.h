#pragma once
// The robot that flies routes over the world map with its boosters lit: it picks one of its
// paths, moves the path to start where it hovers, flies it, and rests three to nine seconds.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/SpriteRenderer.h"

namespace game {

class MapSpaceBotScript : public engine::Behaviour {
    BRAKKEL_COMPONENT(MapSpaceBotScript, engine::Behaviour)
public:
    /// Paths by name (data/paths), with a flight time for each.
    std::vector<std::string> pathNames;
    std::vector<float> pathTimes;
    engine::Ref<engine::SpriteRenderer> boosterSprite;
    std::string currentPath;
    float currentPathTime = 0.0f;
    bool isReady = false;
    /// Flights made so far.
    int flights = 0;

    static void Reflect(engine::TypeBuilder<MapSpaceBotScript>& type);

    void Start() override;
    void Boosters(bool on);
    engine::Coroutine TweenEnum();
    void PickPathAndTime();
    /// Moves the current path so that it starts where the robot is (kept for the rest of the
    /// run), and returns its nodes.
    std::vector<engine::Vector3> FixTweenerLocation();
};

}  // namespace game
