#pragma once

#include <cstddef>
#include <span>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>

#include <boost/describe/bases.hpp>
#include <boost/describe/modifiers.hpp>
#include <boost/mp11/algorithm.hpp>

#include "Engine/Core/NotCopied.h"
#include "Engine/Reflection/ClassInfo.h"
#include "Engine/Reflection/Json.h"
#include "Engine/Reflection/RootObject.h"
#include "Engine/Reflection/TypeRegistry.h"

namespace engine {

// Describes one class for the registry. Marked members are added in declaration order, each with
// its access level. A class with private marked members describes itself from a static member
//     static void Reflect(engine::ClassBuilder<Self>& type);
// which registration calls automatically. Without a Bases call, the public bases given to
// BOOST_DESCRIBE_CLASS / BOOST_DESCRIBE_STRUCT (if any) are taken.
template <class T>
class ClassBuilder {
public:
    explicit ClassBuilder(std::string name) {
        _info.name = std::move(name);
        _info.type = TypeId::Of<T>();
        if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>) {
            _info.create = []() -> void* { return new T(); };
            _info.destroy = [](void* object) { delete static_cast<T*>(object); };
        }
        _info.fromRoot = [](RootObject* object) -> void* { return dynamic_cast<T*>(object); };
        if constexpr (std::is_convertible_v<T*, RootObject*>) {
            _info.toRoot = [](void* object) -> RootObject* { return static_cast<T*>(object); };
        }
        if constexpr (JsonBindable<T>) {
            _info.readJson = [](const boost::json::value& json, void* object, ReadContext& context) {
                engine::Read(json, *static_cast<T*>(object), context);
            };
            _info.writeJson = [](const void* object) { return engine::Write(*static_cast<const T*>(object)); };
        }
        if constexpr (boost::describe::has_describe_bases<T>::value) {
            boost::mp11::mp_for_each<boost::describe::describe_bases<T, boost::describe::mod_public>>(
                [&](auto base) { AddBase<typename decltype(base)::type>(); });
        }
    }

    // Direct bases (classes and interfaces) in declared order; replaces any described ones.
    template <class... B>
    ClassBuilder& Bases() {
        _info.bases.clear();
        (AddBase<B>(), ...);
        return *this;
    }

    // A marked field holding a pointer.
    template <class U>
    ClassBuilder& Field(std::string name, U* T::*member, Access access) {
        _info.fields.push_back(
            {std::move(name), access, TypeId::Of<U>(), TypeId::Of<T>(),
             [member](void* object, void* value) { static_cast<T*>(object)->*member = static_cast<U*>(value); }});
        return *this;
    }
    // A marked field holding a pointer that copies of the object do not carry.
    template <class U>
    ClassBuilder& Field(std::string name, NotCopied<U*> T::*member, Access access) {
        _info.fields.push_back(
            {std::move(name), access, TypeId::Of<U>(), TypeId::Of<T>(),
             [member](void* object, void* value) { static_cast<T*>(object)->*member = static_cast<U*>(value); }});
        return *this;
    }

    // A marked property, given by its setter.
    template <class R, class U>
    ClassBuilder& Property(std::string name, R (T::*setter)(U*), Access access) {
        _info.properties.push_back(
            {std::move(name), access, TypeId::Of<U>(), TypeId::Of<T>(),
             [setter](void* object, void* value) { (static_cast<T*>(object)->*setter)(static_cast<U*>(value)); }});
        return *this;
    }

    // A marked method; every parameter is a pointer, resolved by its pointee type. Calls are
    // virtual when the method is.
    template <class R, class... P>
    ClassBuilder& Method(std::string name, R (T::*method)(P*...), Access access) {
        _info.methods.push_back({std::move(name),
                                 access,
                                 {TypeId::Of<P>()...},
                                 TypeId::Of<T>(),
                                 [method](void* object, std::span<void* const> arguments) {
                                     if (arguments.size() != sizeof...(P))
                                         throw std::invalid_argument("wrong number of arguments for a marked method");
                                     CallWith<R, P...>(static_cast<T*>(object), method, arguments,
                                                       std::index_sequence_for<P...>{});
                                 }});
        return *this;
    }

    ClassInfo Build() && { return std::move(_info); }

private:
    template <class Base>
    void AddBase() {
        static_assert(std::is_base_of_v<Base, T> && std::is_convertible_v<T*, Base*>,
                      "a registered base must be an accessible, unambiguous base");
        _info.bases.push_back(
            {TypeId::Of<Base>(), [](void* object) -> void* { return static_cast<Base*>(static_cast<T*>(object)); }});
    }

    template <class R, class... P, std::size_t... I>
    static void CallWith(T* object, R (T::*method)(P*...), std::span<void* const> arguments,
                         std::index_sequence<I...>) {
        (void)arguments; // unused by methods without parameters
        (object->*method)(static_cast<P*>(arguments[I])...);
    }

    ClassInfo _info;
};

// Registers T under `name`, described by T::Reflect when it has one and then by `configure`.
template <class T, class Configure>
bool RegisterClass(TypeRegistry& registry, std::string name, Configure&& configure) {
    ClassBuilder<T> builder(std::move(name));
    if constexpr (requires { T::Reflect(builder); }) T::Reflect(builder);
    std::forward<Configure>(configure)(builder);
    return registry.Register(std::move(builder).Build());
}

template <class T>
bool RegisterClass(TypeRegistry& registry, std::string name) {
    return RegisterClass<T>(registry, std::move(name), [](ClassBuilder<T>&) {});
}

// A static object whose construction registers T in the global registry. It must sit in a
// translation unit that the program links (the class's own .cpp).
template <class T>
struct ClassRegistrar {
    explicit ClassRegistrar(std::string name) { RegisterClass<T>(TypeRegistry::Global(), std::move(name)); }
};

} // namespace engine

#define GAME_REFLECTION_CONCAT_INNER(a, b) a##b
#define GAME_REFLECTION_CONCAT(a, b) GAME_REFLECTION_CONCAT_INNER(a, b)

// Registers a class in the global registry under a name (the name content files use):
//     GAME_REGISTER_CLASS(PlayerAuthoring, "PlayerAuthoring");
#define GAME_REGISTER_CLASS(Type, Name) \
    static const ::engine::ClassRegistrar<Type> GAME_REFLECTION_CONCAT(gameClassRegistrar_, __COUNTER__) { Name }
