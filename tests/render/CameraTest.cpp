/*
 * Checks how an orthographic camera maps between screen pixels and world points, and which layers
 * it sees. The parameterised test runs the full round trip for several sizes and aspects; the
 * single tests cover the aspect override, a partial viewport with a rolled camera, and the culling
 * mask. The cameras are plain locals without a scene, but they read the global Screen size. Tests
 * that depend on that size set it first and leave 1280 by 720 behind.
 */
#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/render/Screen.h"

namespace engine {
namespace {

// size is the orthographic size, half the visible height in world units; width and height are the
// screen in pixels.
struct CameraCase {
    float size;
    int width;
    int height;
};

// Screen is shared by all tests in the process, so the fixture puts the common size back after
// each case.
class CameraMapping : public ::testing::TestWithParam<CameraCase> {
protected:
    void SetUp() override { Screen::SetSize(GetParam().width, GetParam().height); }
    void TearDown() override { Screen::SetSize(1280, 720); }
};

TEST_P(CameraMapping, CornersCentreAndRoundTrip) {
    const CameraCase c = GetParam();
    Camera camera;
    camera.position = {0.5f, -0.25f, -10.0f};
    camera.orthographicSize = c.size;
    const float aspect = static_cast<float>(c.width) / static_cast<float>(c.height);
    EXPECT_FLOAT_EQ(camera.aspect(), aspect);

    // Screen corners land on the edges of the visible box, centred on the camera.
    const Vector3 lowerLeft = camera.ScreenToWorldPoint({0.0f, 0.0f, 10.0f});
    // With size 1 on 1280 by 720 the aspect is about 1.778, so the left edge lies at 0.5 - 1.778 =
    // -1.278 and the bottom at -1.25.
    EXPECT_NEAR(lowerLeft.x, 0.5f - c.size * aspect, 1e-4f);
    EXPECT_NEAR(lowerLeft.y, -0.25f - c.size, 1e-4f);
    // The z passed in is the distance in front of the camera: -10 + 10 = 0.
    EXPECT_NEAR(lowerLeft.z, 0.0f, 1e-5f);
    const Vector3 upperRight =
        camera.ScreenToWorldPoint({static_cast<float>(c.width), static_cast<float>(c.height), 10.0f});
    EXPECT_NEAR(upperRight.x, 0.5f + c.size * aspect, 1e-4f);
    EXPECT_NEAR(upperRight.y, -0.25f + c.size, 1e-4f);

    // World to screen and back returns the same point, with z the distance in front.
    const Vector3 world{0.9f, 0.3f, -0.54f};
    const Vector3 screen = camera.WorldToScreenPoint(world);
    EXPECT_NEAR(screen.z, 9.46f, 1e-4f);
    const Vector3 back = camera.ScreenToWorldPoint(screen);
    EXPECT_NEAR(back.x, world.x, 1e-4f);
    EXPECT_NEAR(back.y, world.y, 1e-4f);
    EXPECT_NEAR(back.z, world.z, 1e-4f);
    const Vector3 centre = camera.WorldToScreenPoint({0.5f, -0.25f, 0.0f});
    EXPECT_NEAR(centre.x, static_cast<float>(c.width) * 0.5f, 1e-2f);
    EXPECT_NEAR(centre.y, static_cast<float>(c.height) * 0.5f, 1e-2f);

    // The ray starts on the near plane and meets z = 0 under the pixel.
    const Ray ray = camera.ScreenPointToRay(screen);
    EXPECT_NEAR(ray.origin.z, -10.0f + camera.nearClipPlane, 1e-4f);
    EXPECT_NEAR(ray.direction.z, 1.0f, 1e-6f);
    // Solves origin.z + t * direction.z = 0. The ray runs parallel to z, so x and y match the
    // world point although that lies at z = -0.54.
    const float t = -ray.origin.z / ray.direction.z;
    EXPECT_NEAR(ray.GetPoint(t).x, world.x, 1e-4f);
    EXPECT_NEAR(ray.GetPoint(t).y, world.y, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(SizesAndAspects, CameraMapping,
                         ::testing::Values(CameraCase{1.0f, 1024, 768}, CameraCase{1.333f, 1024, 768},
                                           CameraCase{1.0f, 1280, 720}, CameraCase{1.333f, 1280, 720},
                                           CameraCase{1.0f, 1200, 600}, CameraCase{1.333f, 1200, 600}));

TEST(Camera, SetAspectOverridesScreenUntilReset) {
    Screen::SetSize(1280, 720);
    Camera camera;
    camera.orthographicSize = 1.0f;
    camera.SetAspect(2.0f);
    // Pixel 1280 is the right edge, so with size 1 the world x equals the aspect itself: 2 when
    // overridden, 16 / 9 once the screen decides again.
    EXPECT_NEAR(camera.ScreenToWorldPoint({1280.0f, 360.0f, 10.0f}).x, 2.0f, 1e-5f);
    camera.ResetAspect();
    EXPECT_NEAR(camera.ScreenToWorldPoint({1280.0f, 360.0f, 10.0f}).x, 16.0f / 9.0f, 1e-5f);
}

TEST(Camera, ViewportRectAndRotationAreHonoured) {
    Screen::SetSize(1000, 500);
    Camera camera;
    camera.position = {0.0f, 0.0f, -10.0f};
    camera.orthographicSize = 1.0f;
    camera.rect = {0.5f, 0.0f, 0.5f, 1.0f};  // right half of the screen, aspect 1
    EXPECT_FLOAT_EQ(camera.aspect(), 1.0f);
    const Vector3 centre = camera.WorldToScreenPoint({0.0f, 0.0f, 0.0f});
    // The viewport starts at pixel 500 and is 500 wide, so its centre is 500 + 250 = 750.
    EXPECT_NEAR(centre.x, 750.0f, 1e-3f);
    EXPECT_NEAR(centre.y, 250.0f, 1e-3f);

    // A camera rolled 90 degrees about z has its up along world -x: world +x shows below centre.
    camera.rotation = Quaternion::Euler(0.0f, 0.0f, 90.0f);
    const Vector3 right = camera.WorldToScreenPoint({0.5f, 0.0f, 0.0f});
    EXPECT_NEAR(right.x, 750.0f, 1e-2f);
    // Two world units span 500 pixels, so half a unit is 125 pixels: 250 - 125 = 125.
    EXPECT_NEAR(right.y, 125.0f, 1e-2f);
    const Vector3 back = camera.ScreenToWorldPoint(right);
    EXPECT_NEAR(back.x, 0.5f, 1e-4f);
    EXPECT_NEAR(back.y, 0.0f, 1e-4f);
    // These single tests have no fixture to restore the screen size.
    Screen::SetSize(1280, 720);
}

TEST(Camera, CullingMaskSelectsLayers) {
    Camera camera;
    camera.cullingMask = 1 << 8;
    EXPECT_TRUE(camera.SeesLayer(8));
    EXPECT_FALSE(camera.SeesLayer(0));
    // -1 and 32 lie outside the 32-bit mask, and shifting by them would be undefined, so they must
    // give false.
    EXPECT_FALSE(camera.SeesLayer(-1));
    EXPECT_FALSE(camera.SeesLayer(32));
}

}  // namespace
}  // namespace engine
