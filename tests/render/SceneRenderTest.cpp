// Renderers and cameras on scene objects: placement from transforms, activity, layers, and the
// older animation component.

#include <gtest/gtest.h>

#include <filesystem>

#include "SceneFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/render/Animation.h"
#include "engine/render/Canvas.h"
#include "engine/render/Display.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/Screen.h"
#include "engine/render/ScreenTint.h"
#include "engine/render/SpriteRenderer.h"

namespace engine {
namespace {

// Builds a scene with a headless 320 x 180 display, one camera and the test sprites, then judges
// tests by single pixels read back. Tests change transforms or components and call PixelAt, which
// syncs and draws by itself, so a change shows without another frame. The raw pointers refer to
// objects held by the scene and are good only while it keeps them.
class SceneRender : public ::testing::Test {
protected:
    void SetUp() override {
        Display::Options options;
        options.headless = true;
        options.width = 320;
        options.height = 180;
        auto display = Display::Create(options);
        // A fatal failure here ends SetUp, and gtest then skips the test body, so the null system
        // and camera are not used.
        ASSERT_NE(display, nullptr);
        // The display moves into the system, so it is reached through system->display() from here
        // on. The system gets the same main world that PixelAt renders.
        system = &static_cast<RenderSystem&>(
            scene.AddSystem(std::make_unique<RenderSystem>(std::move(display), RenderWorld::Main(), "")));
        GameObject& cameraObject = scene.CreateGameObject("Camera");
        // The camera looks along +z, so a smaller z is nearer to it; sprites at z = 0 are ten
        // units in front.
        cameraObject.transform().SetPosition({0.0f, 0.0f, -10.0f});
        camera = cameraObject.AddComponent<Camera>();
        camera->orthographicSize = 1.0f;
        sprites = testing::MakeTestSprites();
    }

    SpriteRenderer* AddSprite(const Vector3& position, int layer = 0) {
        GameObject& object = scene.CreateGameObject("Sprite");
        object.SetLayer(layer);
        object.transform().SetPosition(position);
        auto* sprite = object.AddComponent<SpriteRenderer>();
        sprite->SetSprite(sprites, sprites->GetSpriteIdByName("disc"));
        return sprite;
    }

    // Syncs first, so that transforms written since the last frame reach their renderers, then
    // draws and reads the whole canvas. The screen point is cut down to a whole pixel, so sample
    // well inside a shape rather than on its edge.
    Rgba8 PixelAt(const Vector3& world) {
        system->SyncRenderers();
        Canvas& canvas = system->display().canvas();
        RenderWorld::Main().Render(canvas);
        const Image image = canvas.ReadPixels();
        const Vector3 s = camera->WorldToScreenPoint(world);
        return image.GetPixel(static_cast<int>(s.x), static_cast<int>(s.y));
    }

    // The disc's (250, 210, 40) passes. White fails on blue and the arrow's red on green.
    static bool Yellow(Rgba8 p) { return p.r > 200 && p.g > 150 && p.b < 100; }

