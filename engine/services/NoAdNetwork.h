#pragma once
// The desktop advertising network: there is none. Nothing is ever available and every request
// is logged as not shown.

#include "engine/services/AdNetwork.h"

namespace engine {

class NoAdNetwork final : public AdNetwork {
public:
    void Start(const std::string& key) override;
    void ShowInterstitial(const std::string& location) override;
    void FetchVideo(const std::string&) override {}
    bool IsVideoAvailable(const std::string&) const override { return false; }
    void ShowVideo(const std::string& space) override;
    void SaveRewardMoment(const std::string& moment) override;
};

}  // namespace engine
