/*
 * Turns member pointers into type-erased records that a TypeInfo stores, so that fields can be
 * read and written, and methods and coroutines called, without knowing the component class. Field
 * derives the element type, shape and kind at compile time through ShapeOf and KindOf, then wraps
 * the member in a MemberFieldAccess. Coroutine and Method wrap a member function in a lambda that
 * casts the Component back to its class and converts the argument. Each call appends to the
 * TypeInfo and returns the builder, which allows chaining.
 */
#pragma once
// Declares the reflected parts of a component class, inside its static Reflect:
//
//   static void Reflect(TypeBuilder<Bomb>& type) {
//       type.Field("damage", &Bomb::damage)          // float damage[2]
//           .Field("target", &Bomb::target)          // Ref<BossScript>
//           .Coroutine("Fuse", &Bomb::Fuse)          // StartCoroutine("Fuse")
//           .Method("Explode", &Bomb::Explode);      // Invoke / SendMessage("Explode")
//   }
//
// Field element types: bool, int, float, double, std::string, Vector2/3/4, Quaternion, Color,
// reflected enumerations, Ref<GameObject>, Ref<component>, and resource handles (a type with
// `static constexpr bool isResourceHandle = true;` and `static constexpr std::string_view
// resourceKind`). A field is one element, a fixed array (T[N], std::array) or a std::vector.

#include <array>
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/EnumInfo.h"
#include "engine/base/Quaternion.h"
#include "engine/base/Vector2.h"
#include "engine/base/Vector3.h"
#include "engine/base/Vector4.h"
#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/FieldInfo.h"
#include "engine/base/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeInfo.h"

