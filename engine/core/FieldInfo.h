#pragma once
// One reflected field of a component type, type-erased so that a prefab loader can set it by
// name and Instantiate can copy it. A field holds one value, a fixed array (float damage[2],
// std::array) or a list (std::vector) of elements of one kind; Element() gives the address of
// an element, whose C++ type is elementType (checked by As<V>()).

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/core/ObjectId.h"

namespace engine {

class Component;
class Object;
class TypeInfo;

enum class FieldKind : std::uint8_t {
    Bool,
    Int,
    Float,
    Double,
    String,
    Vector2,
    Vector3,
    Vector4,
    Quaternion,
    Color,
    Enum,           // a reflected enumeration (engine/base/EnumInfo.h), read and written by name
    GameObjectRef,  // Ref<GameObject>
    ComponentRef,   // Ref<T> for a component type T (refType)
    Resource,       // a resource handle; the resources module knows elementType
};

enum class FieldShape : std::uint8_t { Single, FixedArray, List };

std::string_view FieldKindName(FieldKind kind);

/// Member list of an Enum field's enumeration, as (name, value) in declaration order.
struct EnumFieldMember {
    std::string_view name;
    std::int64_t value;
};

/// The typed machinery behind a FieldInfo (made by TypeBuilder).
class FieldAccess {
public:
    virtual ~FieldAccess() = default;
    virtual std::size_t Count(const Component& owner) const = 0;
    /// Lists resize; fixed arrays and single values accept only their own length.
    virtual bool Resize(Component& owner, std::size_t count) const = 0;
    virtual void* Element(Component& owner, std::size_t index) const = 0;
    virtual const void* Element(const Component& owner, std::size_t index) const = 0;
    /// Assigns the whole field of from to to (same type).
    virtual void Copy(const Component& from, Component& to) const = 0;
    /// Enum elements as integers.
    virtual std::int64_t GetEnum(const void* element) const { (void)element; return 0; }
    virtual void SetEnum(void* element, std::int64_t value) const { (void)element; (void)value; }
    /// Reference elements as ids.
    virtual ObjectId GetRefId(const void* element) const { (void)element; return {}; }
    virtual void SetRefId(void* element, ObjectId id) const { (void)element; (void)id; }
};

class FieldInfo {
public:
    FieldInfo(std::string name, FieldKind kind, FieldShape shape, std::size_t fixedLength, std::type_index elementType,
              std::unique_ptr<FieldAccess> access);

    const std::string& name() const { return name_; }
    FieldKind kind() const { return kind_; }
    FieldShape shape() const { return shape_; }
    /// Length of a FixedArray (1 for Single, 0 for List).
    std::size_t fixedLength() const { return fixedLength_; }
    std::type_index elementType() const { return elementType_; }

    std::size_t Count(const Component& owner) const { return access_->Count(owner); }
    bool Resize(Component& owner, std::size_t count) const { return access_->Resize(owner, count); }
    void* Element(Component& owner, std::size_t index) const { return access_->Element(owner, index); }
    const void* Element(const Component& owner, std::size_t index) const { return access_->Element(owner, index); }
    void Copy(const Component& from, Component& to) const { access_->Copy(from, to); }

    /// Element index of owner as a V, or nullptr when V is not the element type or the index
    /// is out of range.
    template <typename V>
    V* As(Component& owner, std::size_t index = 0) const {
        if (elementType_ != std::type_index(typeid(V)) || index >= Count(owner)) return nullptr;
        return static_cast<V*>(Element(owner, index));
    }
    template <typename V>
    const V* As(const Component& owner, std::size_t index = 0) const {
        if (elementType_ != std::type_index(typeid(V)) || index >= Count(owner)) return nullptr;
        return static_cast<const V*>(Element(owner, index));
    }

    // Enum fields.
    const std::vector<EnumFieldMember>& enumMembers() const { return enumMembers_; }
    std::string_view enumTypeName() const { return enumTypeName_; }
    std::int64_t GetEnum(const Component& owner, std::size_t index) const;
    void SetEnum(Component& owner, std::size_t index, std::int64_t value) const;
    /// Sets an Enum element by member name; false (unchanged) for an unknown name.
    bool SetEnumByName(Component& owner, std::size_t index, std::string_view memberName) const;
    std::string_view GetEnumName(const Component& owner, std::size_t index) const;

    // Reference fields (GameObjectRef, ComponentRef).
    /// For ComponentRef: the registered type the handle points to.
    const TypeInfo* refType() const { return refType_ != nullptr ? &refType_() : nullptr; }
    /// Whether target may be stored in this reference field (a GameObject for GameObjectRef,
    /// an instance of the handle's type for ComponentRef; nullptr always).
    bool Accepts(const Object* target) const;
    ObjectId GetRef(const Component& owner, std::size_t index) const;
    /// Stores target (nullptr clears); false when the field does not accept it.
    bool SetRef(Component& owner, std::size_t index, Object* target) const;

    // Resource fields.
    /// The handle type's resource kind name (its resourceKind), e.g. "Sprite".
    std::string_view resourceKind() const { return resourceKind_; }

private:
    template <typename C>
    friend class TypeBuilder;

    std::string name_;
    FieldKind kind_;
    FieldShape shape_;
    std::size_t fixedLength_;
    std::type_index elementType_;
    std::unique_ptr<FieldAccess> access_;
    std::vector<EnumFieldMember> enumMembers_;
    std::string_view enumTypeName_;
    // A function, not the TypeInfo: a type may hold a handle to its own type while registering.
    const TypeInfo& (*refType_)() = nullptr;
    bool (*accepts_)(const Object*) = nullptr;
    std::string_view resourceKind_;
};

}  // namespace engine
