/*
 * Builds one boomerang per launch and hands it to a path tween. CreateWeapon first checks that the
 * boss's head, the prefab's script and a long enough path exist, then instantiates, places and
 * turns the boomerang, and finally writes live positions into its own copy of the path before the
 * tween starts. NextSpriteName keeps the counter behind the changing look, and a launch that is
 * refused does not advance it.
 */
#include "game/weapons/handheld/BoomerangWeaponManagerScript.h"

#include <algorithm>
#include <cctype>

#include "engine/base/Log.h"
#include "engine/base/Quaternion.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/PathTween.h"
#include "engine/tween/TweenPath.h"
#include "game/boss/BossScript.h"
#include "game/play/PlayScene.h"
#include "game/toolkit/AutoRotateScript.h"
#include "game/toolkit/OrloTool.h"
#include "game/weapons/handheld/BoomerangWeaponScript.h"

namespace game {

using engine::Vector3;

namespace {
constexpr int kLinearPathEase = 21;
}

void BoomerangWeaponManagerScript::Reflect(engine::TypeBuilder<BoomerangWeaponManagerScript>& type) {
    type.Field("pathName", &BoomerangWeaponManagerScript::pathName)
        .Field("spritePrefix", &BoomerangWeaponManagerScript::spritePrefix);
}

std::optional<std::vector<Vector3>> BoomerangWeaponManagerScript::GetPaths(const std::string& name) {
    // The lookup uses the lower-case name, so "Boomerang" asks for "boomerang". The lambda takes
    // an unsigned char because std::tolower is undefined for negative char values.
    std::string lower = name;
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    std::vector<Vector3> nodes = engine::TweenPath::GetPath(lower);
    if (nodes.empty()) return std::nullopt;
    return nodes;
}

// The name ends in the index plus one, and the index wraps once it exceeds level + 1: level 0
// gives 1, 2, 1 and level 1 gives 1, 2, 3, 1.
std::string BoomerangWeaponManagerScript::NextSpriteName() {
    const std::string name = spritePrefix + std::to_string(spriteIndex + 1);
    spriteIndex += 1;
    if (spriteIndex > GetWeaponLevel() + 1) spriteIndex = 0;
    return name;
}

WeaponScript* BoomerangWeaponManagerScript::CreateWeapon(engine::GameObject* touched, const Vector3& start,
                                                         const Vector3& current, float, TouchType) {
    // The flight needs the head and a path long enough for both head passes and every marker:
    // anything less refuses the launch before a boomerang is made.
    const BossScript* boss = PlayScene::CurrentBoss();
    const engine::Transform* head = boss != nullptr ? boss->headTransform() : nullptr;
    const auto* prefabScript = weaponPrefab ? weaponPrefab->GetComponent<BoomerangWeaponScript>() : nullptr;
    auto path = GetPaths(pathName);
    if (head == nullptr || prefabScript == nullptr) return nullptr;
    // Marker i is written to node i + 1, so eight markers need nine nodes; with six or fewer, the
    // head pass at node 6 sets the minimum of seven.
    const std::size_t needed = std::max(kSecondHeadNode + 1, prefabScript->flightMarkers.size() + 1);
    if (!path || path->size() < needed) {
        engine::Log::Warning("Boomerang: path '" + pathName + "' is missing or too short");
        return nullptr;
    }
    engine::GameObject* made = InstantiateWithinCap();
    auto* boomerang = made != nullptr ? made->GetComponent<BoomerangWeaponScript>() : nullptr;
    if (boomerang == nullptr) return nullptr;
    Adopt(boomerang);
    boomerang->InitWeaponScript(touched, current, weaponLevel);
    // At the touch's start, on the weapon's depth plane (a screen point carries no depth).
    const float depth = boomerang->transform().position().z;
    boomerang->transform().SetPosition({start.x, start.y, depth});
    // Read once per launch: the path keeps this point even if the head moves during the flight.
    const Vector3 headAt = head->position();
    engine::Quaternion turn = engine::Quaternion::LookRotation(headAt - boomerang->transform().position(), {0.0f, 0.0f, -1.0f});
    // Keeping only z and w leaves a turn about the z axis. Dropping the other two shortens the
    // quaternion, so it is normalized before use.
    turn.x = 0.0f;
    turn.y = 0.0f;
    boomerang->transform().SetRotation(turn.normalized());
    OrloTool::ChangeSprite(*made, NextSpriteName());
    std::vector<Vector3>& nodes = *path;
    nodes[0] = boomerang->transform().position();
    // An unset marker leaves the named path's own node in place. The head nodes are written after
    // this loop, so they override markers 1 and 5, counted from 0.
    for (std::size_t i = 0; i < boomerang->flightMarkers.size(); ++i) {
        if (boomerang->flightMarkers[i]) nodes[i + 1] = boomerang->flightMarkers[i]->transform().position();
    }
    nodes[kFirstHeadNode] = headAt;
    nodes[kSecondHeadNode] = headAt;
    if (auto* spin = made->GetComponent<AutoRotateScript>()) spin->isRotating = true;
    engine::PathTweenOptions options;
    options.easeType = kLinearPathEase;
    engine::PathTween::MoveTo(*made, std::move(nodes), kFlightSeconds, options);
    return boomerang;
}

}  // namespace game
