#pragma once
// Small helpers the summoned weapons share: finding a named part anywhere below an object, and
// the turn about the view axis that faces an object along a direction.
#include <string_view>

#include "engine/base/Quaternion.h"
#include "engine/base/Vector3.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/play/WeaponManagerHandler.h"

namespace game::summoned {

/// The first object named NAME below UNDER (depth first), or null.
inline engine::GameObject* FindPart(engine::GameObject* under, std::string_view name) {
    if (under == nullptr) return nullptr;
    for (engine::Transform* child : under->transform().children()) {
        if (child->gameObject().name() == name) return &child->gameObject();
        if (engine::GameObject* deeper = FindPart(&child->gameObject(), name)) return deeper;
    }
    return nullptr;
}

/// The last object named NAME among UNDER and everything below it (depth first), or null.
inline engine::GameObject* FindLastPart(engine::GameObject* under, std::string_view name) {
    if (under == nullptr) return nullptr;
    engine::GameObject* last = under->name() == name ? under : nullptr;
    for (engine::Transform* child : under->transform().children()) {
        if (engine::GameObject* deeper = FindLastPart(&child->gameObject(), name)) last = deeper;
    }
    return last;
}

/// The look rotation along D with up (0, 0, -1), kept to its turn about z.
inline engine::Quaternion FlatLook(const engine::Vector3& d) {
    if (d.sqrMagnitude() < 1e-12f) return engine::Quaternion::identity;
    engine::Quaternion q = engine::Quaternion::LookRotation(d, {0.0f, 0.0f, -1.0f});
    q.x = 0.0f;
    q.y = 0.0f;
    return q;
}

/// A shot of a weapon that fires streams of them, kept in the ring of small objects: in the
/// weapons' ring, a burst of a hundred would push out the oldest weapon there, the turret firing it.
inline engine::GameObject* MakeShot(engine::GameObject* prefab) {
    if (prefab == nullptr) return nullptr;
    engine::GameObject* made = engine::Object::Instantiate(prefab);
    game::WeaponManagerHandler::RegisterMiscGO(made);
    return made;
}

/// Negates the x of OBJECT's local scale.
inline void MirrorX(engine::Transform& object) {
    engine::Vector3 s = object.localScale();
    s.x = -s.x;
    object.SetLocalScale(s);
}

}  // namespace game::summoned
