#include "engine/services/NoOfferWall.h"

#include "engine/base/Log.h"

namespace engine {

void NoOfferWall::Connect(const std::string&, const std::string&) { Log::Info("offers: no offer wall on the desktop"); }

void NoOfferWall::ShowOffers() { Log::Info("offers: no offer wall to show"); }

}  // namespace engine
