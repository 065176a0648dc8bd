/*
 * Sets up one workshop part slot, keeps the number held up to date and passes taps on through an
 * event. InitScript picks the part, its picture and its frame once, then runs UpdateIconCount,
 * which can be called again whenever the model's count has changed. A slot that has not been
 * through InitScript has no part, so UpdateIconCount leaves it alone.
 */
#include "game/progression/WorkshopWeaponPartItemScript.h"

#include <string>

#include "engine/base/EnumInfo.h"
#include "engine/base/Log.h"
#include "game/state/GameModel.h"
#include "game/state/WeaponPartInfo.h"
#include "game/toolkit/OrloConst.h"
#include "game/toolkit/OrloTool.h"

namespace game {

void WorkshopWeaponPartItemScript::Reflect(engine::TypeBuilder<WorkshopWeaponPartItemScript>& type) {
    type.Field("partIcon", &WorkshopWeaponPartItemScript::partIcon)
        .Field("rarenessFrame", &WorkshopWeaponPartItemScript::rarenessFrame)
        .Field("countLabel", &WorkshopWeaponPartItemScript::countLabel)
        .Field("partButton", &WorkshopWeaponPartItemScript::partButton)
        .Field("weaponPartID", &WorkshopWeaponPartItemScript::weaponPartID);
}

void WorkshopWeaponPartItemScript::InitScript(WeaponPartID part, const std::function<void(WeaponPartID)>& onTap) {
    // partButton is not required here: a slot without it still shows its part and count but
    // reports no taps.
    if (!partIcon || !rarenessFrame || !countLabel) {
        engine::Log::Error("workshop part slot " + gameObject().name() + ": picture, frame or count missing");
        return;
    }
    // The first call fixes the part. A later call with another part keeps the old weaponPartID,
    // picture and frame and refreshes only the count.
    if (!isInitialised) {
        weaponPartID = part;
        const GameModel* model = GameModel::instance.Get();
        const WeaponPartInfo* info = model != nullptr ? model->GetWeaponPartInfo(part) : nullptr;
        // Any rareness other than 1 or 2, or a missing record, leaves the frame with the sprite it
        // already has.
        if (info != nullptr && info->rareness == 1) OrloTool::ChangeSprite(rarenessFrame.Get(), rareFrameSprite);
        if (info != nullptr && info->rareness == 2) OrloTool::ChangeSprite(rarenessFrame.Get(), pirateFrameSprite);
        OrloTool::ChangeSprite(partIcon.Get(), partIconPrefix + std::string(engine::EnumName(part)));
    }
    UpdateIconCount();
    if (onTap) workshopWeaponPartDelegate.Subscribe(*this, onTap);
    if (partButton) partButton->SetInputDelegate([this](const engine::PointerInfo& info) { WeaponPartClicked(info); });
    isInitialised = true;
}

void WorkshopWeaponPartItemScript::UpdateIconCount() {
    if (weaponPartID == WeaponPartID::NoPart) return;
    const GameModel* model = GameModel::instance.Get();
    const WeaponPartInfo* info = model != nullptr ? model->GetWeaponPartInfo(weaponPartID) : nullptr;
    // A missing model or record counts as none held: the label reads 0 and the picture is dimmed.
    const int count = info != nullptr ? info->count : 0;
    if (partIcon) partIcon->color = count > 0 ? OrloConst::white : OrloConst::halfTransparentWhite;
    if (countLabel) countLabel->Text(std::to_string(count));
}

void WorkshopWeaponPartItemScript::WeaponPartClicked(const engine::PointerInfo& info) {
    if (info.evt != engine::PointerEvent::Tap) return;
    engine::Log::Info("workshop: part " + std::string(engine::EnumName(weaponPartID)) + " tapped");
    if (workshopWeaponPartDelegate.HasListeners()) workshopWeaponPartDelegate.Invoke(weaponPartID);
}

}  // namespace game
