#pragma once
// The pumpkin boxer: the boxer's lattice arm with six gloves. It punches like the boxer, but its
// big punch is no chance: every second landed punch brings the next glove on the way to the big
// one, and the extension after the tenth landed punch is big (with its burst and its sound on the
// way out); the retraction after it brings the first glove back. Landed punches now and then
// leave bits of fruit stuck on the part they hit.
#include <array>

#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "game/weapons/handheld/BGEWeaponScript.h"

namespace game {

class PumpkinBGEWeaponScript : public BGEWeaponScript {
    BRAKKEL_COMPONENT(PumpkinBGEWeaponScript, BGEWeaponScript)
public:
    static constexpr int kGloveCount = 6;
    /// The glove's travel: 18 lattice steps.
    static constexpr int kPumpkinGloveSteps = 18;
    /// Landed punches that make the next extension big.
    static constexpr int kHitsForBigPunch = 10;

    /// How the trigger capsule and the fist sit for one glove.
    struct GloveShape {
        int direction;
        float height;
        float radius;
        engine::Vector3 fist;
    };
    /// Glove 0 (and the first glove after a big punch) keeps the last glove's shape.
    static const std::array<GloveShape, kGloveCount>& GloveShapes();

    inline static bool needsFacing = true;

    std::array<engine::Ref<engine::GameObject>, kGloveCount> gloves;
    std::array<engine::Ref<engine::Transform>, kGloveCount> gloveTransforms;
    int gloveIndex = 0;
    Clips extraPunchSound;
    engine::Ref<engine::GameObject> bigPunchEffectPrefab;
    std::vector<engine::Ref<engine::GameObject>> fruitRemainsPrefabs;
    int hitCount = 0;

    static void Reflect(engine::TypeBuilder<PumpkinBGEWeaponScript>& type);

    void Start() override;
    engine::Coroutine DelayShowShort(float delay) override;
    engine::Coroutine DelayShowLong(float delay) override;
    bool& FacingFlag() const override { return needsFacing; }

    /// At every second landed punch up to the tenth the next glove takes over.
    void changeGlove();
    /// Sticks one of PREFABS on PARENT near POINT (SPREAD either way), turned at random.
    virtual void ShowFruitRemains(std::span<const engine::Ref<engine::GameObject>> prefabs, const engine::Vector3& point,
                                  engine::GameObject* parent, float unused, float spread);

protected:
    std::vector<engine::Transform*> SpecialTransforms() const override;
    engine::Transform* GloveTransform() const override;
    engine::GameObject* NearSprite() const override { return armSprite.Get(); }
    engine::GameObject* FarSprite() const override;
    bool SoundsBigPunchOnLanding() const override { return false; }
    void OnPunchLanded(engine::Collider& part) override;

private:
    /// The active glove tweens out (or in) to its own extended (or rest) place.
    void MoveGlove(bool extend);
    /// Glove INDEX takes over where the active one is, mirrored alike, still moving out or in.
    void SwitchGlove(int index, bool extending);
    void ShapeCapsule(const GloveShape& shape);

    /// Each glove's extended local y, from the prefab's pose.
    std::array<float, kGloveCount> gloveOut_{};
};

}  // namespace game
