#pragma once
// The wizard boss: an ordinary boss that, after a few knock-outs, wakes up enraged, wearing a
// rage effect and a fixed angry face until its next knock-out.

#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "game/boss/BossScript.h"

namespace game {

class BossWizardScript : public BossScript {
    BRAKKEL_COMPONENT(BossWizardScript, BossScript)

public:
    /// The stage on which the wizard never rages.
    static constexpr int kCalmStage = 2;
    /// Alpha the fading rage effect starts from.
    static constexpr float kFadeAlpha = 200.0f / 255.0f;

    engine::Ref<engine::GameObject> ragePrefab;
    engine::Ref<engine::GameObject> rageEffect;
    /// Knock-outs since the last rage.
    int knockOutCount = 0;
    bool isRaging = false;

    static void Reflect(engine::TypeBuilder<BossWizardScript>& type);

    using BossScript::KillBoss;
    using BossScript::SetBossExpression;
    void SetBossExpression(BossExpression expression, bool force, float time) override;
    void KillBoss(bool printRecords) override;
    void WakeUpBoss(bool revived) override;
    void OnDestroy() override;
    void DoRageMode();
    void StopRage();
    engine::Coroutine FadeRageGo(engine::Ref<engine::GameObject> effect);
};

}  // namespace game