namespace engine {

class GameObject;

/// A resource handle type usable as a field (filled by the resources module's loader).
template <typename T>
concept ResourceHandleField = requires {
    requires T::isResourceHandle;
    { T::resourceKind } -> std::convertible_to<std::string_view>;
};

namespace detail {

// The partial specialisation below matches Ref<T> alone and exposes the referenced class as
// Target.
template <typename T>
struct IsRef : std::false_type {};
template <typename T>
struct IsRef<Ref<T>> : std::true_type {
    using Target = T;
};

// Types have to match exactly: int is accepted, while unsigned or long is not. Arrays and vectors
// are judged by their element type, which Field takes from ShapeOf first.
template <typename T>
constexpr bool kIsSupportedElement =
    std::is_same_v<T, bool> || std::is_same_v<T, int> || std::is_same_v<T, float> || std::is_same_v<T, double> ||
    std::is_same_v<T, std::string> || std::is_same_v<T, Vector2> || std::is_same_v<T, Vector3> ||
    std::is_same_v<T, Vector4> || std::is_same_v<T, Quaternion> || std::is_same_v<T, Color> || ReflectedEnum<T> ||
    IsRef<T>::value || ResourceHandleField<T>;

// The final else labels every remaining type a Resource, so this relies on Field's static_assert
// to reject unsupported types. A new element type needs a branch here as well as an entry in
// kIsSupportedElement.
template <typename T>
constexpr FieldKind KindOf() {
    if constexpr (std::is_same_v<T, bool>) return FieldKind::Bool;
    else if constexpr (std::is_same_v<T, int>) return FieldKind::Int;
    else if constexpr (std::is_same_v<T, float>) return FieldKind::Float;
    else if constexpr (std::is_same_v<T, double>) return FieldKind::Double;
    else if constexpr (std::is_same_v<T, std::string>) return FieldKind::String;
    else if constexpr (std::is_same_v<T, Vector2>) return FieldKind::Vector2;
    else if constexpr (std::is_same_v<T, Vector3>) return FieldKind::Vector3;
    else if constexpr (std::is_same_v<T, Vector4>) return FieldKind::Vector4;
    else if constexpr (std::is_same_v<T, Quaternion>) return FieldKind::Quaternion;
    else if constexpr (std::is_same_v<T, Color>) return FieldKind::Color;
    else if constexpr (ReflectedEnum<T>) return FieldKind::Enum;
    else if constexpr (IsRef<T>::value) {
        // GameObject references get a kind of their own; references to any other target count as
        // component references.
        if constexpr (std::is_same_v<typename IsRef<T>::Target, GameObject>) return FieldKind::GameObjectRef;
        else return FieldKind::ComponentRef;
    } else return FieldKind::Resource;
}

/// Shape of a member type M: its element type, shape and fixed length.
template <typename M>
struct ShapeOf {
    using Element = M;
    // The primary template treats a member as one element. The specialisations for built-in
    // arrays, std::array and std::vector take over where they match.
    static constexpr FieldShape shape = FieldShape::Single;
    static constexpr std::size_t length = 1;
    static std::size_t Count(const M&) { return 1; }
    // Nothing is resized here; the result tells whether the requested count fits, so only 1
    // succeeds.
    static bool Resize(M&, std::size_t n) { return n == 1; }
    // The index is ignored, since MemberFieldAccess::Element has already checked it against Count.
    static Element* At(M& m, std::size_t) { return &m; }
    static const Element* At(const M& m, std::size_t) { return &m; }
};
template <typename E, std::size_t N>
struct ShapeOf<E[N]> {
    using Element = E;
    static constexpr FieldShape shape = FieldShape::FixedArray;
    static constexpr std::size_t length = N;
    static std::size_t Count(const E (&)[N]) { return N; }
    // The length is part of the type, so float[2] accepts 2 and answers false to 1 or 3, leaving
    // the elements unchanged.
    static bool Resize(E (&)[N], std::size_t n) { return n == N; }
    static Element* At(E (&m)[N], std::size_t i) { return &m[i]; }
    static const Element* At(const E (&m)[N], std::size_t i) { return &m[i]; }
};
template <typename E, std::size_t N>
struct ShapeOf<std::array<E, N>> {
    using Element = E;
    static constexpr FieldShape shape = FieldShape::FixedArray;
    static constexpr std::size_t length = N;
    static std::size_t Count(const std::array<E, N>&) { return N; }
    static bool Resize(std::array<E, N>&, std::size_t n) { return n == N; }
    static Element* At(std::array<E, N>& m, std::size_t i) { return &m[i]; }
    static const Element* At(const std::array<E, N>& m, std::size_t i) { return &m[i]; }
};
template <typename E>
struct ShapeOf<std::vector<E>> {
    using Element = E;
    static constexpr FieldShape shape = FieldShape::List;
    // Zero stands for no fixed length; Count gives the current size.
    static constexpr std::size_t length = 0;
    static std::size_t Count(const std::vector<E>& m) { return m.size(); }
    // Growing from 2 to 5 keeps the first two elements and value-initialises three more; shrinking
    // drops the tail. A resize can move the storage, so element pointers taken earlier must be
    // fetched again.
    static bool Resize(std::vector<E>& m, std::size_t n) {
        m.resize(n);
        return true;
    }
    static Element* At(std::vector<E>& m, std::size_t i) { return &m[i]; }
    static const Element* At(const std::vector<E>& m, std::size_t i) { return &m[i]; }
};

// Reaches one member M of class C through the untyped FieldAccess interface. It holds only the
// member pointer, so one instance serves every object of the class. The owner passed in must
// really be a C, and an element pointer must come from Element of the same field, because the
// casts are not checked at run time.
template <typename C, typename M>
class MemberFieldAccess final : public FieldAccess {
public:
    using Shape = ShapeOf<M>;
    using ElementType = typename Shape::Element;

    explicit MemberFieldAccess(M C::*member) : member_(member) {}

