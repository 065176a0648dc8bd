#pragma once
// The desktop offer wall: there is none. Requests are logged and never answered, so no
// points are ever paid.

#include "engine/services/OfferWall.h"

namespace engine {

class NoOfferWall final : public OfferWall {
public:
    void Connect(const std::string& appId, const std::string& secret) override;
    void ShowOffers() override;
    void RequestPoints(PointsCallback) override {}
    void SpendPoints(int, PointsCallback) override {}
    void ActionComplete(const std::string&) override {}
};

}  // namespace engine
