// The second round's heaviest frame: the freeze ray and the sonic gun tracing their beams and
// striking every frame, twenty ice spikes standing on the floor around the boss, the water gun's
// stream, the stake gun with its ring of fifteen stakes full, the ring of short-lived weapons full
// of droplets and the ring of lasting ones full of stakes. Reports the cost of one whole frame,
// and stops with an error when a ring is not full.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TweenSystem.h"
#include "game/boss/BodyPart.h"
#include "game/boss/BossHandler.h"
#include "game/boss/BossScript.h"
#include "game/play/BundleHandler.h"
#include "game/play/PlayScene.h"
#include "game/play/StageHandler.h"
#include "game/play/StageScript.h"
#include "game/play/WeaponManagerHandler.h"
#include "game/toolkit/OrloConst.h"
#include "game/weapons/guns/GunWeaponScript.h"
#include "game/weapons/guns/IceGunSpikeScript.h"
#include "game/weapons/guns/IceGunWeaponManager.h"
#include "game/weapons/guns/SoundGunWeaponManager.h"
#include "game/weapons/guns/VampireStakeWeaponManagerScript.h"
#include "game/weapons/guns/VampireStakeWeaponScript.h"
#include "game/weapons/guns/WaterGunWeaponManager.h"
#include "game/weapons/guns/WaterGunWeaponScript.h"

namespace {

using engine::GameObject;
using engine::Vector3;

// The step of every frame here, in the warm-up and in the timed loop alike, so the 300 warm-up
// frames come to five simulated seconds.
constexpr float kFrame = 1.0f / 60.0f;

// Makes a wall with a collider and no rigid body, so it stays where it is put. The size is the
// full extent, not half of it: the floor, centred at y -0.85 and 0.3 high, has its top at -0.70.
GameObject& Box(engine::Scene& scene, const char* name, const Vector3& at, const Vector3& size) {
    GameObject& wall = scene.CreateGameObject(name);
    wall.SetTag(std::string(game::OrloConst::wallTag));
    wall.transform().SetPosition(at);
    wall.AddComponent<engine::BoxCollider>()->size = size;
    return wall;
}

// Makes one boss part and points it back at its boss. The caller must still store the returned
// pointer in the boss, as only one side of the link is set here.
game::BodyPart* Part(engine::Scene& scene, game::BossScript& boss, const char* name, game::BodyPartType type,
                     const Vector3& at) {
    GameObject& go = scene.CreateGameObject(name);
    go.SetTag(std::string(game::OrloConst::bossTag));
    go.transform().SetPosition(at);
    auto* body = go.AddComponent<engine::Rigidbody>();
    body->useGravity = false;
    body->isKinematic = true;  // he stays in the beams
    go.AddComponent<engine::SphereCollider>()->radius = 0.15f;
    auto* part = go.AddComponent<game::BodyPart>();
    part->boss = &boss;
    part->bodyPartType = type;
    return part;
}

// Builds a prefab for a gun to launch, not a live object. The trigger flag also decides gravity:
// stakes are triggers and fly without it, while droplets are solid and fall.
GameObject& Projectile(engine::Scene& scene, const char* name, bool trigger) {
    GameObject& prefab = scene.CreatePrefab(name);
    prefab.SetLayer(game::GunWeaponScript::kProjectileLayer);
    auto* body = prefab.AddComponent<engine::Rigidbody>();
    body->useGravity = !trigger;
    body->constraints = static_cast<engine::RigidbodyConstraints>(56);
    auto* sphere = prefab.AddComponent<engine::SphereCollider>();
    sphere->radius = 0.02f;
    sphere->isTrigger = trigger;
    return prefab;
}

// Creates a gun that can fire for as long as it is held: no hold delay, no cooldown and a clip too
// large to run out during the bench. The scene owns the gun, so the returned reference lasts only
// as long as the scene does.
template <class T>
T& Gun(engine::Scene& scene, const char* name, const Vector3& at, game::WeaponID id) {
    GameObject& go = scene.CreateGameObject(name);
    go.transform().SetPosition(at);
    auto* gun = go.AddComponent<T>();
    GameObject& muzzle = scene.CreateGameObject("Muzzle");
    // Parented without keeping its world position, so the muzzle sits at the gun's own origin and
    // moves and turns with it.
    muzzle.transform().SetParent(&go.transform(), false);
    gun->muzzle = &muzzle.transform();
    gun->holdLaunchEnabled = true;
    gun->holdDelay = 0.0f;
    gun->holdCooldown = {0.0f, 0.0f};
    gun->clipSize = {1000000, 1000000};
    gun->launchForce = 400.0f;
    // Awake is called by hand after the fields above are filled in and before InitWeaponManager,
    // so both calls see the finished set-up.
    gun->Awake();
    gun->InitWeaponManager(id);
    return *gun;
}

// Gives a beam gun its aim point and line renderer. It must run before the gun's first touch,
// since Gun leaves these fields unset.
template <class T>
void Beam(engine::Scene& scene, T& gun) {
    GameObject& aim = scene.CreateGameObject("Aim");
    aim.transform().SetParent(&gun.transform(), false);
    // One unit along the gun's local x axis. With the gun at x -1.0 and unrotated, the aim point
    // lands at x 0.0, on the line toward the boss at 0.6.
    aim.transform().SetLocalPosition({1.0f, 0.0f, 0.0f});
    gun.aimPoint = &aim.transform();
    GameObject& line = scene.CreateGameObject("Beam");
    line.transform().SetParent(&gun.transform(), false);
    auto* renderer = line.AddComponent<engine::LineRenderer>();
    // The two guns name their beam fields differently. The branch not taken is never instantiated,
    // so each type needs only its own fields; a third type would fall into the sound gun's branch.
    if constexpr (std::is_same_v<T, game::IceGunWeaponManager>) {
        gun.beamRenderers = {renderer};
        gun.beamLayerMask = 1;
    } else {
        gun.levelBeams = {renderer};
        gun.rayLayerMask = 1;
        GameObject& segment = scene.CreatePrefab("Segment");
        segment.AddComponent<engine::SpriteRenderer>();
        // Both slots share the one prefab, so whichever the gun picks costs the same to draw from.
        gun.segmentPrefabs = {&segment, &segment};
    }
}

// Holds the whole fight. The four gun pointers refer to components owned by the scene and must not
// be used after it is closed.
struct BeamScene {
    std::unique_ptr<engine::Scene> scene = std::make_unique<engine::Scene>();
    game::IceGunWeaponManager* ice = nullptr;
    game::SoundGunWeaponManager* sound = nullptr;
    game::WaterGunWeaponManager* water = nullptr;
    game::VampireStakeWeaponManagerScript* stakes = nullptr;

