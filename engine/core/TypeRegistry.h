#pragma once
// The registry of component types by name. A class registers itself once with
// BRAKKEL_COMPONENT(Class, Base) in its body, and may declare reflected fields, coroutines and
// methods in a static Reflect (see TypeBuilder.h):
//
//   class Bomb : public WeaponScript {
//       BRAKKEL_COMPONENT(Bomb, WeaponScript)
//   public:
//       float damage[2] = {10, 15};
//       static void Reflect(TypeBuilder<Bomb>& type) { type.Field("damage", &Bomb::damage); }
//   };
//
// Registration happens during static initialisation of any linked translation unit that
// includes the class's header, or on first use of Class::StaticType(). An executable that
// creates types only by name (prefabs) links its libraries whole so that every type is present.

#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "engine/core/TypeBuilder.h"
#include "engine/core/TypeInfo.h"

namespace engine {

class TypeRegistry {
public:
    /// Registers C (derived from Base) under name once; later calls return the same TypeInfo.
    template <typename C, typename Base>
    static const TypeInfo& Register(std::string_view name, std::uint8_t tickMask) {
        static_assert(std::is_base_of_v<Base, C>, "BRAKKEL_COMPONENT: Base must be a base of the class");
        const TypeInfo* base = std::is_same_v<C, Base> ? nullptr : &Base::StaticType();
        bool fresh = false;
        TypeInfo& info = Insert(name, base, std::type_index(typeid(C)), fresh);
        if (!fresh) return info;
        info.tickMask_ = tickMask;
        if constexpr (!std::is_abstract_v<C> && std::is_default_constructible_v<C>) {
            info.factory_ = [] { return std::unique_ptr<Component>(new C()); };
        }
        if constexpr (requires(TypeBuilder<C>& builder) { C::Reflect(builder); }) {
            TypeBuilder<C> builder(info);
            C::Reflect(builder);
        }
        return info;
    }

    /// The type registered under name, or nullptr.
    static const TypeInfo* Find(std::string_view name);
    /// Every registered type, in registration order.
    static std::vector<const TypeInfo*> All();

private:
    static TypeInfo& Insert(std::string_view name, const TypeInfo* base, std::type_index cppType, bool& fresh);
};

}  // namespace engine

/// Registers Class (whose base class is Base) with the type registry; see TypeRegistry.h.
/// Leaves the class body in the public section.
#define BRAKKEL_COMPONENT(Class, Base)                                                              \
public:                                                                                             \
    using Super = Base;                                                                             \
    static const ::engine::TypeInfo& StaticType() {                                                 \
        static const ::engine::TypeInfo& info =                                                     \
            ::engine::TypeRegistry::Register<Class, Base>(#Class, Class::BrakkelTickMask());        \
        return info;                                                                                \
    }                                                                                               \
    const ::engine::TypeInfo& GetType() const override { return StaticType(); }                     \
    static constexpr std::uint8_t BrakkelTickMask() { return BRAKKEL_TICK_MASK_OF_(Class); }        \
    static Class* BrakkelTickMaskOwner() { return nullptr; }                                        \
                                                                                                    \
private:                                                                                            \
    inline static const bool brakkelRegistered_ = (StaticType(), true);                             \
                                                                                                    \
public:
