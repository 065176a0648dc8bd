#pragma once
// Tag on a language flag button: the language it chooses.
#include "engine/core/Behaviour.h"
#include "engine/core/TypeRegistry.h"
#include "game/state/Language.h"

namespace game {

class EnumLanguage : public engine::Behaviour {
    BRAKKEL_COMPONENT(EnumLanguage, engine::Behaviour)
public:
    Language value = Language::English;
    static void Reflect(engine::TypeBuilder<EnumLanguage>& type) { type.Field("value", &EnumLanguage::value); }
};

}  // namespace game
