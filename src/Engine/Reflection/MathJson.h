/*
 * Binds small math structs to JSON through constexpr tables, where an entry pairs a member name
 * with one function that reads it and one that writes it. NamedObjectTraits turns a table into the
 * Read and Write that JsonTraits needs, and the table's functions call back into engine::Read and
 * engine::Write for the member's own type. Vector2 and Color declare their own Read for further
 * input forms but inherit Write. Errors and the current JSON path travel in the ReadContext passed
 * down the read calls.
 */
#pragma once

// JSON binding of the engine's math value types. Included by Json.h; not meant to be included alone.

#include <array>
#include <span>
#include <string_view>

#include "Engine/Math/AnimationCurve.h"
#include "Engine/Math/Bounds.h"
#include "Engine/Math/Color.h"
#include "Engine/Math/Quaternion.h"
#include "Engine/Math/Rect.h"
#include "Engine/Math/Vector2.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Reflection/Json.h"

namespace engine {
namespace detail {

// A value type read as an object of named members, each optional (absent members keep their value).
template <class T>
struct NamedMember {
    // A view, not a copy: the text must outlive the table, as the string literals used below do.
    std::string_view name;
    void (*read)(const boost::json::value&, T&, ReadContext&);
    boost::json::value (*write)(const T&);
};

// The type_identity_t keeps the span out of template deduction, so T comes from target alone and a
// std::array table converts to the span implicitly.
template <class T>
void ReadNamedMembers(const boost::json::object& object, T& target,
                      std::type_identity_t<std::span<const NamedMember<T>>> members, ReadContext& context) {
    // Members are read in table order, straight into target. One bad member does not stop the
    // loop, so its siblings are still applied and target can end up partly updated.
    for (const auto& member : members) {
        if (const auto* found = object.if_contains(member.name)) {
            // Must be alive during the read, so that an error inside the member is recorded under
            // its name, such as "center.x".
            JsonFieldScope scope(context, member.name);
            member.read(*found, target, context);
        }
    }
    // Comparing each JSON key with the whole table is skipped when Unknown would write nothing.
    if (context.ReportsUnknown()) {
        for (const auto& entry : object) {
            bool known = false;
            for (const auto& member : members) known = known || member.name == entry.key();
            if (!known) context.Unknown(entry.key());
        }
    }
}

// Anything but an object, null included, records an error and leaves target as it was.
template <class T>
void ReadNamedObject(const boost::json::value& json, T& target,
                     std::type_identity_t<std::span<const NamedMember<T>>> members, ReadContext& context) {
    if (const auto* object = json.if_object()) ReadNamedMembers(*object, target, members, context);
    else ExpectedKind(context, "an object", json);
}

template <class T>
boost::json::value WriteNamedObject(const T& value, std::type_identity_t<std::span<const NamedMember<T>>> members) {
    boost::json::object object;
    // Boost.JSON objects keep insertion order, so the table order is also the order of the written
    // members.
    for (const auto& member : members) object.emplace(member.name, member.write(value));
    return object;
}

// "#RRGGBB" or "#RRGGBBAA", case-insensitive; alpha defaults to 1.
std::optional<Color> ParseHexColor(std::string_view text);

} // namespace detail

namespace detail {

// Left undefined for anything but a pointer to a data member, so a wrong argument to JsonMember
// fails to compile.
template <class Pointer>
struct MemberPointerClass;
template <class Class, class Member>
struct MemberPointerClass<Member Class::*> {
    using Type = Class;
};

// The member pointer is a template argument rather than a parameter, so the lambdas capture
// nothing and can convert to the plain function pointers in NamedMember.
template <auto Member>
constexpr auto JsonMember(std::string_view name) {
    using T = typename MemberPointerClass<decltype(Member)>::Type;
    return NamedMember<T>{name,
                          [](const boost::json::value& json, T& target, ReadContext& context) {
                              engine::Read(json, target.*Member, context);
                          },
                          [](const T& value) { return engine::Write(value.*Member); }};
}

// A reference template argument needs an object with static storage, which the namespace-scope
// tables below provide.
template <class T, const auto& Members>
struct NamedObjectTraits {
    static void Read(const boost::json::value& json, T& target, ReadContext& context) {
        ReadNamedObject(json, target, Members, context);
    }
    static boost::json::value Write(const T& value) { return WriteNamedObject(value, Members); }
};

// JsonMember hides the member's own type, so the entries of a table all have type
// NamedMember<Vector2> here and std::array can deduce its element type.
inline constexpr std::array kVector2Members{JsonMember<&Vector2::x>("x"), JsonMember<&Vector2::y>("y")};
inline constexpr std::array kVector3Members{JsonMember<&Vector3::x>("x"), JsonMember<&Vector3::y>("y"),
                                            JsonMember<&Vector3::z>("z")};
inline constexpr std::array kQuaternionMembers{JsonMember<&Quaternion::x>("x"), JsonMember<&Quaternion::y>("y"),
                                               JsonMember<&Quaternion::z>("z"), JsonMember<&Quaternion::w>("w")};
inline constexpr std::array kColorMembers{JsonMember<&Color::r>("r"), JsonMember<&Color::g>("g"),
                                          JsonMember<&Color::b>("b"), JsonMember<&Color::a>("a")};
inline constexpr std::array kRectMembers{JsonMember<&Rect::x>("x"), JsonMember<&Rect::y>("y"),
                                         JsonMember<&Rect::width>("width"), JsonMember<&Rect::height>("height")};
inline constexpr std::array kBoundsMembers{JsonMember<&Bounds::center>("center"),
                                           JsonMember<&Bounds::extents>("extents")};
inline constexpr std::array kKeyframeMembers{JsonMember<&Keyframe::time>("time"), JsonMember<&Keyframe::value>("value"),
                                             JsonMember<&Keyframe::inTangent>("inTangent"),
                                             JsonMember<&Keyframe::outTangent>("outTangent")};

} // namespace detail

// Also [x, y].
template <>
struct JsonTraits<Vector2> : detail::NamedObjectTraits<Vector2, detail::kVector2Members> {
    // Hides the table-driven Read of the base. Write is still inherited, so a Vector2 given as [1,
    // 2] is written back as an object with x and y.
    static void Read(const boost::json::value& json, Vector2& target, ReadContext& context);
};
// Object form only: an array such as [1, 2, 3] is reported as the wrong kind.
template <>
struct JsonTraits<Vector3> : detail::NamedObjectTraits<Vector3, detail::kVector3Members> {};
template <>
struct JsonTraits<Quaternion> : detail::NamedObjectTraits<Quaternion, detail::kQuaternionMembers> {};
// Also "#RRGGBB" and "#RRGGBBAA".
template <>
struct JsonTraits<Color> : detail::NamedObjectTraits<Color, detail::kColorMembers> {
    // Hides the inherited Read only; a colour given as hex text is written back as an object with
    // r, g, b and a.
    static void Read(const boost::json::value& json, Color& target, ReadContext& context);
};
template <>
struct JsonTraits<Rect> : detail::NamedObjectTraits<Rect, detail::kRectMembers> {};
template <>
struct JsonTraits<Bounds> : detail::NamedObjectTraits<Bounds, detail::kBoundsMembers> {};
// Infinite tangents (steps) are written and read as "inf" / "-inf".
template <>
struct JsonTraits<Keyframe> : detail::NamedObjectTraits<Keyframe, detail::kKeyframeMembers> {};

// {"keys": [{"time", "value", "inTangent", "outTangent"}, ...]}. The keys replace the old ones;
// a key without a finite time is reported and left out. Weighted tangents are not supported:
// a weighted key is read as an unweighted one, with a warning.
template <>
struct JsonTraits<AnimationCurve> {
    static void Read(const boost::json::value& json, AnimationCurve& target, ReadContext& context);
    static boost::json::value Write(const AnimationCurve& value);
};

} // namespace engine
