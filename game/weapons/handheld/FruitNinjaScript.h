#pragma once
// The slicing blade of the boss's bonus round: a short two-line trail follows the finger, a
// whoosh sounds when it sets off after nearly standing still, and every contact is a slice: the
// boss's slicing reaction, a hit effect and a mark along the stroke, a camera shake, a push on the
// sliced body, a blade that reddens a little, the combo count on screen and, by the running slice
// count, now and then a coin, experience, heart or diamond.
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Vector3.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "game/weapons/handheld/SlashWeaponScript.h"

namespace engine {
class LineRenderer;
}

namespace game {

class FruitNinjaScript : public SlashWeaponScript {
    BRAKKEL_COMPONENT(FruitNinjaScript, SlashWeaponScript)
public:
    /// No slice pays anything from this count on.
    static constexpr int kLastPayingSlice = 144;
    enum class Reward { None, Coin, Experience, Heart, Diamond };

    inline static int sliceCount = 0;
    engine::Ref<engine::GameObject> sliceEffectPrefab;
    engine::Ref<engine::GameObject> slashMarkPrefab;
    engine::Ref<engine::LineRenderer> mainTrail;
    engine::Ref<engine::LineRenderer> innerTrail;
    std::vector<engine::Vector3> trailPoints;
    std::vector<engine::Vector3> innerTrailPoints;
    Clips whooshSound;
    Clips sliceSound;
    engine::Ref<engine::GameObject> bladeSprite;
    engine::Ref<engine::GameObject> handleSprite;
    float coinBandEnd = 110.0f;
    float xpBandEnd = 120.0f;
    float heartBandEnd = 130.0f;
    int trailLength = 5;
    float sliceForce = 100.0f;
    bool wasSlow = true;
    engine::Color startTint = engine::Color::white;
    engine::Color startTrailEnd = engine::Color::white;
    engine::Color tint = engine::Color::white;
    engine::Color trailEnd = engine::Color::white;

    static void Reflect(engine::TypeBuilder<FruitNinjaScript>& type);

    void Start() override;
    void Update() override;
    void DoSlash(engine::GameObject* touched, const engine::Vector3& start, const engine::Vector3& current) override;
    void OnTriggerEnter(engine::Collider& other) override;

    /// What the slice with this running count pays.
    Reward RewardFor(int count) const;

private:
    engine::Quaternion AlongStroke() const;
    void ShowColours();
    void Pay(Reward reward) const;
};

}  // namespace game