    Scene scene;
    RenderSystem* system = nullptr;
    Camera* camera = nullptr;
    std::shared_ptr<SpriteCollection> sprites;
};

TEST_F(SceneRender, RenderersFollowTheirObjects) {
    SpriteRenderer* sprite = AddSprite({0.5f, 0.0f, 0.0f});
    scene.RunFrame();
    EXPECT_TRUE(Yellow(PixelAt({0.5f, 0.0f, 0.0f})));
    sprite->transform().SetPosition({-0.5f, 0.2f, 0.0f});
    EXPECT_TRUE(Yellow(PixelAt({-0.5f, 0.2f, 0.0f})));
    // The disc is under 0.25 units in radius and has moved a whole unit left, so its old centre
    // must be empty.
    EXPECT_FALSE(Yellow(PixelAt({0.5f, 0.0f, 0.0f})));
    // A child moves with its parent.
    SpriteRenderer* child = AddSprite({0.0f, 0.0f, 0.0f});
    child->transform().SetParent(&sprite->transform(), false);
    child->transform().SetLocalPosition({0.0f, -0.6f, 0.0f});
    EXPECT_TRUE(Yellow(PixelAt({-0.5f, -0.4f, 0.0f})));
}

// A sync copies the placement only when the pose moved: every way a pose moves without the
// renderer's own transform being written must still reach it, and a placement by hand lasts only
// until the next sync, as before.
TEST_F(SceneRender, RenderersCatchEveryMoveOfTheirPoseAndDropAHandPlacementAtTheNextSync) {
    SpriteRenderer* parent = AddSprite({0.5f, 0.0f, 0.0f});
    SpriteRenderer* child = AddSprite({0.0f, 0.0f, 0.0f});
    child->transform().SetParent(&parent->transform(), false);
    child->transform().SetLocalPosition({0.0f, -0.6f, 0.0f});
    scene.RunFrame();
    // Syncs, then compares the renderer's own position, not the transform's, since the copy
    // between the two is what is under test.
    const auto at = [this, child](const Vector3& expected, const char* what) {
        system->SyncRenderers();
        EXPECT_NEAR(child->position().x, expected.x, 1e-5f) << what;
        EXPECT_NEAR(child->position().y, expected.y, 1e-5f) << what;
    };
    at({0.5f, -0.6f, 0.0f}, "placed under its parent");
    parent->transform().SetPosition({-0.5f, 0.0f, 0.0f});
    at({-0.5f, -0.6f, 0.0f}, "the parent moved");
    parent->transform().SetWorldPoseFromPhysics({0.2f, 0.3f, 0.0f}, Quaternion::identity);
    // 0.3 - 0.6 = -0.3: the child's local offset is added to the new parent position.
    at({0.2f, -0.3f, 0.0f}, "the simulation moved the parent");
    parent->transform().SetLocalRotation(Quaternion::Euler(0.0f, 0.0f, 90.0f));
    // A quarter turn about z takes the offset (0, -0.6) to (0.6, 0), and the parent stands at
    // (0.2, 0.3).
    at({0.8f, 0.3f, 0.0f}, "the parent turned");
    child->transform().SetParent(nullptr, false);
    at({0.0f, -0.6f, 0.0f}, "taken off its parent, keeping its local pose");
    child->SetPosition({0.9f, 0.9f, 0.0f});
    // Read without at(), whose sync would already have dropped the hand placement.
    EXPECT_FLOAT_EQ(child->position().x, 0.9f) << "placed by hand";
    at({0.0f, -0.6f, 0.0f}, "the next sync puts it back on its object, which did not move");
    scene.RunFrames(2);
    at({0.0f, -0.6f, 0.0f}, "frames at rest");
}

TEST_F(SceneRender, InactiveDisabledCulledAndClippedRenderersDoNotDraw) {
    struct Case {
        const char* name;
        void (*change)(SpriteRenderer&, Camera&);
    };
    // Each change must hide a sprite that was just seen drawing, so a blank pixel can only come
    // from the change.
    const Case cases[] = {
        {"inactive", [](SpriteRenderer& s, Camera&) { s.gameObject().SetActive(false); }},
        {"disabled", [](SpriteRenderer& s, Camera&) { s.enabled = false; }},
        {"layerNotInMask",
         [](SpriteRenderer& s, Camera& c) {
             s.gameObject().SetLayer(8);
             // Clears bit 8 alone; the other layers stay visible.
             c.cullingMask = ~(1 << 8);
         }},
        {"cameraOff", [](SpriteRenderer&, Camera& c) { c.enabled = false; }},
        {"behindTheCamera", [](SpriteRenderer& s, Camera&) { s.transform().SetPosition({0.0f, 0.0f, -10.5f}); }},
        {"transparent", [](SpriteRenderer& s, Camera&) { s.color.a = 0.0f; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SpriteRenderer* sprite = AddSprite({0.0f, 0.0f, 0.0f});
        scene.RunFrame();
        ASSERT_TRUE(Yellow(PixelAt({0.0f, 0.0f, 0.0f})));
        c.change(*sprite, *camera);
        EXPECT_FALSE(Yellow(PixelAt({0.0f, 0.0f, 0.0f})));
        // The camera is shared by the cases, so what a case changed on it is put back, with -1
        // setting every layer bit.
        camera->enabled = true;
        camera->cullingMask = -1;
        Object::Destroy(&sprite->gameObject());
        // Run a frame after the destroy so the next case starts without this sprite; one left at
        // the same spot would still show yellow.
        scene.RunFrame();
    }
    // An object at exactly the near clip plane (a camera child at z = near) still draws.
    SpriteRenderer* atNear = AddSprite({0.0f, 0.0f, 0.0f});
    // With false the local pose is kept, and the next line then sets it relative to the camera.
    atNear->transform().SetParent(&camera->transform(), false);
    atNear->transform().SetLocalPosition({0.0f, 0.0f, camera->nearClipPlane});
    EXPECT_TRUE(Yellow(PixelAt({0.0f, 0.0f, 0.0f})));
}

// The tint at z = -2 stands between the sprites at z = 1 and z = -3. The far one must turn white
// and the near one keep its yellow.
TEST_F(SceneRender, TintCoversWhatIsBehindItOnly) {
    AddSprite({-0.3f, 0.0f, 1.0f});
    AddSprite({0.3f, 0.0f, -3.0f});
    GameObject& tintObject = scene.CreateGameObject("Flash");
    tintObject.transform().SetPosition({0.0f, 0.0f, -2.0f});
    auto* tint = tintObject.AddComponent<ScreenTint>();
    tint->color = Color::white;
    scene.RunFrame();
    // Sampling at z = 0 still hits the sprite at z = 1, because depth does not shift a point in an
    // orthographic view.
    const Rgba8 behind = PixelAt({-0.3f, 0.0f, 0.0f});
    EXPECT_TRUE(behind.r > 250 && behind.g > 250 && behind.b > 250);
    EXPECT_TRUE(Yellow(PixelAt({0.3f, 0.0f, 0.0f})));
}

TEST_F(SceneRender, ScreenshotOfTheLastFrame) {
    AddSprite({0.0f, 0.0f, 0.0f});
    scene.RunFrames(3);
    const std::filesystem::path path = std::filesystem::temp_directory_path() / "brakkel-render-shot.png";
    // A picture left by an earlier run would satisfy the size check below, so it goes first.
    std::filesystem::remove(path);
    ASSERT_TRUE(system->TakeScreenshot(path.string()));
    EXPECT_GT(std::filesystem::file_size(path), 100u);
    // An unwritable place is reported, not fatal.
    EXPECT_FALSE(system->TakeScreenshot("/nonexistent-dir/shot.png"));
    std::filesystem::remove(path);
}

TEST(AnimationClips, PlayByNameWithSpeed) {
    Scene scene;
    GameObject& object = scene.CreateGameObject("Animated");
    auto* animation = object.AddComponent<Animation>();
    auto slide = std::make_shared<AnimationClip>();
    slide->position = {{0.0f, {0, 0, 0}}, {1.0f, {2, 0, 0}}};
    auto spin = std::make_shared<AnimationClip>();
    spin->wrapMode = WrapMode::Loop;
    spin->rotation = {{0.0f, {0, 0, 0}}, {1.0f, {0, 0, 90}}};
    animation->AddClip(slide, "slide");
    animation->AddClip(spin, "spin");
    // An unknown name returns false and starts nothing.
    EXPECT_FALSE(animation->Play("jump"));
    EXPECT_FALSE(animation->isPlaying());
    ASSERT_TRUE(animation->Play("slide"));
    animation->GetState("slide")->speed = 2.0f;
    // 0.25 s at speed 2 is 0.5 s into the clip, halfway from 0 to 2.
    animation->Advance(0.25f);
    EXPECT_NEAR(object.transform().localPosition().x, 1.0f, 1e-5f);
    animation->Advance(0.5f);  // past the end: a one-shot clip stops on its last key
    EXPECT_NEAR(object.transform().localPosition().x, 2.0f, 1e-5f);
    EXPECT_FALSE(animation->isPlaying());
    ASSERT_TRUE(animation->Play("spin"));
    animation->Advance(1.5f);  // loops back to the middle
    // The speed of 2 belongs to the slide state only. Spin runs at 1, so 1.5 s wraps to 0.5 s and
    // half of 90 degrees; at 2 it would wrap to 0.
    EXPECT_NEAR(object.transform().localEulerAngles().z, 45.0f, 1e-3f);
    EXPECT_TRUE(animation->IsPlaying("spin"));
}

}  // namespace
}  // namespace engine
