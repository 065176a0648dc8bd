#include "engine/core/GameObject.h"

#include <string>

#include "engine/base/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeInfo.h"

namespace engine {

GameObject::GameObject(Scene& scene, std::string name, bool dormant)
    : scene_(&scene), name_(std::move(name)), dormant_(dormant) {}

GameObject::~GameObject() = default;

GameObject& GameObject::Create(std::string name) {
    Scene* scene = Scene::Active();
    if (scene == nullptr) {
        // Game code cannot work without a scene; this is a programming error, not bad input.
        Log::Error("GameObject::Create: there is no active scene");
        std::abort();
    }
    return scene->CreateGameObject(std::move(name));
}

void GameObject::SetLayer(int layer) {
    if (layer < 0 || layer > 31) {
        Log::Error("Layer " + std::to_string(layer) + " is outside 0..31", name_);
        return;
    }
    layer_ = layer;
}

void GameObject::SetActive(bool value) {
    if (activeSelf_ == value) return;
    activeSelf_ = value;
    scene_->OnHierarchyActiveChanged(*this);
}

Component* GameObject::Attach(std::unique_ptr<Component> component, std::uint8_t tickMask) {
    if (component == nullptr) {
        Log::Error("AddComponent: an object has exactly one Transform", name_);
        return nullptr;
    }
    return scene_->Attach(*this, std::move(component), tickMask);
}

Component* GameObject::AddComponent(const TypeInfo& type) {
    if (&type == &Transform::StaticType()) return Attach(nullptr, 0);
    std::unique_ptr<Component> component = type.Create();
    if (component == nullptr) {
        Log::Error("AddComponent: type " + type.name() + " cannot be created", name_);
        return nullptr;
    }
    return Attach(std::move(component), type.tickMask());
}

Component* GameObject::GetComponent(std::string_view typeName) const {
    for (const auto& component : components_) {
        for (const TypeInfo* type = &component->GetType(); type != nullptr; type = type->base()) {
            if (type->name() == typeName) return component.get();
        }
    }
    return nullptr;
}

Component* GameObject::GetComponentAt(int index) const {
    if (index < 0 || index >= ComponentCount()) return nullptr;
    return components_[static_cast<std::size_t>(index)].get();
}

void GameObject::SendMessage(std::string_view methodName, const MessageArg& arg, SendMessageOptions options) {
    bool received = false;
    // Receivers may add components; call only those present when the message was sent.
    std::vector<Ref<Component>> receivers;
    receivers.reserve(components_.size());
    for (const auto& component : components_) receivers.emplace_back(component.get());
    for (const Ref<Component>& ref : receivers) {
        Component* component = ref.Get();
        if (component == nullptr) continue;
        const MethodInfo* method = component->GetType().FindMethod(methodName);
        if (method == nullptr) continue;
        received = true;
        method->call(*component, arg.has_value() ? &arg : nullptr);
    }
    if (!received && options == SendMessageOptions::RequireReceiver) {
        Log::Error("SendMessage '" + std::string(methodName) + "' has no receiver", name_);
    }
}

GameObject* GameObject::Find(std::string_view name) {
    Scene* scene = Scene::Active();
    return scene != nullptr ? scene->Find(name) : nullptr;
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
    Scene* scene = Scene::Active();
    return scene != nullptr ? scene->FindWithTag(tag) : nullptr;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
    Scene* scene = Scene::Active();
    return scene != nullptr ? scene->FindGameObjectsWithTag(tag) : std::vector<GameObject*>{};
}

}  // namespace engine
