#pragma once
// The rim fade-in, hold and fade-out of SM_TransRimShaderInOut, driving the inverted rim
// material's power instead.

#include "game/toolkit/effects/SM_TransRimShaderInOut.h"

namespace game {

class SM_AntiTransRimShaderInOut : public SM_TransRimShaderInOut {
    BRAKKEL_COMPONENT(SM_AntiTransRimShaderInOut, SM_TransRimShaderInOut)

protected:
    std::string_view PropertyName() const override;
};

}  // namespace game
