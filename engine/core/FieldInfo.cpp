#include "engine/core/FieldInfo.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace engine {

std::string_view FieldKindName(FieldKind kind) {
    switch (kind) {
        case FieldKind::Bool: return "bool";
        case FieldKind::Int: return "int";
        case FieldKind::Float: return "float";
        case FieldKind::Double: return "double";
        case FieldKind::String: return "string";
        case FieldKind::Vector2: return "Vector2";
        case FieldKind::Vector3: return "Vector3";
        case FieldKind::Vector4: return "Vector4";
        case FieldKind::Quaternion: return "Quaternion";
        case FieldKind::Color: return "Color";
        case FieldKind::Enum: return "enum";
        case FieldKind::GameObjectRef: return "GameObject reference";
        case FieldKind::ComponentRef: return "component reference";
        case FieldKind::Resource: return "resource";
    }
    return "unknown";
}

FieldInfo::FieldInfo(std::string name, FieldKind kind, FieldShape shape, std::size_t fixedLength,
                     std::type_index elementType, std::unique_ptr<FieldAccess> access)
    : name_(std::move(name)),
      kind_(kind),
      shape_(shape),
      fixedLength_(fixedLength),
      elementType_(elementType),
      access_(std::move(access)) {}

std::int64_t FieldInfo::GetEnum(const Component& owner, std::size_t index) const {
    const void* element = kind_ == FieldKind::Enum ? Element(owner, index) : nullptr;
    return element != nullptr ? access_->GetEnum(element) : 0;
}

void FieldInfo::SetEnum(Component& owner, std::size_t index, std::int64_t value) const {
    void* element = kind_ == FieldKind::Enum ? Element(owner, index) : nullptr;
    if (element != nullptr) access_->SetEnum(element, value);
}

bool FieldInfo::SetEnumByName(Component& owner, std::size_t index, std::string_view memberName) const {
    for (const EnumFieldMember& member : enumMembers_) {
        if (member.name == memberName) {
            void* element = kind_ == FieldKind::Enum ? Element(owner, index) : nullptr;
            if (element == nullptr) return false;
            access_->SetEnum(element, member.value);
            return true;
        }
    }
    return false;
}

std::string_view FieldInfo::GetEnumName(const Component& owner, std::size_t index) const {
    const std::int64_t value = GetEnum(owner, index);
    for (const EnumFieldMember& member : enumMembers_) {
        if (member.value == value) return member.name;
    }
    return {};
}

bool FieldInfo::Accepts(const Object* target) const {
    if (kind_ != FieldKind::GameObjectRef && kind_ != FieldKind::ComponentRef) return false;
    return accepts_ == nullptr || accepts_(target);
}

ObjectId FieldInfo::GetRef(const Component& owner, std::size_t index) const {
    if (kind_ != FieldKind::GameObjectRef && kind_ != FieldKind::ComponentRef) return {};
    const void* element = Element(owner, index);
    return element != nullptr ? access_->GetRefId(element) : ObjectId{};
}

bool FieldInfo::SetRef(Component& owner, std::size_t index, Object* target) const {
    if (!Accepts(target)) return false;
    void* element = Element(owner, index);
    if (element == nullptr) return false;
    access_->SetRefId(element, target != nullptr ? target->instanceId() : ObjectId{});
    return true;
}

}  // namespace engine
