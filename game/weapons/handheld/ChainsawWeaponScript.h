#pragma once
// The chainsaw: the first grab pulls the starter cord and the blades spin up; once revved every
// contact with the boss cuts (at most once per hit cool-down), the blade gets bloodier, and in the
// rated edition a blade held in a limb may cut it off. After the finger lets go the blades run on
// for a while and stop, unless the saw is grabbed again.
#include <array>
#include <string>
#include "engine/resources/ResourceRef.h"
#include "game/weapons/handheld/PointTowardsBossActionMeleeWeapon.h"

namespace engine {
class AudioClip;
}

namespace game {

class ChainsawWeaponScript : public PointTowardsBossActionMeleeWeapon {
    BRAKKEL_COMPONENT(ChainsawWeaponScript, PointTowardsBossActionMeleeWeapon)
public:
    static constexpr float kCordPullTime = 0.2f;
    static constexpr float kCordTravel = 0.2f;
    static constexpr float kSeverChance = 0.1f;

    std::array<float, 2> revDownTime{2.0f, 4.5f};
    engine::ResourceRef<engine::AudioClip> pullCordSound;
    engine::ResourceRef<engine::AudioClip> stopSound;
    engine::Ref<engine::GameObject> cord;
    engine::Ref<engine::GameObject> bloodPrefab;
    std::string bloodSpritePrefix = "ChainsawBlood";
    bool isRevved = false;
    float revUpTime = 0.5f;
    bool needsCordPull = true;
    int hitCount = 0;
    bool canSever = false;
    bool grabbedDuringRevDown = false;
    int bloodStage = 0;

    static void Reflect(engine::TypeBuilder<ChainsawWeaponScript>& type);

    void Start() override;
    void OnDragBegin() override;
    void OnDragEnd() override;
    void OnCollisionEnter(const engine::Collision& contact) override;
    void OnCollisionStay(const engine::Collision& contact) override;
    virtual void AddBlood();

    /// An entry of the boss-hit effects: the normal saw shows only the first half of them.
    engine::GameObject* getExplosionPSOnBoss(bool onBoss) const;
    void startBlades();
    void stopBlades();

    engine::Coroutine ripTheCord(float time);
    engine::Coroutine revUpEnum(float time);
    engine::Coroutine revDownEnum(float time);

    /// Sprite suffix of a blood stage on the blade.
    static std::string_view BloodSuffix(int stage, bool upgraded);

protected:
    /// The boss effect of a cut.
    virtual engine::GameObject* CutEffect() const { return getExplosionPSOnBoss(true); }
    /// Whether an entering cut shows its effect at the saw rather than at the struck part.
    virtual bool EffectAtSawOnEnter() const { return false; }
    /// The spinning and shaking children and the engine loop.
    virtual void SetBladesRunning(bool running);
    void SetEngineLoop(bool running);

private:
    void Cut(const engine::Collision& contact, bool staying);
};

}  // namespace game
