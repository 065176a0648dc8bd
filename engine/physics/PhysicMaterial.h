#pragma once
// Surface properties of a collider. Shared between colliders by std::shared_ptr, as one
// material asset is shared by many objects; a change shows on contacts that start afterwards.

#include <cstdint>
#include <memory>

#include "engine/base/EnumInfo.h"

namespace engine {

/// How two colliders' values combine; when the two differ, the later one in this list wins:
/// Average, Minimum, Multiply, Maximum.
#define BRAKKEL_MATERIAL_COMBINES(X) X(Average, 0) X(Multiply, 1) X(Minimum, 2) X(Maximum, 3)
BRAKKEL_ENUM(PhysicMaterialCombine, std::uint8_t, BRAKKEL_MATERIAL_COMBINES)

struct PhysicMaterial {
    float dynamicFriction = 0.6f;  ///< 0 .. 1 and above
    float staticFriction = 0.6f;   ///< kept for content; the solver uses one friction
    float bounciness = 0.0f;       ///< 0 no bounce .. 1 no energy lost
    PhysicMaterialCombine frictionCombine = PhysicMaterialCombine::Average;
    PhysicMaterialCombine bounceCombine = PhysicMaterialCombine::Average;

    /// The value used between two colliders with values a and b and combine modes ca and cb.
    static float Combine(float a, PhysicMaterialCombine ca, float b, PhysicMaterialCombine cb);
    /// The material a collider without one behaves as.
    static const PhysicMaterial& Default();
};

using PhysicMaterialPtr = std::shared_ptr<PhysicMaterial>;

}  // namespace engine