    BeamScene() {
        engine::Log::SetPrintEnabled(false);
        // A fixed seed starts the random sequence at the same point each time the scene is built,
        // which keeps runs comparable.
        engine::Random::InitState(5);
        engine::PhysicsWorld::Instance().ResetSettings();
        engine::Physics::SetGravity({0.0f, -9.8f, 0.0f});
        scene->AddSystem(std::make_unique<engine::PhysicsSystem>());
        scene->AddSystem(std::make_unique<engine::TweenSystem>());
        // The rings are static and outlive a scene. The benchmark library may call the function
        // several times while it settles on an iteration count, and each call builds a new scene,
        // so entries from the last one must go first.
        game::WeaponManagerHandler::ClearRings();
        // This pointer is static too; left alone, it could still refer to the boss of a scene that
        // has been closed.
        game::IceGunSpikeScript::cachedBoss = nullptr;
        GameObject& cameraObject = scene->CreateGameObject("MainCamera");
        auto* camera = cameraObject.AddComponent<engine::Camera>();
        camera->orthographicSize = 1.0f;
        GameObject& root = scene->CreateGameObject("PlayScene");
        root.AddComponent<game::WeaponManagerHandler>();
        auto* bosses = root.AddComponent<game::BossHandler>();
        root.AddComponent<game::StageHandler>();
        root.AddComponent<game::BundleHandler>();
        root.AddComponent<game::PlayScene>()->mainCamera = camera;

        // The floor's reference is kept because the spikes below become its children.
        GameObject& floor = Box(*scene, "Floor", {0, -0.85f, 0}, {8, 0.3f, 4});
        Box(*scene, "Roof", {0, 1.6f, 0}, {8, 0.3f, 4});
        Box(*scene, "LeftWall", {-1.9f, 0.4f, 0}, {0.3f, 4, 4});
        Box(*scene, "RightWall", {1.9f, 0.4f, 0}, {0.3f, 4, 4});
        GameObject& bossObject = scene->CreateGameObject("Boss");
        auto* boss = bossObject.AddComponent<game::BossScript>();
        boss->body = Part(*scene, *boss, "Body", game::BodyPartType::Body, {0.6f, -0.5f, -0.5f});
        boss->head = Part(*scene, *boss, "Head", game::BodyPartType::Head, {0.6f, 0.0f, -0.5f});
        // Health is set once both parts are in place, and is large enough for the boss to outlast
        // constant fire from four guns.
        boss->InitScriptWithHP(1.0e9f);
        bosses->AddBoss(boss);
        // Adding the boss to the handler is followed by making him the current one explicitly.
        bosses->currentBoss = boss;

        // Twenty spikes on the floor under and around him, all reaching his body.
        for (int i = 0; i < 20; ++i) {
            GameObject& spike = scene->CreateGameObject("Spike");
            spike.transform().SetParent(&floor.transform(), false);
            // A world position, set after parenting, so the floor's own offset of -0.85 is not
            // added. Along x the spikes run from 0.30 for the first to 0.30 + 0.03 * 19 = 0.87 for
            // the last; at 0.1 wide, neighbours overlap.
            spike.transform().SetPosition({0.3f + 0.03f * static_cast<float>(i), -0.7f, -0.54f});
            GameObject& picture = scene->CreateGameObject("Picture");
            picture.transform().SetParent(&spike.transform(), false);
            picture.AddComponent<engine::SpriteRenderer>();
            auto* box = spike.AddComponent<engine::BoxCollider>();
            box->isTrigger = true;
            box->size = {0.1f, 0.5f, 1.0f};
            // The script goes on last, when the picture and the trigger box it works with already
            // exist.
            spike.AddComponent<game::IceGunSpikeScript>();
        }

        // The ice gun stands at the height of the boss's head and the sound gun at that of his
        // body. Each fires along x from -1.0, and the part's sphere of radius 0.15 around 0.6
        // begins near 0.45, so a beam has about 1.45 to cross.
        ice = &Gun<game::IceGunWeaponManager>(*scene, "IceGun", {-1.0f, 0.0f, -0.54f}, game::WeaponID::IceGun);
        Beam(*scene, *ice);
        sound = &Gun<game::SoundGunWeaponManager>(*scene, "SoundGun", {-1.0f, -0.5f, -0.54f}, game::WeaponID::SoundGun);
        Beam(*scene, *sound);
        water = &Gun<game::WaterGunWeaponManager>(*scene, "WaterGun", {-1.2f, 0.3f, -0.54f}, game::WeaponID::WaterGun);
        GameObject& drop = Projectile(*scene, "Drop", false);
        auto* dropScript = drop.AddComponent<game::WaterGunWeaponScript>();
        dropScript->weaponID = game::WeaponID::WaterGun;
        // The game's droplet lives two seconds; these are kept to the end of it even after a
        // hit, so the weapon ring stays full and every shot evicts its oldest entry.
        dropScript->lifetime = 2.0f;
        dropScript->destroyOnHit = false;
        water->weaponPrefab = &drop;
        stakes = &Gun<game::VampireStakeWeaponManagerScript>(*scene, "Stakes", {-1.2f, -0.3f, -0.54f},
                                                              game::WeaponID::VampireStakeGun);
        GameObject& stake = Projectile(*scene, "Stake", true);
        auto* stakeScript = stake.AddComponent<game::VampireStakeWeaponScript>();
        stakeScript->weaponID = game::WeaponID::VampireStakeGun;
        stakeScript->destroyAfterHit = false;
        // Kept until the gun's own cap of fifteen takes the oldest down: they fill the ring of
        // lasting weapons, the droplets the ring of short-lived ones.
        stakeScript->lifetime = 0.0f;
        stakes->weaponPrefab = &stake;
        // Replaces the zero cooldown set by Gun. At 0.05 s a stake leaves about every third frame
        // instead of on each one.
        stakes->holdCooldown = {0.05f, 0.05f};
        // The casts give the list one element type; four different pointer types would not compile
        // here. Each gun gets a single Began with start and current point equal, so the Moved
        // touches sent by Frame continue a press already under way.
        for (game::GunWeaponManager* gun : {static_cast<game::GunWeaponManager*>(ice),
                                            static_cast<game::GunWeaponManager*>(sound),
                                            static_cast<game::GunWeaponManager*>(water),
                                            static_cast<game::GunWeaponManager*>(stakes)}) {
            gun->WeaponManagerAction(nullptr, gun->transform().position(), gun->transform().position(),
                                     game::TouchType::Began);
        }
        // Fill the rings and the stake ring before measuring.
        for (int i = 0; i < 300; ++i) Frame();
    }
    /// Live objects a weapon ring of the handler holds now.
    template <int N>
    static int Live(const game::WeaponRing<N>& ring) {
        int live = 0;
        // A slot may be empty or hold an object already marked for destruction, and neither
        // counts. A ring with every slot occupied can therefore still report fewer than its size.
        for (const auto& slot : ring.slots) live += slot && !slot->IsMarkedForDestroy() ? 1 : 0;
        return live;
    }
    ~BeamScene() {
        // The scene closes first and the static rings are emptied after it, so they keep nothing
        // from the closed scene.
        scene->Close();
        game::WeaponManagerHandler::ClearRings();
    }
    // Sends each gun one held touch, then runs the scene once, so all four shots fall within the
    // same frame. The warm-up and the timed loop share this method and thus do identical work.
    void Frame() {
        for (game::GunWeaponManager* gun : {static_cast<game::GunWeaponManager*>(ice),
                                            static_cast<game::GunWeaponManager*>(sound),
                                            static_cast<game::GunWeaponManager*>(water),
                                            static_cast<game::GunWeaponManager*>(stakes)}) {
            // Held: turned toward the boss and firing.
            gun->transform().SetRotation(engine::Quaternion::identity);
            const Vector3 at = gun->transform().position();
            // The touch is dragged 0.3 to the left of the gun: for the ice gun at x -1.0 the
            // current point is -1.3.
            gun->WeaponManagerAction(nullptr, at, at - Vector3{0.3f, 0.0f, 0.0f}, game::TouchType::Moved);
            // Set again after the touch, so any turn the gun made while handling it does not carry
            // into the scene's frame and the beams stay along x.
            gun->transform().SetRotation(engine::Quaternion::identity);
        }
        scene->RunFrame(kFrame);
    }
};

void BM_BeamsSpikesStreamAndStakes(benchmark::State& state) {
    // The constructor has already fired the warm-up frames, and it runs outside the timed loop, so
    // none of that reaches the result.
    BeamScene fight;
    using Handler = game::WeaponManagerHandler;
    const int shortLived = BeamScene::Live(Handler::temporaryWeapons);
    const int lasting = BeamScene::Live(Handler::permanentWeapons);
    // Checked before timing, because a ring with free slots would make the frame look cheaper than
    // the case this benchmark stands for. The message gives both counts, to show which ring fell
    // short.
    if (shortLived < Handler::temporaryWeaponsLimit || lasting < Handler::permanentWeaponsLimit) {
        const std::string why = "the weapon rings are not full: " + std::to_string(shortLived) + " of " +
                                std::to_string(Handler::temporaryWeaponsLimit) + " droplets, " +
                                std::to_string(lasting) + " of " + std::to_string(Handler::permanentWeaponsLimit) +
                                " stakes";
        state.SkipWithError(why.c_str());
        return;
    }
    for (auto _ : state) fight.Frame();
    // The counters are read after the loop and describe the last frame, not an average. Droplets
    // are counted afresh here, so a ring that drained during the run would show.
    state.counters["droplets"] = static_cast<double>(BeamScene::Live(Handler::temporaryWeapons));
    state.counters["objects"] = static_cast<double>(fight.scene->ObjectCount());
    state.counters["stakes"] = static_cast<double>(fight.stakes->LiveStakes());
}
BENCHMARK(BM_BeamsSpikesStreamAndStakes)->Unit(benchmark::kMillisecond)->MinTime(3.0);

}  // namespace

BENCHMARK_MAIN();
