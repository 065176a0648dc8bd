#pragma once
// Muzzo, the shop's figure: hidden below the counter until the stage shows him; he rises, bobs
// past his place and settles, then turns into a rag doll to drag and hit; sent back down, his
// pieces freeze, ride down with him and get their starting pose back.
#include <array>

#include "engine/base/Quaternion.h"
#include "engine/base/Vector3.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"

namespace game {

class CandyShopMuzzoScript : public engine::Behaviour {
    BRAKKEL_COMPONENT(CandyShopMuzzoScript, engine::Behaviour)
public:
    static constexpr int kPieces = 6;
    static constexpr float kRiseSpeed = 2.0f;
    static constexpr float kDeceleration = 20.0f;

    engine::Ref<engine::GameObject> partObject1, partObject2, partObject3, partObject4, partObject5, partObject6;
    std::array<engine::Quaternion, kPieces> savedRotations{};
    std::array<engine::Vector3, kPieces> savedLocalPositions{};
    engine::Vector3 hiddenLocalPosition{0.0f, -1.0f, 0.0f};
    engine::Vector3 shownLocalPosition{0.0f, 0.0f, 0.0f};
    bool isShown = false;

    static void Reflect(engine::TypeBuilder<CandyShopMuzzoScript>& type);

    void Awake() override;
    void ShowMuzzo();
    void HideMuzzo();
    void EnableMuzzo();
    void DisableMuzzo();

    engine::Coroutine MoveMuzzoIn();
    engine::Coroutine MoveMuzzoOut();

    std::array<engine::GameObject*, kPieces> Pieces() const;

private:
    void SetLive(bool live);
    void Raise(float dy);
};

}  // namespace game
