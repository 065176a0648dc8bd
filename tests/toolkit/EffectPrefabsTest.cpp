// The effect scripts as prefabs name them: registered types with their fields, and an effect
// prefab from the data folder running to its end.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/FieldInfo.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeInfo.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderWorld.h"
#include "engine/resources/Resources.h"
// Types register where their header is included; the game links the toolkit whole instead.
#include "game/toolkit/effects/ParticleScale.h"
#include "game/toolkit/effects/ParticleWindow.h"
#include "game/toolkit/effects/PrefabGenerator.h"
#include "game/toolkit/effects/Raycast.h"
#include "game/toolkit/effects/SM_AntiTransRimShaderInOut.h"
#include "game/toolkit/effects/SM_TransRimShaderFader.h"
#include "game/toolkit/effects/SM_TransRimShaderInOut.h"
#include "game/toolkit/effects/SM_TransRimShaderIrisator.h"
#include "game/toolkit/effects/SM_UVScroller.h"
#include "game/toolkit/effects/SM_animRandomizer.h"
#include "game/toolkit/effects/SM_animSpeedRandomizer.h"
#include "game/toolkit/effects/SM_destroyThisTimed.h"
#include "game/toolkit/effects/SM_effectCaster.h"
#include "game/toolkit/effects/SM_materialAlphaFader.h"
#include "game/toolkit/effects/SM_materialColorRandomizer.h"
#include "game/toolkit/effects/SM_moveThis.h"
#include "game/toolkit/effects/SM_prefabGenerator.h"
#include "game/toolkit/effects/SM_randoMMoveInBox.h"
#include "game/toolkit/effects/SM_randomRotation.h"
#include "game/toolkit/effects/SM_randomScale.h"
#include "game/toolkit/effects/SM_rotateThis.h"
#include "game/toolkit/effects/SM_stohasticArrowMovement.h"
#include "game/toolkit/effects/SM_trailFade.h"
#include "game/toolkit/effects/activateWithDelay.h"
#include "game/toolkit/effects/cameraRotateAroundTarget.h"
#include "game/toolkit/effects/destroyThisTimed.h"
#include "game/toolkit/effects/moveThis.h"
#include "game/toolkit/effects/moveThisAdvanced.h"
#include "game/toolkit/effects/rampDownParticle.h"
#include "game/toolkit/effects/randomRotate.h"
#include "game/toolkit/effects/rotateThis.h"
#include "game/toolkit/effects/scaleThisTimed.h"
#include "tests/toolkit/EffectScene.h"

