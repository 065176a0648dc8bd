/*
 * Assembles the running game's scene in code and wires its objects to one another. Build works
 * from the cameras outward: the HUD needs the interface camera, the play-scene object takes the
 * cameras, the HUD and the prefabs, and the game model comes near the end with its callbacks. All
 * of it is added between BeginLoad and EndLoad. The starting weapon is left to PlaySceneStarter,
 * whose Start asks StartWeapon for the choice and selects it through the play scene.
 */
#include "game/play/PlaySceneBuilder.h"

#include "engine/base/EnumInfo.h"
#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"
#include "game/boss/BossHandler.h"
#include "game/play/BundleHandler.h"
#include "game/toolkit/CameraScript.h"
#include "game/play/PlayScene.h"
#include "game/play/PlaySceneController.h"
#include "game/play/PlaySceneStarter.h"
#include "game/play/StageHandler.h"
#include "game/play/StageScript.h"
#include "game/play/WeaponManagerHandler.h"
#include "game/play/WhiteLightScript.h"
#include "game/progression/ProgressionBuilder.h"
#include "game/state/GameModel.h"
#include "game/services/AdsHandler.h"
#include "game/services/ServerHandler.h"
#include "game/toolkit/FontModel.h"
#include "game/toolkit/Localization.h"
#include "game/ui/HUD.h"
#include "game/ui/HUDBuilder.h"
#include "game/native/DesktopNativePlugin.h"
#include "game/native/OrloPluginHandler.h"
#include "game/ui/Narrator.h"

