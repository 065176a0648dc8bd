/*
 * Overrides just the name of the driven property; everything else is inherited.
 */
#include "game/toolkit/effects/SM_AntiTransRimShaderInOut.h"

#include "game/toolkit/effects/EffectMaterial.h"

namespace game {

std::string_view SM_AntiTransRimShaderInOut::PropertyName() const { return EffectMaterial::kAntiRimPower; }

}  // namespace game
