#pragma once
// The chained blades: two blade props rest in the lower corners while the weapon is selected.
// Every touch that begins throws one blade, or both, along named paths bent through the touch
// point. The throw count walks through thirteen throw patterns; at every even count the combo
// goes on only when the throws so far all hit. A knock-out with a combo of twelve or more
// completes its objective.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Vector3.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "game/play/WeaponManager.h"

namespace engine {
class Camera;
}

namespace game {

class BladeOfChaosWeaponScript;

class BladesOfChaosWeaponManager : public WeaponManager {
    BRAKKEL_COMPONENT(BladesOfChaosWeaponManager, WeaponManager)
public:
    static constexpr int kPatternCount = 13;
    static constexpr int kComboObjective = 63;
    static constexpr int kObjectiveCombo = 12;

    /// Which props a throw uses.
    enum class Blades { Right, Left, Both };
    enum class Pause { Chance, Never, Always };
    /// How a throw bends its path through the touch point (tx, ty): node 1 and node 2 coordinates
    /// become the touch point plus these offsets; a coordinate without an offset keeps its place.
    struct Bend {
        std::optional<float> x1, y1, x2, y2;
    };
    struct Turn {
        float from = 0.0f;
        float to = 90.0f;
        float seconds = 0.5f;
    };
    /// One row of the throw pattern table.
    struct Pattern {
        Blades blades = Blades::Right;
        int firstPath = 1;
        int secondPath = 0;
        Bend firstBend;
        Bend secondBend;
        /// Every node is moved by the touch point instead of bending the middle nodes.
        bool shiftWholePath = false;
        Turn firstTurn;
        Turn secondTurn;
        float travel = 1.3f;
        int extra = 0;
        Pause pause = Pause::Chance;
        int pauseHits = 2;
        bool slowMotion = false;
    };
    static const std::array<Pattern, kPatternCount>& Patterns();

    engine::Ref<engine::GameObject> propPrefab;
    engine::Ref<engine::GameObject> leftProp, rightProp;
    engine::Ref<engine::Camera> auxiliaryCamera, mainCamera;
    /// The twelve named paths, path 1 first.
    std::vector<std::string> pathNames;
    int comboCount = 0;
    int comboHits = 0;
    engine::Vector3 leftPropRestPosition, rightPropRestPosition;
    bool isLeftBladeOut = false, isRightBladeOut = false;
    int leftReturnTicks = 0, rightReturnTicks = 0;
    bool shakeOnComboHit = true;

    static void Reflect(engine::TypeBuilder<BladesOfChaosWeaponManager>& type);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void Update() override {}
    void WeaponManagerAction(engine::GameObject* touched, const engine::Vector3& start, const engine::Vector3& current,
                             TouchType type) override;
    WeaponScript* CreateWeapon(engine::GameObject*, const engine::Vector3&, const engine::Vector3&, float,
                               TouchType) override {
        return nullptr;
    }
    void LaunchWeapon(WeaponScript*, const engine::Vector3&, float, bool) override {}
    void DeselectWeaponManager() override;
    void ReselectWeaponManager() override;
    engine::Coroutine DestroyManagerSoon() override;

    engine::Coroutine LaunchBlade(engine::Vector3 point);
    bool RegisterBladeHitHandler();
    int CheckCombo();
    /// The named path's nodes moved by the main camera's position, or none.
    std::optional<std::vector<engine::Vector3>> GetPaths(const std::string& name) const;
    engine::Coroutine hideLeftBlade();
    engine::Coroutine hideRightBlade();
    void BossDeathHandler(bool dramatic, BossID boss, WeaponID weapon, engine::Ref<BodyPart> part);

private:
    engine::Vector3 CameraOffset() const;
    std::optional<std::vector<engine::Vector3>> BentPath(int pathNumber, const Bend& bend, bool shiftWhole,
                                                         const engine::Vector3& point) const;
    void SendOut(engine::GameObject& prop, const engine::Vector3& to, bool mirrored);
    BladeOfChaosWeaponScript* Throw(const std::vector<engine::Vector3>& path, const engine::Vector3& from, float travel,
                                    float startAngle);
    engine::Coroutine ReturnProp(bool left);
    void DestroyProps();
    void SetPropParticles(engine::GameObject* prop, bool on);
};

}  // namespace game
