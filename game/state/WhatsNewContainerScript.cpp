/*
 * Fills one entry of the what's-new list from a weapon id: the icon from a sprite name built out
 * of the id, the name from the catalogue.
 */
#include "game/state/WhatsNewContainerScript.h"

#include <string>

#include "engine/base/EnumInfo.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"
#include "engine/ui/SpriteText.h"
#include "game/state/GameModel.h"
#include "game/toolkit/OrloTool.h"

namespace game {

void WhatsNewContainerScript::Reflect(engine::TypeBuilder<WhatsNewContainerScript>& type) {
    type.Field("weaponNameText", &WhatsNewContainerScript::weaponNameText)
        .Field("weaponIcon", &WhatsNewContainerScript::weaponIcon);
}

void WhatsNewContainerScript::InitWhatsNewContainer(WeaponID weapon) {
    // Needs no catalogue, so the icon is set even when the name lookup below gives up.
    if (engine::GameObject* icon = weaponIcon.Get()) {
        OrloTool::ChangeSprite(*icon, std::string(iconSpritePrefix) + std::string(engine::EnumName(weapon)));
    }
    engine::SpriteText* text = weaponNameText.Get();
    const GameModel* model = GameModel::instance.Get();
    const WeaponInfo* info = model != nullptr ? model->catalogues.GetWeaponInfo(weapon) : nullptr;
    if (text == nullptr || info == nullptr) return;
    // A language without an entry in the name list gives an empty text instead of an out-of-range
    // read: index 3 with three names shows nothing.
    const auto language = static_cast<std::size_t>(GameModel::language);
    text->Text(language < info->weaponName.size() ? info->weaponName[language] : std::string());
}

}  // namespace game
