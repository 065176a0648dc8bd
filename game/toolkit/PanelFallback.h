#pragma once
// The panel the kit builds in code when a panel prefab file is missing or broken, so a question
// still reaches the player and can be answered. Same parts and names as the prefab files in
// prefabs/panels/; its sprites come from the panel collection, or plain colour boxes when that
// collection cannot be loaded either.

#include <string_view>

namespace engine {
class GameObject;
}

namespace game {

class PanelFallback {
public:
    PanelFallback() = delete;

    /// Which of the optional parts the panel carries.
    struct Layout {
        bool noButton = true;
        bool checkBox = false;
        /// A tap outside the board closes the panel (else it is only blocked).
        bool backgroundCloses = false;
        /// Label of the yes button when the caller sets none.
        std::string_view yesLabel = "Yes";
    };

    /// A prefab (inactive template of the active scene) named name, carrying a PanelScript with
    /// every part of the layout wired; null (logged) without an active scene.
    static engine::GameObject* Build(std::string_view name, const Layout& layout);
};

}  // namespace game
