#pragma once
// Can a player's weapon reach every prop of a stage? A blade (a sphere of a blade's width) is
// swept row by row over the stage's room on both weapon planes, meeting only what the weapon
// layer collides with; the props whose colliders it never touched are listed by name. A prop is
// an active object below the stage root with a StageObjectScript or an InsertCoinScript; a
// collider on it or on any of its children (a child prop's too) counts for it.
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "game/play/InsertCoinScript.h"
#include "game/play/StageObjectScript.h"
#include "game/play/StageRoom.h"
#include "game/play/StageScript.h"
#include "game/play/WeaponScript.h"

namespace game::testing {

struct StageReach {
    /// The layer most weapon objects lie on.
    static constexpr int kWeaponLayer = 12;

    /// The props of STAGE that are active now.
    static std::vector<const engine::GameObject*> Props(const StageScript& stage) {
        std::set<const engine::GameObject*> props;
        for (const auto* prop : stage.gameObject().GetComponentsInChildren<StageObjectScript>()) {
            props.insert(&prop->gameObject());
        }
        for (const auto* machine : stage.gameObject().GetComponentsInChildren<InsertCoinScript>()) {
            props.insert(&machine->gameObject());
        }
        return {props.begin(), props.end()};
    }

    /// The prop among PROPS that OBJECT belongs to (itself or an ancestor), or null.
    static const engine::GameObject* PropOf(const engine::GameObject& object,
                                            const std::vector<const engine::GameObject*>& props) {
        for (const engine::Transform* at = &object.transform(); at != nullptr; at = at->parent()) {
            if (std::find(props.begin(), props.end(), &at->gameObject()) != props.end()) return &at->gameObject();
        }
        return nullptr;
    }

    /// Whether the sweep over STAGE's room meets a collider of TARGET or of something below it
    /// (a piece that takes weapons, not fingers).
    static bool Touches(const StageScript& stage, const engine::GameObject& target, int weaponLayer = kWeaponLayer,
                        float radius = 0.05f, float step = 0.05f) {
        std::uint32_t mask = 0;
        for (int layer = 0; layer < 32; ++layer) {
            if (!engine::Physics::GetIgnoreLayerCollision(weaponLayer, layer)) mask |= 1u << layer;
        }
        const auto room = StageRoom::Of(stage);
        const float left = room ? room->left : -2.0f, right = room ? room->right : 2.0f;
        const float bottom = room ? room->bottom : -1.5f, top = room ? room->top : 1.5f;
        for (const float depth : {WeaponScript::kFrontDepth, WeaponScript::kBackDepth}) {
            for (float y = bottom; y <= top; y += step) {
                for (float x = left; x <= right; x += step) {
                    for (const auto& collider : engine::Physics::OverlapSphere({x, y, depth}, radius, mask)) {
                        if (!collider || !collider->enabled) continue;
                        for (const engine::Transform* at = &collider->transform(); at != nullptr; at = at->parent()) {
                            if (&at->gameObject() == &target) return true;
                        }
                    }
                }
            }
        }
        return false;
    }

    /// Names of the props of STAGE never touched by the sweep (empty when the room is unknown
    /// and there are no props). The physics world must have stepped since the props last moved.
    static std::vector<std::string> Untouched(const StageScript& stage, int weaponLayer = kWeaponLayer,
                                              float radius = 0.05f, float step = 0.05f) {
        const auto props = Props(stage);
        std::set<const engine::GameObject*> touched;
        std::uint32_t mask = 0;
        for (int layer = 0; layer < 32; ++layer) {
            if (!engine::Physics::GetIgnoreLayerCollision(weaponLayer, layer)) mask |= 1u << layer;
        }
        const auto room = StageRoom::Of(stage);
        const float left = room ? room->left : -2.0f, right = room ? room->right : 2.0f;
        const float bottom = room ? room->bottom : -1.5f, top = room ? room->top : 1.5f;
        for (const float depth : {WeaponScript::kFrontDepth, WeaponScript::kBackDepth}) {
            for (float y = bottom; y <= top; y += step) {
                for (float x = left; x <= right; x += step) {
                    for (const auto& collider : engine::Physics::OverlapSphere({x, y, depth}, radius, mask)) {
                        if (!collider || !collider->enabled) continue;
                        // The prop hit and every prop above it (a spot that made its prop is reached with it).
                        for (const engine::Transform* at = &collider->gameObject().transform(); at != nullptr;
                             at = at->parent()) {
                            if (const engine::GameObject* prop = PropOf(at->gameObject(), props)) {
                                touched.insert(prop);
                                at = &prop->transform();
                            }
                        }
                    }
                }
            }
        }
        std::vector<std::string> missed;
        for (const engine::GameObject* prop : props) {
            if (!touched.contains(prop)) missed.push_back(prop->name());
        }
        return missed;
    }
};

}  // namespace game::testing
