#pragma once
// The banner at the top of the boss tab for the boss that wears a face from a photo: its name,
// face and costume, a play button (the custom boss) and an edit button (the face editor or a new
// photo).
#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/PointerInfo.h"
#include "engine/ui/SpriteText.h"
#include "engine/ui/UIButton.h"
#include "game/state/BossID.h"
#include "game/state/Language.h"

namespace game {

class BossMenuBannerScript : public engine::Behaviour {
    BRAKKEL_COMPONENT(BossMenuBannerScript, engine::Behaviour)
public:
    using BossMenuItemClickedDelegate = engine::Event<BossID>;
    /// The id the play button raises, and the one the edit button raises (names no boss).
    static constexpr BossID playID = BossID::PhotoBoss;
    static constexpr BossID editID = BossID::BossEditor;
    /// Costume sprites are this prefix and the costume number.
    static constexpr const char* costumePrefix = "Costume";

    engine::Ref<engine::GameObject> faceObject;
    engine::Ref<engine::SpriteRenderer> bannerSprite, costumeSprite;
    engine::Ref<engine::SpriteText> nameText, firstLabel, secondLabel;
    engine::Ref<engine::UIButton> playButton, editButton;
    BossMenuItemClickedDelegate clickedDelegate;

    static void Reflect(engine::TypeBuilder<BossMenuBannerScript>& type);

    void InitScript(BossID id, std::function<void(BossID)> onClick);
    void OnDestroy() override;
    void SetFont();
    void ChangedLanguageHandler(Language language);
    void ClickBossBannerPlay(const engine::PointerInfo& info);
    void ClickBossBannerEdit(const engine::PointerInfo& info);
    /// Shows the player's face and costume (after a new face is made).
    void RefreshFaceImage();
};

}  // namespace game
