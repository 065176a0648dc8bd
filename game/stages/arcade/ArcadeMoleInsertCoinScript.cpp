/*
 * Runs one paid game of the mole table in two coroutines. runGame lights the screen, fills the
 * holes and ends after a frame, while endGame, started by it, waits out gameDuration and clears
 * the table. Both work on moles, which runs parallel to holes; a hole that got no mole leaves an
 * empty entry that endGame passes over.
 */
#include "game/stages/arcade/ArcadeMoleInsertCoinScript.h"

#include "engine/base/Random.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/play/PlayScene.h"
#include "game/stages/arcade/ArcadeKit.h"
#include "game/stages/arcade/ArcadeMoleStageObjectScript.h"
#include "game/stages/arcade/ArcadeNames.h"

namespace game {

void ArcadeMoleInsertCoinScript::Reflect(engine::TypeBuilder<ArcadeMoleInsertCoinScript>& type) {
    type.Field("molePrefab", &ArcadeMoleInsertCoinScript::molePrefab)
        .Field("holes", &ArcadeMoleInsertCoinScript::holes)
        .Field("moleSpawnEffectPrefab", &ArcadeMoleInsertCoinScript::moleSpawnEffectPrefab)
        .Field("screenObject", &ArcadeMoleInsertCoinScript::screenObject)
        .Field("gameDuration", &ArcadeMoleInsertCoinScript::gameDuration);
}

int ArcadeMoleInsertCoinScript::SavedSlot() const { return arcade::kMoleSlot; }

void ArcadeMoleInsertCoinScript::Start() { moles.assign(holes.size(), {}); }

engine::Coroutine ArcadeMoleInsertCoinScript::runGame() {
    arcade::Tint(screenObject, arcade::kLit);
    const int count = static_cast<int>(holes.size());
    moles.assign(holes.size(), {});
    std::vector<bool> taken(holes.size(), false);
    for (int i = 0; i < count; ++i) {
        if (!molePrefab || !holes[i]) continue;
        const engine::Vector3 at = holes[i]->position();
        if (moleSpawnEffectPrefab) PlayScene::InstantiateManaged(moleSpawnEffectPrefab.Get(), at, engine::Quaternion::identity);
        engine::GameObject* mole = Instantiate(molePrefab.Get(), at, engine::Quaternion::identity);
        moles[i] = mole;
        auto* script = mole != nullptr ? mole->GetComponent<ArcadeMoleStageObjectScript>() : nullptr;
        if (script == nullptr) continue;
        // Each mole takes a delay no other has: one first rise every five seconds.
        int k = engine::Random::Range(0, count);
        while (taken[k]) k = engine::Random::Range(0, count);
        taken[k] = true;
        // Has to be in place before the mole's own Start, which copies it into moveTimer. A draw
        // of k = 3 gives a first rise after 20 seconds.
        script->startDelay = 5.0f * static_cast<float>(k) + 5.0f;
    }
    StartCoroutine(endGame());
    co_await engine::NextFrame();
}

engine::Coroutine ArcadeMoleInsertCoinScript::endGame() {
    co_await engine::WaitForSeconds(gameDuration);
    for (const auto& mole : moles) {
        if (auto* script = mole ? mole->GetComponent<ArcadeMoleStageObjectScript>() : nullptr) script->prepareToDestroy();
    }
    // prepareToDestroy starts a half-second tween on each mole's body; this wait lets it finish
    // before endGame starts another on the same body.
    co_await engine::WaitForSeconds(kSinkTime);
    for (const auto& mole : moles) {
        if (auto* script = mole ? mole->GetComponent<ArcadeMoleStageObjectScript>() : nullptr) script->endGame();
    }
    // Shorter than the two seconds destroyMole takes, so the game finishes while the moles are
    // still on their way out. Each mole destroys itself, and nothing here waits for that.
    co_await engine::WaitForSeconds(kLeaveTime);
    FinishGame();
    arcade::Tint(screenObject, arcade::kDark);
}

}  // namespace game
