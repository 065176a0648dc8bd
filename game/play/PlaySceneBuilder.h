#pragma once
// Builds the single scene of the running game: the game model with its hooks into the play
// scene, the main, interface and auxiliary cameras with the camera rig, the play-scene object
// with its sibling handlers and the touch controller, the HUD stand-in, the pickup, flash and
// combo prefabs, and the boss's neighbour services. Types that prefabs name must be linked in
// (game_play, game_stages, game_weapons_handheld and game_ui whole).
#include <string>
#include "engine/core/Ref.h"
#include "game/state/WeaponID.h"

namespace engine {
class Scene;
}

namespace game {

class GameModel;
class PlayScene;

struct PlaySceneOptions {
    /// A WeaponID member name to select after the saved weapon is restored (empty: keep it;
    /// a fresh game without a saved weapon takes the machete).
    std::string weapon;
};

class PlaySceneBuilder {
public:
    struct Built {
        engine::Ref<GameModel> model;
        engine::Ref<PlayScene> playScene;
    };
    /// Builds everything into scene (the active scene); Awake runs for all before any Start.
    static Built Build(engine::Scene& scene, const PlaySceneOptions& options = {});
    /// The weapon a start selects: the named one, else the saved one, else the machete.
    static WeaponID StartWeapon(const std::string& name, int saved);
};

/// PlaySceneBuilder::Build with default options.
PlaySceneBuilder::Built BuildPlayScene(engine::Scene& scene, const PlaySceneOptions& options = {});

}  // namespace game
