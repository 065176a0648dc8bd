/*
 * Stands in for an advertising network by logging requests and doing nothing else; it keeps no
 * state.
 */
#include "engine/services/NoAdNetwork.h"

#include "engine/base/Log.h"

namespace engine {

// The key is ignored and stays out of the log.
void NoAdNetwork::Start(const std::string&) { Log::Info("ads: no advertising network on the desktop"); }

void NoAdNetwork::ShowInterstitial(const std::string& location) {
    Log::Info("ads: no interstitial available (" + location + ")");
}

void NoAdNetwork::ShowVideo(const std::string& space) { Log::Info("ads: no video available (" + space + ")"); }

void NoAdNetwork::SaveRewardMoment(const std::string& moment) {
    Log::Info("ads: reward moment not saved, no network (" + moment + ")");
}

}  // namespace engine
