// Boss operations that weapons, stages and the interface already call but whose behaviour
// comes later (fatness): each logs one warning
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

namespace {
// Every operation above that only warns, for the run report's count of what is still missing.
constexpr std::string_view kPendingOperations[] = {
    "BossScript::MakeBossFat(int)",
    "BossScript::MakeBossFat(int, float, float, float)",
    "BossScript::MakeBossFatWithChanceToPukeAndExplode(int)",
};
}  // namespace

int BossScript::PendingOperationCount() { return static_cast<int>(std::size(kPendingOperations)); }

}  // namespace game
