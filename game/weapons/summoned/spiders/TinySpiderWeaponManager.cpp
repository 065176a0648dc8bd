/*
 * Moves a web with three spiders along with the finger and keeps it animated. WeaponManagerAction
 * places the whole manager at the touch and parks it off screen when the touch ends. The animation
 * is separate from that: Start launches four endless coroutines, one for the web and one per
 * spider, which go on running while the manager is parked.
 */
#include "game/weapons/summoned/spiders/TinySpiderWeaponManager.h"

#include "engine/base/Random.h"
#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/play/WeaponScript.h"
#include "game/toolkit/OrloConst.h"
#include "game/toolkit/OrloTool.h"

namespace game {

using engine::Vector3;

void TinySpiderWeaponManager::Reflect(engine::TypeBuilder<TinySpiderWeaponManager>& type) {
    type.Field("webObject", &TinySpiderWeaponManager::webObject)
        .Field("webSpider1", &TinySpiderWeaponManager::webSpider1)
        .Field("webSpider2", &TinySpiderWeaponManager::webSpider2)
        .Field("webSpider3", &TinySpiderWeaponManager::webSpider3)
        .Field("webSpiderTarget1", &TinySpiderWeaponManager::webSpiderTarget1)
        .Field("webSpiderTarget2", &TinySpiderWeaponManager::webSpiderTarget2)
        .Field("webSpiderTarget3", &TinySpiderWeaponManager::webSpiderTarget3)
        .Field("webPulseTime", &TinySpiderWeaponManager::webPulseTime)
        .Field("webSpiderMinTime", &TinySpiderWeaponManager::webSpiderMinTime)
        .Field("webSpiderMaxTime", &TinySpiderWeaponManager::webSpiderMaxTime);
}

void TinySpiderWeaponManager::Start() {
    WeaponManager::Start();
    StartCoroutine(animateWeb());
    StartCoroutine(animateSpider(webSpider1, webSpiderTarget1));
    StartCoroutine(animateSpider(webSpider2, webSpiderTarget2));
    StartCoroutine(animateSpider(webSpider3, webSpiderTarget3));
}

// The base manager handles the touch first, while this object is still where the previous call
// left it. Every touch type but Ended moves it to the finger.
void TinySpiderWeaponManager::WeaponManagerAction(engine::GameObject* touched, const Vector3& start,
                                                  const Vector3& current, TouchType type) {
    WeaponManager::WeaponManagerAction(touched, start, current, type);
    if (type == TouchType::Ended) {
        transform().SetPosition(OrloConst::offScreenPosition);
    } else {
        transform().SetPosition({current.x, current.y, WeaponScript::kFrontDepth});
    }
}

// One pulse shrinks the web to 0.95 and brings it back, 0.2 seconds in all at the default
// webPulseTime.
engine::Coroutine TinySpiderWeaponManager::animateWeb() {
    for (;;) {
        if (webObject) {
            OrloTool::ScaleTo(*webObject, {0.95f, 0.95f, 1.0f}, webPulseTime);
            co_await engine::WaitForSeconds(webPulseTime);
            if (webObject) OrloTool::ScaleTo(*webObject, {1.0f, 1.0f, 1.0f}, webPulseTime);
        }
        // This wait stands outside the check so that the loop still pauses when there is no web;
        // without it the loop would spin forever in one frame.
        co_await engine::WaitForSeconds(webPulseTime);
    }
}

// The handles are taken by value, so the running coroutine keeps its own and a later change to the
// manager's fields doesn't reach it.
engine::Coroutine TinySpiderWeaponManager::animateSpider(engine::Ref<engine::GameObject> spider,
                                                         engine::Ref<engine::Transform> target) {
    for (;;) {
        if (!spider || !target) {
            // Waiting before the retry keeps a missing spider or target from hanging the loop.
            co_await engine::WaitForSeconds(webPulseTime);
            continue;
        }
        const Vector3 from = spider->transform().localPosition();
        const Vector3 to = target->localPosition();
        // Each round draws one time for both legs: 0.3 means 0.3 seconds out and 0.3 back. Fresh
        // draws let the three spiders drift out of step.
        const float t = engine::Random::Range(webSpiderMinTime, webSpiderMaxTime);
        OrloTool::Move(*spider, from, to, t);
        co_await engine::WaitForSeconds(t);
        // The spider may have gone during the outward leg. The wait below runs either way.
        if (spider) OrloTool::Move(*spider, to, from, t);
        co_await engine::WaitForSeconds(t);
    }
}

}  // namespace game
