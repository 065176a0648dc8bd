#pragma once
// The custom boss's name plate in the face editor: a touch opens the text entry with the name;
// when it is finished or cancelled the first 24 characters become the boss's name (an empty
// name shows the default one).
#include <memory>
#include <string>

#include "engine/core/Coroutine.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "game/play/CustomBossButtonScript.h"

namespace engine {
class ScreenKeyboard;
class SpriteText;
}  // namespace engine

namespace game {

class CustomBossRenameScript : public CustomBossButtonScript {
    BRAKKEL_COMPONENT(CustomBossRenameScript, CustomBossButtonScript)
public:
    static constexpr std::size_t kMaxNameLength = 24;
    static constexpr float kCheckSeconds = 0.1f;

    std::string defaultName;
    engine::Ref<engine::SpriteText> nameLabel;
    bool isKeyboardOpen = false;

    static void Reflect(engine::TypeBuilder<CustomBossRenameScript>& type);
    void Start() override;
    void OnDestroy() override;
    void TouchAction(engine::GameObject* touched, int finger, const engine::Vector3& start,
                     const engine::Vector3& current, TouchType type) override;
    engine::Coroutine CheckInput();

    /// The first count characters of text (whole UTF-8 characters).
    static std::string FirstCharacters(const std::string& text, std::size_t count);

private:
    void ShowName(const std::string& name);
    std::shared_ptr<engine::ScreenKeyboard> keyboard_;
};

}  // namespace game
