#pragma once
// Fades the material's rim power in from 0 to maxValue over fadeInTime, holds it for holdTime,
// then lowers it by 1 / fadeOutTime per second, past zero if left running.

#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/TypeRegistry.h"

namespace game {

class SM_TransRimShaderInOut : public engine::Behaviour {
    BRAKKEL_COMPONENT(SM_TransRimShaderInOut, engine::Behaviour)
public:
    static void Reflect(engine::TypeBuilder<SM_TransRimShaderInOut>& type);

    float maxValue = 1.0f;
    /// Seconds.
    float fadeInTime = 1.0f;
    float holdTime = 1.0f;
    /// Seconds per unit of fall (the fall rate does not depend on maxValue); 0 or less drops
    /// the value to 0 at once when the hold ends.
    float fadeOutTime = 1.0f;
    /// Seconds since Start.
    float elapsed = 0.0f;
    /// The value written this frame.
    float value = 0.0f;

    void Start() override;
    void Update() override;

protected:
    /// The material float this script drives.
    virtual std::string_view PropertyName() const;

private:
    void Write() const;
};

}  // namespace game
