#pragma once
// Scene-wide physics settings and queries, on the running world. Layer masks select layers by
// bit (layer n is 1 << n); queries see triggers too.

#include <cstdint>
#include <limits>
#include <vector>

#include "engine/base/Ray.h"
#include "engine/base/Vector3.h"
#include "engine/core/Ref.h"
#include "engine/physics/RaycastHit.h"

namespace engine {

class Collider;

class Physics {
public:
    static constexpr std::uint32_t AllLayers = 0xFFFFFFFFu;
    /// Everything but layer 2 ("ignore raycast").
    static constexpr std::uint32_t DefaultRaycastLayers = ~(1u << 2);
    static constexpr float Infinity = std::numeric_limits<float>::infinity();

    /// m/s², global; may change every frame. Default (0, -9.81, 0).
    static Vector3 gravity();
    static void SetGravity(const Vector3& g);

    /// Layers a and b stop (ignore = true) or start colliding again. Layers are 0..31.
    static void IgnoreLayerCollision(int a, int b, bool ignore = true);
    static bool GetIgnoreLayerCollision(int a, int b);
    /// Two colliders stop (or start again) touching each other.
    static void IgnoreCollision(const Collider& a, const Collider& b, bool ignore = true);

    /// The nearest hit along the ray within maxDistance.
    static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = Infinity,
                        std::uint32_t layerMask = DefaultRaycastLayers);
    static bool Raycast(const Ray& ray, float maxDistance = Infinity, std::uint32_t layerMask = DefaultRaycastLayers);
    static bool Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit, float maxDistance = Infinity,
                        std::uint32_t layerMask = DefaultRaycastLayers);
    static bool Raycast(const Vector3& origin, const Vector3& direction, float maxDistance = Infinity,
                        std::uint32_t layerMask = DefaultRaycastLayers);
    /// Every hit, nearest first.
    static std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = Infinity,
                                              std::uint32_t layerMask = DefaultRaycastLayers);
    /// Colliders overlapping the sphere, in creation order (stable for a given scene).
    static std::vector<Ref<Collider>> OverlapSphere(const Vector3& position, float radius,
                                                    std::uint32_t layerMask = AllLayers);
    /// The first collider a sphere of radius hits when swept along the ray.
    static bool SphereCast(const Ray& ray, float radius, RaycastHit& hit, float maxDistance = Infinity,
                           std::uint32_t layerMask = DefaultRaycastLayers);
};

}  // namespace engine
