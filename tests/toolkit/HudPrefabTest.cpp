// Interface prefabs placed under the panel root, and the tint of the coloured form.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Transform.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/SpriteRenderer.h"
#include "game/play/WeaponPartItemScript.h"
#include "game/toolkit/DestroyIfTooFarFromParentScript.h"
#include "game/toolkit/OrloTool.h"
#include "tests/toolkit/ToolkitScene.h"

namespace {

using game::OrloTool;
using game::testing::kFrame;
using game::testing::ToolkitScene;

// The base class supplies scene, and OrloTool keeps the panel root in static state, so each test
// registers its own root and clears it again at the end.
class HudPrefabs : public ToolkitScene {
protected:
    // Members are initialised before this body runs, so root already refers to a scene object
    // although it is declared further down.
    HudPrefabs() { OrloTool::InitPanels(&root); }
    // A derived destructor runs before the base one, so the panels are let go before the inherited
    // scene is torn down with root in it.
    ~HudPrefabs() override { OrloTool::ResetPanels(); }
    /// A weapon-part icon whose colour sprite shows the tint.
    engine::GameObject& MakeIconPrefab() {
        engine::GameObject& icon = scene.CreatePrefab("PartIcon");
        engine::GameObject& color = scene.CreatePrefab("Color");
        // The renderer sits on a child object, so the tint has to be reached through the script's
        // colorSprite and not through a renderer on the icon itself.
        color.transform().SetParent(&icon.transform(), false);
        auto* item = icon.AddComponent<game::WeaponPartItemScript>();
        item->colorSprite = color.AddComponent<engine::SpriteRenderer>();
        return icon;
    }
    // Both pointers are followed unchecked, so pass only objects that carry the script with a
    // colour sprite, never one like Bare below.
    static engine::Color TintOf(const engine::Ref<engine::GameObject>& made) {
        return made->GetComponent<game::WeaponPartItemScript>()->colorSprite->color;
    }
    engine::GameObject& root = scene.CreateGameObject("PanelRoot");
    engine::GameObject& prefab = MakeIconPrefab();
};

TEST_F(HudPrefabs, PlacedUnderThePanelRootAndWeaponPartIconsTinted) {
    // The root stands away from the origin so that local and world placement differ: local (1, 2,
    // 3) under it is (11, 2, 8) in the world.
    root.transform().SetPosition({10.0f, 0.0f, 5.0f});
    const engine::Color untinted = TintOf(&prefab);

    const engine::Ref<engine::GameObject> plain = OrloTool::CreateHUDPrefab(&prefab, {1.0f, 2.0f, 3.0f});
    // ASSERT stops the test here, because the next lines would follow an empty reference.
    ASSERT_TRUE(plain);
    EXPECT_EQ(plain->transform().parent(), &root.transform());
    EXPECT_EQ(plain->transform().localPosition(), engine::Vector3(1.0f, 2.0f, 3.0f));
    EXPECT_TRUE(plain->activeSelf());
    EXPECT_EQ(TintOf(plain), untinted);  // only the coloured form tints

    const engine::Ref<engine::GameObject> tinted = OrloTool::CreateHUDPrefab(&prefab, {0, 0, 0}, engine::Color::red);
    ASSERT_TRUE(tinted);
    EXPECT_EQ(TintOf(tinted), engine::Color::red);
    EXPECT_NE(tinted.Get(), plain.Get());

    // An object without an icon takes no tint; a null prefab gives nothing, with an error.
    engine::GameObject& bare = scene.CreatePrefab("Bare");
    EXPECT_TRUE(OrloTool::CreateHUDPrefab(&bare, {0, 0, 0}, engine::Color::blue));
    // The capture starts after the Bare call, so the one error counted belongs to the null prefab
    // alone.
    engine::LogCapture capture;
    EXPECT_FALSE(OrloTool::CreateHUDPrefab(nullptr, {0, 0, 0}, engine::Color::blue));
    EXPECT_EQ(capture.Count(engine::LogLevel::Error), 1);
}

TEST_F(HudPrefabs, DestroyIfTooFarChecksOnceAgainstTheParentCollider) {
    engine::GameObject& body = scene.CreateGameObject("boss");
    auto* collider = body.AddComponent<engine::SphereCollider>();
    collider->radius = 0.5f;
    struct Case {
        engine::Vector3 at;
        bool destroy;
        bool expectFar, expectAlive;
    };
    // Against a radius of 0.5 around the origin, 0.2 is near and 3 is far. The third case is far
    // with destroy off, so the callback runs and the object stays.
    for (const Case& c : {Case{{0.2f, 0, 0}, true, false, true}, Case{{3, 0, 0}, true, true, false},
                          Case{{3, 0, 0}, false, true, true}}) {
        engine::GameObject& blood = scene.CreateGameObject("blood");
        blood.transform().SetPosition(c.at);
        // The reference turns false once the object is destroyed, so it can be tested afterwards,
        // when the plain reference blood must not be touched.
        const engine::Ref<engine::GameObject> ref(blood);
        bool far = false;
        // The callback captures far by reference; far lives until the end of the iteration, past
        // every frame run here.
        OrloTool::DestroyIfTooFar(&blood, collider, [&far] { far = true; }, c.destroy);
        RunSeconds(0.1);
        EXPECT_FALSE(far);  // the check waits its delay
        // This makes 0.3 s in total, so the test holds for a delay longer than 0.1 s and shorter
        // than 0.3 s.
        RunSeconds(0.2);
        EXPECT_EQ(far, c.expectFar);
        EXPECT_EQ(static_cast<bool>(ref), c.expectAlive);
        // A near object survives, but the script has to take itself off it after its single check.
        if (ref && !c.expectFar) {
            EXPECT_EQ(ref->GetComponent<game::DestroyIfTooFarFromParentScript>(), nullptr);
        }
        // The far case with destroy on is already gone. The frame after this lets the pending
        // destroy finish before the next case.
        if (ref) engine::Object::Destroy(ref.Get());
        scene.RunFrame(kFrame);
    }
    OrloTool::DestroyIfTooFar(nullptr, collider, {}, true);  // nothing to do
}

}  // namespace
