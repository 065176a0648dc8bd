/*
 * Settles one friction or bounce value for two touching colliders from their values and combine
 * modes, and supplies a shared fallback material.
 */
#include "engine/physics/PhysicMaterial.h"

#include <algorithm>

namespace engine {

namespace {
// Ranks the modes separately from their enum values, which put Multiply (1) before Minimum (2),
// while here Multiply outranks Minimum.
int Priority(PhysicMaterialCombine c) {
    switch (c) {
        case PhysicMaterialCombine::Average: return 0;
        case PhysicMaterialCombine::Minimum: return 1;
        case PhysicMaterialCombine::Multiply: return 2;
        case PhysicMaterialCombine::Maximum: return 3;
    }
    return 0;
}
}  // namespace

// Values 0.6 (Average) and 0.5 (Multiply) give 0.3, because Multiply ranks higher.
float PhysicMaterial::Combine(float a, PhysicMaterialCombine ca, float b, PhysicMaterialCombine cb) {
    const PhysicMaterialCombine mode = Priority(ca) >= Priority(cb) ? ca : cb;
    switch (mode) {
        case PhysicMaterialCombine::Minimum: return std::min(a, b);
        case PhysicMaterialCombine::Multiply: return a * b;
        case PhysicMaterialCombine::Maximum: return std::max(a, b);
        case PhysicMaterialCombine::Average: break;
    }
    return (a + b) * 0.5f;
}

const PhysicMaterial& PhysicMaterial::Default() {
    static const PhysicMaterial material{};
    return material;
}

}  // namespace engine