namespace {

using game::testing::EffectScene;

// Looks each script up by the string a prefab would use, so a renamed type or field fails here
// rather than when a prefab is loaded. Renaming either in a script means changing its row as well
// as the prefabs that mention it.
TEST(EffectTypes, EveryScriptIsRegisteredUnderItsNameWithTheFieldsPrefabsSet) {
    struct Case {
        const char* type;
        std::vector<const char*> fields;
    };
    // A row names fields that must exist, not the full set: an extra field in the script passes
    // unnoticed. A row with an empty list, such as ParticleWindow or scaleThisTimed, checks only
    // that the type is registered.
    const std::vector<Case> cases = {
        {"ParticleScale", {"scale"}},
        {"ParticleWindow", {}},
        {"Raycast", {"marker", "prefabs", "label", "spawnCooldown", "keyCooldown", "index"}},
        {"activateWithDelay", {"target", "delay", "elapsed"}},
        {"moveThis", {"speed"}},
        {"moveThisAdvanced",
         {"speed", "speedRandom", "acceleration", "accelerationRandom", "gravity", "damping", "elapsed",
          "stopThreshold", "fallSpeed"}},
        {"scaleThisTimed", {}},
        {"PrefabGenerator",
         {"prefabs", "chosenIndex", "count", "duration", "positionRange", "rotationRange", "sameRotationForAll",
          "rotationChosen", "detachFromGenerator", "spawnPosition", "spawnRotation", "timer", "spawned", "interval"}},
        {"SM_prefabGenerator", {"prefabs", "count", "duration", "detachFromGenerator"}},
        {"destroyThisTimed", {"destroyTime"}},
        {"SM_destroyThisTimed", {"destroyTime"}},
        {"rampDownParticle", {"emitDelay", "emitDuration", "rampFactor", "startMinEmission", "startMaxEmission"}},
        {"rotateThis", {"rotationSpeed"}},
        {"cameraRotateAroundTarget",
         {"target", "distance", "xSpeed", "ySpeed", "yMinLimit", "yMaxLimit", "zoomRate", "heightOffset", "yaw",
          "pitch"}},
        {"randomRotate", {"targetRotation", "interval"}},
        {"SM_AntiTransRimShaderInOut", {"maxValue", "fadeInTime", "holdTime", "fadeOutTime", "elapsed", "value"}},
        {"SM_TransRimShaderInOut", {"maxValue", "fadeInTime", "holdTime", "fadeOutTime", "elapsed", "value"}},
        {"SM_TransRimShaderFader", {"startValue", "fadeSpeed", "faded", "value"}},
        {"SM_TransRimShaderIrisator", {"topValue", "bottomValue", "minSpeed", "maxSpeed", "speed", "value", "rising"}},
        {"SM_UVScroller", {"materialIndex", "speedY", "speedX", "offsetX", "offsetY"}},
        {"SM_animRandomizer", {"clips", "chosenClip", "minSpeed", "maxSpeed"}},
        {"SM_animSpeedRandomizer", {"minSpeed", "maxSpeed"}},
        {"SM_effectCaster", {"marker", "prefabs", "label", "lastSpawned", "spawnCooldown", "keyCooldown", "index"}},
        {"SM_materialAlphaFader", {"fadeSpeed", "alpha"}},
        {"SM_materialColorRandomizer", {"colorA", "colorB", "unified", "chosenColor"}},
        {"SM_moveThis", {"speed", "local"}},
        {"SM_randoMMoveInBox", {"speed", "speedRandom", "box"}},
        {"SM_randomRotation", {"range"}},
        {"SM_randomScale", {"minScale", "maxScale"}},
        {"SM_rotateThis", {"rotationSpeed", "local"}},
        {"SM_stohasticArrowMovement",
         {"turnAccelerationMin", "turnAccelerationSpread", "maxTurnSpeed", "turnPeriodMin", "turnPeriodMax",
          "speedMin", "speedMax", "speedPeriodMin", "speedPeriodMax", "speed", "turnTimerX", "turnTimerY",
          "speedTimer", "turnPeriodX", "turnPeriodY", "speedPeriod", "turningUpX", "turningUpY",
          "turnAccelerationX", "turnAccelerationY", "turnSpeedX", "turnSpeedY"}},
        {"SM_trailFade", {"trailRenderer", "fadeInTime", "stayTime", "fadeOutTime", "elapsed", "fadeOutElapsed", "alpha"}},
    };
    for (const Case& c : cases) {
        const engine::TypeInfo* type = engine::TypeRegistry::Find(c.type);
        // Has to be an ASSERT because the pointer is dereferenced on the next line. It ends the
        // whole test, so rows after the first unregistered type are not looked at in that run.
        ASSERT_NE(type, nullptr) << c.type;
        // An EXPECT, so one run reports every missing field of a type, each printed as type.field.
        for (const char* field : c.fields) EXPECT_NE(type->FindField(field), nullptr) << c.type << "." << field;
    }
}

class EffectPrefabs : public EffectScene {
protected:
    // Runs after the EffectScene constructor and before the test body, so the data folder is set
    // by the time a test calls LoadPrefab.
    EffectPrefabs() { engine::Resources::Configure({BRAKKEL_DATA_DIR, "-"}); }
    // Counts sparks that are scene roots only; a spark parented under its generator would not be
    // counted. A count of six therefore also shows that the burst detaches what it spawns. Sparks
    // already marked for destruction are left out even if the scene still lists them.
    int LiveSparks() const {
        int n = 0;
        for (engine::GameObject* root : scene.RootObjects()) {
            n += root->name() == "Spark(Clone)" && !root->IsMarkedForDestroy() ? 1 : 0;
        }
        return n;
    }
};

// Follows one burst through its life: at 0.6 s the six sparks exist and are checked one by one,
// and 1.5 s later, at about 2.1 s, both the burst object and its sparks must have removed
// themselves without help from the test.
TEST_F(EffectPrefabs, ASparkBurstSpawnsItsSparksAndEverythingIsGoneAfterwards) {
    const engine::GameObject* prefab = engine::Resources::LoadPrefab("prefabs/effects/SparkBurst");
    // Stops here if the data folder has no such prefab, since the pointer is handed to Instantiate
    // next.
    ASSERT_NE(prefab, nullptr);
    // Held as a Ref and not as a raw pointer because it is tested again after the object should
    // have been destroyed; the Ref then reads as false.
    const engine::Ref<engine::GameObject> burst(engine::Object::Instantiate(prefab, {1, 1, 0}, {}));
    RunSeconds(0.6);
    EXPECT_EQ(LiveSparks(), 6);
    // Starts far above the limit of 40 checked below, so if the loop met no spark the value would
    // stay at 1000 and the test would fail instead of passing on nothing.
    float lowestRate = 1000.0f;
    for (engine::GameObject* root : scene.RootObjects()) {
        // Other roots, such as the burst itself, need not carry an emitter and would trip the
        // ASSERT below.
        if (root->name() != "Spark(Clone)") continue;
        const engine::ParticleEmitter* emitter = root->GetComponent<engine::ParticleEmitter>();
        ASSERT_NE(emitter, nullptr);
        EXPECT_TRUE(emitter->emit);
        // Keeps the minimum because the sparks were spawned at different times and ramp down
        // separately. With rates of 40, 40 and 32 the result is 32, which is enough to show that a
        // ramp has begun.
        lowestRate = std::min(lowestRate, emitter->minEmission);
        // Only x is read, so this bounds the size of a spark but does not show that its scale is
        // uniform.
        const float scale = root->transform().localScale().x;
        EXPECT_GE(scale, 0.6f);
        EXPECT_LE(scale, 1.2f);
    }
    EXPECT_LT(lowestRate, 40.0f);  // the first sparks are ramping down
    RunSeconds(1.5);
    // Checked apart from the sparks: they are roots of their own, so their disappearance says
    // nothing about the burst object.
    EXPECT_FALSE(burst);
    EXPECT_EQ(LiveSparks(), 0);
}

// Drawn headless, the sparks emit particles; the frame is written to
// build/toolkit_effects_sparks.png (under the folder the test runs in) to be looked at.
TEST_F(EffectPrefabs, ASparkBurstDrawsItsParticles) {
    // Returns null where no off-screen canvas can be made; the test is then skipped, not failed,
    // so machines without one still pass.
    engine::RenderSystem* render = AddPictureCamera(480, 360, "sparks", 1.5f, engine::Color(0.05f, 0.05f, 0.08f, 1));
    if (render == nullptr) GTEST_SKIP() << "no off-screen canvas";
    // The returned object is not kept, since the particles are counted through the scene's roots.
    engine::Object::Instantiate(engine::Resources::LoadPrefab("prefabs/effects/SparkBurst"), {0, -0.5f, 0}, {});
    // Stops earlier than the 0.6 s of the previous test, while the burst is still under way, so
    // that the picture has live particles in it.
    RunSeconds(0.45);
    // Adds up the particles of every root that has an emitter, whatever its name. The limit
    // applies to the sum, so a spark that has just appeared with no particles yet does not fail
    // the test.
    int particles = 0;
    for (engine::GameObject* root : scene.RootObjects()) {
        if (const auto* emitter = root->GetComponent<engine::ParticleEmitter>()) particles += emitter->particleCount();
    }
    EXPECT_GT(particles, 20);
    const std::filesystem::path path = std::filesystem::path(BRAKKEL_TEST_OUTPUT_DIR) / "toolkit_effects_sparks.png";
    // Must come before the screenshot so that the folder exists when the file is written. A folder
    // that is already there is not an error.
    std::filesystem::create_directories(path.parent_path());
    // Checks only that the picture was written; its content is left for a person to judge.
    EXPECT_TRUE(render->TakeScreenshot(path.string()));
}

}  // namespace
