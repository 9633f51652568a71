#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <type_traits>
#include <typeinfo>

namespace engine {

// Identity of a C++ type at run time. Built on the language's type information so that the
// exact class of a polymorphic object (typeid of the object) maps to the same id as its
// static type. A default-constructed id names no type.
class TypeId {
public:
    constexpr TypeId() = default;
    explicit TypeId(const std::type_info& info) : _info(&info) {}

    template <class T>
    static TypeId Of() {
        return TypeId(typeid(std::remove_cvref_t<T>));
    }
    // The exact (dynamic) class of a polymorphic object.
    template <class T>
    static TypeId OfObject(const T& object) {
        return TypeId(typeid(object));
    }

    bool Valid() const { return _info != nullptr; }
    explicit operator bool() const { return Valid(); }
    // The compiler's demangled spelling; for messages only (registered names are the stable ones).
    std::string DebugName() const;
    std::size_t Hash() const { return _info ? _info->hash_code() : 0; }

    friend bool operator==(TypeId a, TypeId b) {
        if (a._info == b._info) return true;
        return a._info && b._info && *a._info == *b._info;
    }

private:
    const std::type_info* _info = nullptr;
};

} // namespace engine

template <>
struct std::hash<engine::TypeId> {
    std::size_t operator()(engine::TypeId id) const noexcept { return id.Hash(); }
};
