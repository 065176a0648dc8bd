/*
 * Shows a running count on a ring of labels together with a bar, a screen border and milestone
 * effects. Start records the rest positions and attaches the display to the main camera, so it
 * must run before the other methods. DisplayCombo makes one label the active one by moving it to a
 * slightly different depth, and Update uses that depth to decide which labels fade. ShowFinalScore
 * starts the closing tweens and a timed ResetAll, which hides everything and restores the
 * display's place and scale.
 */
#include "game/ui/ComboScript.h"

#include <algorithm>
#include <string>

#include "engine/base/Quaternion.h"
#include "engine/base/Random.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tween.h"
#include "game/play/PlayScene.h"
#include "game/toolkit/CameraScript.h"
#include "game/toolkit/OrloTool.h"

namespace game {

using engine::Vector3;

void ComboScript::Reflect(engine::TypeBuilder<ComboScript>& type) {
    type.Field("milestoneEffectPoint", &ComboScript::milestoneEffectPoint)
        .Field("milestoneEffectPrefab", &ComboScript::milestoneEffectPrefab)
        .Field("comboLabels", &ComboScript::comboLabels)
        .Field("barPiece1", &ComboScript::barPiece1)
        .Field("barFill", &ComboScript::barFill)
        .Field("barPiece3", &ComboScript::barPiece3)
        .Field("barEmptyAnchor", &ComboScript::barEmptyAnchor)
        .Field("displayPosition", &ComboScript::displayPosition)
        .Field("maxCombo", &ComboScript::maxCombo);
}

void ComboScript::Start() {
    comboLabelTexts.clear();
    for (const auto& label : comboLabels) {
        engine::SpriteText* text = label ? label->GetComponent<engine::SpriteText>() : nullptr;
        if (text != nullptr) text->Text(initialLabelText);
        // An entry is added even when the label or its text is missing, because Update and
        // DisplayCombo use one index for both lists.
        comboLabelTexts.emplace_back(text);
    }
    if (!comboLabels.empty() && comboLabels[0]) {
        const Vector3 first = comboLabels[0]->transform().localPosition();
        // Both positions share the first label's x and y and differ only in z, so every label is
        // shown in the same spot.
        activeLabelPosition.x = restLabelPosition.x = first.x;
        activeLabelPosition.y = restLabelPosition.y = first.y;
    }
    const PlayScene* play = PlayScene::instance.Get();
    if (play != nullptr && play->mainCamera) transform().SetParent(&play->mainCamera->transform(), false);
    transform().SetLocalPosition(displayPosition);
    // Read before any count is shown, since PlaceBarFill moves the fill and its full position
    // would be lost.
    if (barFill) barFullPosition = barFill->transform().localPosition();
    if (barEmptyAnchor) barEmptyPosition = barEmptyAnchor->localPosition();
    HideText();
    LiftLabels(labelLift);
}

void ComboScript::Update() {
    for (std::size_t i = 0; i < comboLabels.size(); ++i) {
        engine::GameObject* label = comboLabels[i].Get();
        if (label == nullptr) continue;
        engine::Transform& t = label->transform();
        // The exact comparison works because resting labels are assigned a z of exactly 0. Fading
        // goes by frames, not time: from full alpha it takes about 20 updates.
        if (engine::SpriteText* text = comboLabelTexts[i].Get(); text != nullptr && t.localPosition().z == 0.0f) {
            engine::Color c = text->color;
            c.a -= fadePerFrame;
            text->color = c;
        }
        // Brings a label from its pop scale of 1.5 back to about 1 in some five frames.
        if (t.localScale().x > 1.0f) t.SetLocalScale(t.localScale() - Vector3(shrinkPerFrame, shrinkPerFrame, shrinkPerFrame));
    }
}

void ComboScript::DisplayCombo(int count) {
    comboCount = count;
    ++combosShown;
    bestCombo = std::max(bestCombo, count);
    // Guards the modulo below against zero. Without labels the count and best are still recorded,
    // but the border, bar and milestones are skipped too.
    if (comboLabels.empty()) return;
    // Advances before use: with three labels and a starting index of 0, the first count appears on
    // label 1, then 2, then 0.
    labelIndex = (labelIndex + 1) % static_cast<int>(comboLabels.size());
    // Moves the previous label back to rest depth as well, which is what starts its fading.
    for (const auto& label : comboLabels) {
        if (label) label->transform().SetLocalPosition(restLabelPosition);
    }
    if (engine::GameObject* label = comboLabels[labelIndex].Get()) {
        Vector3 euler = transform().eulerAngles();
        euler.z = static_cast<float>(engine::Random::Range(-20, 20));
        OrloTool::RotateTo(*label, euler, 0.0f);
        label->transform().SetLocalScale({popScale, popScale, popScale});
        label->transform().SetLocalPosition(activeLabelPosition);
        if (engine::SpriteText* text = comboLabelTexts[labelIndex].Get()) {
            text->Text(std::to_string(count));
            engine::Color c = text->color;
            // Less green as the count rises: 25 gives 0.75, and 100 gives 0.
            c.g = 1.0f - static_cast<float>(count) / 100.0f;
            c.a = 1.0f;
            text->color = c;
        }
    }
    if (PlayScene* play = PlayScene::instance.Get(); play != nullptr && play->cameraScript) {
        // The border gains alpha twice as fast as the count: 25 gives 0.5 and 50 gives 1.
        play->cameraScript->SetBorderAlpha(static_cast<float>(count) * 2.0f / 100.0f);
    }
    PlaceBarFill(count);
    // Only an exact match counts, so a count that jumps from 99 to 101 triggers no effect for 100.
    const bool milestone = std::find(comboMilestones.begin(), comboMilestones.end(), count) != comboMilestones.end();
    PlayScene* play = PlayScene::instance.Get();
    if (milestone && milestoneEffectPrefab && milestoneEffectPoint && play != nullptr) {
        ++milestonesReached;
        play->InstantiateManagedGO(milestoneEffectPrefab.Get(), milestoneEffectPoint->position(), engine::Quaternion::identity);
    }
}

// The fill grows from the empty anchor and stops at its full place.
void ComboScript::PlaceBarFill(int count) const {
    if (!barFill || maxCombo <= 0) return;
    // With a maxCombo of 100, a count of 25 gives 1 - 75/100 = 0.25, while 120 would give 1.2 and
    // is held at 1.
    const float f = std::min(1.0f, 1.0f - static_cast<float>(maxCombo - count) / static_cast<float>(maxCombo));
    engine::Transform& fill = barFill->transform();
    Vector3 scale = fill.localScale();
    scale.y = f;
    fill.SetLocalScale(scale);
    Vector3 at = barEmptyPosition;
    // Moves together with the scale: with the empty place at y -1 and the full place at 1, a fill
    // of 0.25 puts it at -0.5.
    at.y = std::min(barEmptyPosition.y + (barFullPosition.y - barEmptyPosition.y) * f, barFullPosition.y);
    fill.SetLocalPosition(at);
}

// Goes through DisplayCombo, so the zero also empties the bar, clears the border alpha and adds
// one to combosShown.
void ComboScript::ShowText() {
    DisplayCombo(0);
    ShowBar();
}

void ComboScript::ShowBar() { SetBarAlpha(1.0f); }

void ComboScript::HideBar() { SetBarAlpha(0.0f); }

void ComboScript::SetBarAlpha(float alpha) const {
    for (const auto* piece : {&barPiece1, &barFill, &barPiece3}) {
        engine::SpriteRenderer* sprite = *piece ? (*piece)->GetComponent<engine::SpriteRenderer>() : nullptr;
        if (sprite == nullptr) continue;
        engine::Color c = sprite->color;
        c.a = alpha;
        sprite->color = c;
    }
}

void ComboScript::HideText() {
    for (const auto& text : comboLabelTexts) {
        if (!text) continue;
        engine::Color c = text->color;
        c.a = 0.0f;
        text->color = c;
    }
    HideBar();
}

void ComboScript::LiftLabels(float dy) const {
    for (const auto& label : comboLabels) {
        if (!label) continue;
        engine::Transform& t = label->transform();
        t.SetLocalPosition(t.localPosition() + Vector3(0.0f, dy, 0.0f));
    }
}

void ComboScript::ShowFinalScore() {
    HideBar();
    LiftLabels(-labelLift);
    const PlayScene* play = PlayScene::instance.Get();
    if (play != nullptr && play->mainCamera) {
        const Vector3 centre = play->mainCamera->transform().position();
        // Takes the camera's x and y but keeps the display's own depth, so it does not fly into
        // the camera.
        const Vector3 world{centre.x, centre.y, transform().position().z};
        const engine::Transform* parent = transform().parent();
        // The target is converted to the parent's space because the display hangs under the
        // camera; without a parent, world and local are the same.
        OrloTool::MoveTo(gameObject(), parent != nullptr ? parent->InverseTransformPoint(world) : world, 1.0f);
    }
    // The growth lasts 3 s, the same as resetDelay, so the display is still growing until it is
    // hidden.
    OrloTool::ScaleTo(gameObject(), {2.0f, 2.0f, 2.0f}, 3.0f);
    StartCoroutine(HideAfter(resetDelay));
}

engine::Coroutine ComboScript::HideAfter(float seconds) {
    co_await engine::WaitForSeconds(seconds);
    ResetAll();
}

// Only the look and placement are reset; the last count, the best count and the tallies stay
// readable afterwards.
void ComboScript::ResetAll() {
    // The growth tween ends on the same frame as the wait: stop it, or it could win and stay grown.
    engine::Tween::StopAll(gameObject());
    HideText();
    transform().SetLocalScale({1.0f, 1.0f, 1.0f});
    transform().SetLocalPosition(displayPosition);
}

}  // namespace game
