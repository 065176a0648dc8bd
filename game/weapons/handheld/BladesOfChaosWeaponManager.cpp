/*
 * Turns a touch that begins into a throw picked by the running throw count. WeaponManagerAction
 * starts LaunchBlade, which asks CheckCombo for the count, takes that row of the pattern table,
 * bends its paths, sends the resting prop off and throws the blades. The blades report boss
 * contacts to RegisterBladeHitHandler, and the hits gathered there decide at the next even count
 * whether the combo goes on. An out flag closes its side from the moment the prop leaves until
 * ReturnProp brings it back, so whatever sets a flag must also lead to that return.
 */
#include "game/weapons/handheld/BladesOfChaosWeaponManager.h"

#include <algorithm>
#include <cctype>

#include "engine/base/EnumInfo.h"
#include "engine/base/Log.h"
#include "engine/base/Quaternion.h"
#include "engine/base/Random.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/tween/PathTween.h"
#include "engine/tween/TweenPath.h"
#include "game/boss/BossScript.h"
#include "game/play/PlayScene.h"
#include "game/state/GameModel.h"
#include "game/state/ObjectiveID.h"
#include "game/toolkit/OrloTool.h"
#include "game/weapons/handheld/BladeOfChaosWeaponScript.h"
#include "game/weapons/handheld/BladesOfChaosWeaponPropScript.h"