    std::size_t Count(const Component& owner) const override { return Shape::Count(Get(owner)); }
    bool Resize(Component& owner, std::size_t count) const override { return Shape::Resize(Get(owner), count); }
    void* Element(Component& owner, std::size_t index) const override {
        // An index at or past the current count gives nullptr, which also covers every index of an
        // empty vector.
        return index < Count(owner) ? static_cast<void*>(Shape::At(Get(owner), index)) : nullptr;
    }
    const void* Element(const Component& owner, std::size_t index) const override {
        return index < Count(owner) ? static_cast<const void*>(Shape::At(Get(owner), index)) : nullptr;
    }
    void Copy(const Component& from, Component& to) const override {
        // C++ cannot assign built-in arrays as a whole, so they are copied element by element.
        // Other members use their own assignment, which for a vector also takes over the size.
        if constexpr (std::is_array_v<M>) {
            for (std::size_t i = 0; i < Shape::length; ++i) Get(to)[i] = Get(from)[i];
        } else {
            Get(to) = Get(from);
        }
    }
    std::int64_t GetEnum(const void* element) const override {
        // if constexpr drops the cast for element types that are not enumerations; the virtual
        // function must still exist for them and answers 0.
        if constexpr (std::is_enum_v<ElementType>) {
            return static_cast<std::int64_t>(*static_cast<const ElementType*>(element));
        } else {
            (void)element;
            return 0;
        }
    }
    // Stores the number as it comes, without looking it up among the declared members. For other
    // element types the call does nothing.
    void SetEnum(void* element, std::int64_t value) const override {
        if constexpr (std::is_enum_v<ElementType>) {
            *static_cast<ElementType*>(element) = static_cast<ElementType>(value);
        } else {
            (void)element;
            (void)value;
        }
    }
    // Passes a reference on as its ObjectId, so callers need not know the target type. Elements
    // that are not references give a default ObjectId.
    ObjectId GetRefId(const void* element) const override {
        if constexpr (IsRef<ElementType>::value) {
            return static_cast<const ElementType*>(element)->id();
        } else {
            (void)element;
            return {};
        }
    }
    // Rebuilds the typed reference from the id without checking what the id refers to;
    // AcceptsTarget is the separate test for a target's type. Elements that are not references
    // stay unchanged.
    void SetRefId(void* element, ObjectId id) const override {
        if constexpr (IsRef<ElementType>::value) {
            *static_cast<ElementType*>(element) = ElementType::FromId(id);
        } else {
            (void)element;
            (void)id;
        }
    }

private:
    // A static_cast from Component to C costs nothing at run time but relies on the caller to pair
    // the field with an owner of the right class.
    M& Get(Component& owner) const { return static_cast<C&>(owner).*member_; }
    const M& Get(const Component& owner) const { return static_cast<const C&>(owner).*member_; }

    M C::*member_;
};

// Null passes, so an empty reference is valid for any field. Otherwise dynamic_cast accepts T and
// classes derived from it, and T must be a complete type where this is instantiated.
template <typename T>
bool AcceptsTarget(const Object* target) {
    return target == nullptr || dynamic_cast<const T*>(target) != nullptr;
}

}  // namespace detail

template <typename C>
class TypeBuilder {
public:
    // Keeps a reference, not a copy: the TypeInfo has to outlive the builder, and each declaration
    // changes it at once.
    explicit TypeBuilder(TypeInfo& info) : info_(info) {}

    /// A serialisable field under name (the key prefab files use).
    template <typename M, typename B>
        requires std::is_base_of_v<B, C>
    TypeBuilder& Field(std::string_view name, M B::*member) {
        using Shape = detail::ShapeOf<M>;
        using Element = typename Shape::Element;
        static_assert(detail::kIsSupportedElement<Element>, "unsupported field element type");
        static_assert(!std::is_same_v<M, std::vector<bool>>,
                      "std::vector<bool> has no addressable elements; use std::vector<int> or a fixed bool array");
        // A pointer to a base class member converts implicitly to one of C. This lets a component
        // declare inherited fields while the accessor only ever casts to C.
        M C::*own = member;
        auto field = std::make_unique<FieldInfo>(std::string(name), detail::KindOf<Element>(), Shape::shape,
                                                 Shape::length, std::type_index(typeid(Element)),
                                                 std::make_unique<detail::MemberFieldAccess<C, M>>(own));
        if constexpr (ReflectedEnum<Element>) {
            // Copies names and values into the field, widened to 64 bits, so enumerations of any
            // underlying type share one table format.
            for (const auto& member : EnumMembers<Element>()) {
                field->enumMembers_.push_back({member.name, static_cast<std::int64_t>(member.value)});
            }
            field->enumTypeName_ = typeid(Element).name();
        } else if constexpr (detail::IsRef<Element>::value) {
            using Target = typename detail::IsRef<Element>::Target;
            // Taking the address instantiates the check for this Target, which keeps the type test
            // usable after the static type is gone.
            field->accepts_ = &detail::AcceptsTarget<Target>;
            // Stores the address of StaticType instead of calling it, so declaring the field does
            // not itself register the target type.
            if constexpr (!std::is_same_v<Target, GameObject>) field->refType_ = &Target::StaticType;
        } else if constexpr (ResourceHandleField<Element>) {
            field->resourceKind_ = Element::resourceKind;
        }
        // The first declaration of a name wins. A second one is logged, and its FieldInfo is freed
        // when the unique_ptr leaves scope.
        if (info_.FindField(name) != nullptr) {
            Log::Error("Field '" + std::string(name) + "' declared twice", info_.name());
            return *this;
        }
        // Ownership passes to the TypeInfo, where fields stay in the order of declaration.
        info_.fields_.push_back(std::move(field));
        return *this;
    }

