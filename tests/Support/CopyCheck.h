/*
 * Checks that cloning a component keeps its described fields, with the field list taken from
 * Boost.Describe and not written by hand. ExpectCopyCarriesDescribedFields builds a fresh and an
 * original component, has Varier change the original's fields, clones it and compares the three
 * with Same. Varier and Same each pick a branch by the field's type at compile time, and the first
 * match wins, so the order of their branches matters. Both call themselves for nested values.
 */
#pragma once

#include <gtest/gtest.h>

#include <bit>
#include <memory>
#include <string>
#include <type_traits>

#include <boost/describe.hpp>
#include <boost/json/serialize.hpp>
#include <boost/mp11.hpp>

#include "Engine/Audio/EventReference.h"
#include "Engine/Core/NotCopied.h"
#include "Engine/Flow/Blackboard.h"
#include "Engine/Objects/GameObject.h"
#include "Engine/Objects/Ref.h"
#include "Engine/Reflection/Json.h"
#include "Engine/UI/ClickEvent.h"

namespace testing_support {

// Calls f with each member descriptor T declares, then those of its described bases (bases
// named in a description without one of their own are passed over, as the reflection does).
template <class T, class F>
void ForEachDescribedMember(F&& f) {
    namespace bd = boost::describe;
    // mod_any_access takes in private and protected members too. Inherited ones are not part of
    // this list; the walk over the bases below adds them.
    if constexpr (bd::has_describe_members<T>::value)
        boost::mp11::mp_for_each<bd::describe_members<T, bd::mod_any_access>>(f);
    if constexpr (bd::has_describe_bases<T>::value) {
        boost::mp11::mp_for_each<bd::describe_bases<T, bd::mod_any_access>>([&](auto base) {
            using B = typename decltype(base)::type;
            // Recursion reaches bases of bases, so a field described several levels up is still
            // visited.
            if constexpr (bd::has_describe_bases<B>::value) ForEachDescribedMember<B>(f);
        });
    }
}

// Picks out engine::DeepCopied pointers, whose target a copy must duplicate. Other shared pointers
// are expected to go on pointing at the same object.
template <class V>
struct IsDeepCopied : std::false_type {};
template <class T>
struct IsDeepCopied<engine::DeepCopied<T>> : std::true_type {};

// Gives every described field of a component a value other than its fresh one, so that a copy
// that drops a field shows. A field of a type not taught here fails to compile: teach it below.
class Varier {
public:
    explicit Varier(engine::Ref<engine::GameObject> handleTarget) : _handleTarget(handleTarget) {}

