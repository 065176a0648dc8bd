/*
 * Plays optional prop sounds through OrloTool and recognises boss parts by comparing the object's
 * tag, not its name, with OrloConst::bossTag.
 */
#include "game/stages/StageKit.h"

#include "engine/core/GameObject.h"
#include "game/toolkit/OrloConst.h"
#include "game/toolkit/OrloTool.h"

namespace game::stages {

void PlayAt(const Clip& clip, const engine::Vector3& position, float volume) {
    if (clip) OrloTool::PlaySound(clip.shared(), position, volume);
}

bool IsBossPart(const engine::GameObject& object) { return object.tag() == OrloConst::bossTag; }

}  // namespace game::stages
