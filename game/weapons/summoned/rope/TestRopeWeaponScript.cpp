/*
 * Copies the positions of a chain of objects into the vertices of a line renderer, once in Start
 * and then from Update whenever more than refreshInterval has passed since the last redraw. Start
 * finds the renderer that Update depends on; without one, both do nothing.
 */
#include "game/weapons/summoned/rope/TestRopeWeaponScript.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/LineRenderer.h"
#include "game/weapons/summoned/SummonedTally.h"

namespace game {

void TestRopeWeaponScript::Reflect(engine::TypeBuilder<TestRopeWeaponScript>& type) {
    type.Field("ropePoints", &TestRopeWeaponScript::ropePoints).Field("refreshInterval", &TestRopeWeaponScript::refreshInterval);
}

void TestRopeWeaponScript::Start() {
    line = GetComponent<engine::LineRenderer>();
    if (!line) return;
    const int count = static_cast<int>(ropePoints.size());
    // Never more vertices than the line holds: a chain longer than the line is drawn as far as it goes.
    if (line->positionCount() < 1) line->SetVertexCount(std::max(1, count));
    // Vertex 0 exists even for an empty chain, because a line with no vertices has just been given
    // at least one.
    line->SetPosition(0, transform().position());
    for (int k = 1; k < count && k < line->positionCount(); ++k) {
        if (ropePoints[static_cast<std::size_t>(k)]) line->SetPosition(k, ropePoints[static_cast<std::size_t>(k)]->transform().position());
    }
}

void TestRopeWeaponScript::Update() {
    if (!line || static_cast<double>(engine::Time::fixedTime()) - lastRefreshTime <= refreshInterval) return;
    lastRefreshTime = engine::Time::time();
    ++refreshes_;
    SummonedTally::Count(&SummonedTally::ropeRedraws, "ropeRedraws");
    const int count = static_cast<int>(ropePoints.size());
    // The shorter of chain and line sets the limit: with 5 points and 3 vertices, only points 0 to
    // 2 are drawn. An empty link leaves its vertex where it last was.
    for (int i = 0; i < count && i < line->positionCount(); ++i) {
        if (ropePoints[static_cast<std::size_t>(i)]) line->SetPosition(i, ropePoints[static_cast<std::size_t>(i)]->transform().position());
    }
}

}  // namespace game
