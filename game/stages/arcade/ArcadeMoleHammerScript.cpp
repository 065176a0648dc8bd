/*
 * Brings a hammer down from the top of the view onto the place it was created at, then lifts it
 * away and destroys it. Start puts it under the current stage, keeps that place in startPosition
 * and hands over to slamHammer, which runs the timed motion. OnTriggerEnter works beside that
 * coroutine, so a blow can land on the way down, during the squash or on the way up. hasHitBoss
 * and struckMoles live as long as the hammer and keep one target from counting twice.
 */
#include "game/stages/arcade/ArcadeMoleHammerScript.h"

#include "engine/base/Random.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "game/boss/BodyPart.h"
#include "game/boss/BossScript.h"
#include "game/play/PlayScene.h"
#include "game/play/StageScript.h"
#include "game/stages/arcade/ArcadeMoleStageObjectScript.h"
#include "game/stages/arcade/ArcadeNames.h"
#include "game/state/WeaponID.h"
#include "game/state/WoundID.h"
#include "game/toolkit/CameraScript.h"
#include "game/toolkit/OrloTool.h"

namespace game {

void ArcadeMoleHammerScript::Reflect(engine::TypeBuilder<ArcadeMoleHammerScript>& type) {
    type.Field("hitEffectPrefab", &ArcadeMoleHammerScript::hitEffectPrefab)
        .Field("slamEffectPrefab", &ArcadeMoleHammerScript::slamEffectPrefab)
        .Field("bossHitSound", &ArcadeMoleHammerScript::bossHitSound)
        .Field("slamSound", &ArcadeMoleHammerScript::slamSound)
        .Field("molePrefab", &ArcadeMoleHammerScript::molePrefab)
        .Field("moleName", &ArcadeMoleHammerScript::moleName);
}

void ArcadeMoleHammerScript::Start() {
    if (const PlayScene* scene = PlayScene::instance.Get()) {
        if (StageScript* stage = scene->GetCurrentStage()) transform().SetParent(&stage->transform());
    }
    // Read before the object is lifted to the top edge, because slamHammer measures both of its
    // moves from this place.
    startPosition = transform().position();
    // It comes down from the top of the view (1 on most screens; the 4:3 view, of a larger size,
    // reaches higher, and a hammer made at 1 popped up inside the picture).
    const engine::Camera* camera = engine::Camera::main();
    const float top = camera != nullptr ? camera->transform().position().y + camera->orthographicSize : 1.0f;
    transform().SetPosition({startPosition.x, top, startPosition.z});
    StartCoroutine(slamHammer());
}

engine::Coroutine ArcadeMoleHammerScript::slamHammer() {
    // The tweens run in the parent's space: the stage's, which the 4:3 screen lowers.
    engine::Transform* parent = transform().parent();
    const auto local = [parent](const engine::Vector3& world) { return parent != nullptr ? parent->InverseTransformPoint(world) : world; };
    // The hammer stops 0.3 above startPosition. The wait that follows is as long as the tween, so
    // the position read after it is the point of impact for the effect and the sound.
    OrloTool::MoveTo(gameObject(), local(startPosition + engine::Vector3{0.0f, 0.3f, 0.0f}), 0.13f);
    co_await engine::WaitForSeconds(0.13f);
    const engine::Vector3 at = transform().position();
    if (slamEffectPrefab) {
        PlayScene::InstantiateManaged(slamEffectPrefab.Get(), at + engine::Vector3{0.0f, -0.4f, -0.2f}, engine::Quaternion::identity);
    }
    arcade::PlayAt(slamSound, at);
    if (const PlayScene* scene = PlayScene::instance.Get(); scene != nullptr && scene->cameraScript) {
        scene->cameraScript->shakeCamera(0.3f, 0.03f);
    }
    OrloTool::ScaleTo(gameObject(), {1.2f, 0.8f, 1.0f}, 0.15f);
    co_await engine::WaitForSeconds(0.15f);
    OrloTool::ScaleTo(gameObject(), engine::Vector3::one, 0.1f);
    co_await engine::WaitForSeconds(0.1f);
    OrloTool::MoveTo(gameObject(), local(startPosition + engine::Vector3{0.0f, 3.0f, 0.0f}), 0.1f);
    // The flight up takes only 0.1 s of this wait. With the earlier waits the hammer lives about
    // 0.13 + 0.15 + 0.1 + 0.5 = 0.88 s.
    co_await engine::WaitForSeconds(0.5f);
    Destroy(&gameObject());
}

void ArcadeMoleHammerScript::OnTriggerEnter(engine::Collider& other) {
    engine::GameObject& object = other.gameObject();
    if (!hasHitBoss && arcade::IsBossPart(object)) {
        // Range leaves out its upper bound, so the draw is 0 or 1 and side is 1 or -1: the torso
        // is thrown with x -5 or x 5, and 10 upward either way.
        const float side = static_cast<float>(1 - 2 * engine::Random::Range(0, 2));
        BossScript* boss = PlayScene::CurrentBoss();
        if (boss != nullptr && boss->body) {
            if (auto* torso = boss->body->GetComponent<engine::Rigidbody>()) {
                torso->AddForce({-5.0f * side, 10.0f, 0.0f}, engine::ForceMode::VelocityChange);
            }
        }
        // Set even when no boss or torso was found above, so the first boss part touched uses up
        // this hammer's one blow.
        hasHitBoss = true;
        if (hitEffectPrefab) PlayScene::InstantiateManaged(hitEffectPrefab.Get(), object.transform().position(), engine::Quaternion::identity);
        arcade::PlayAt(bossHitSound, transform().position());
        if (boss != nullptr) boss->AttackBoss(10.0f, 3.0f, static_cast<WoundID>(6), static_cast<WeaponID>(-1), arcade::PartOf(object));
        ++arcade::tally.hammerHits;
        return;
    }
    const std::string& mole = molePrefab ? molePrefab->name() : moleName;
    // An empty name has to be refused here, since find returns 0 for an empty string and every
    // object would pass as a mole.
    if (mole.empty() || object.name().find(mole) == std::string::npos) return;
    for (const auto& struck : struckMoles) {
        if (struck.Get() == &object) return;
    }
    // Noted before the script is looked up: the point and the tally count even when the struck
    // object turns out to have no mole script.
    struckMoles.emplace_back(&object);
    auto* struck = object.GetComponent<ArcadeMoleStageObjectScript>();
    // The collider may sit on a child of the mole, so the parents are searched when the object
    // itself has no script.
    if (struck == nullptr) struck = object.GetComponentInParent<ArcadeMoleStageObjectScript>();
    arcade::AddScore(arcade::kMolePoints);
    ++arcade::tally.moleHits;
    if (struck != nullptr) struck->setHit();
}

}  // namespace game
