/*
 * Puts a picture on a sprite renderer by wrapping it in a texture and a one-sprite collection.
 * Apply does this for a boss, on a named child of the head that it creates once and finds again
 * later; ShowOn does it for an object that already has a renderer. Both end in RefreshFaceTexture,
 * which replaces the collection on each call.
 */
#include "game/boss/BossCustomFaceScript.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteCollection.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "game/boss/BodyPartHead.h"
#include "game/boss/BossScript.h"

namespace game {

// The child's name is the only link between the head and its face object, so renaming that object
// would make Apply build a second one.
BossCustomFaceScript* BossCustomFaceScript::Find(const BossScript& boss) {
    const BodyPart* head = boss.head.Get();
    engine::Transform* found = head != nullptr ? head->transform().Find(kObjectName) : nullptr;
    return found != nullptr ? found->gameObject().GetComponent<BossCustomFaceScript>() : nullptr;
}

BossCustomFaceScript* BossCustomFaceScript::Apply(BossScript& boss, const engine::Image& face) {
    BodyPart* head = boss.head.Get();
    // Checked before anything is created, so an empty picture leaves no bare face object on the
    // head.
    if (head == nullptr || face.empty()) return nullptr;
    BossCustomFaceScript* script = Find(boss);
    if (script == nullptr) {
        engine::GameObject& object = engine::Scene::Active()->CreateGameObject(std::string(kObjectName));
        object.transform().SetParent(&head->transform(), false);
        object.transform().SetLocalPosition({0.0f, 0.0f, kDepth});
        // RefreshFaceTexture draws through a renderer on the same object and does nothing without
        // one, so it has to be added before the refresh below.
        object.AddComponent<engine::SpriteRenderer>();
        script = object.AddComponent<BossCustomFaceScript>();
    }
    const auto* sphere = head->GetComponent<engine::SphereCollider>();
    // The face is sized from the head's collider; without a sphere the radius 0.14 gives a
    // diameter of 0.28.
    const float diameter = 2.0f * (sphere != nullptr ? sphere->radius : 0.14f);
    script->RefreshFaceTexture(face, kHeadShare * diameter);
    // The photo is the face now: the boss's drawn expressions stay hidden behind it.
    if (auto* withFace = dynamic_cast<BodyPartHead*>(head)) {
        if (engine::SpriteRenderer* expression = withFace->expressionSprite.Get()) expression->enabled = false;
    }
    return script;
}

// Null means the object has no renderer. An empty picture still returns the script, with the
// sprite unchanged.
BossCustomFaceScript* BossCustomFaceScript::ShowOn(engine::GameObject& object, const engine::Image& face, float width) {
    if (object.GetComponent<engine::SpriteRenderer>() == nullptr) return nullptr;
    auto* script = object.GetComponent<BossCustomFaceScript>();
    if (script == nullptr) script = object.AddComponent<BossCustomFaceScript>();
    script->RefreshFaceTexture(face, width);
    return script;
}

void BossCustomFaceScript::RefreshFaceTexture(const engine::Image& face, float width) {
    auto* renderer = GetComponent<engine::SpriteRenderer>();
    // The empty check also protects the division by the picture's width below.
    if (renderer == nullptr || face.empty()) return;
    engine::Sprite sprite;
    sprite.name = std::string(kObjectName);
    sprite.texture = engine::Texture::FromImage(face);
    sprite.pixels = {0.0f, 0.0f, static_cast<float>(face.width()), static_cast<float>(face.height())};
    // The height follows the picture's proportions: a 100 by 150 picture shown 0.2 wide becomes
    // 0.3 high.
    sprite.size = {width, width * static_cast<float>(face.height()) / static_cast<float>(face.width())};
    collection_ = std::make_shared<engine::SpriteCollection>("CustomFace");
    // The id belongs to this new collection, so the renderer is given both together.
    const int id = collection_->Add(std::move(sprite));
    renderer->SetSprite(collection_, id);
}

}  // namespace game
