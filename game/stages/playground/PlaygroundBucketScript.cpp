/*
 * Moves a bucket among four spots and leaves a pile behind on each tap. ClickAction first fills
 * the current spot, then either retires the bucket to the far end or draws the next spot with
 * DrawFreeSpot. piles and slotPositions share one index, and currentSlot keeps its value while the
 * bucket rests. Update separately watches the piles for the objective of having them all hit.
 */
#include "game/stages/playground/PlaygroundBucketScript.h"

#include <vector>

#include "engine/base/Random.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/play/StageProps.h"
#include "game/stages/playground/PlaygroundSandScript.h"

namespace game {

void PlaygroundBucketScript::Reflect(engine::TypeBuilder<PlaygroundBucketScript>& type) {
    type.Field("pilePrefab", &PlaygroundBucketScript::pilePrefab)
        .Field("clickSound", &PlaygroundBucketScript::clickSound)
        .Field("farEndScale", &PlaygroundBucketScript::farEndScale)
        .Field("farEndPosition", &PlaygroundBucketScript::farEndPosition);
}

void PlaygroundBucketScript::Start() {
    if (objectTransform == nullptr) objectTransform = &transform();
    slotPositions = kSpotPositions;
    PlaceBucketInFarEnd();
}

void PlaygroundBucketScript::PlaceBucketInFarEnd() {
    isAtFarEnd = true;
    transform().SetLocalPosition(farEndPosition);
    transform().SetLocalScale(farEndScale);
}

bool PlaygroundBucketScript::CanCreateMorePiles() const {
    for (const auto& pile : piles) {
        // A pile marked for destruction counts as gone already, so its spot can be refilled before
        // the object disappears. DrawFreeSpot and ClickAction use the same test.
        if (!pile || pile->IsMarkedForDestroy()) return true;
    }
    return false;
}

int PlaygroundBucketScript::DrawFreeSpot() const {
    // Drawn among the candidates themselves, so a bucket with no candidate never draws on and on.
    std::vector<int> free;
    for (int i = 0; i < kSpots; ++i) {
        const auto& pile = piles[static_cast<std::size_t>(i)];
        if (i != currentSlot && (!pile || pile->IsMarkedForDestroy())) free.push_back(i);
    }
    if (free.empty()) return -1;
    // The upper bound is left out: with spots 1 and 3 free the draw gives index 0 or 1, so spot 1
    // or 3.
    return free[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(free.size())))];
}

void PlaygroundBucketScript::ClickAction(const engine::Vector3&, const engine::Vector3&) {
    auto& here = piles[static_cast<std::size_t>(currentSlot)];
    // A tap at the far end makes no pile and only brings the bucket out. From an empty yard, the
    // first tap moves it to a spot, taps two to five tip out the four piles, and the fifth also
    // sends it back.
    if ((!here || here->IsMarkedForDestroy()) && !isAtFarEnd && pilePrefab) {
        if (engine::GameObject* pile = Instantiate(pilePrefab.Get())) {
            // Under the same parent the bucket's local position can be reused for the pile; only z
            // differs, by 0.1.
            pile->transform().SetParent(transform().parent(), false);
            pile->transform().SetLocalPosition(transform().localPosition() + engine::Vector3{0.0f, 0.0f, 0.1f});
            here = pile;
            ++pilesMade;
        }
    }
    if (!CanCreateMorePiles()) {
        PlaceBucketInFarEnd();
        playground::CompleteIfShowing(ObjectiveID::FillSandSpots);
        return;
    }
    const int next = DrawFreeSpot();
    // No candidate: the only free spot is its own last one, whose pile was used up while it
    // rested at the far end. It stays where it is until another spot frees up.
    if (next < 0) return;
    currentSlot = next;
    transform().SetLocalScale(engine::Vector3::one);
    isAtFarEnd = false;
    transform().SetLocalPosition(slotPositions[static_cast<std::size_t>(currentSlot)]);
    playground::PlayAt(clickSound, transform().position());
}

bool PlaygroundBucketScript::AllPilesHitTogether() const {
    bool named = false;
    for (const auto& pile : piles) {
        const auto* sand = pile ? pile->GetComponent<PlaygroundSandScript>() : nullptr;
        // An empty spot fails the test just as an unhit pile does, so all four piles must stand
        // and be hit, at least one of them by the named object.
        if (sand == nullptr || !sand->beenHit) return false;
        named = named || sand->hitByNamedObject;
    }
    return named;
}

void PlaygroundBucketScript::Update() {
    StageObjectScript::Update();
    if (playground::IsShowing(ObjectiveID::HitAllSandPiles) && AllPilesHitTogether()) {
        playground::CompleteIfShowing(ObjectiveID::HitAllSandPiles);
    }
}

}  // namespace game