    template <class V>
    void Vary(V& value) const {
        namespace bd = boost::describe;
        // bool has to come before the arithmetic branch: adding 3 to true and casting back gives
        // true again, which would leave the field unchanged.
        if constexpr (std::is_same_v<V, bool>) {
            value = !value;
        } else if constexpr (std::is_enum_v<V>) {
            if constexpr (bd::has_describe_enumerators<V>::value) {
                // Stops after the first different enumerator. Without it, an enum of A and B
                // holding B would turn to A and then, as B now differs, back to B.
                bool changed = false;
                boost::mp11::mp_for_each<bd::describe_enumerators<V>>([&](auto e) {
                    if (!changed && e.value != value) {
                        value = e.value;
                        changed = true;
                    }
                });
            } else {
                // The result may have no enumerator of its own. That is enough here, as the value
                // is only stored, copied and compared.
                value = static_cast<V>(static_cast<std::underlying_type_t<V>>(value) + 1);
            }
        } else if constexpr (std::is_arithmetic_v<V>) {
            value = static_cast<V>(value + 3);
        } else if constexpr (std::is_same_v<V, std::string>) {
            // Appending changes an empty string as well as a filled one. Strings must be dealt
            // with before the push_back branch, which they would also match.
            value += "-copied";
        } else if constexpr (requires { value.id = std::string(); }) {
            value.id = "copy-check-asset"; // asset and graph references
        } else if constexpr (requires { V(value.Id_(), value.Name_()); }) {
            value = V(value.Id_() + "-copied", value.Name_() + "-copied"); // typed identifiers
        } else if constexpr (std::is_same_v<V, engine::EventReference>) {
            value.parts = {1, 2, 3, 4};
        } else if constexpr (std::is_same_v<V, engine::Blackboard>) {
            value.Set("copyCheck", 7);
        } else if constexpr (std::is_same_v<V, engine::ClickEvent>) {
            // One added call makes the list longer than a fresh one, and its target and argument
            // give Same something to compare.
            value.calls().Add({_handleTarget, nullptr, 5});
        } else if constexpr (requires {
                                 value.Slot();
                                 value.Generation();
                             }) {
            // Handles are compared by slot and generation and never resolved here, so any live
            // object's handle does.
            value = std::bit_cast<V>(_handleTarget);
        } else if constexpr (IsDeepCopied<V>::value) {
            // A null pointer gets an object first, so the target can always be varied and the
            // later check for a separate object never compares two nulls.
            if (!value) value = std::make_shared<typename V::element_type>();
            Vary(*value);
        } else if constexpr (requires {
                                 typename V::element_type;
                                 value.get();
                                 value = std::make_shared<typename V::element_type>();
                             }) {
            // A new object is enough without varying its contents, because Same compares such
            // pointers by address.
            value = std::make_shared<typename V::element_type>(); // shared settings assets
        } else if constexpr (requires {
                                 value.r;
                                 value.g;
                                 value.b;
                                 value.a;
                             }) {
            value.r += 0.25f;
            value.a -= 0.25f;
        } else if constexpr (requires {
                                 value.w;
                                 V(0.5f, -0.5f, 0.5f, 0.5f);
                             }) {
            // Rotations compare by direction: a turned one, not a scaled one.
            value = V(0.5f, -0.5f, 0.5f, 0.5f);
        } else if constexpr (requires {
                                 value.x;
                                 value.y;
                             }) {
            // Reached after the rotation branch, since a rotation also has x and y. Changing two
            // components is enough to make the value differ.
            value.x += 1.5f;
            value.y -= 2.5f;
        } else if constexpr (requires { value.push_back(typename V::value_type{}); }) {
            // The added element is varied too, so a copy that kept the length but reset the
            // elements would be noticed.
            value.push_back(typename V::value_type{});
            Vary(value.back());
        } else if constexpr (requires {
                                 value.emplace();
                                 value.has_value();
                             }) {
            if (!value) value.emplace();
            Vary(*value);
        } else if constexpr (bd::has_describe_members<V>::value) {
            // A plain described struct is varied field by field, through the same branches.
            ForEachDescribedMember<V>([&](auto member) { Vary(value.*member.pointer); });
        } else {
            // The condition depends on V, so it fails only when a type actually ends up here, and
            // not whenever the header is included.
            static_assert(sizeof(V) == 0, "teach Varier this field type");
        }
    }

private:
    engine::Ref<engine::GameObject> _handleTarget;
};

// An enum of one value has no other value to take.
template <class V>
constexpr bool HasOtherValues() {
    // For a described enum with a single enumerator Vary finds nothing to change, so the caller
    // must not demand a difference from the fresh value.
    if constexpr (std::is_enum_v<V> && boost::describe::has_describe_enumerators<V>::value)
        return boost::mp11::mp_size<boost::describe::describe_enumerators<V>>::value > 1;
    else return true;
}

// Compares two values of one type for the purpose of a copy, which is not always what == means:
// deep-copied pointers are equal when their targets are, and handles are compared without being
// resolved.
template <class V>
bool Same(const V& a, const V& b) {
    namespace bd = boost::describe;
    if constexpr (requires {
                      a.Slot();
                      a.Generation();
                  }) {
        return a.Slot() == b.Slot() && a.Generation() == b.Generation();
    } else if constexpr (IsDeepCopied<V>::value) {
        // Both must be null or both set. The targets are read only when a is set, and by then the
        // first half has shown that b is set as well.
        return (a == nullptr) == (b == nullptr) && (!a || Same(*a, *b));
    } else if constexpr (std::is_same_v<V, engine::ClickEvent>) {
        const auto& x = a.calls().entries();
        const auto& y = b.calls().entries();
        if (x.size() != y.size()) return false;
        for (std::size_t i = 0; i < x.size(); ++i)
            if (!Same(x[i].target, y[i].target) || x[i].operation != y[i].operation || x[i].argument != y[i].argument)
                return false;
        return true;
    } else if constexpr (requires {
                             a.size();
                             a.begin();
                         }) {
        // Before ==, which containers declare whether or not their elements have it.
        if (a.size() != b.size()) return false;
        // The sizes are known to be equal here, so watching the end of a is enough to keep y in
        // range.
        for (auto x = a.begin(), y = b.begin(); x != a.end(); ++x, ++y)
            if (!Same(*x, *y)) return false;
        return true;
    } else if constexpr (requires {
                             a.has_value();
                             *a;
                         }) {
        return a.has_value() == b.has_value() && (!a || Same(*a, *b));
    } else if constexpr (requires { a == b; }) {
        return a == b;
    } else if constexpr (bd::has_describe_members<V>::value) {
        bool same = true;
        ForEachDescribedMember<V>([&](auto member) { same = same && Same(a.*member.pointer, b.*member.pointer); });
        return same;
    } else {
        // Last resort for a type with neither == nor a description: two values count as the same
        // when the engine writes them as the same JSON.
        return boost::json::serialize(engine::Write(a)) == boost::json::serialize(engine::Write(b));
    }
}

// Gives every described field of an original a value of its own, copies it as Instantiate
// does (Clone), and expects the copy to carry each one, and `enabled` for a behaviour.
template <class T>
void ExpectCopyCarriesDescribedFields() {
    auto* holder = engine::GameObject::Create("Handle target");
    // Never varied, so it holds the default values that a field lost by a copy would fall back to.
    const auto fresh = engine::MakeComponent<T>();
    auto original = engine::MakeComponent<T>();
    const Varier varier{engine::Ref<engine::GameObject>(holder)};

    ForEachDescribedMember<T>([&](auto member) { varier.Vary((*original).*member.pointer); });
    // Set apart from the described fields, so it is changed and checked by hand.
    if constexpr (std::is_base_of_v<engine::Behaviour, T>) original->enabled = false;

    const std::unique_ptr<engine::Component> clone = original->Clone();
    // Clone returns the base type. A null result here means the clone is not a T, and the
    // assertion ends the test before it is read.
    const auto* copy = dynamic_cast<const T*>(clone.get());
    ASSERT_NE(copy, nullptr);
    ForEachDescribedMember<T>([&](auto member) {
        const auto& authored = (*original).*member.pointer;
        if constexpr (HasOtherValues<std::remove_cvref_t<decltype(authored)>>()) {
            // Guards the test itself. If a number that starts at 0 were still 0, a copy that
            // dropped it would look right; varied to 3, a dropped field reads 0 and fails the
            // check below.
            EXPECT_FALSE(Same(authored, (*fresh).*member.pointer))
                << member.name << ": the test could not give it a value of its own";
        }
        EXPECT_TRUE(Same((*copy).*member.pointer, authored)) << member.name << " is lost by a copy";
        if constexpr (IsDeepCopied<std::remove_cvref_t<decltype(authored)>>::value) {
            // Same accepts equal contents, so a copy that merely shared the pointer would pass it.
            // Comparing the addresses rules that out.
            EXPECT_NE(((*copy).*member.pointer).get(), authored.get()) << member.name << " is shared with the original";
        }
    });
    if constexpr (std::is_base_of_v<engine::Behaviour, T>) {
        EXPECT_FALSE(copy->enabled) << "enabled is lost by a copy";
    }
}

} // namespace testing_support
