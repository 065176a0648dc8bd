#include "game/weapons/thrown/LandmineWeaponScript.h"

#include <algorithm>
#include <string>

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "game/state/GameModel.h"
#include "game/toolkit/DraggableObject.h"
#include "game/toolkit/OrloConst.h"
#include "game/toolkit/OrloTool.h"

namespace game {

void LandmineWeaponScript::Reflect(engine::TypeBuilder<LandmineWeaponScript>& type) {
    type.Field("armSound", &LandmineWeaponScript::armSound).Field("triggered", &LandmineWeaponScript::triggered);
}

std::array<engine::Ref<engine::FixedJoint>, LandmineWeaponScript::kTowerSlots>& LandmineWeaponScript::Tower() {
    static std::array<engine::Ref<engine::FixedJoint>, kTowerSlots> tower{};
    return tower;
}

void LandmineWeaponScript::Start() {
    // A mine has no fuse running, no spawn sound and no lifetime: it waits for the boss, lying on
    // its base whatever way it was thrown (so mines stack).
    transform().SetRotation(engine::Quaternion::identity);
    if (auto* draggable = GetComponent<DraggableObject>()) {
        draggable->SetEnabled(false);
        StartCoroutine(WaitAndEnableDragging(dragEnableDelay, draggable));
    }
}

void LandmineWeaponScript::OnCollisionEnter(const engine::Collision& contact) {
    engine::GameObject* other = contact.gameObject.Get();
    if (other == nullptr) return;
    const engine::Vector3 here = transform().position();
    if (!triggered) {
        if (other->CompareTag(OrloConst::bossTag)) {
            triggered = true;
            ++armedCount;
            if (armSound) OrloTool::PlaySound(armSound.shared(), here, 0.5f);
            StartCoroutine(WaitAndExplode(fuseTime));
        } else {
            PlayClipSet(wallHitSound, here, 1.0f);
        }
    }
    TryLink(contact);
}

void LandmineWeaponScript::TryLink(const engine::Collision& contact) {
    if (contact.contacts.empty()) return;
    engine::GameObject* other = contact.gameObject.Get();
    const auto* mine = other->GetComponent<WeaponScript>();
    if (mine == nullptr || mine->weaponID != weaponID) return;
    const engine::Vector3 point = contact.contacts.front().point;
    const engine::Vector3 here = transform().position();
    if (point.y <= here.y) return;  // only the lower mine of a stacked pair holds the link
    if (engine::Vector3::Distance(point, here) >= kLinkReach) return;
    if (engine::Vector3::Distance(point, other->transform().position()) >= kLinkReach) return;
    // A mine on its way out (evicted this step) takes no new link.
    if (gameObject().IsMarkedForDestroy() || other->IsMarkedForDestroy()) return;
    auto* joint = gameObject().AddComponent<engine::FixedJoint>();
    if (joint == nullptr) return;
    // Just above the mine, where the upper one rests (the joint's anchor is in the mine's own space).
    joint->anchor = {0.0f, kLinkAnchorRise, 0.0f};
    joint->breakForce = kLinkBreakForce;
    joint->connectedBody = contact.rigidbody.Get() != nullptr ? contact.rigidbody.Get()
                                                              : other->GetComponent<engine::Rigidbody>();
    // The linked pair stops colliding at once: the contact of the landing, still pressed in, would
    // otherwise go on pushing the two apart against the new link and break it on its first step.
    engine::Collider* own = GetComponent<engine::Collider>();
    engine::Collider* theirs = contact.collider.Get() != nullptr ? contact.collider.Get() : other->GetComponent<engine::Collider>();
    if (own != nullptr && theirs != nullptr) {
        engine::Physics::IgnoreCollision(*own, *theirs);
        held_.push_back({joint, theirs});
    }
    addToTower(joint);
}

void LandmineWeaponScript::FixedUpdate() {
    // A link that broke (or went with its mine) lets its pair collide again, as it did before.
    engine::Collider* mine = GetComponent<engine::Collider>();
    std::erase_if(held_, [&](const HeldPair& pair) {
        if (pair.joint) return false;
        if (mine != nullptr && pair.other) engine::Physics::IgnoreCollision(*mine, *pair.other, false);
        return true;
    });
}

engine::Coroutine LandmineWeaponScript::WaitAndExplode(float seconds) {
    co_await engine::WaitForSeconds(seconds);
    DoExplosionWithDamage(explosionRadius, explosionForce, explosionUpwardsModifier, transform().position());
}

bool LandmineWeaponScript::KeptAtCap() const {
    const engine::Rigidbody* body = GetComponent<engine::Rigidbody>();
    return std::any_of(Tower().begin(), Tower().end(), [&](const engine::Ref<engine::FixedJoint>& link) {
        return link && (&link->gameObject() == &gameObject() || (body != nullptr && link->connectedBody.Get() == body));
    });
}

void LandmineWeaponScript::addToTower(engine::FixedJoint* joint) {
    for (auto& slot : Tower()) {
        if (slot) continue;
        slot = joint;
        const auto& tower = Tower();
        const auto links = std::count_if(tower.begin(), tower.end(), [](const auto& link) { return static_cast<bool>(link); });
        mostTowerLinks = std::max(mostTowerLinks, static_cast<int>(links));
        checkTowerComplete();
        return;
    }
    // No free slot: the joint still holds the mines, it is only not recorded.
}

bool LandmineWeaponScript::checkTowerComplete() {
    auto& tower = Tower();
    for (int i = 0; i < kTowerSlots; ++i) {
        if (!tower[static_cast<std::size_t>(i)]) {
            engine::Log::Debug("landmine tower: link " + std::to_string(i) + " missing");
            return false;
        }
    }
    // The spread over the mines of the first six links.
    float spread = 0.0f;
    for (std::size_t i = 0; i + 1 < kTowerSlots - 1; ++i) {
        for (std::size_t j = i + 1; j < kTowerSlots - 1; ++j) {
            const float d = engine::Vector3::Distance(tower[i]->transform().position(), tower[j]->transform().position());
            if (d > spread) spread = d;
        }
    }
    if (spread < kTowerSpan) {
        engine::Log::Debug("landmine tower: spans " + std::to_string(spread) + ", too short");
        return false;
    }
    GameModel* model = GameModel::instance.Get();
    return model != nullptr && model->objectives.CompleteObjectiveIfShowing(static_cast<ObjectiveID>(kObjectiveTower));
}

}  // namespace game
