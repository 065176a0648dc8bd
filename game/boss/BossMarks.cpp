// Marks on the boss's surface: tints that fade in and heal back to white, zits on the face,
// and bullet holes on the head or the body. The zit and hole objects end their own lives and
// report their number; the boss keeps its lists numbered in creation order.

#include <cmath>
#include <string>

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/SpriteRenderer.h"
#include "game/boss/BodyPart.h"
#include "game/boss/BossScript.h"
#include "game/weapons/guns/BulletHoleWeaponScript.h"
#include "game/weapons/thrown/BossZitWeaponScript.h"

namespace game {

using engine::Color;
using engine::GameObject;
using engine::Vector3;

namespace {
// Seconds between two colour steps. A fade runs time / kFadeStep steps, cut to a whole number, so
// 0.12 s gives 2 steps and anything shorter than one step gives none.
constexpr float kFadeStep = 0.05f;
constexpr float kHealPerSecond = 0.03f;
constexpr int kMaxZits = 10;
constexpr int kMaxHoles = 15;
// One draw decides everything: 1 to 39 asks for a new mark, and for zits 40 to 76 makes an
// existing one grow, while 77 to 99 does nothing.
constexpr int kNewMarkBelow = 40;  // of a draw from 1 to 99
constexpr int kGrowZitBelow = 77;
constexpr float kMarkDepth = -0.03f;
constexpr float kBodyHoleDepth = -0.006f;
// Zits and head holes are placed in a square around the head's centre drawn for a head whose
// rim lies this far out (its corners); it is scaled to the real head.
constexpr float kFaceReach = 0.24f;
// Half the side of the square. Its corners lie at hypot(0.17, 0.17), about 0.24, which is
// kFaceReach, so change the two together.
constexpr float kFaceSquare = 0.17f;
// A zit must lie farther out than this. With y capped at kZitTop, that leaves mainly the two lower
// corners of the square: (0.15, -0.12) at 0.19 passes, (0.1, -0.1) at 0.14 is drawn again.
constexpr float kZitRim = 0.17f;
constexpr float kZitTop = 0.01f;
constexpr float kHeadHoleMinimum = 0.01f;
constexpr float kBodyHoleX = 0.12f, kBodyHoleY = 0.1f, kBodyHoleMinimum = 0.01f;
constexpr int kPlacementTries = 1000;

// Gives null for an unset part as well as for a part without a sprite, so callers need a single
// test.
engine::SpriteRenderer* SpriteOf(const engine::Ref<BodyPart>& part) {
    return part ? part->GetBodyPartSprite() : nullptr;
}

int DrawOneTo99() { return engine::Random::Range(1, 100); }

// Leaves out z, because a body hole is shifted in depth and that shift must not count as distance
// from the centre.
float PlanarDistance(const Vector3& a, const Vector3& b) { return std::hypot(a.x - b.x, a.y - b.y); }

void ScaleFlat(GameObject& mark, float factor) {
    const Vector3 s = mark.transform().localScale();
    mark.transform().SetLocalScale({s.x * factor, s.y * factor, s.z});
}

// How much of the drawn face square the real head covers.
float FaceScale(const BodyPart& head) {
    // The radius is taken in world units; abs keeps it positive on a mirrored head. A radius of
    // 0.5 at scale 0.24 gives 0.12, so offsets are halved. Without a collider the factor is 1.
    const auto* sphere = head.GetComponent<engine::SphereCollider>();
    const float radius = sphere != nullptr ? sphere->radius * std::abs(head.transform().lossyScale().x) : kFaceReach;
    return radius / kFaceReach;
}

// Draws offsets until accept holds (a fixed number of tries, then the last draw).
template <typename Draw, typename Accept>
Vector3 PlaceUntil(const Draw& draw, const Accept& accept) {
    Vector3 at = draw();
    // The limit keeps a condition that is hard to meet from hanging the game. The last draw is
    // then returned even though accept refused it, so a mark can land outside its zone.
    for (int i = 0; i < kPlacementTries && !accept(at); ++i) at = draw();
    return at;
}
}  // namespace

// --- tints ---------------------------------------------------------------------------------------

void BossScript::changeBossColour(const Color& colour, float time) { StartCoroutine(changeBossColourHelper(colour, time)); }

// keep is stored on the boss, not with this fade: HealBossColour does nothing until a later call
// stores false.
void BossScript::changeBossColour(const Color& colour, float time, bool keep) {
    keepTint = keep;
    changeBossColour(colour, time);
}

engine::CoroutineHandle BossScript::changeEntireBossColour(const Color& colour, float time, bool keep) {
    return changeEntireBossColour(colour, time, keep, false, 0.0f);
}

engine::CoroutineHandle BossScript::changeEntireBossColour(const Color& colour, float time, bool keep, bool healAfter,
                                                           float healTime) {
    keepTint = keep;
    return StartCoroutine(changeEntireBossColourHelper(colour, time, healAfter, healTime));
}

// The colour comes by value because the coroutine goes on after the caller's argument may be gone.
engine::Coroutine BossScript::changeBossColourHelper(Color colour, float time) {
    const int steps = static_cast<int>(time / kFadeStep);
    const engine::Ref<engine::SpriteRenderer> sprite = SpriteOf(head);
    if (steps <= 0 || !sprite) co_return;
    // The step is worked out once from the starting colour: 1.0 to 0.5 in 10 steps takes off 0.05
    // each time. Another tint applied during the fade therefore shifts the final colour instead of
    // being overwritten.
    const Color delta = (sprite->color - colour) / static_cast<float>(steps);
    for (int i = 0; i < steps; ++i) {
        // Tested again at each step, since the sprite may disappear during the wait.
        if (sprite) sprite->color = sprite->color - delta;
        co_await engine::WaitForSeconds(kFadeStep);
    }
}

engine::Coroutine BossScript::changeEntireBossColourHelper(Color colour, float time, bool healAfter, float healTime) {
    const int steps = static_cast<int>(time / kFadeStep);
    // With no steps the fade is skipped but the code below still runs, so a requested heal happens
    // even when time is 0.
    if (steps > 0) {
        std::vector<std::pair<engine::Ref<engine::SpriteRenderer>, Color>> fades;
        for (const auto& part : {head, body, leftFoot, rightFoot, leftHand, rightHand}) {
            if (engine::SpriteRenderer* sprite = SpriteOf(part)) {
                // Each part gets its own step, so parts that start with different tints reach the
                // colour together.
                fades.emplace_back(sprite, (sprite->color - colour) / static_cast<float>(steps));
            }
        }
        for (int i = 0; i < steps; ++i) {
            for (auto& [sprite, delta] : fades) {
                if (sprite) sprite->color = sprite->color - delta;
            }
            co_await engine::WaitForSeconds(kFadeStep);
        }
    }
    co_await engine::WaitForSeconds(0.01f);
    if (healAfter) HealEntireBossColour(healTime);
}

void BossScript::changeBossColourTowards(const Color& colour, float fraction) {
    engine::SpriteRenderer* sprite = SpriteOf(head);
    if (sprite == nullptr) return;
    // The step is a share of the whole way from white, not of what is left. For a channel target
    // of 0.4 and a fraction of 0.25 it is 0.15, so white arrives after four calls: 0.85, 0.7,
    // 0.55, 0.4.
    const Color step = (Color::white - colour) * fraction;
    Color now = sprite->color;
    // The max stops each channel at the target, and also lifts a channel that was already below
    // it.
    for (int c = 0; c < 4; ++c) now[c] = std::max(now[c] - step[c], colour[c]);
    sprite->color = now;
}

void BossScript::HealBossColour(float seconds) {
    engine::SpriteRenderer* sprite = SpriteOf(head);
    if (keepTint || sprite == nullptr || sprite->color == Color::white) return;
    Color now = sprite->color;
    // Ten seconds give back 0.3 per channel, capped at 1 so that the white test above can end the
    // healing.
    for (int c = 0; c < 4; ++c) now[c] = std::min(now[c] + kHealPerSecond * seconds, 1.0f);
    sprite->color = now;
}

void BossScript::HealEntireBossColour(float seconds) {
    StopCoroutine("changeBossColourHelper");
    StopCoroutine("changeEntireBossColourHelper");
    // Healing is itself a fade to white. Passing false also clears keepTint, so a tint that was to
    // be kept is given up here.
    changeEntireBossColour(Color::white, seconds, false);
}

// --- zits ----------------------------------------------------------------------------------------

void BossScript::addZits() {
    const int r = DrawOneTo99();
    const auto count = static_cast<int>(zits.size());
    // An empty list creates a zit on any draw, which also guarantees that the random pick below
    // has at least one entry. With ten zits, draws below 40 fall through and grow one instead.
    if ((r < kNewMarkBelow && count < kMaxZits) || count == 0) {
        if (GameObject* zit = createZit()) zits.emplace_back(zit);
    } else if (r < kGrowZitBelow) {
        const engine::Ref<GameObject>& chosen = zits[static_cast<std::size_t>(engine::Random::Range(0, count))];
        if (auto* zit = chosen ? chosen->GetComponent<BossZitWeaponScript>() : nullptr) zit->GrowZit();
    }
}

GameObject* BossScript::createZit() {
    BodyPart* h = head.Get();
    GameObject* prefab = bossZitPrefab.Get();
    if (h == nullptr || prefab == nullptr) return nullptr;
    GameObject* zit = engine::Object::Instantiate(prefab);
    if (zit == nullptr) return nullptr;
    auto* script = zit->GetComponent<BossZitWeaponScript>();
    if (script != nullptr) {
        // The current size is the index this zit will get, because addZits appends it straight
        // after. Another caller must append it too, or the numbers no longer match the list.
        script->zitIndex = static_cast<int>(zits.size());
        script->onZitDestroyed.Subscribe(this, &BossScript::RemoveZitHandler);
    }
    // The whole-number draw runs from 1 to 9, so four results in nine mirror the zit. ScaleFlat
    // multiplies by a positive factor and keeps the flip.
    if (engine::Random::Range(1, 10) > 5) {
        const Vector3 s = zit->transform().localScale();
        zit->transform().SetLocalScale({-s.x, s.y, s.z});
    }
    ScaleFlat(*zit, engine::Random::Range(0.2f, 0.5f));
    const Vector3 centre = h->transform().position();
    const float k = FaceScale(*h);
    const Vector3 offset = PlaceUntil(
        [&] {
            return Vector3(engine::Random::Range(-kFaceSquare, kFaceSquare), engine::Random::Range(-kFaceSquare, kZitTop),
                           0.0f);
        },
        [](const Vector3& o) { return std::hypot(o.x, o.y) > kZitRim; });
    zit->transform().SetPosition(centre + Vector3(offset.x * k, offset.y * k, kMarkDepth));
    if (script != nullptr) {
        // Compared in world coordinates, so the position must be set first.
        script->isOnLeftSide = zit->transform().position().x < centre.x;
        script->boss = this;
    }
    zit->transform().SetParent(&h->transform());
    // The zit is not in the list yet, hence the + 1.
    engine::Log::Info("A zit grows on the boss's face (" + std::to_string(zits.size() + 1) + ")", "BossScript");
    return zit;
}

void BossScript::RemoveZitHandler(int index) {
    if (index < 0 || index >= static_cast<int>(zits.size())) return;
    zits.erase(zits.begin() + index);
    for (std::size_t i = 0; i < zits.size(); ++i) {
        // Later zits move down one place: after removing 1 from 0 to 3, the old 2 and 3 become 1
        // and 2. Without new numbers their own reports would erase the wrong entry.
        if (auto* zit = zits[i] ? zits[i]->GetComponent<BossZitWeaponScript>() : nullptr) zit->zitIndex = static_cast<int>(i);
    }
}

// --- bullet holes --------------------------------------------------------------------------------

void BossScript::addBulletHole(GameObject* touchedPart) {
    if (!IsGoreOn()) return;
    const int r = DrawOneTo99();
    const auto count = static_cast<int>(bulletHoles.size());
    // Same draw as for zits, but there is no growing: with 15 holes, or on a draw of 40 and up,
    // the shot leaves no mark.
    if ((r < kNewMarkBelow && count < kMaxHoles) || count == 0) {
        if (GameObject* hole = createBulletHole(touchedPart)) bulletHoles.emplace_back(hole);
    }
}

GameObject* BossScript::createBulletHole(GameObject* touchedPart) {
    if (!IsGoreOn()) return nullptr;
    GameObject* prefab = bossBulletHolePrefab.Get();
    BodyPart* h = head.Get();
    BodyPart* b = body.Get();
    // Both parts are required before anything is created, even though the hole lands on only one
    // of them.
    if (prefab == nullptr || h == nullptr || b == nullptr) return nullptr;
    GameObject* hole = engine::Object::Instantiate(prefab);
    if (hole == nullptr) return nullptr;
    if (auto* script = hole->GetComponent<BulletHoleWeaponScript>()) {
        script->holeNumber = static_cast<int>(bulletHoles.size());
        script->destroyedEvent.Subscribe(this, &BossScript::RemoveBulletHoleHandler);
    }
    ScaleFlat(*hole, engine::Random::Range(0.2f, 0.5f));
    // The part is matched by object name. A null part, a hand or a foot counts as the body.
    const bool onHead = touchedPart != nullptr && touchedPart->name() == h->gameObject().name();
    BodyPart& carrier = onHead ? *h : *b;
    const Vector3 centre = carrier.transform().position();
    Vector3 at;
    if (onHead) {
        const float k = FaceScale(*h);
        const Vector3 offset = PlaceUntil(
            [] {
                return Vector3(engine::Random::Range(-kFaceSquare, kFaceSquare),
                               engine::Random::Range(-kFaceSquare, kFaceSquare), 0.0f);
            },
            [](const Vector3& o) { return std::hypot(o.x, o.y) > kHeadHoleMinimum; });
        at = centre + Vector3(offset.x * k, offset.y * k, kMarkDepth);
    } else {
        // Body offsets are used as they are, without scaling to a collider, and the draw already
        // includes the centre.
        at = PlaceUntil(
            [&] {
                return centre + Vector3(engine::Random::Range(-kBodyHoleX, kBodyHoleX),
                                        engine::Random::Range(-kBodyHoleY, kBodyHoleY), kBodyHoleDepth);
            },
            [&](const Vector3& p) { return PlanarDistance(p, centre) > kBodyHoleMinimum; });
    }
    hole->transform().SetPosition(at);
    hole->transform().SetParent(&carrier.transform());
    return hole;
}

void BossScript::RemoveBulletHoleHandler(int index) {
    if (index < 0 || index >= static_cast<int>(bulletHoles.size())) return;
    bulletHoles.erase(bulletHoles.begin() + index);
    for (std::size_t i = 0; i < bulletHoles.size(); ++i) {
        if (auto* hole = bulletHoles[i] ? bulletHoles[i]->GetComponent<BulletHoleWeaponScript>() : nullptr) {
            // Same renumbering as for zits: holeNumber must stay equal to the list index, because
            // the hole reports it when it ends.
            hole->holeNumber = static_cast<int>(i);
        }
    }
}

}  // namespace game
