#pragma once
// Effect browser (see EffectBrowser) starting at the last prefab and spawning every 0.15 s
// while the button is held. Copies tagged as raised effects are lifted 1.5 units, low ones
// 0.5, so they sit on the surface; the label shows the number and name.

#include <string_view>

#include "game/toolkit/effects/EffectBrowser.h"

namespace game {

class SM_effectCaster : public EffectBrowser {
    BRAKKEL_COMPONENT(SM_effectCaster, EffectBrowser)
public:
    static void Reflect(engine::TypeBuilder<SM_effectCaster>& type);

    /// Tags of copies lifted 1.5 units, and of copies lifted 0.5.
    static constexpr std::string_view kRaisedTags[3] = {"Aura", "Beam", "Nova"};
    static constexpr std::string_view kLowTag = "Ground";
    /// Put between the number and the name on the label.
    static constexpr std::string_view kSeparator = ": ";

    /// The last copy spawned.
    engine::Ref<engine::GameObject> lastSpawned;

    void Start() override;

protected:
    float SpawnCooldown() const override;
    std::string LabelText() const override;
    void OnSpawned(engine::GameObject& copy) override;
};

}  // namespace game
