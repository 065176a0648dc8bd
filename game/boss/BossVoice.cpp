// The boss's voice: one clip per BossSound, looked up lazily among the sounds (the shared clips
// first, then the boss's voice set, then the default set) and kept with the boss; the cartoon
// variants replace the plain ones in the blood-free mode.
#include <string>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/base/EnumInfo.h"
#include "engine/base/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/resources/Resources.h"
#include "game/boss/BossScript.h"
#include "game/state/GameModel.h"
#include "game/play/PlayScene.h"
#include "game/state/GameModel.h"
#include "game/state/PlayerInfo.h"
#include "game/state/ServerVars.h"
#include "game/toolkit/OrloTool.h"

namespace game {

namespace {
constexpr int kPhotoCostumeWithSetB = 6;

std::shared_ptr<engine::AudioClip> LoadClip(const std::string& path) {
    return engine::Resources::Load<engine::AudioClip>(path);
}
}  // namespace

std::string_view BossScript::VoiceSetOf(BossID id, int photoCostume) {
    // The costume counts for PhotoBoss alone, and this test comes before the numeric cases, so
    // costume 6 gives set B and costume 5 the default set, while other bosses ignore the argument.
    if (id == BossID::PhotoBoss) return photoCostume == kPhotoCostumeWithSetB ? kVoiceSetB : kVoiceSetDefault;
    switch (static_cast<int>(id)) {
        case 1:
        case 5: return kVoiceSetA;
        case 6: return kVoiceSetB;
        default: return kVoiceSetDefault;
    }
}

// A null slot means "not looked up yet". Calling this again drops the clips kept so far, and they
// are loaded anew on demand.
void BossScript::InitSound() { voiceClips.assign(engine::EnumMembers<BossSound>().size(), nullptr); }

std::shared_ptr<engine::AudioClip> BossScript::GetOneSound(BossSound sound) {
    const auto index = static_cast<std::size_t>(sound);
    // Only a found clip ends the search here. A sound with no clip keeps its null slot and goes
    // through the whole lookup again at each request.
    if (index < voiceClips.size() && voiceClips[index]) return voiceClips[index];
    return LoadOneSound(sound);
}

std::shared_ptr<engine::AudioClip> BossScript::LoadOneSound(BossSound sound) {
    // The enum member's name is the last part of the resource path, so renaming a BossSound member
    // also changes which clip is looked for.
    const std::string member(engine::EnumName(sound));
    std::shared_ptr<engine::AudioClip> clip = LoadClip(std::string(kSharedVoicePath) + member);
    if (!clip) {
        const GameModel* model = GameModel::instance.Get();
        const int costume = model != nullptr ? model->playerInfo().customBossCostume : 0;
        const std::string_view set = VoiceSetOf(bossID, costume);
        clip = LoadClip(std::string(kVoiceRoot) + std::string(set) + std::string(kVoiceSeparator) + member);
    }
    // The sound with value 0 takes no part in this last fallback: if the first two lookups fail,
    // it stays null and no warning is logged.
    if (!clip && static_cast<int>(sound) != 0) {
        engine::Log::Warning("voice " + member + " taken from the " + std::string(kVoiceSetDefault) + " set",
                             "BossScript");
        clip = LoadClip(std::string(kVoiceRoot) + std::string(kVoiceSetDefault) + std::string(kVoiceSeparator) + member);
    }
    const auto index = static_cast<std::size_t>(sound);
    // Makes room when a sound is asked for before InitSound has run. The second test still
    // matters, because a value beyond the member count must not write past the end; its clip is
    // returned but not kept.
    if (index >= voiceClips.size()) voiceClips.resize(engine::EnumMembers<BossSound>().size());
    if (index < voiceClips.size()) voiceClips[index] = clip;
    return clip;
}

bool BossScript::DoUnrealisticSound() const {
    const GameModel* model = GameModel::instance.Get();
    if (model == nullptr) return true;  // the shipped default: cartoon sounds on
    return model->serverVars().unrealisticMode || model->BelowLevelToHaveBlood();
}

BossSound BossScript::ConvertToUnRealistic(BossSound sound) {
    const std::string toon = std::string(engine::EnumName(sound)) + std::string(kCartoonSuffix);
    // A sound without a cartoon member keeps its plain value, so the mode never silences a sound
    // just because it has no variant.
    return OrloTool::GetEnum<BossSound>(toon).value_or(sound);
}

void BossScript::PlaySound(BossSound sound) {
    // Converting before the lookup matters: the cartoon sound has its own slot, so both versions
    // can be kept side by side when the mode changes.
    if (DoUnrealisticSound()) sound = ConvertToUnRealistic(sound);
    const std::shared_ptr<engine::AudioClip> clip = GetOneSound(sound);
    // A missing clip leaves voicesPlayedCount as it was.
    if (!clip) return;
    // The clip is placed at the main camera, or at the origin when there is no scene or camera.
    engine::Vector3 at = engine::Vector3::zero;
    if (const PlayScene* scene = PlayScene::instance.Get(); scene != nullptr && scene->mainCamera) {
        at = scene->mainCamera->transform().position();
    }
    ++voicesPlayedCount;
    OrloTool::PlaySound(clip, at, GameModel::bossVoiceVolume);
}

}  // namespace game
