#pragma once
// A piece of chocolate: thrown food in one of seven looks, drawn as it appears; the smears it
// leaves on the boss, on props and on the screen match its look, scaled by the part they land on.
#include <array>
#include <string_view>
#include "engine/core/TypeRegistry.h"
#include "game/weapons/thrown/FoodWeaponScript.h"

namespace game {

class ChocolateWeaponScript : public FoodWeaponScript {
    BRAKKEL_COMPONENT(ChocolateWeaponScript, FoodWeaponScript)
public:
    static constexpr int kLooks = 7;
    static constexpr std::string_view kLookPrefix = "Chocolate";
    /// The smear each look leaves (looks 1 to 7).
    static constexpr std::array<std::string_view, kLooks> kRemainsSprites{
        "ChocolateSmear1", "ChocolateSmear2", "ChocolateSmear3", "ChocolateSmear2",
        "ChocolateSmear1", "ChocolateSmear4", "ChocolateSmear1"};

    /// Index into kRemainsSprites of this piece's look, set at start.
    int remainsSpriteId = 0;

    static void Reflect(engine::TypeBuilder<ChocolateWeaponScript>& type);

    void Start() override;
    void DressRemains(engine::GameObject& made, const float* scale) override;
    /// Shows look N (1 to 7) and takes its smear.
    void SetLook(int n);
};

}  // namespace game
