#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "Engine/Reflection/ClassInfo.h"
#include "Engine/Reflection/InjectionPlan.h"
#include "Engine/Reflection/RootObject.h"
#include "Engine/Reflection/TypeId.h"

namespace engine {

// Run-time description of the program's classes: names, bases (with the pointer adjustments
// multiple inheritance needs), marked members for injection, creation by name and JSON binding.
// Classes are registered beside their definitions (ClassRegistrar / GAME_REGISTER_CLASS); all
// questions about ancestry are answered from the registered bases, so registration order does
// not matter. Single-threaded, like the rest of the engine.
class TypeRegistry {
public:
    // The program's registry, which GAME_REGISTER_CLASS fills during static initialisation.
    static TypeRegistry& Global();

    TypeRegistry() = default;
    TypeRegistry(const TypeRegistry&) = delete;
    TypeRegistry& operator=(const TypeRegistry&) = delete;

    // False, with an error line, when the name or the type is already registered.
    bool Register(ClassInfo info);

    const ClassInfo* Find(TypeId type) const;
    const ClassInfo* Find(std::string_view name) const;
    template <class T>
    const ClassInfo* Find() const {
        return Find(TypeId::Of<T>());
    }
    // The registered exact class of a live object.
    const ClassInfo* FindExact(const RootObject& object) const { return Find(TypeId::OfObject(object)); }
    // The registered name, or the compiler's spelling for an unregistered type.
    std::string NameOf(TypeId type) const;
    // Every registered class, in registration order.
    const std::vector<const ClassInfo*>& Classes() const { return _order; }

    // "Key K is T or derives from or implements T", through registered bases, transitively.
    bool IsA(TypeId key, TypeId type) const;
    template <class K, class T>
    bool IsA() const {
        return IsA(TypeId::Of<K>(), TypeId::Of<T>());
    }

    // Converts a pointer to `from` into a pointer to its (registered, possibly indirect) base `to`,
    // applying each step's adjustment. Null when `to` is not reachable or the object is null.
    void* Cast(void* object, TypeId from, TypeId to) const;
    template <class To, class From>
    To* Cast(From* object) const {
        return static_cast<To*>(
            Cast(const_cast<std::remove_cv_t<From>*>(object), TypeId::Of<From>(), TypeId::Of<To>()));
    }

    // "Object O converts to T": a checked cross-cast from the root, never a reinterpretation.
    // Null when the object is not a `to` (or `to` is not registered).
    void* Convert(RootObject* object, TypeId to) const;

    // Marked members of `type` in injection order; null for an unregistered type. Per kind: own
    // members in declaration order, then each ancestor's non-private members (nearest first),
    // then each ancestor's private members (nearest first). Ancestors are visited breadth-first,
    // bases in declared order. A member met twice keeps its first position: for fields that is
    // the same field, for properties the same name and for methods the same name and parameter
    // types, provided neither is private (so a re-registered override is one member with its base).
    std::shared_ptr<const InjectionPlan> Injection(TypeId type) const;

    // A new object of the class registered as `name`, as an owning pointer to `Base`. Null when the
    // name is unknown, the class is not a `Base` or it cannot be created; the reason goes to
    // `error` when given, else to the log.
    template <class Base>
    std::unique_ptr<Base> Create(std::string_view name, std::string* error = nullptr) const {
        static_assert(std::has_virtual_destructor_v<Base>, "Create needs a base with a virtual destructor");
        const ClassInfo* info = CheckCreatable(name, TypeId::Of<Base>(), error);
        if (!info) return nullptr;
        void* object = info->create();
        return std::unique_ptr<Base>(static_cast<Base*>(Cast(object, info->type, TypeId::Of<Base>())));
    }

    // Create followed by a JSON read of the new object. The object is returned even when the read
    // met errors (they are in `context`), as loaders keep objects with bad fields at their defaults.
    template <class Base>
    std::unique_ptr<Base> CreateFromJson(std::string_view name, const boost::json::value& json, ReadContext& context,
                                         std::string* error = nullptr) const {
        static_assert(std::has_virtual_destructor_v<Base>, "Create needs a base with a virtual destructor");
        const ClassInfo* info = CheckCreatable(name, TypeId::Of<Base>(), error, /*needJson=*/true);
        if (!info) return nullptr;
        void* object = info->create();
        info->readJson(json, object, context);
        return std::unique_ptr<Base>(static_cast<Base*>(Cast(object, info->type, TypeId::Of<Base>())));
    }

    // Debug check: "Class: base X is not registered" for each registered base link that leads
    // nowhere (the root excepted), which leaves ancestry and injection incomplete.
    std::vector<std::string> MissingBases() const;

private:
    // Upcast steps from `from` to `to`, or null when unreachable. Cached.
    const std::vector<Upcast>* FindPath(TypeId from, TypeId to) const;
    const ClassInfo* CheckCreatable(std::string_view name, TypeId base, std::string* error,
                                    bool needJson = false) const;
    std::shared_ptr<const InjectionPlan> BuildPlan(const ClassInfo& info) const;

    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
    };
    struct PairHash {
        std::size_t operator()(const std::pair<TypeId, TypeId>& key) const {
            return key.first.Hash() * 31u + key.second.Hash();
        }
    };

    std::vector<std::unique_ptr<ClassInfo>> _classes;
    std::vector<const ClassInfo*> _order;
    std::unordered_map<TypeId, const ClassInfo*> _byType;
    std::unordered_map<std::string, const ClassInfo*, NameHash, std::equal_to<>> _byName;
    // Derived answers; cleared by every registration, since a new class can complete a chain.
    mutable std::unordered_map<std::pair<TypeId, TypeId>, std::unique_ptr<std::vector<Upcast>>, PairHash> _paths;
    mutable std::unordered_map<TypeId, std::shared_ptr<const InjectionPlan>> _plans;
};

} // namespace engine
