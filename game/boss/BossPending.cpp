// Boss operations that weapons, stages and the interface already call but whose behaviour
// comes later (severed limbs, fatness, tints, zits and bullet holes): each logs one warning
// naming it the first time it is called and does nothing.
// IsLimbSevered answers from severedLimbs, which nothing sets yet.

#include <iterator>
#include <string>
#include <string_view>

#include "engine/base/Color.h"
#include "engine/core/GameObject.h"
#include "game/boss/BodyPart.h"
#include "game/boss/BossScript.h"
#include "game/boss/NotBuiltYet.h"

namespace game {

void BossScript::SeverBossLimb(BodyPartType) { NotBuiltYet::Warn("BossScript::SeverBossLimb(BodyPartType)"); }

void BossScript::SeverBossLimb(BodyPartType, bool) { NotBuiltYet::Warn("BossScript::SeverBossLimb(BodyPartType, bool)"); }

void BossScript::SeverBossLimb(BodyPartType, const engine::Vector3&, bool) { NotBuiltYet::Warn("BossScript::SeverBossLimb(BodyPartType, const engine::Vector3&, bool)"); }

void BossScript::SeverBossLimb(BodyPartType, const engine::Vector3&, bool, bool) { NotBuiltYet::Warn("BossScript::SeverBossLimb(BodyPartType, const engine::Vector3&, bool, bool)"); }

void BossScript::SeverBossLimb(engine::GameObject*) { NotBuiltYet::Warn("BossScript::SeverBossLimb(engine::GameObject*)"); }

void BossScript::SeverBossLimb(engine::GameObject*, bool) { NotBuiltYet::Warn("BossScript::SeverBossLimb(engine::GameObject*, bool)"); }

void BossScript::SeverBossLimb(engine::GameObject*, const engine::Vector3&, bool) { NotBuiltYet::Warn("BossScript::SeverBossLimb(engine::GameObject*, const engine::Vector3&, bool)"); }

void BossScript::SeverBossLimb(engine::GameObject*, const engine::Vector3&, bool, bool) { NotBuiltYet::Warn("BossScript::SeverBossLimb(engine::GameObject*, const engine::Vector3&, bool, bool)"); }

bool BossScript::IsLimbSevered(BodyPartType part) const {
    switch (part) {
        case BodyPartType::Head: return severedLimbs[0];
        case BodyPartType::LeftHand: return severedLimbs[1];
        case BodyPartType::RightHand: return severedLimbs[2];
        case BodyPartType::LeftFoot: return severedLimbs[3];
        case BodyPartType::RightFoot: return severedLimbs[4];
        case BodyPartType::Body: return false;
    }
    return false;
}

void BossScript::AttachBossLimbs() { NotBuiltYet::Warn("BossScript::AttachBossLimbs()"); }

void BossScript::AttachBossLimbs(BodyPart*) { NotBuiltYet::Warn("BossScript::AttachBossLimbs(BodyPart*)"); }

void BossScript::DelayAttachBossLimbs(float) { NotBuiltYet::Warn("BossScript::DelayAttachBossLimbs(float)"); }

void BossScript::SeverBossHeadOffScreen(float) { NotBuiltYet::Warn("BossScript::SeverBossHeadOffScreen(float)"); }

void BossScript::DecapitateBoss() { NotBuiltYet::Warn("BossScript::DecapitateBoss()"); }

void BossScript::MakeBossFat(int) { NotBuiltYet::Warn("BossScript::MakeBossFat(int)"); }

void BossScript::MakeBossFat(int, float, float, float) { NotBuiltYet::Warn("BossScript::MakeBossFat(int, float, float, float)"); }

void BossScript::MakeBossFatWithChanceToPukeAndExplode(int) { NotBuiltYet::Warn("BossScript::MakeBossFatWithChanceToPukeAndExplode(int)"); }

void BossScript::changeBossColour(const engine::Color&, float) { NotBuiltYet::Warn("BossScript::changeBossColour(const engine::Color&, float)"); }

void BossScript::changeEntireBossColour(const engine::Color&, float, bool) { NotBuiltYet::Warn("BossScript::changeEntireBossColour(const engine::Color&, float, bool)"); }

void BossScript::changeEntireBossColour(const engine::Color&, float, bool, bool, float) { NotBuiltYet::Warn("BossScript::changeEntireBossColour(const engine::Color&, float, bool, bool, float)"); }

void BossScript::changeBossColourTowards(const engine::Color&, float) { NotBuiltYet::Warn("BossScript::changeBossColourTowards(const engine::Color&, float)"); }

void BossScript::HealBossColour(float) { NotBuiltYet::Warn("BossScript::HealBossColour(float)"); }

void BossScript::HealEntireBossColour(float) { NotBuiltYet::Warn("BossScript::HealEntireBossColour(float)"); }

void BossScript::addZits() { NotBuiltYet::Warn("BossScript::addZits()"); }

void BossScript::addBulletHole(engine::GameObject*) { NotBuiltYet::Warn("BossScript::addBulletHole(engine::GameObject*)"); }

void BossScript::RemoveZitHandler(int) { NotBuiltYet::Warn("BossScript::RemoveZitHandler(int)"); }

void BossScript::RemoveBulletHoleHandler(int) { NotBuiltYet::Warn("BossScript::RemoveBulletHoleHandler(int)"); }

namespace {
// Every operation above that only warns, for the run report's count of what is still missing.
constexpr std::string_view kPendingOperations[] = {
    "BossScript::SeverBossLimb(BodyPartType)",
    "BossScript::SeverBossLimb(BodyPartType, bool)",
    "BossScript::SeverBossLimb(BodyPartType, const engine::Vector3&, bool)",
    "BossScript::SeverBossLimb(BodyPartType, const engine::Vector3&, bool, bool)",
    "BossScript::SeverBossLimb(engine::GameObject*)",
    "BossScript::SeverBossLimb(engine::GameObject*, bool)",
    "BossScript::SeverBossLimb(engine::GameObject*, const engine::Vector3&, bool)",
    "BossScript::SeverBossLimb(engine::GameObject*, const engine::Vector3&, bool, bool)",
    "BossScript::AttachBossLimbs()",
    "BossScript::AttachBossLimbs(BodyPart*)",
    "BossScript::DelayAttachBossLimbs(float)",
    "BossScript::SeverBossHeadOffScreen(float)",
    "BossScript::DecapitateBoss()",
    "BossScript::MakeBossFat(int)",
    "BossScript::MakeBossFat(int, float, float, float)",
    "BossScript::MakeBossFatWithChanceToPukeAndExplode(int)",
    "BossScript::changeBossColour(const engine::Color&, float)",
    "BossScript::changeEntireBossColour(const engine::Color&, float, bool)",
    "BossScript::changeEntireBossColour(const engine::Color&, float, bool, bool, float)",
    "BossScript::changeBossColourTowards(const engine::Color&, float)",
    "BossScript::HealBossColour(float)",
    "BossScript::HealEntireBossColour(float)",
    "BossScript::addZits()",
    "BossScript::addBulletHole(engine::GameObject*)",
    "BossScript::RemoveZitHandler(int)",
    "BossScript::RemoveBulletHoleHandler(int)",
};
}  // namespace

int BossScript::PendingOperationCount() { return static_cast<int>(std::size(kPendingOperations)); }

}  // namespace game
