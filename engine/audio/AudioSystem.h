#pragma once
// Advances the sound backend once per frame in real time (voices end after their clip's length).

#include "engine/core/EngineSystem.h"

namespace engine {

class AudioSystem : public EngineSystem {
public:
    std::string_view SystemName() const override { return "audio"; }
    void AfterLateUpdate(Scene& scene) override;
    void OnSceneClosing(Scene& scene) override;
};

}  // namespace engine
