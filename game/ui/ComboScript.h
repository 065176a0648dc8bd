#pragma once
// The running count of the bonus slicing round: each slice shows its count on the next of three
// labels, tilted at random, popping in large and greening out toward red; older labels fade. A bar
// fills toward maxCombo, the screen border darkens with the count, and milestone counts spawn an
// effect. At the end the display flies to the screen's middle, grows, and resets after 3 s.
#include <array>
#include <vector>

#include "engine/base/Vector3.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/SpriteText.h"

namespace game {

class ComboScript : public engine::Behaviour {
    BRAKKEL_COMPONENT(ComboScript, engine::Behaviour)
public:
    /// What the labels read before the first count.
    static constexpr const char* initialLabelText = "0";
    /// A label at exactly this depth is the newest and keeps its alpha; the others sit at 0 and fade.
    static constexpr float activeLabelDepth = -0.01f;
    static constexpr float fadePerFrame = 0.05f;
    static constexpr float shrinkPerFrame = 0.1f;
    static constexpr float popScale = 1.5f;
    /// Labels rise this much while counting and drop back for the final score.
    static constexpr float labelLift = 0.6f;
    static constexpr float resetDelay = 3.0f;

    engine::Ref<engine::Transform> milestoneEffectPoint;
    engine::Ref<engine::GameObject> milestoneEffectPrefab;
    std::vector<engine::Ref<engine::GameObject>> comboLabels;
    std::vector<engine::Ref<engine::SpriteText>> comboLabelTexts;
    engine::Ref<engine::GameObject> barPiece1, barFill, barPiece3;
    engine::Ref<engine::Transform> barEmptyAnchor;
    int labelIndex = 0;
    engine::Vector3 activeLabelPosition{0.0f, 0.0f, activeLabelDepth};
    engine::Vector3 restLabelPosition{0.0f, 0.0f, 0.0f};
    engine::Vector3 displayPosition{0.74f, -0.5f, -2.5f};
    int comboCount = 0;
    int maxCombo = 100;
    std::array<int, 4> comboMilestones{100, 110, 120, 130};
    engine::Vector3 barFullPosition;
    engine::Vector3 barEmptyPosition;

    /// What the display did (the run report shows it).
    int combosShown = 0;
    int bestCombo = 0;
    int milestonesReached = 0;

    static void Reflect(engine::TypeBuilder<ComboScript>& type);

    void Start() override;
    void Update() override;

    void DisplayCombo(int count);
    /// The round starts: "0" and the bar.
    void ShowText();
    void ShowBar();
    void HideBar();
    void HideText();
    /// The round ends: the last counts fly to the screen's middle and grow; hidden 3 s later.
    void ShowFinalScore();
    engine::Coroutine HideAfter(float seconds);
    void ResetAll();
    int GetComboCount() const { return comboCount; }

private:
    void SetBarAlpha(float alpha) const;
    void PlaceBarFill(int count) const;
    void LiftLabels(float dy) const;
};

}  // namespace game