namespace game {

using engine::Vector3;

namespace {
constexpr float kPropSeconds = 0.3f;
constexpr float kReturnSeconds = 0.2f;
constexpr float kReturnTick = 0.1f;
constexpr float kPropScale = 1.5f;
constexpr float kPropTilt = 30.0f;
constexpr float kBelowScreenY = -2.0f;
constexpr float kSlowScale = 0.6f;
constexpr float kSlowSeconds = 1.0f;
// Both limits are themselves excluded and the roll starts at 1: a single blade pauses on 11 or
// less, a pair on 19 or less.
constexpr int kSingleChance = 12;
constexpr int kPairChance = 20;
constexpr float kHidden = 0.000001f;

using Pattern = BladesOfChaosWeaponManager::Pattern;
using Blades = BladesOfChaosWeaponManager::Blades;
using Pause = BladesOfChaosWeaponManager::Pause;
using Bend = BladesOfChaosWeaponManager::Bend;

// Fills only the first blade's path, bend and turn plus the shared timing. The rest keeps the
// defaults of Pattern: a pause left to chance, two pause hits, no second path. Whatever a row
// needs beyond that is patched in by index in MakePatterns.
Pattern Row(Blades blades, int path, Bend bend, float from, float to, float turn, float travel = 1.3f, int extra = 0) {
    Pattern row;
    row.blades = blades;
    row.firstPath = path;
    row.firstBend = bend;
    row.firstTurn = {from, to, turn};
    row.travel = travel;
    row.extra = extra;
    return row;
}

// The position in this table is the throw count it serves, so moving or inserting a row changes
// the combo and also the indices patched below. An extra of 1 means two throws in a row and an
// extra of 2 means three.
std::array<Pattern, BladesOfChaosWeaponManager::kPatternCount> MakePatterns() {
    const Bend outX{0.2f, {}, -0.2f, {}};
    const Bend inX{-0.2f, {}, 0.2f, {}};
    const Bend alongY{{}, 0.2f, {}, -0.2f};
    // An offset of zero is not the same as an empty one: zero puts the node exactly on the touch's
    // x, while empty leaves the coordinate where the named path has it.
    const Bend atX{0.0f, {}, 0.0f, {}};
    std::array<Pattern, BladesOfChaosWeaponManager::kPatternCount> rows{
        Row(Blades::Right, 1, outX, 0, 90, 0.5f),
        Row(Blades::Left, 2, inX, 0, -90, 0.5f),
        Row(Blades::Right, 3, alongY, -20, 0, 0.3f),
        Row(Blades::Left, 4, alongY, 20, 0, 0.3f),
        Row(Blades::Right, 5, atX, 180, 0, 0.3f),
        Row(Blades::Left, 6, atX, -180, 0, 0.3f),
        Row(Blades::Right, 7, atX, 0, 180, 0.3f, 0.7f, 1),
        Row(Blades::Left, 8, atX, 0, -180, 0.3f, 0.7f, 1),
        Row(Blades::Right, 9, {}, 0, 90, 0.9f, 0.9f),
        Row(Blades::Left, 10, {}, 0, -90, 0.9f, 0.9f),
        Row(Blades::Both, 11, Bend{0.2f, -0.2f, -0.2f, 0.2f}, 0, 90, 0.9f, 1.3f, 2),
        Row(Blades::Right, 1, outX, 0, 90, 0.5f),
        Row(Blades::Both, 3, alongY, -20, 0, 0.3f),
    };
    rows[8].shiftWholePath = rows[9].shiftWholePath = true;
    // A row for both blades has to name its second path here. The default of 0 is refused by
    // BentPath, and LaunchBlade then drops the whole throw, not just the second blade.
    rows[10].secondPath = 12;
    rows[10].secondBend = Bend{-0.2f, -0.2f, 0.2f, 0.2f};
    rows[10].secondTurn = {0, -90, 0.9f};
    rows[10].pause = Pause::Never;
    rows[11].pause = Pause::Always;
    rows[11].pauseHits = 5;
    rows[11].slowMotion = true;
    rows[12].secondPath = 4;
    rows[12].secondBend = alongY;
    rows[12].secondTurn = {20, 0, 0.3f};
    rows[12].pause = Pause::Always;
    rows[12].pauseHits = 4;
    return rows;
}
}  // namespace

// Built once on first use and kept for the whole run, which lets LaunchBlade hold a reference to a
// row across its waits.
const std::array<Pattern, BladesOfChaosWeaponManager::kPatternCount>& BladesOfChaosWeaponManager::Patterns() {
    static const auto rows = MakePatterns();
    return rows;
}

void BladesOfChaosWeaponManager::Reflect(engine::TypeBuilder<BladesOfChaosWeaponManager>& type) {
    // LaunchBlade stops and starts the two hide coroutines by these names, so the strings must
    // stay the same in both places.
    type.Field("propPrefab", &BladesOfChaosWeaponManager::propPrefab)
        .Field("pathNames", &BladesOfChaosWeaponManager::pathNames)
        .Field("shakeOnComboHit", &BladesOfChaosWeaponManager::shakeOnComboHit)
        .Coroutine("hideLeftBlade", &BladesOfChaosWeaponManager::hideLeftBlade)
        .Coroutine("hideRightBlade", &BladesOfChaosWeaponManager::hideRightBlade);
}

void BladesOfChaosWeaponManager::Awake() {
    WeaponManager::Awake();
    leftPropRestPosition = {-0.8f, -0.8f, -0.8f};
    rightPropRestPosition = {0.8f, -0.8f, -0.8f};
    if (propPrefab) {
        for (const bool left : {true, false}) {
            engine::GameObject* prop = engine::Object::Instantiate(propPrefab.Get());
            if (prop == nullptr) continue;
            prop->transform().SetPosition(left ? leftPropRestPosition : rightPropRestPosition);
            const Vector3 scale = prop->transform().localScale();
            // The right prop is mirrored by a negative x scale. Later tweens of it have to keep
            // the minus sign, or the blade would turn over on its way.
            prop->transform().SetLocalScale({left ? kPropScale : -kPropScale, kPropScale, scale.z});
            prop->transform().SetEulerAngles({0.0f, 0.0f, left ? -kPropTilt : kPropTilt});
            (left ? leftProp : rightProp) = prop;
        }
    }
    if (const PlayScene* scene = PlayScene::instance.Get()) {
        auxiliaryCamera = scene->auxiliaryCamera;
        mainCamera = scene->mainCamera;
    }
    if (auxiliaryCamera) auxiliaryCamera->enabled = true;
}

void BladesOfChaosWeaponManager::Start() {
    // The base's knock-out severing does not apply to this weapon: only the combo objective.
    BossScript::onBossDeath.Subscribe(this, &BladesOfChaosWeaponManager::BossDeathHandler);
}

void BladesOfChaosWeaponManager::OnDestroy() {
    // The boss death event is static and outlives this manager, so the subscription made in Start
    // has to be taken back here.
    BossScript::onBossDeath.Unsubscribe(this, &BladesOfChaosWeaponManager::BossDeathHandler);
    // However the manager goes, its props go with it.
    DestroyProps();
    WeaponManager::OnDestroy();
}

// Can run twice, from DestroyManagerSoon and again from OnDestroy, and it does not clear the
// references, so a step added here must bear a second call.
void BladesOfChaosWeaponManager::DestroyProps() {
    if (leftProp) Destroy(leftProp.Get());
    if (rightProp) Destroy(rightProp.Get());
}

void BladesOfChaosWeaponManager::SetPropParticles(engine::GameObject* prop, bool on) {
    auto* script = prop != nullptr ? prop->GetComponent<BladesOfChaosWeaponPropScript>() : nullptr;
    if (script == nullptr) return;
    if (on) {
        script->TurnOnPs();
    } else {
        script->TurnOffPs();
    }
}

void BladesOfChaosWeaponManager::WeaponManagerAction(engine::GameObject*, const Vector3& start, const Vector3&,
                                                     TouchType type) {
    if (type != TouchType::Began) return;
    holdTimer = holdDelay;
    holdLaunched = false;
    swipeTimer = 1.0f;
    StartCoroutine(LaunchBlade(start));
}

// The props are only shrunk and dimmed, not destroyed, so that ReselectWeaponManager can grow the
// same objects back.
void BladesOfChaosWeaponManager::DeselectWeaponManager() {
    if (leftProp) OrloTool::ScaleTo(*leftProp, {kHidden, 0.0f, 0.0f}, kPropSeconds);
    if (rightProp) OrloTool::ScaleTo(*rightProp, {-kHidden, 0.0f, 0.0f}, kPropSeconds);
    SetPropParticles(leftProp.Get(), false);
    SetPropParticles(rightProp.Get(), false);
}

void BladesOfChaosWeaponManager::ReselectWeaponManager() {
    if (leftProp) OrloTool::ScaleTo(*leftProp, {kPropScale, kPropScale, 0.0f}, kPropSeconds);
    if (rightProp) OrloTool::ScaleTo(*rightProp, {-kPropScale, kPropScale, 0.0f}, kPropSeconds);
    SetPropParticles(leftProp.Get(), true);
    SetPropParticles(rightProp.Get(), true);
    if (auxiliaryCamera) auxiliaryCamera->enabled = true;
}

engine::Coroutine BladesOfChaosWeaponManager::DestroyManagerSoon() {
    // The props go at once, before the base's own coroutine is awaited, so they do not stay on
    // screen while it runs.
    DestroyProps();
    co_await WeaponManager::DestroyManagerSoon();
}

// The camera's z is left out so that adding the offset never changes a node's depth. Without a
// main camera the paths stay where they were drawn.
Vector3 BladesOfChaosWeaponManager::CameraOffset() const {
    if (!mainCamera) return Vector3::zero;
    const Vector3 p = mainCamera->transform().position();
    return {p.x, p.y, 0.0f};
}

std::optional<std::vector<Vector3>> BladesOfChaosWeaponManager::GetPaths(const std::string& name) const {
    std::string lower = name;
    // Names are looked up in lower case. The character goes through unsigned char because tolower
    // is undefined for negative values.
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    std::vector<Vector3> nodes = engine::TweenPath::GetPath(lower);
    if (nodes.empty()) return std::nullopt;
    const Vector3 offset = CameraOffset();
    for (Vector3& node : nodes) node = node + offset;
    return nodes;
}

// Gives the nodes of a path numbered from 1, fitted to the touch point, or none. Number 0 wraps to
// a huge index when cast and so fails the same range test as a number that is too high.
std::optional<std::vector<Vector3>> BladesOfChaosWeaponManager::BentPath(int pathNumber, const Bend& bend,
                                                                         bool shiftWhole, const Vector3& point) const {
    const auto index = static_cast<std::size_t>(pathNumber - 1);
    if (index >= pathNames.size()) return std::nullopt;
    auto nodes = GetPaths(pathNames[index]);
    // Node 3 anchors the chain: a shorter path cannot be thrown.
    if (!nodes || nodes->size() < 4) return std::nullopt;
    // GetPaths has already added the camera offset, so it is taken off again before the touch
    // point goes on. A node drawn at x 1 with the camera at 3 and the touch at 2 goes 4, then 1,
    // then 3.
    if (shiftWhole) {
        const Vector3 offset = CameraOffset();
        for (Vector3& node : *nodes) node = node - offset + Vector3(point.x, point.y, 0.0f);
        return nodes;
    }
    // With the first row's bend and a touch at x 1, node 1 moves to x 1.2 and node 2 to x 0.8,
    // while both keep their own y.
    if (bend.x1) (*nodes)[1].x = point.x + *bend.x1;
    if (bend.y1) (*nodes)[1].y = point.y + *bend.y1;
    if (bend.x2) (*nodes)[2].x = point.x + *bend.x2;
    if (bend.y2) (*nodes)[2].y = point.y + *bend.y2;
    return nodes;
}

// Gives the count to throw with, judging the hits only at even counts. With 3 throws and 2 hits it
// returns 3 and the miss is still open; with 4 throws and 3 hits it returns 0 and the combo
// restarts. A count of 13, left by the last row, starts over at 0.
int BladesOfChaosWeaponManager::CheckCombo() {
    if (comboCount > 12) {
        comboCount = 0;
        comboHits = 0;
    }
    if (comboCount == 0 || comboCount % 2 == 1) return comboCount;
    engine::Log::Info("Chained blades combo " + std::to_string(comboCount) + ", hits " + std::to_string(comboHits));
    if (comboCount > comboHits) {
        comboHits = 0;
        return 0;
    }
    // Surplus hits are cut to the count, so several contacts by one throw cannot be saved up to
    // cover later misses.
    comboHits = comboCount;
    return comboCount;
}

// Called by a blade through registerHitEvent. LaunchBlade raises comboCount before the blade
// exists, so the first throw's first contact compares 1 with 1 and is confirmed. While hits lag
// behind throws the contact is still counted, but it returns false and does not shake.
bool BladesOfChaosWeaponManager::RegisterBladeHitHandler() {
    comboHits += 1;
    if (comboHits < comboCount || !shakeOnComboHit) return false;
    comboHits = comboCount;
    BladeOfChaosWeaponScript::ShakeCamera();
    return true;
}

void BladesOfChaosWeaponManager::SendOut(engine::GameObject& prop, const Vector3& to, bool mirrored) {
    // The move first: a position tween stops the object's other tweens when it starts.
    OrloTool::MoveTo(prop, to, kPropSeconds);
    OrloTool::ScaleTo(prop, {mirrored ? -kHidden : 0.0f, 0.0f, 0.0f}, kPropSeconds);
    SetPropParticles(&prop, false);
}

BladeOfChaosWeaponScript* BladesOfChaosWeaponManager::Throw(const std::vector<Vector3>& path, const Vector3& from,
                                                            float travel, float startAngle) {
    // The base's CreateWeapon is named in full because this class overrides it to return null; a
    // plain call would never give a blade.
    auto* blade = dynamic_cast<BladeOfChaosWeaponScript*>(
        WeaponManager::CreateWeapon(nullptr, from, from, 0.0f, TouchType::Began));
    if (blade == nullptr) return nullptr;
    // The blade can outlive the manager, so the callback holds a Ref that it tests on each contact
    // instead of a bare pointer.
    const engine::Ref<BladesOfChaosWeaponManager> self = this;
    blade->registerHitEvent = [self]() { return self ? self->RegisterBladeHitHandler() : false; };
    blade->transform().SetPosition(from);
    blade->StartTrail();
    if (engine::GameObject* anchor = blade->chainAnchor.Get()) {
        // Node 3 exists because BentPath refuses shorter paths. The anchor is detached so that it
        // stays there while the blade flies, and made kinematic so that physics does not pull it
        // away.
        anchor->transform().SetPosition(path[3]);
        anchor->transform().SetParent(nullptr, true);
        if (auto* body = anchor->GetComponent<engine::Rigidbody>()) body->isKinematic = true;
    }
    engine::PathTween::MoveTo(blade->gameObject(), path, travel);
    blade->transform().SetEulerAngles({0.0f, 0.0f, startAngle});
    return blade;
}

// Takes the point by value, since the coroutine runs on long after the reference given to
// WeaponManagerAction may have ended.
engine::Coroutine BladesOfChaosWeaponManager::LaunchBlade(Vector3 point) {
    const bool rightOut = isRightBladeOut;
    const bool leftOut = isLeftBladeOut;
    comboCount = CheckCombo();
    const Pattern& row = Patterns()[static_cast<std::size_t>(std::clamp(comboCount, 0, kPatternCount - 1))];
    const bool pair = row.blades == Blades::Both;
    const auto first = BentPath(row.firstPath, row.firstBend, row.shiftWholePath, point);
    const auto second = pair ? BentPath(row.secondPath, row.secondBend, row.shiftWholePath, point) : std::nullopt;
    // Checked before any prop moves or any flag is set, so a missing path leaves the blades at
    // rest and ready for the next touch.
    if (!first || (pair && !second)) {
        engine::Log::Warning("Chained blades: a path of throw pattern " + std::to_string(comboCount) + " is missing");
        co_return;
    }
    const Vector3 offset = CameraOffset();
    const Vector3 firstStart = (*first)[0] - offset;
    const Vector3 secondStart = pair ? (*second)[0] - offset : Vector3::zero;
    bool moved = false;
    if (!pair) {
        const bool right = row.blades == Blades::Right;
        engine::GameObject* prop = right ? rightProp.Get() : leftProp.Get();
        // The flag and the count change before the first wait, so a second touch during the prop's
        // exit finds this side out and throws nothing. They change even without a prop, since the
        // throw itself does not need one.
        if (!(right ? rightOut : leftOut)) {
            if (prop != nullptr) SendOut(*prop, firstStart, right);
            (right ? isRightBladeOut : isLeftBladeOut) = true;
            comboCount += 1;
            moved = true;
        }
    } else if (!rightOut && !leftOut) {
        if (leftProp) SendOut(*leftProp, firstStart, false);
        if (rightProp) SendOut(*rightProp, secondStart, true);
        isLeftBladeOut = isRightBladeOut = true;
        comboCount += 1;
        moved = true;
    }
    co_await engine::WaitForSeconds(kPropSeconds);
    if (!moved) co_return;
    const bool pausesAllowed = row.pause != Pause::Never;
    const bool forced = row.pause == Pause::Always;
    // Runs once more than extra says. A repeat throws along the same path but does not raise
    // comboCount, so its hits can make up for an earlier miss.
    for (int i = 0; i <= row.extra; ++i) {
        if (row.slowMotion) {
            if (PlayScene* scene = PlayScene::instance.Get()) scene->AlterTime(kSlowScale, kSlowSeconds);
        }
        if (!pair) {
            const int r = engine::Random::Range(1, 100);
            BladeOfChaosWeaponScript* blade = Throw(*first, firstStart, row.travel, row.firstTurn.from);
            if (blade != nullptr) {
                if ((r < kSingleChance || forced) && pausesAllowed) {
                    blade->pauseOnHit = true;
                    blade->pauseHitCount = row.pauseHits;
                }
                if (row.blades == Blades::Right) {
                    Vector3 scale = blade->transform().localScale();
                    scale.x = -scale.x;
                    blade->transform().SetLocalScale(scale);
                }
                // Comes after Throw, which has set the starting angle that this turn leaves from.
                OrloTool::RotateTo(blade->gameObject(), {0.0f, 0.0f, row.firstTurn.to}, row.firstTurn.seconds);
                if (!blade->spawnSound.empty() && blade->spawnSound.front()) OrloTool::PlaySound(blade->spawnSound.front().shared());
            }
        } else {
            BladeOfChaosWeaponScript* one = Throw(*first, firstStart, row.travel, row.firstTurn.from);
            if (one != nullptr) OrloTool::RotateTo(one->gameObject(), {0.0f, 0.0f, row.firstTurn.to}, row.firstTurn.seconds);
            BladeOfChaosWeaponScript* two = Throw(*second, secondStart, row.travel, row.secondTurn.from);
            if (one != nullptr) {
                Vector3 scale = one->transform().localScale();
                scale.x = -scale.x;
                one->transform().SetLocalScale(scale);
            }
            if (two != nullptr) OrloTool::RotateTo(two->gameObject(), {0.0f, 0.0f, row.secondTurn.to}, row.secondTurn.seconds);
            // Only the first blade's sound is played, so a pair is heard once.
            if (one != nullptr && !one->spawnSound.empty() && one->spawnSound.front()) OrloTool::PlaySound(one->spawnSound.front().shared());
            const int r = engine::Random::Range(1, 100);
            if ((r < kPairChance || forced) && pausesAllowed) {
                for (BladeOfChaosWeaponScript* blade : {one, two}) {
                    if (blade == nullptr) continue;
                    blade->pauseOnHit = true;
                    blade->pauseHitCount = row.pauseHits;
                }
                leftReturnTicks += row.pauseHits;
                rightReturnTicks += row.pauseHits;
            }
        }
        // A tenth of a second short of the flight, so a repeat leaves just before the blade ahead
        // of it lands: after 0.6 seconds for a travel of 0.7.
        co_await engine::WaitForSeconds(row.travel - 0.1f);
    }
    // Stopping first keeps to one return per side; two at once would both count down the same
    // ticks.
    if (pair || row.blades == Blades::Left) {
        StopCoroutine("hideLeftBlade");
        StartCoroutine("hideLeftBlade");
    }
    if (pair || row.blades == Blades::Right) {
        StopCoroutine("hideRightBlade");
        StartCoroutine("hideRightBlade");
    }
}

engine::Coroutine BladesOfChaosWeaponManager::hideLeftBlade() { co_await ReturnProp(true); }
engine::Coroutine BladesOfChaosWeaponManager::hideRightBlade() { co_await ReturnProp(false); }

// Waits at least one tick even when none are owed, then frees the side and brings its prop back. A
// counter standing at 4 takes four ticks, 0.4 seconds.
engine::Coroutine BladesOfChaosWeaponManager::ReturnProp(bool left) {
    int& ticks = left ? leftReturnTicks : rightReturnTicks;
    do {
        co_await engine::WaitForSeconds(kReturnTick);
        ticks -= 1;
    } while (ticks > 0);
    (left ? isLeftBladeOut : isRightBladeOut) = false;
    engine::GameObject* prop = left ? leftProp.Get() : rightProp.Get();
    if (prop == nullptr) co_return;
    const Vector3 rest = left ? leftPropRestPosition : rightPropRestPosition;
    // The prop was left shrunk at the start of the path, so it is set below its corner first and
    // slides up from there.
    prop->transform().SetPosition({rest.x, kBelowScreenY, rest.z});
    OrloTool::MoveTo(*prop, rest, kReturnSeconds);
    OrloTool::ScaleTo(*prop, {left ? kPropScale : -kPropScale, kPropScale, 0.0f}, kReturnSeconds);
    SetPropParticles(prop, true);
}

void BladesOfChaosWeaponManager::BossDeathHandler(bool, BossID, WeaponID, engine::Ref<BodyPart>) {
    engine::Log::Info("Chained blades knock-out at combo " + std::to_string(comboCount));
    // comboCount already includes a throw still in flight, so the twelfth throw of an unbroken
    // combo is enough from the moment it is launched.
    if (comboCount < kObjectiveCombo) return;
    if (GameModel* model = GameModel::instance.Get()) {
        model->objectives.CompleteObjectiveIfShowing(static_cast<ObjectiveID>(kComboObjective));
    }
}

}  // namespace game
