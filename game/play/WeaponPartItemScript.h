#pragma once
// The interface icon of a collected weapon part: it flies to the screen centre, a first tap
// reveals the part, a second adds it to the player's stock and sends the icon off to the menu
// button, fading.
#include <string>
#include "engine/audio/AudioClip.h"
#include "engine/base/Color.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/resources/ResourceRef.h"
#include "game/state/WeaponPartID.h"

namespace engine {
class GameObject;
class ParticleEmitter;
class SpriteRenderer;
}  // namespace engine

namespace game {

class WeaponPartItemScript : public engine::Behaviour {
    BRAKKEL_COMPONENT(WeaponPartItemScript, engine::Behaviour)
public:
    static constexpr int kArriving = -1, kWaitingForReveal = 0, kRevealed = 1, kCollected = 2;
    /// Shown by partSprite until the part is revealed.
    static constexpr std::string_view kPlaceholderSprite = "PartUnknown";
    /// The part's own sprite is this prefix and the part's name.
    static constexpr std::string_view kPartSpritePrefix = "Part_";
    /// Seconds of the flight to the centre and of the flight away.
    inline static float moveTime = 1.5f;

    engine::Ref<engine::SpriteRenderer> partSprite;
    engine::Ref<engine::SpriteRenderer> revealSprite;
    engine::Ref<engine::SpriteRenderer> hiddenSprite;
    engine::Ref<engine::SpriteRenderer> colorSprite;
    engine::Ref<engine::ParticleEmitter> revealParticles;
    engine::ResourceRef<engine::AudioClip> revealSound;
    engine::ResourceRef<engine::AudioClip> collectSound;
    WeaponPartID weaponPartID = WeaponPartID::NoPart;
    /// -1 arriving (taps ignored), 0 waiting for the reveal tap, 1 revealed, 2 collected.
    int clickState = kArriving;

    static void Reflect(engine::TypeBuilder<WeaponPartItemScript>& type);
    /// The sprite name of a part's picture.
    static std::string PartSpriteName(WeaponPartID part);
    /// Lets the colour form of OrloTool::CreateHUDPrefab tint icons (installed by the play scene).
    /// Gives the player one part (logged and dropped without a game model).
    static void KeepWeaponPart(WeaponPartID part);

    /// Sets the icon up for PART, shown at once when REVEALED (then the next tap keeps it).
    /// Without partSprite, or for NoPart, it logs an error and stays inert.
    void InitScript(WeaponPartID part, bool revealed);
    /// Tints colorSprite (when the icon has one).
    void setColor(const engine::Color& color);
    /// The icon's button was tapped.
    void WeaponPartClickedHandler();

    void Start() override;
    engine::Coroutine FlyToCenter();
    engine::Coroutine FlyAwayAndFade();

private:
    void ShowPartSprite();
};

}  // namespace game
