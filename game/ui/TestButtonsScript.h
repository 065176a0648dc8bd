#pragma once
// The developer's test panel (only with the debug switch on): eight buttons that hand out
// currencies, knock the boss out, fill the workshop and show a few numbers on a text board.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/SpriteText.h"
#include "engine/ui/UIButton.h"

namespace game {

class TestButtonsScript : public engine::Behaviour {
    BRAKKEL_COMPONENT(TestButtonsScript, engine::Behaviour)
public:
    static constexpr int buttonCount = 8;
    /// The buttons' captions, in order.
    static const char* const labels[buttonCount];
    static constexpr const char* alertTitle = "Screen";
    static constexpr const char* alertSeparator = " / ";

    std::vector<engine::Ref<engine::UIButton>> testButtons;
    engine::Ref<engine::SpriteText> textBoard;
    std::vector<engine::Ref<engine::GameObject>> textBoardObjects;

    static void Reflect(engine::TypeBuilder<TestButtonsScript>& type);

    void Start() override;
    void ShowTextBoard(bool show) const;
    void SetDisplayText(const std::string& text) const;
    void AppendDisplayText(const std::string& text) const;
    /// Button N's action (1 to 8).
    void ButtonAction(int n);
    /// What button 8 shows: the profile's main numbers, after a save.
    static std::string StatsText();

private:
    static void SetButtonText(engine::UIButton& button, const std::string& text);
};

}  // namespace game
