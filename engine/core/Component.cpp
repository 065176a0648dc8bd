/*
 * Answers a component's questions about its name, tag and transform, and sends its messages, by
 * passing each call to its GameObject; its type comes from the registry.
 */
#include "engine/core/Component.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"

namespace engine {

Component::Component() = default;
Component::~Component() = default;

const TypeInfo& Component::StaticType() {
    static const TypeInfo& info = TypeRegistry::Register<Component, Component>("Component", 0);
    return info;
}

const TypeInfo& Component::GetType() const { return StaticType(); }

// gameObject_ starts null, so this and the forwarding calls below must not run in a constructor.
Transform& Component::transform() const { return gameObject_->transform(); }

const std::string& Component::name() const { return gameObject_->name(); }

const std::string& Component::tag() const { return gameObject_->tag(); }

bool Component::CompareTag(std::string_view tag) const { return gameObject_->CompareTag(tag); }

void Component::SendMessage(std::string_view methodName, const MessageArg& arg, SendMessageOptions options) const {
    gameObject_->SendMessage(methodName, arg, options);
}

}  // namespace engine
