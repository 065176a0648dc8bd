/*
 * Start places the crate to suit the screen; after that each tap flips isOpen and swaps which of
 * the two sprites is visible. An opening may also call TossFish, and canLaunchFish then stays
 * false until startCoolDown has waited. The crate itself can still be opened and shut during that
 * wait.
 */
#include "game/stages/fishmarket/FishMarketCrateScript.h"

#include "engine/base/Random.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "game/play/PlayScene.h"
#include "game/play/StageScript.h"
#include "game/stages/StageKit.h"
#include "game/stages/StageLayout.h"
#include "game/stages/fishmarket/FishMarketNames.h"

namespace game {

using engine::Vector3;

namespace {

// Hides a piece by making its sprite's colour fully transparent; the object stays active. An unset
// piece, or one without a sprite, is left alone.
void Show(const engine::Ref<engine::GameObject>& piece, bool shown) {
    if (auto* sprite = piece ? piece->GetComponent<engine::SpriteRenderer>() : nullptr) {
        sprite->color = shown ? engine::Color(1.0f, 1.0f, 1.0f, 1.0f) : engine::Color(0.0f, 0.0f, 0.0f, 0.0f);
    }
}

}  // namespace

void FishMarketCrateScript::Reflect(engine::TypeBuilder<FishMarketCrateScript>& type) {
    type.Field("openSpriteObject", &FishMarketCrateScript::openSpriteObject)
        .Field("closedSpriteObject", &FishMarketCrateScript::closedSpriteObject)
        .Field("fishPrefab", &FishMarketCrateScript::fishPrefab)
        .Field("crateSound", &FishMarketCrateScript::crateSound)
        .Field("isOpen", &FishMarketCrateScript::isOpen)
        .Field("canLaunchFish", &FishMarketCrateScript::canLaunchFish);
}

std::optional<Vector3> FishMarketCrateScript::PlaceFor(bool fourThree, float aspect) {
    if (fourThree) return kPlace43;
    // The small tolerance lets a 16:9 aspect with a rounding error still count as 16:9. The
    // narrower the screen, the further right the crate stands: 1.6 gives x = 0.15 - 1.6 = -1.45,
    // and 16:9 gives about -1.63.
    if (aspect <= kWideAspect + 1e-6f) return Vector3{kEdgeInset - aspect, kPlaceY, 0.0f};
    return std::nullopt;
}

void FishMarketCrateScript::Start() {
    const PlayScene* play = PlayScene::instance.Get();
    // Without a camera the screen is taken as 16:9, so the crate still gets a computed place
    // unless the layout is 4:3.
    const float aspect = play != nullptr && play->mainCamera ? play->mainCamera->aspect() : kWideAspect;
    if (const auto place = PlaceFor(StageLayout::IsFourThree(), aspect)) transform().SetLocalPosition(*place);
}

void FishMarketCrateScript::ClickAction(const Vector3&, const Vector3&) {
    // Both sprites are needed; with either unset a tap changes nothing and makes no sound.
    if (!openSpriteObject || !closedSpriteObject) return;
    if (isOpen) {
        Show(openSpriteObject, false);
        Show(closedSpriteObject, true);
        isOpen = false;
    } else {
        Show(openSpriteObject, true);
        Show(closedSpriteObject, false);
        // The flag is tested first, so no chance is drawn during the cooldown. The cooldown starts
        // even if TossFish made no fish, and a new one cannot begin before the last has ended.
        if (canLaunchFish && engine::Random::value() < kFishChance) {
            TossFish();
            canLaunchFish = false;
            StartCoroutine(startCoolDown(kFishCooldown));
        }
        isOpen = true;
    }
    stages::PlayAt(crateSound, transform().position());
}

void FishMarketCrateScript::TossFish() {
    if (!fishPrefab) return;
    const Vector3 at = transform().position();
    engine::GameObject* fish = Instantiate(fishPrefab.Get(), {at.x, at.y, kFishDepth}, engine::Quaternion::identity);
    if (fish == nullptr) return;
    ++fishmarket::tally.crateFish;
    PlayScene* play = PlayScene::instance.Get();
    if (StageScript* stage = play != nullptr ? play->GetCurrentStage() : nullptr) fish->transform().SetParent(&stage->transform());
    auto* body = fish->GetComponent<engine::Rigidbody>();
    if (body == nullptr) return;
    // The two pushes add up. With an upward 2, a head 1.2 to the right and 0.8 above, and a factor
    // of 0.5, the fish gains (0.6, 0.4 + 2) = (0.6, 2.4). Without a head it only goes up.
    body->AddForce({0.0f, engine::Random::Range(1.0f, 3.0f), 0.0f}, engine::ForceMode::VelocityChange);
    const engine::Transform* head = play != nullptr ? play->GetBossHeadTransform() : nullptr;
    if (head != nullptr) {
        // Toward the head in the plane: the crate's picture lies behind the play plane, and a push
        // in depth would carry the fish off it.
        Vector3 toward = (head->position() - at) * engine::Random::Range(0.5f, 1.0f);
        toward.z = 0.0f;
        body->AddForce(toward, engine::ForceMode::VelocityChange);
    }
}

engine::Coroutine FishMarketCrateScript::startCoolDown(float seconds) {
    co_await engine::WaitForSeconds(seconds);
    canLaunchFish = true;
}

}  // namespace game