namespace game {

using engine::GameObject;

namespace {
// The game state's hooks into the narrator and the HUD stand-ins in game/ui (they go when the
// real narrator and HUD land) and into the advertising scheduler.
void FillStandIns(StateStandIns& hooks) {
    // The hooks carry plain ints, cast here to the narrator's enums without a check, so callers
    // must pass member values. The lambdas capture nothing and find their target when called,
    // which lets them be filled in before the HUD or the services exist.
    hooks.playNarratorMessage = [](int message) { Narrator::PlayMessage(static_cast<NarratorMessageID>(message)); };
    hooks.playWeaponCollectedMessage = [](int weapon) {
        Narrator::PlayWeaponCollectedMessage(static_cast<WeaponID>(weapon));
    };
    hooks.introTutorial = [] { Narrator::DoIntroTutroialSequence(); };
    hooks.workshopIsOpen = [] { return HUD::IsCurrentlyShowingWorkshop(); };
    // Without a HUD the request is dropped, not kept for later.
    hooks.loadBanner = [] {
        if (HUD* hud = HUD::Find()) hud->LoadBanner();
    };
    // AdsHandler joins the scene only after the model is made, so this hook and the ones below
    // test the instance on each call and do nothing while it is empty.
    hooks.decideBossDeathAd = [](int runKills) {
        if (AdsHandler* ads = AdsHandler::instance.Get()) ads->DecideBossDeathAd(runKills);
    };
    hooks.showAnnouncement = [](int placement) {
        if (AdsHandler* ads = AdsHandler::instance.Get()) ads->ShowChartboostAds(placement);
    };
    hooks.rewardFreeCoinTask = [](int taskType) {
        if (AdsHandler* ads = AdsHandler::instance.Get()) ads->RewardFreeCoinTask(taskType);
    };
    hooks.reportKnockOutAction = [] {
        if (AdsHandler* ads = AdsHandler::instance.Get()) ads->TapjoyDoneActionKillBoss();
    };
    hooks.rewardPromotionPackage = [](int coins, int diamonds, int hearts, engine::DateTime endsAt) {
        if (AdsHandler* ads = AdsHandler::instance.Get()) ads->RewardPromotionPackage(coins, diamonds, hearts, endsAt);
    };
}

// Gives the three cameras their common settings; masks, tag and clearing are left to the caller.
// The negative near plane matters: with a near plane at 0 or more, the stage would be clipped
// away.
engine::Camera* AddCamera(engine::Scene& scene, const char* name, float z, int depth) {
    GameObject& object = scene.CreateGameObject(name);
    object.transform().SetPosition({0.0f, 0.0f, z});
    auto* camera = object.AddComponent<engine::Camera>();
    camera->orthographicSize = 1.0f;
    camera->nearClipPlane = -10.0f;  // the stage lies just behind the camera's plane (z 0 .. 1)
    camera->farClipPlane = 100.0f;
    camera->depth = static_cast<float>(depth);
    return camera;
}
}  // namespace

// An unknown name is logged, cut to 48 characters, and then treated like an empty one. A saved
// value of 0 or less, or the bonus blade, is not taken over: an empty name with saved 0 gives the
// machete, and so does an empty name with the bonus blade saved.
WeaponID PlaySceneBuilder::StartWeapon(const std::string& name, int saved) {
    if (!name.empty()) {
        if (const auto named = engine::EnumParse<WeaponID>(name)) return *named;
        engine::Log::Error("Unknown weapon \"" + engine::EscapeForLog(name, 48) + "\"; keeping the saved one");
    }
    if (saved > 0 && saved != engine::ToInt(WeaponID::BonusSlicingBlade)) return static_cast<WeaponID>(saved);
    return WeaponID::Machete;
}

// Reads the current weapon as the saved one, so the restore must have happened before this runs.
// SelectWeapon is called only for a real change; a restored weapon that stays is not selected a
// second time.
void PlaySceneStarter::Start() {
    PlayScene* scene = PlayScene::instance.Get();
    if (scene == nullptr) return;
    const int saved = engine::ToInt(scene->GetCurrentWeaponID());
    const WeaponID weapon = PlaySceneBuilder::StartWeapon(weaponName, saved);
    if (weapon != scene->GetCurrentWeaponID()) scene->SelectWeapon(weapon);
}

PlaySceneBuilder::Built PlaySceneBuilder::Build(engine::Scene& scene, const PlaySceneOptions& options) {
    scene.MakeActive();
    scene.BeginLoad();

    engine::Camera* main = AddCamera(scene, "MainCamera", 0.0f, 0);
    main->gameObject().SetTag("MainCamera");
    main->clearColor = true;
    // Every layer but 8, while the interface camera below takes layer 8 alone. The two masks share
    // no bit, so no object is drawn by both cameras.
    main->cullingMask = ~(1 << PlayScene::kHudLayer);
    main->gameObject().AddComponent<CameraScript>();
    engine::Camera* hud = AddCamera(scene, "HudCamera", -50.0f, 2);
    hud->cullingMask = 1 << PlayScene::kHudLayer;
    engine::Camera* auxiliary = AddCamera(scene, "AuxiliaryCamera", 0.0f, 1);
    // An empty mask and the disabled flag both keep this camera from drawing; enabling it alone
    // shows no objects until a mask is set too.
    auxiliary->cullingMask = 0;
    auxiliary->enabled = false;

    scene.CreateGameObject("Localization").AddComponent<Localization>();
    // The native plug-in's answers (the photo picker's) go to this object by name.
    scene.CreateGameObject(DesktopNativePlugin::kManagerObject).AddComponent<OrloPluginHandler>();
    auto* fonts = scene.CreateGameObject("FontModel").AddComponent<FontModel>();
    // The HUD is built around the interface camera, so that camera has to exist by now.
    GameObject& hudObject = HUDBuilder::Build(scene, *hud).hud->gameObject();

    GameObject& flash = scene.CreatePrefab("WhiteLight");
    auto* flashSprite = flash.AddComponent<engine::SpriteRenderer>();
    // A white square stretched well past the screen's edges, tinted and faded by the script.
    flashSprite->collectionAsset = engine::ResourceRef<engine::SpriteCollection>(
        "sprites/Effects", engine::Resources::Load<engine::SpriteCollection>("sprites/Effects"));
    flashSprite->startSpriteName = "ScreenFlash";
    flashSprite->scale = {100.0f, 100.0f, 1.0f};
    flash.AddComponent<WhiteLightScript>();
    GameObject& dot = scene.CreatePrefab("Dot");  // one dot of a finger's drag trail
    auto* dotSprite = dot.AddComponent<engine::SpriteRenderer>();
    // The dot shares the flash's sprite collection, so the flash must be set up first.
    dotSprite->collectionAsset = flashSprite->collectionAsset;
    dotSprite->startSpriteName = "TrailDot";
    GameObject& dotsRoot = scene.CreateGameObject("Dots");
    // Hung under the main camera, the trail dots move along with it.
    dotsRoot.transform().SetParent(&main->transform(), false);

    StateStandIns hooks;
    // Filled here but handed over only when the model is created, after the play scene has been
    // wired.
    FillStandIns(hooks);

    GameObject& root = scene.CreateGameObject("PlayScene");
    root.AddComponent<BossHandler>()->iceBlockPrefab = engine::Resources::LoadPrefab("prefabs/bosses/IceBlock");
    root.AddComponent<WeaponManagerHandler>();
    root.AddComponent<StageHandler>();
    // The bundle handler and the play scene each hold the same loading screen prefab; a change of
    // path has to be made in both places.
    root.AddComponent<BundleHandler>()->loadingScreenPrefab = engine::Resources::LoadPrefab("prefabs/hud/LoadingScreen");
    auto* play = root.AddComponent<PlayScene>();
    play->mainCamera = main;
    play->hudCamera = hud;
    play->auxiliaryCamera = auxiliary;
    play->loadingScreenPrefab = engine::Resources::LoadPrefab("prefabs/hud/LoadingScreen");
    play->whiteLightPrefab = &flash;
    play->comboPrefab = engine::Resources::LoadPrefab("prefabs/hud/Combo");
    play->dotPrefab = &dot;
    play->dotsRoot = &dotsRoot.transform();
    // Must come before the ProgressionBuilder call, which dereferences play->hud.
    play->hud = hudObject.GetComponent<HUD>();
    ProgressionBuilder::Build(scene, *hud, *play->hud, *play);
    // The play scene's drop coroutine compares its prefab with these fields to pick the coin or
    // diamond sound, so each kind needs a prefab of its own.
    play->coinDropPrefab = engine::Resources::LoadPrefab("prefabs/play/CoinPickup");
    play->diamondDropPrefab = engine::Resources::LoadPrefab("prefabs/play/DiamondPickup");
    play->heartDropPrefab = engine::Resources::LoadPrefab("prefabs/play/HeartPickup");
    play->weaponPartDropPrefab = engine::Resources::LoadPrefab("prefabs/play/WeaponPartPickup");
    root.AddComponent<PlaySceneController>()->useMouse = true;

    const engine::Ref<GameModel> model = GameModel::CreateInScene(hooks);
    // CreateInScene can hand back an empty reference. The fonts and online services are then
    // skipped, and the caller gets a Built with an empty model but a complete play scene.
    if (model) {
        model->fontModel = fonts;
        model->whatsNewPanelPrefab = engine::Resources::LoadPrefab("prefabs/panels/WhatsNewPanel");
        // The online services live beside the model, as its handlers.
        model->gameObject().AddComponent<ServerHandler>();
        model->gameObject().AddComponent<AdsHandler>();
    }
    // The weapon name has to be in place before EndLoad, because the starter reads it in Start.
    scene.CreateGameObject("PlaySceneStarter").AddComponent<PlaySceneStarter>()->weaponName = options.weapon;
    scene.EndLoad();
    return {model, play};
}

PlaySceneBuilder::Built BuildPlayScene(engine::Scene& scene, const PlaySceneOptions& options) {
    return PlaySceneBuilder::Build(scene, options);
}

}  // namespace game
