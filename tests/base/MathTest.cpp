/*
 * Checks the math types against hand-worked values: scalar helpers first, then vectors,
 * quaternions, matrices and simple shapes. Results with rounding error go through Near, which
 * compares by distance, or SameRotation, which ignores the sign of a quaternion. ExactlyEqual is
 * kept for results that must match exactly, since the vectors' own == already forgives small
 * differences. The expected values also fix the conventions: x right, y up, z forward, angles in
 * degrees, and Euler turns applied z, then x, then y.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/base/Bounds.h"
#include "engine/base/Color.h"
#include "engine/base/Mathf.h"
#include "engine/base/Matrix4x4.h"
#include "engine/base/Plane.h"
#include "engine/base/Quaternion.h"
#include "engine/base/Rect.h"
#include "engine/base/Vector2.h"
#include "engine/base/Vector3.h"

using namespace engine;

namespace {

::testing::AssertionResult Near(const Vector3& actual, const Vector3& expected, float tolerance = 1e-4f) {
    // The tolerance bounds the length of the difference, not each component, and is wider than the
    // one built into the vectors' ==.
    if ((actual - expected).magnitude() <= tolerance) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") vs ("
                                         << expected.x << ", " << expected.y << ", " << expected.z << ")";
}

// Same rotation (q and -q are the same rotation).
::testing::AssertionResult SameRotation(const Quaternion& a, const Quaternion& b) {
    // For unit quaternions the dot product is the cosine of half the angle between them, so
    // 0.99999 lets through about half a degree. The absolute value accepts q and -q alike.
    if (std::fabs(Quaternion::Dot(a, b)) > 0.99999f) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << a.x << ", " << a.y << ", " << a.z << ", " << a.w << ") vs (" << b.x
                                         << ", " << b.y << ", " << b.z << ", " << b.w << ")";
}

// The game's "flattened" look rotation: x and y zeroed, then normalised.
Quaternion Flatten(Quaternion q) {
    q.x = 0.0f;
    q.y = 0.0f;
    // Dropping x and y shortens the quaternion, so it must be scaled back to unit length: (-0.5,
    // 0.5, -0.5, 0.5) becomes (0, 0, -0.707, 0.707), a pure turn about z.
    return q.normalized();
}

}  // namespace

TEST(Mathf, RoundingHalvesToEven) {
    // A half goes to the even neighbour, so 0.5 and 2.5 go down while 1.5 and 3.5 go up. The
    // values just beside 2.5 show that only an exact half is treated this way.
    const struct {
        float in;
        int out;
    } cases[] = {{0.5f, 0}, {1.5f, 2}, {2.5f, 2}, {3.5f, 4}, {-0.5f, 0}, {-1.5f, -2}, {-2.5f, -2},
                 {2.4999f, 2}, {2.5001f, 3}, {-2.6f, -3}, {7.0f, 7}};
    for (const auto& c : cases) {
        EXPECT_EQ(Mathf::RoundToInt(c.in), c.out) << c.in;
        EXPECT_EQ(Mathf::Round(c.in), static_cast<float>(c.out)) << c.in;
    }
    EXPECT_EQ(Mathf::FloorToInt(-0.5f), -1);
    EXPECT_EQ(Mathf::CeilToInt(-0.5f), 0);
    EXPECT_EQ(Mathf::CeilToInt(1.0001f), 2);
    EXPECT_EQ(static_cast<int>(-2.9f), -2);  // casts truncate, rounding does not
}

TEST(Mathf, WrappingAndAngles) {
    // Repeat wraps into 0 to 360 for negative input too, where the % operator of C++ would keep
    // the sign: -1 gives 359.
    EXPECT_FLOAT_EQ(Mathf::Repeat(-1.0f, 360.0f), 359.0f);
    EXPECT_FLOAT_EQ(Mathf::Repeat(725.0f, 360.0f), 5.0f);
    // PingPong runs up to the length and back: with length 2, 3 is one step into the way back, so
    // 1, and 5 is one step into the next round, so 1 again.
    EXPECT_FLOAT_EQ(Mathf::PingPong(3.0f, 2.0f), 1.0f);
    EXPECT_FLOAT_EQ(Mathf::PingPong(5.0f, 2.0f), 1.0f);
    // The difference is taken the short way round: 10 - 350 = -340, which is the same turn as 20.
    // A half turn stays +180.
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(350.0f, 10.0f), 20.0f);
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(10.0f, 350.0f), -20.0f);
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(0.0f, 180.0f), 180.0f);
    // The result is not wrapped: 350 plus half of the 20 degree difference is 360, not 0.
    EXPECT_FLOAT_EQ(Mathf::LerpAngle(350.0f, 10.0f, 0.5f), 360.0f);
    EXPECT_FLOAT_EQ(Mathf::MoveTowardsAngle(350.0f, 10.0f, 5.0f), 355.0f);
    EXPECT_FLOAT_EQ(Mathf::Atan2(1.0f, 0.0f) * Mathf::Rad2Deg, 90.0f);
    EXPECT_FLOAT_EQ(Mathf::PI, 3.1415927f);
}

TEST(Mathf, InterpolationClampsAndStopsAtTarget) {
    EXPECT_FLOAT_EQ(Mathf::Lerp(2.0f, 4.0f, 1.5f), 4.0f);
    EXPECT_FLOAT_EQ(Mathf::LerpUnclamped(2.0f, 4.0f, 1.5f), 5.0f);
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(2.0f, 4.0f, 3.0f), 0.5f);
    // Equal ends would divide by zero; the answer is defined as 0.
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(2.0f, 2.0f, 3.0f), 0.0f);
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(2.0f, 4.0f, 9.0f), 1.0f);
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(0.0f, 1.0f, 0.3f), 0.3f);
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(0.9f, 1.0f, 0.3f), 1.0f);
    // Zero counts as positive, so Sign gives 1 or -1 here and not 0.
    EXPECT_FLOAT_EQ(Mathf::Sign(0.0f), 1.0f);
    EXPECT_FLOAT_EQ(Mathf::Sign(-0.1f), -1.0f);
    EXPECT_TRUE(Mathf::Approximately(1.0f, 1.0f + 1e-7f));
    EXPECT_FALSE(Mathf::Approximately(1.0f, 1.00001f));
    EXPECT_TRUE(Mathf::Approximately(0.0f, 0.0f));

    float velocity = 0.0f;
    float value = 0.0f;
    float previous = 0.0f;
    for (int frame = 0; frame < 600; ++frame) {
        // SmoothDamp keeps its speed in velocity, which it updates by reference, so the same
        // variable must be handed back each frame. 600 frames of 1/60 s are 10 seconds, far more
        // than the 0.3 s smoothing time, so the value has settled by the end.
        value = Mathf::SmoothDamp(value, 10.0f, velocity, 0.3f, Mathf::Infinity, 1.0f / 60.0f);
        ASSERT_LE(value, 10.0f);  // never overshoots
        ASSERT_GE(value, previous);
        previous = value;
    }
    EXPECT_NEAR(value, 10.0f, 1e-3f);
}

TEST(Vector3, ApproximateEqualityAndTinyNormalise) {
    // Equality allows a distance of about 1e-5: a gap of 5e-6 passes, one of 2e-5 does not.
    EXPECT_TRUE(Vector3(1, 0, 0) == Vector3(1.000005f, 0, 0));
    EXPECT_FALSE(Vector3(1, 0, 0) == Vector3(1.00002f, 0, 0));
    EXPECT_TRUE(Vector3(1, 0, 0) != Vector3(1.00002f, 0, 0));
    // Vectors shorter than about 1e-5 normalise to exactly zero. ExactlyEqual matters here,
    // because == would also take the unchanged input 1e-6 for zero.
    EXPECT_TRUE(ExactlyEqual(Vector3(1e-6f, 0, 0).normalized(), Vector3::zero));
    EXPECT_TRUE(ExactlyEqual(Vector3(0, 9e-6f, 0).normalized(), Vector3::zero));
    EXPECT_TRUE(Near(Vector3(0, 2e-5f, 0).normalized(), Vector3::up));
    EXPECT_FLOAT_EQ(Vector3(3, 4, 12).magnitude(), 13.0f);
    EXPECT_TRUE(Vector2(1, 2) == Vector2(1.000001f, 2));
    EXPECT_TRUE(ExactlyEqual(Vector2(1e-6f, 0).normalized(), Vector2::zero));
    // Planar and spatial vectors convert implicitly, z dropped or zero.
    const Vector2 planar = Vector3(1, 2, 3);
    const Vector3 spatial = Vector2(4, 5);
    EXPECT_TRUE(ExactlyEqual(planar, Vector2(1, 2)));
    EXPECT_TRUE(ExactlyEqual(spatial, Vector3(4, 5, 0)));
}

TEST(Vector3, LeftHandedProductsAndAngles) {
    EXPECT_TRUE(Near(Vector3::Cross(Vector3::right, Vector3::up), Vector3::forward));
    EXPECT_TRUE(Near(Vector3::Cross(Vector3::up, Vector3::forward), Vector3::right));
    EXPECT_FLOAT_EQ(Vector3::Angle(Vector3::right, Vector3::left), 180.0f);
    EXPECT_FLOAT_EQ(Vector3::Angle(Vector3::right, Vector3(1, 1, 0)), 45.0f);
    // A zero vector has no direction; the angle is defined as 0, so no NaN comes out.
    EXPECT_FLOAT_EQ(Vector3::Angle(Vector3::zero, Vector3::up), 0.0f);
    // The third argument is the axis that decides the sign: right to up turns positively about
    // forward.
    EXPECT_FLOAT_EQ(Vector3::SignedAngle(Vector3::right, Vector3::up, Vector3::forward), 90.0f);
    EXPECT_TRUE(Near(Vector3::Lerp(Vector3::zero, Vector3(2, 0, 0), 3.0f), Vector3(2, 0, 0)));
    // Slerp turns the direction and blends the length separately: halfway between lengths 1 and 3
    // is length 2, at 45 degrees.
    EXPECT_TRUE(Near(Vector3::Slerp(Vector3::right, Vector3::up * 3.0f, 0.5f),
                     Vector3(1, 1, 0).normalized() * 2.0f));
    // The factor is clamped, so 7 gives the end point.
    EXPECT_TRUE(Near(Vector3::Slerp(Vector3::right, Vector3::up, 7.0f), Vector3::up));
    EXPECT_TRUE(Near(Vector3::MoveTowards(Vector3::zero, Vector3(10, 0, 0), 4.0f), Vector3(4, 0, 0)));
    EXPECT_TRUE(Near(Vector3::MoveTowards(Vector3::zero, Vector3(1, 0, 0), 4.0f), Vector3(1, 0, 0)));
    EXPECT_TRUE(Near(Vector3::ProjectOnPlane(Vector3(1, 2, 3), Vector3::up), Vector3(1, 0, 3)));
    EXPECT_TRUE(Near(Vector3::Reflect(Vector3(1, -1, 0), Vector3::up), Vector3(1, 1, 0)));
    EXPECT_TRUE(Near(Vector3::ClampMagnitude(Vector3(0, 10, 0), 2.0f), Vector3(0, 2, 0)));
}

TEST(Quaternion, EulerAppliesZThenXThenY) {
    // The last two rows turn about two axes and so fix the order. For (90, 90, 0), x first takes
    // forward to down, which the y turn leaves alone; y first would end at right.
    const struct {
        Vector3 euler;
        Vector3 in;
        Vector3 out;
    } cases[] = {
        {{0, 90, 0}, Vector3::forward, Vector3::right},
        {{90, 0, 0}, Vector3::forward, Vector3::down},
        {{0, 0, 90}, Vector3::right, Vector3::up},
        {{0, 0, 90}, Vector3::up, Vector3::left},
        {{0, 90, 90}, Vector3::up, Vector3::forward},  // z first: up -> left, then y: left -> forward
        {{90, 90, 0}, Vector3::forward, Vector3::down},
    };
    for (const auto& c : cases) {
        EXPECT_TRUE(Near(Quaternion::Euler(c.euler) * c.in, c.out)) << c.euler.x << " " << c.euler.y << " " << c.euler.z;
    }
    EXPECT_TRUE(Near(Quaternion::AngleAxis(90, Vector3::up) * Vector3::forward, Vector3::right));
    EXPECT_TRUE(SameRotation(Quaternion::AngleAxis(30, Vector3::forward), Quaternion::Euler(0, 0, 30)));
    // A zero axis defines no rotation, so the result is the identity.
    EXPECT_TRUE(ExactlyEqual(Quaternion::AngleAxis(30, Vector3::zero), Quaternion::identity));
}

TEST(Quaternion, EulerAnglesRoundTripInZeroTo360) {
    // The x angles stay within 90 degrees either way. Beyond that the same rotation also has a
    // form with a smaller x, and the angles read back need not match those put in.
    const Vector3 cases[] = {{10, 20, 30}, {-10, 200, -30}, {0, 0, -90}, {45, -45, 180}, {89, 10, 20}, {0, 0, 359.5f}};
    for (const Vector3& angles : cases) {
        const Quaternion q = Quaternion::Euler(angles);
        const Vector3 read = q.eulerAngles();
        for (int axis = 0; axis < 3; ++axis) {
            EXPECT_GE(read[axis], 0.0f);
            EXPECT_LT(read[axis], 360.0f);
            // Angles are compared around the circle, since -10 reads back as 350 and the plain
            // difference would be 360.
            EXPECT_NEAR(Mathf::DeltaAngle(read[axis], angles[axis]), 0.0f, 1e-3f)
                << angles.x << " " << angles.y << " " << angles.z << " axis " << axis;
        }
        EXPECT_TRUE(SameRotation(Quaternion::Euler(read), q));
    }
    // Looking straight down: the decomposition differs but the rotation is the same.
    const Quaternion down = Quaternion::Euler(90, 30, 40);
    // With x at 90, the y and z turns share one axis, so only their difference, 30 - 40 = -10, can
    // be recovered and the separate angles cannot be compared.
    EXPECT_TRUE(SameRotation(Quaternion::Euler(down.eulerAngles()), down));
    // Noise just below zero reads as 0, not as 360.
    EXPECT_EQ(Quaternion::Euler(0, 0, -1e-6f).eulerAngles().z, 0.0f);
    EXPECT_FLOAT_EQ(Quaternion::identity.eulerAngles().z, 0.0f);
    // A raw edit leaving a non-unit quaternion reads as its normalised rotation.
    const Quaternion raw{0, 0, 0.5f, 0.5f};
    // The angle depends on the ratio of z to w, not on their size: 2 * atan(0.5 / 0.5) = 90
    // degrees.
    EXPECT_NEAR(raw.eulerAngles().z, 90.0f, 1e-3f);
}

TEST(Quaternion, LookRotationWithUpAlongZ) {
    // The game turns sprites in the xy plane with LookRotation(direction, (0,0,-1)) or
    // (0,0,1), keeps only z and w and normalises: the sprite's up then points along the
    // direction (up (0,0,-1)) or against it (up (0,0,1)).
    const Vector3 directions[] = {{1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {-1, 0, 0}, {3, 4, 0}, {-1, -2, 0}, {1, -1, 0}};
    // The directions include lengths other than 1, so LookRotation has to normalise them. All lie
    // in the xy plane, at right angles to both up vectors, which is why the up vector can be met
    // exactly below.
    for (const Vector3& d : directions) {
        const Quaternion towardCamera = Quaternion::LookRotation(d, Vector3::back);
        EXPECT_TRUE(Near(towardCamera * Vector3::forward, d.normalized()));
        EXPECT_TRUE(Near(towardCamera * Vector3::up, Vector3::back));
        EXPECT_TRUE(Near(Flatten(towardCamera) * Vector3::up, d.normalized())) << d.x << " " << d.y;

        const Quaternion awayFromCamera = Quaternion::LookRotation(d, Vector3::forward);
        EXPECT_TRUE(Near(awayFromCamera * Vector3::up, Vector3::forward));
        EXPECT_TRUE(Near(Flatten(awayFromCamera) * Vector3::up, -d.normalized())) << d.x << " " << d.y;
    }
    // Right with up -z: a quarter turn clockwise about z once flattened.
    const Quaternion flat = Flatten(Quaternion::LookRotation(Vector3::right, Vector3::back));
    // The flattened quaternion is (0, 0, -0.707, 0.707), a turn of -90 degrees, which reads as
    // 270.
    EXPECT_NEAR(flat.eulerAngles().z, 270.0f, 1e-3f);
    EXPECT_TRUE(SameRotation(Quaternion::LookRotation(Vector3::right), Quaternion::Euler(0, 90, 0)));
    // A zero direction gives the identity, so callers get a usable rotation when there is nothing
    // to look at.
    EXPECT_TRUE(ExactlyEqual(Quaternion::LookRotation(Vector3::zero), Quaternion::identity));
    // Forward parallel to up still looks along forward.
    EXPECT_TRUE(Near(Quaternion::LookRotation(Vector3::up, Vector3::up) * Vector3::forward, Vector3::up));
}

TEST(Quaternion, InterpolationInverseAndAngles) {
    const Quaternion quarter = Quaternion::Euler(0, 0, 90);
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(Quaternion::identity, quarter, 0.5f), Quaternion::Euler(0, 0, 45)));
    // Slerp clamps its factor, so 4 stops at the target and does not turn on past it.
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(Quaternion::identity, quarter, 4.0f), quarter));
    EXPECT_TRUE(SameRotation(Quaternion::Lerp(Quaternion::identity, quarter, 1.0f), quarter));
    // The shorter way round: 270 is -90.
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(Quaternion::identity, Quaternion::Euler(0, 0, 270), 0.5f),
                             Quaternion::Euler(0, 0, -45)));
    const Quaternion q = Quaternion::Euler(10, 50, 70);
    EXPECT_TRUE(SameRotation(q * Quaternion::Inverse(q), Quaternion::identity));
    // The rightmost rotation acts first, so the inverse on the left undoes q and returns the
    // vector.
    EXPECT_TRUE(Near(Quaternion::Inverse(q) * (q * Vector3(1, 2, 3)), Vector3(1, 2, 3)));
    // Composition: (a * b) * v == a * (b * v).
    const Quaternion a = Quaternion::Euler(0, 30, 0);
    const Quaternion b = Quaternion::Euler(40, 0, 0);
    EXPECT_TRUE(Near((a * b) * Vector3(1, 2, 3), a * (b * Vector3(1, 2, 3))));
    EXPECT_NEAR(Quaternion::Angle(Quaternion::identity, quarter), 90.0f, 1e-3f);
    // Negating all four components gives the same rotation, so the angle must be 0 and not 360.
    EXPECT_NEAR(Quaternion::Angle(q, Quaternion{-q.x, -q.y, -q.z, -q.w}), 0.0f, 1e-3f);
    EXPECT_NEAR(Quaternion::Angle(Quaternion::identity,
                                  Quaternion::RotateTowards(Quaternion::identity, quarter, 30.0f)), 30.0f, 1e-2f);
    // The step is an upper limit: 200 degrees allowed over a 90 degree gap ends at the target.
    EXPECT_TRUE(SameRotation(Quaternion::RotateTowards(Quaternion::identity, quarter, 200.0f), quarter));
    EXPECT_TRUE(q == q);
    EXPECT_FALSE(q == Quaternion::identity);
}

TEST(Quaternion, FromToRotation) {
    // The first normal asks for up to down, exact opposites whose cross product is zero, so an
    // axis has to be chosen another way. The fourth asks for up to up, no turn at all.
    const Vector3 normals[] = {{0, 1, 0}, {1, 0, 0}, {0.6f, 0.8f, 0}, {0, -1, 0}, {0, 0, 1}};
    for (const Vector3& normal : normals) {
        EXPECT_TRUE(Near(Quaternion::FromToRotation(Vector3::up, -normal) * Vector3::up, -normal))
            << normal.x << " " << normal.y << " " << normal.z;
    }
    EXPECT_TRUE(ExactlyEqual(Quaternion::FromToRotation(Vector3::zero, Vector3::up), Quaternion::identity));
}

TEST(Matrix4x4, TrsInverseAndProjection) {
    const Vector3 position{1, 2, 3};
    const Quaternion rotation = Quaternion::Euler(10, 20, 30);
    const Vector3 scale{2, -1, 0.5f};
    const Matrix4x4 trs = Matrix4x4::TRS(position, rotation, scale);
    const Vector3 p{0.5f, -4, 7};
    // TRS scales first, then rotates, then moves. MultiplyVector below leaves out the move, as
    // suits directions.
    EXPECT_TRUE(Near(trs.MultiplyPoint(p), position + rotation * Vector3::Scale(scale, p)));
    EXPECT_TRUE(Near(trs.MultiplyPoint3x4(p), trs.MultiplyPoint(p)));
    EXPECT_TRUE(Near(trs.MultiplyVector(p), rotation * Vector3::Scale(scale, p)));
    EXPECT_TRUE(Near(trs.inverse().MultiplyPoint(trs.MultiplyPoint(p)), p));
    const Matrix4x4 product = trs * trs.inverse();
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column) {
            EXPECT_NEAR(product(row, column), row == column ? 1.0f : 0.0f, 1e-5f);
        }
    }
    EXPECT_NEAR(trs.determinant(), -1.0f, 1e-5f);  // 2 * -1 * 0.5
    // A matrix with determinant 0 has no inverse; the zero matrix is returned in its place.
    EXPECT_EQ(Matrix4x4::zero.inverse(), Matrix4x4::zero);
    const Matrix4x4 ortho = Matrix4x4::Ortho(-4, 4, -3, 3, 0.3f, 100.0f);
    // The view looks down negative z: the near plane at z = -0.3 maps to depth -1 and the far
    // plane at z = -100 to 1, while the corner (4, 3) maps to (1, 1).
    EXPECT_TRUE(Near(ortho.MultiplyPoint({4, 3, -0.3f}), {1, 1, -1}));
    EXPECT_TRUE(Near(ortho.MultiplyPoint({-4, -3, -100.0f}), {-1, -1, 1}, 1e-3f));
    EXPECT_TRUE(Matrix4x4::identity.isIdentity());
}

TEST(Shapes, RectBoundsPlaneColor) {
    // Position first, then size, so the rectangle spans x 10 to 40 and y 20 to 60. The second one
    // in the Overlaps check starts at (39, 59) and shares just one unit each way.
    const Rect rect{10, 20, 30, 40};
    EXPECT_TRUE(rect.Contains({10, 20}));
    EXPECT_FALSE(rect.Contains({40, 20}));  // max edge excluded
    EXPECT_TRUE(rect.Overlaps({39, 59, 5, 5}));
    EXPECT_FALSE(rect.Overlaps({40, 20, 5, 5}));  // touching only
    EXPECT_TRUE(Near(rect.center(), {25, 40, 0}));

    // Centre and full size, so each axis runs from -1 to 1. Encapsulating (3, 0, 0) moves only the
    // x maximum, to 3.
    Bounds bounds({0, 0, 0}, {2, 2, 2});
    bounds.Encapsulate(Vector3{3, 0, 0});
    EXPECT_TRUE(Near(bounds.min(), {-1, -1, -1}));
    EXPECT_TRUE(Near(bounds.max(), {3, 1, 1}));
    // The maximum corner belongs to the box, unlike the far edge of a Rect.
    EXPECT_TRUE(bounds.Contains({3, 1, 1}));
    EXPECT_FALSE(bounds.Contains({3.01f, 0, 0}));
    float distance = 0;
    // The ray starts at x = -5 and enters at x = -1, so the distance is 4.
    EXPECT_TRUE(bounds.IntersectRay(Ray({-5, 0, 0}, {1, 0, 0}), distance));
    EXPECT_FLOAT_EQ(distance, 4.0f);
    EXPECT_FALSE(bounds.IntersectRay(Ray({-5, 5, 0}, {1, 0, 0})));

    const Plane ground(Vector3::forward, Vector3::zero);
    float enter = 0;
    // The direction has length 2, yet the result is 10 and not 5: it is a distance, not a multiple
    // of the vector passed in.
    EXPECT_TRUE(ground.Raycast(Ray({1, 2, -10}, {0, 0, 2}), enter));
    EXPECT_FLOAT_EQ(enter, 10.0f);
    // A ray parallel to the plane and one pointing away from it both report no hit.
    EXPECT_FALSE(ground.Raycast(Ray({1, 2, -10}, {1, 0, 0}), enter));
    EXPECT_FALSE(ground.Raycast(Ray({1, 2, -10}, {0, 0, -1}), enter));
    EXPECT_FLOAT_EQ(ground.GetDistanceToPoint({0, 0, 3}), 3.0f);

    // Channels are clamped, then scaled by 255 and rounded: 2.0 becomes 255, and 0.5 gives 127.5
    // and so 128.
    EXPECT_EQ(Color32(Color(1.0f, 0.5f, 0.0f, 2.0f)), Color32(255, 128, 0, 255));
    EXPECT_TRUE(Color(Color32(255, 0, 51, 255)) == Color(1.0f, 0.0f, 0.2f, 1.0f));
    EXPECT_TRUE(Color::Lerp(Color::black, Color::white, 0.5f) == Color(0.5f, 0.5f, 0.5f, 1.0f));
    EXPECT_TRUE(Color() == Color::clear);
}
