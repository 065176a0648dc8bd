#pragma once
// An outside offer wall: the player earns points there that the game turns into its own
// currency. The service answers asynchronously through the callbacks, on the main thread.

#include <functional>
#include <string>

namespace engine {

class OfferWall {
public:
    /// Receives the service's answer as it sent it (a point count as text).
    using PointsCallback = std::function<void(const std::string& points)>;

    virtual ~OfferWall() = default;

    /// Connects with the application id and secret (empty: nothing is connected).
    virtual void Connect(const std::string& appId, const std::string& secret) = 0;
    virtual void ShowOffers() = 0;
    /// Asks for the player's points; LOADED is called when they arrive.
    virtual void RequestPoints(PointsCallback loaded) = 0;
    /// Spends POINTS; SPENT is called with the points the service confirms.
    virtual void SpendPoints(int points, PointsCallback spent) = 0;
    /// Reports that the player completed the configured action.
    virtual void ActionComplete(const std::string& actionId) = 0;
};

}  // namespace engine
