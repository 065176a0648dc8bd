// Boss operations that weapons, stages and the interface already call but whose behaviour
// comes later (fatness, tints, zits and bullet holes): each logs one warning
// naming it the first time it is called and does nothing.

#include <iterator>
#include <string>
#include <string_view>

#include "engine/base/Color.h"
#include "engine/core/GameObject.h"
#include "game/boss/BodyPart.h"
#include "game/boss/BossScript.h"
#include "game/boss/NotBuiltYet.h"

namespace game {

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
