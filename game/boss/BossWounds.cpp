// The boss's wound rules by wound kind, the battered look that follows the hit points, the
// freeze tint and the ice block.

#include <cmath>

#include "engine/base/Mathf.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/ConfigurableJoint.h"
#include "engine/render/SpriteCollection.h"
#include "engine/render/SpriteRenderer.h"
#include "game/boss/BodyPart.h"
#include "game/boss/BossScript.h"

namespace game {

namespace {
constexpr float kWoundDamage = 40.0f;     // gathered damage that draws a part wound
constexpr float kIceDamage = 50.0f;       // gathered damage that grows the ice block
constexpr float kLongLaughDamage = 80.0f; // tickling beyond this makes the long laugh
constexpr float kOuchChance = 0.7f;
constexpr int kMaxFreezeLevel = 3;
constexpr int kMaxIceLevel = 3;
constexpr std::string_view kIceBlockSpritePrefix = "IceBlock_";

bool IsPartWound(WoundID wound) {
    switch (wound) {
        case WoundID::Cut:
        case WoundID::Gash:
        case WoundID::Bruise:
        case WoundID::Stab:
        case WoundID::Smash:
        case WoundID::Freeze: return true;
        default: return false;
    }
}
}  // namespace

void BossScript::WoundPart(BodyPart* part, WoundID wound) {
    if (part == nullptr) return;
    // A part whose state is 1 takes no wound. The array is indexed by bodyPartType, so it needs an
    // entry for each type in use.
    if (partState[static_cast<std::size_t>(part->bodyPartType)] == 1) return;
    part->ApplyWound(wound);
}

void BossScript::ApplyWound(float damage, WoundID wound, WeaponID weapon, BodyPart* part, bool withExpression) {
    ApplyWound(damage, wound, weapon, part, withExpression, true);
}

void BossScript::ApplyWound(float damage, WoundID wound, WeaponID weapon, BodyPart* part, bool withExpression,
                            bool allowSpread) {
    (void)damage;
    (void)weapon;
    if (IsPartWound(wound)) {
        // While an ice block stands, a Freeze wound still marks parts, but it neither tints the
        // boss nor touches the thaw timer.
        const bool freezing = wound == WoundID::Freeze && !iceBlock;
        // The damage argument plays no part here: the threshold reads damageSinceWound, the total
        // gathered across hits. Exactly 40 is not enough, and the total restarts from zero once a
        // wound is drawn.
        if (part != nullptr && damageSinceWound > kWoundDamage) {
            damageSinceWound = 0.0f;
            WoundPart(part, wound);
            if (allowSpread) {
                for (const auto& other : {head, rightFoot, rightHand, leftFoot, leftHand, body}) {
                    BodyPart* p = other.Get();
                    // The part that was hit already has its wound, so it is left out. Each of the
                    // others gets its own draw.
                    if (p == nullptr || p->bodyPartType == part->bodyPartType) continue;
                    if (Draw() <= 0.5f) WoundPart(p, wound);
                }
            }
            if (freezing && freezeLevel < kMaxFreezeLevel) {
                // The level is used as an index before it is raised, so levels 0, 1 and 2 take
                // colours 0, 1 and 2, and at level 3 the tint stays. freezeColors must hold at
                // least kMaxFreezeLevel entries.
                TintWholeBoss(freezeColors[static_cast<std::size_t>(freezeLevel)], 1.0f);
                freezeLevel += 1;
            }
        }
        if (freezing) {
            // A lastFreezeTime of zero doubles as the sign that no FreezeWoundReset is running.
            // Later hits only move the time forward, which postpones the thaw without starting a
            // second coroutine.
            const bool watching = lastFreezeTime != 0.0f;
            lastFreezeTime = engine::Time::time();
            if (!watching) StartCoroutine("FreezeWoundReset");
        }
        if (Draw() < kOuchChance) PlayRandomOuch(withExpression);
        return;
    }
    switch (wound) {
        case WoundID::Scorch:
            if (part != nullptr && damageSinceWound > kWoundDamage) {
                damageSinceWound = 0.0f;
                // Scorch marks every part in bodyParts, whichever one was hit; part only has to be
                // non-null.
                for (const auto& p : bodyParts) WoundPart(p.Get(), wound);
            }
            if (Draw() < kOuchChance) PlayRandomOuch(withExpression);
            break;
        case WoundID::Tickle:
            // Short laughs leave the total alone, so tickling builds up: at 80 the laugh is still
            // short, and the first tickle above 80 brings the long one and starts over.
            if (damageSinceWound <= kLongLaughDamage) {
                if (Draw() < 0.5f) {
                    PlayLaughShort0Action();
                } else {
                    PlayLaughShort1Action();
                }
            } else {
                PlayLaughLongAction();
                damageSinceWound = 0.0f;
            }
            break;
        case WoundID::Bump:
            if (Draw() < kOuchChance) PlayRandomOuch(true);
            break;
        case WoundID::IceBlock:
            // With no block standing, growth starts again from the first stage. The level also
            // stays 0 during the whole first growth, because iceBlock is set only when that growth
            // ends.
            if (!iceBlock) iceBlockLevel = 0;
            // One growth at a time: two overlapping growths each replace the block before them,
            // so the second destroyed the block the first had just grown and counted a level
            // twice.
            if (iceBlockPrefab && damageSinceWound > kIceDamage && !isIceBlockGrowing) {
                damageSinceWound = 0.0f;
                const bool standing = static_cast<bool>(iceBlock);
                // The stages stiffen the boss from the feet through the hands to the head, one
                // pair or part for each block. At level 3 nothing more grows, though the gathered
                // damage is still reset.
                if (iceBlockLevel == 0) {
                    StartCoroutine("IceBlockLevelUp");
                    LockAngularZ(leftFoot.Get());
                    LockAngularZ(rightFoot.Get());
                } else if (iceBlockLevel == 1 && standing) {
                    StartCoroutine("IceBlockLevelUp");
                    LockAngularZ(leftHand.Get());
                    LockAngularZ(rightHand.Get());
                } else if (iceBlockLevel == 2 && standing) {
                    StartCoroutine("IceBlockLevelUp");
                    LockAngularZ(head.Get());
                }
                if (iceBlockLevel < kMaxIceLevel) {
                    // The coroutine raises iceBlockLevel only after it has waited at least once,
                    // so this still reads the level the growth started from: the first block uses
                    // colour 0.
                    TintWholeBoss(freezeColors[static_cast<std::size_t>(iceBlockLevel)], 1.0f);
                }
            }
            // Once the third block is complete the boss no longer cries out at IceBlock hits.
            if (iceBlockLevel <= 2 && Draw() < 0.5f) PlayRandomOuch(true);
            break;
        default: break;  // other kinds have no effect
    }
}

void BossScript::LockAngularZ(BodyPart* part) {
    if (part == nullptr) return;
    if (auto* joint = part->GetComponent<engine::ConfigurableJoint>()) {
        joint->angularZMotion = engine::ConfigurableJointMotion::Locked;
    }
}

void BossScript::TintWholeBoss(const engine::Color& colour, float time) { changeEntireBossColour(colour, time, true); }

void BossScript::UpdateWoundSequence(bool force) {
    // Wound sequences come in groups of four stages per variant. The lower bound of 1 keeps the
    // remainder below from dividing by zero when there are fewer than four.
    const int variants = std::max(1, woundSequenceCount / 4);
    const float hp = std::max(currentHP, 0.0f);
    // Maps the hit points to a stage from 0 at full health to 3 at zero; a maxHP of zero counts as
    // fully worn. With 50 of 100 left, worn is 1.5 and the stage is 1. With 8 sequences and
    // woundVariant 3, the variant is 3 % 2 = 1, so the index is 1 * 4 + 1 = 5.
    const float worn = maxHP > 0.0f ? 3.0f * (1.0f - hp / maxHP) : 3.0f;
    const int index = (woundVariant % variants) * 4 + static_cast<int>(std::floor(worn));
    // Without force the look only gets worse: regained hit points do not lower the index. An equal
    // index passes and is applied to the parts again.
    if (index < woundSequenceIndex && !force) return;
    woundSequenceIndex = index;
    for (const auto& part : bodyParts) {
        if (BodyPart* p = part.Get()) p->SetWoundSequence(index);
    }
}

engine::Coroutine BossScript::IceBlockLevelUp() {
    // Closes the gate in ApplyWound until the last line of this coroutine, so the level and the
    // block cannot change under a second growth.
    isIceBlockGrowing = true;
    engine::Ref<engine::GameObject> made;
    if (BodyPart* b = body.Get()) {
        if (engine::GameObject* prefab = iceBlockPrefab.Get()) {
            made = engine::Object::Instantiate(prefab, b->transform().position(), engine::Quaternion::identity);
        }
    }
    if (made) {
        if (auto* sprite = made->GetComponent<engine::SpriteRenderer>()) {
            // Each boss has its own ice blocks, sized to it, in its own art.
            const std::string name = std::string(kIceBlockSpritePrefix) + std::to_string(iceBlockLevel);
            const engine::SpriteRenderer* own = body->GetBodyPartSprite();
            // An id of 0 is treated as "not found", and the sprite is then looked up by name
            // alone.
            const int id = own != nullptr && own->collection() != nullptr ? own->collection()->GetSpriteIdByName(name) : 0;
            if (id != 0) {
                sprite->SetSprite(own->collection(), id);
            } else {
                sprite->SetSprite(name);
            }
            // The new block starts fully transparent; the loop below brings its alpha up to 1 in
            // one second.
            sprite->color = engine::Color(1.0f, 1.0f, 1.0f, 0.0f);
        }
        made->transform().SetParent(&body->transform(), false);
        // Each level sits 0.01 further along negative z (-0.10, -0.11, -0.12), so the old and the
        // new block do not share a depth while both are present.
        made->transform().SetLocalPosition({0.0f, 0.0f, -0.1f - 0.01f * static_cast<float>(iceBlockLevel)});
        made->transform().SetLocalRotation(engine::Quaternion::identity);
    }
    float elapsed = 0.0f;
    while (elapsed < 1.0f) {
        co_await nullptr;
        elapsed += engine::Time::deltaTime();
        // The block may be destroyed while it grows, so it is checked on each pass.
        if (made) {
            if (auto* sprite = made->GetComponent<engine::SpriteRenderer>()) sprite->color.a = engine::Mathf::Clamp01(elapsed);
        }
    }
    // The previous block goes only now that the new one is opaque, so the boss is never seen
    // without ice between two stages.
    if (engine::GameObject* previous = iceBlock.Get()) engine::Object::Destroy(*previous);
    iceBlock = made;
    // The level rises even if no block was made. In that case iceBlock is null, and the next
    // IceBlock wound sets the level back to 0.
    iceBlockLevel += 1;
    iceLevel = iceBlockLevel;
    isIceBlockGrowing = false;
}

engine::Coroutine BossScript::FreezeWoundReset() {
    for (;;) {
        co_await engine::WaitForSeconds(1.0f);
        // The test runs once a second, so the thaw can come up to about a second after
        // freezeResetTime has passed. A dead boss thaws at the next test, however recent the last
        // freeze.
        if (engine::Time::time() - lastFreezeTime > freezeResetTime || IsBossDead()) {
            changeEntireBossColour(engine::Color::white, 0.5f, true);
            freezeLevel = 0;
            // Going back to zero lets the next Freeze wound start this coroutine again.
            lastFreezeTime = 0.0f;
            co_return;
        }
    }
}

}  // namespace game
