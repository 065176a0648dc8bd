#pragma once
// An outside advertising network: interstitials at named locations, full-screen videos for a
// space, and reward moments. The game decides when to ask; the network decides whether it has
// anything to show.

#include <string>

namespace engine {

class AdNetwork {
public:
    virtual ~AdNetwork() = default;

    /// Starts the network with its application KEY (empty: nothing is started).
    virtual void Start(const std::string& key) = 0;
    virtual void ShowInterstitial(const std::string& location) = 0;
    /// Asks for a video for SPACE to be made ready.
    virtual void FetchVideo(const std::string& space) = 0;
    virtual bool IsVideoAvailable(const std::string& space) const = 0;
    virtual void ShowVideo(const std::string& space) = 0;
    virtual void SaveRewardMoment(const std::string& moment) = 0;
};

}  // namespace engine