    /// A coroutine startable and stoppable by name, without or with one argument.
    template <typename B>
        requires std::is_base_of_v<B, C>
    TypeBuilder& Coroutine(std::string_view name, engine::Coroutine (B::*fn)()) {
        // The flag false marks a coroutine without a parameter; an argument passed anyway is
        // ignored.
        info_.coroutines_.push_back(CoroutineInfo{std::string(name), false,
                                                  [fn](Component& self, const MessageArg*) {
                                                      // The member function may belong to a base B, but
                                                      // the object is cast to C, which requires that self
                                                      // is a C.
                                                      return (static_cast<C&>(self).*fn)();
                                                  }});
        return *this;
    }
    template <typename B, typename A>
        requires std::is_base_of_v<B, C>
    TypeBuilder& Coroutine(std::string_view name, engine::Coroutine (B::*fn)(A)) {
        // The lambda outlives this call, while name is only a view of the caller's text, so the
        // label is an owned copy.
        std::string label(name);
        info_.coroutines_.push_back(CoroutineInfo{
            std::string(name), true, [fn, label](Component& self, const MessageArg* arg) {
                // A is deduced from the signature, so the expected argument type need not be
                // written at the declaration.
                return (static_cast<C&>(self).*fn)(ArgumentOrDefault<A>(arg, label, self));
            }});
        return *this;
    }

    /// A method callable by name (SendMessage, Invoke), without or with one argument.
    template <typename B, typename R>
        requires std::is_base_of_v<B, C>
    TypeBuilder& Method(std::string_view name, R (B::*fn)()) {
        // The lambda drops the method's return value, so methods of any return type can be
        // declared.
        info_.methods_.push_back(MethodInfo{std::string(name), false, [fn](Component& self, const MessageArg*) {
                                                (static_cast<C&>(self).*fn)();
                                            }});
        return *this;
    }
    template <typename B, typename R, typename A>
        requires std::is_base_of_v<B, C>
    TypeBuilder& Method(std::string_view name, R (B::*fn)(A)) {
        std::string label(name);
        // ArgumentOrDefault returns a value that lives until the call ends, so a method taking
        // const std::string& can bind to it.
        info_.methods_.push_back(MethodInfo{std::string(name), true, [fn, label](Component& self, const MessageArg* arg) {
                                                (static_cast<C&>(self).*fn)(ArgumentOrDefault<A>(arg, label, self));
                                            }});
        return *this;
    }

private:
    /// The call's argument as an A; a missing or unconvertible one is logged and defaulted.
    template <typename A>
    static std::decay_t<A> ArgumentOrDefault(const MessageArg* arg, const std::string& name, const Component& self) {
        // A null or empty argument gives the default without a log entry; only a present value
        // that fails to convert is logged. For an int parameter both cases pass 0.
        if (arg != nullptr && arg->has_value()) {
            if (auto value = ArgAs<A>(*arg)) return *value;
            Log::Error("Argument of '" + name + "' has the wrong type", self.name());
        }
        // The decayed type drops const and references, so const std::string& yields an empty
        // std::string. Parameter types therefore need a default constructor.
        return std::decay_t<A>{};
    }

    TypeInfo& info_;
};

}  // namespace engine
