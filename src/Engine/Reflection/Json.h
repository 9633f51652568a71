#pragma once

// JSON binding: Read fills a C++ value from a JSON value, Write builds JSON from a C++ value.
// Bindable out of the box: numbers, bool, std::string, enums (BOOST_DESCRIBE_ENUM for names),
// records described with BOOST_DESCRIBE_STRUCT / BOOST_DESCRIBE_CLASS (public bases included),
// std::vector, std::array, std::optional, std::set, string-keyed std::map / std::unordered_map,
// std::shared_ptr and the engine's math types. Specialise JsonTraits to bind any other type.
//
// Reading never throws and never half-applies a value of the wrong kind: a problem is recorded in
// the ReadContext (file, JSON path, message) and the target keeps what it held. Members absent from
// the JSON keep their values, recursively; members the type does not have are ignored.

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include <boost/describe/bases.hpp>
#include <boost/describe/members.hpp>
#include <boost/describe/modifiers.hpp>
#include <boost/json/array.hpp>
#include <boost/json/object.hpp>
#include <boost/json/value.hpp>
#include <boost/mp11/algorithm.hpp>
#include <fmt/format.h>

#include "Engine/Core/Log.h"
#include "Engine/Core/NotCopied.h"
#include "Engine/Reflection/Enum.h"
#include "Engine/Reflection/ReadContext.h"

namespace engine {

// Customisation point. A specialisation provides
//   static void Read(const boost::json::value&, T&, ReadContext&);
//   static boost::json::value Write(const T&);
template <class T, class = void>
struct JsonTraits;

template <class T>
void Read(const boost::json::value& json, T& target, ReadContext& context) {
    JsonTraits<T>::Read(json, target, context);
}

template <class T>
boost::json::value Write(const T& value) {
    return JsonTraits<T>::Write(value);
}

template <class T>
concept JsonBindable = requires(const boost::json::value& json, T& target, ReadContext& context) {
    JsonTraits<T>::Read(json, target, context);
    { JsonTraits<T>::Write(target) } -> std::convertible_to<boost::json::value>;
};

// Reads into a copy and commits it only when the whole read met no error.
template <class T>
bool ReadAllOrNothing(const boost::json::value& json, T& target, ReadContext& context) {
    T copy = target;
    const std::size_t before = context.errors.size();
    Read(json, copy, context);
    if (context.errors.size() != before) return false;
    target = std::move(copy);
    return true;
}

// Parses JSON text; on failure returns nothing and sets `error` to "<source>:<line>:<column>: <what>".
// The document's nodes come from `storage` (the default heap when none is given).
std::optional<boost::json::value> ParseJson(std::string_view text, std::string_view source, std::string& error,
                                            boost::json::storage_ptr storage = {});
// Reads and parses a file; `error` names the file (and the line and column of a syntax error).
std::optional<boost::json::value> ParseJsonFile(const std::filesystem::path& path, std::string& error,
                                                boost::json::storage_ptr storage = {});

template <class T>
concept DescribedRecord = std::is_class_v<T> && !std::is_union_v<T> && boost::describe::has_describe_members<T>::value;

namespace detail {

// "string", "number", ... for messages.
std::string_view JsonKindName(const boost::json::value& json);

std::optional<std::int64_t> ReadSigned(const boost::json::value& json, std::int64_t low, std::int64_t high,
                                       ReadContext& context);
std::optional<std::uint64_t> ReadUnsigned(const boost::json::value& json, std::uint64_t high, ReadContext& context);
// Any number; also "inf", "-inf" and "nan", the spellings Write uses for values JSON cannot hold.
std::optional<double> ReadFloating(const boost::json::value& json, bool singlePrecision, ReadContext& context);
// The shortest text that reads back as the same float, so 0.1f is written as 0.1.
boost::json::value WriteFloat(float value);
boost::json::value WriteDouble(double value);

// True when an error was recorded, since `before`, for the value at the current path itself
// (not for something inside it): the value was of the wrong kind and nothing was read.
bool FailedHere(const ReadContext& context, std::size_t before);

void ExpectedKind(ReadContext& context, std::string_view expected, const boost::json::value& json);

template <class T>
void ReadRecordMembers(const boost::json::object& object, T& target, ReadContext& context) {
    namespace bd = boost::describe;
    boost::mp11::mp_for_each<bd::describe_bases<T, bd::mod_public>>([&](auto base) {
        using Base = typename decltype(base)::type;
        if constexpr (DescribedRecord<Base>) ReadRecordMembers<Base>(object, static_cast<Base&>(target), context);
    });
    boost::mp11::mp_for_each<bd::describe_members<T, bd::mod_any_access>>([&](auto member) {
        using Member = std::remove_reference_t<decltype(target.*member.pointer)>;
        if constexpr (!std::is_const_v<Member>) {
            if (const auto* found = object.if_contains(member.name)) {
                JsonFieldScope scope(context, member.name);
                engine::Read(*found, target.*member.pointer, context);
            }
        }
    });
}

template <class T>
bool RecordHasMember(std::string_view name) {
    namespace bd = boost::describe;
    bool found = false;
    boost::mp11::mp_for_each<bd::describe_bases<T, bd::mod_public>>([&](auto base) {
        using Base = typename decltype(base)::type;
        if constexpr (DescribedRecord<Base>) found = found || RecordHasMember<Base>(name);
    });
    boost::mp11::mp_for_each<bd::describe_members<T, bd::mod_any_access>>(
        [&](auto member) { found = found || name == member.name; });
    return found;
}

template <class T>
void WriteRecordMembers(const T& value, boost::json::object& object) {
    namespace bd = boost::describe;
    boost::mp11::mp_for_each<bd::describe_bases<T, bd::mod_public>>([&](auto base) {
        using Base = typename decltype(base)::type;
        if constexpr (DescribedRecord<Base>) WriteRecordMembers<Base>(static_cast<const Base&>(value), object);
    });
    boost::mp11::mp_for_each<bd::describe_members<T, bd::mod_any_access>>(
        [&](auto member) { object.emplace(member.name, engine::Write(value.*member.pointer)); });
}

template <class Map>
struct StringMapTraits {
    static void Read(const boost::json::value& json, Map& target, ReadContext& context) {
        if (json.is_null()) {
            target.clear();
            return;
        }
        const auto* object = json.if_object();
        if (!object) return ExpectedKind(context, "an object", json);
        Map result;
        for (const auto& entry : *object) {
            JsonFieldScope scope(context, entry.key());
            typename Map::mapped_type item{};
            engine::Read(entry.value(), item, context);
            result.emplace(std::string(entry.key()), std::move(item));
        }
        target = std::move(result);
    }
    static boost::json::value Write(const Map& value) {
        boost::json::object object;
        for (const auto& [key, item] : value) object.emplace(key, engine::Write(item));
        return object;
    }
};

template <class Sequence>
boost::json::value WriteSequence(const Sequence& value) {
    boost::json::array array;
    array.reserve(value.size());
    for (const auto& item : value) array.push_back(engine::Write(item));
    return array;
}

} // namespace detail

template <class T>
struct JsonTraits<T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>>> {
    static void Read(const boost::json::value& json, T& target, ReadContext& context) {
        if constexpr (std::is_signed_v<T>) {
            if (auto value =
                    detail::ReadSigned(json, std::numeric_limits<T>::min(), std::numeric_limits<T>::max(), context))
                target = static_cast<T>(*value);
        } else {
            if (auto value = detail::ReadUnsigned(json, std::numeric_limits<T>::max(), context))
                target = static_cast<T>(*value);
        }
    }
    static boost::json::value Write(T value) {
        if constexpr (std::is_signed_v<T>) return boost::json::value(static_cast<std::int64_t>(value));
        else return boost::json::value(static_cast<std::uint64_t>(value));
    }
};

template <class T>
struct JsonTraits<T, std::enable_if_t<std::is_same_v<T, float> || std::is_same_v<T, double>>> {
    static void Read(const boost::json::value& json, T& target, ReadContext& context) {
        if (auto value = detail::ReadFloating(json, std::is_same_v<T, float>, context)) target = static_cast<T>(*value);
    }
    static boost::json::value Write(T value) {
        if constexpr (std::is_same_v<T, float>) return detail::WriteFloat(value);
        else return detail::WriteDouble(value);
    }
};

template <>
struct JsonTraits<bool> {
    static void Read(const boost::json::value& json, bool& target, ReadContext& context) {
        if (const bool* value = json.if_bool()) target = *value;
        else detail::ExpectedKind(context, "true or false", json);
    }
    static boost::json::value Write(bool value) { return boost::json::value(value); }
};

template <>
struct JsonTraits<std::string> {
    static void Read(const boost::json::value& json, std::string& target, ReadContext& context) {
        if (const auto* value = json.if_string()) target.assign(value->data(), value->size());
        else if (json.is_null()) target.clear();
        else detail::ExpectedKind(context, "a string", json);
    }
    static boost::json::value Write(const std::string& value) { return boost::json::value(value); }
};

// Enums read a number or, when described, an enumerator name; they are written as numbers so
// that values without a name survive a round trip.
template <class E>
struct JsonTraits<E, std::enable_if_t<std::is_enum_v<E>>> {
    using Underlying = std::underlying_type_t<E>;

    static void Read(const boost::json::value& json, E& target, ReadContext& context) {
        if (const auto* name = json.if_string()) {
            if constexpr (DescribedEnum<E>) {
                if (auto value = EnumParse<E>(std::string_view(*name))) target = *value;
                else context.Fail(fmt::format("unknown name \"{}\"", std::string_view(*name)));
            } else {
                context.Fail("expected a number");
            }
            return;
        }
        if (!json.is_number()) return detail::ExpectedKind(context, "a name or a number", json);
        Underlying number{};
        const std::size_t before = context.errors.size();
        JsonTraits<Underlying>::Read(json, number, context);
        if (context.errors.size() != before) return;
        const E value = static_cast<E>(number);
        if constexpr (DescribedEnum<E>) {
            if (EnumName(value).empty()) context.Note(fmt::format("value {} has no name; kept as a number", +number));
        }
        target = value;
    }
    static boost::json::value Write(E value) { return JsonTraits<Underlying>::Write(static_cast<Underlying>(value)); }
};

template <class T>
struct JsonTraits<T, std::enable_if_t<DescribedRecord<T>>> {
    static void Read(const boost::json::value& json, T& target, ReadContext& context) {
        const auto* object = json.if_object();
        if (!object) return detail::ExpectedKind(context, "an object", json);
        detail::ReadRecordMembers(*object, target, context);
        if (context.ReportsUnknown()) {
            for (const auto& entry : *object)
                if (!detail::RecordHasMember<T>(entry.key())) context.Unknown(entry.key());
        }
    }
    static boost::json::value Write(const T& value) {
        boost::json::object object;
        detail::WriteRecordMembers(value, object);
        return object;
    }
};

// A list replaces the old one wholesale; null reads as an empty list. An element that cannot be
// read stays default-constructed, so the indices of the others are kept.
template <class T, class Allocator>
struct JsonTraits<std::vector<T, Allocator>> {
    static void Read(const boost::json::value& json, std::vector<T, Allocator>& target, ReadContext& context) {
        if (json.is_null()) {
            target.clear();
            return;
        }
        const auto* array = json.if_array();
        if (!array) return detail::ExpectedKind(context, "an array", json);
        std::vector<T, Allocator> result;
        result.reserve(array->size());
        for (std::size_t i = 0; i < array->size(); ++i) {
            JsonIndexScope scope(context, i);
            T item{};
            engine::Read((*array)[i], item, context);
            result.push_back(std::move(item));
        }
        target = std::move(result);
    }
    static boost::json::value Write(const std::vector<T, Allocator>& value) { return detail::WriteSequence(value); }
};

// A fixed-size array must be given with exactly its length; elements are read in place.
template <class T, std::size_t N>
struct JsonTraits<std::array<T, N>> {
    static void Read(const boost::json::value& json, std::array<T, N>& target, ReadContext& context) {
        const auto* array = json.if_array();
        if (!array) return detail::ExpectedKind(context, "an array", json);
        if (array->size() != N) {
            context.Fail(fmt::format("expected {} elements, got {}", N, array->size()));
            return;
        }
        std::array<T, N> result = target;
        for (std::size_t i = 0; i < N; ++i) {
            JsonIndexScope scope(context, i);
            engine::Read((*array)[i], result[i], context);
        }
        target = std::move(result);
    }
    static boost::json::value Write(const std::array<T, N>& value) { return detail::WriteSequence(value); }
};

template <class T, class Compare, class Allocator>
struct JsonTraits<std::set<T, Compare, Allocator>> {
    static void Read(const boost::json::value& json, std::set<T, Compare, Allocator>& target, ReadContext& context) {
        if (json.is_null()) {
            target.clear();
            return;
        }
        const auto* array = json.if_array();
        if (!array) return detail::ExpectedKind(context, "an array", json);
        std::set<T, Compare, Allocator> result;
        for (std::size_t i = 0; i < array->size(); ++i) {
            JsonIndexScope scope(context, i);
            T item{};
            const std::size_t before = context.errors.size();
            engine::Read((*array)[i], item, context);
            if (!detail::FailedHere(context, before)) result.insert(std::move(item));
        }
        target = std::move(result);
    }
    static boost::json::value Write(const std::set<T, Compare, Allocator>& value) {
        return detail::WriteSequence(value);
    }
};

template <class T>
struct JsonTraits<std::optional<T>> {
    static void Read(const boost::json::value& json, std::optional<T>& target, ReadContext& context) {
        if (json.is_null()) {
            target.reset();
            return;
        }
        T item = target ? *target : T{};
        const std::size_t before = context.errors.size();
        engine::Read(json, item, context);
        if (!detail::FailedHere(context, before)) target = std::move(item);
    }
    static boost::json::value Write(const std::optional<T>& value) {
        return value ? engine::Write(*value) : boost::json::value(nullptr);
    }
};

// Null reads as null. Otherwise a new object is made (from a copy of the old one, so absent
// members keep their values) and read; whoever still holds the old object never sees it change.
template <class T>
struct JsonTraits<std::shared_ptr<T>> {
    static void Read(const boost::json::value& json, std::shared_ptr<T>& target, ReadContext& context) {
        if (json.is_null()) {
            target.reset();
            return;
        }
        auto fresh = target ? std::make_shared<T>(*target) : std::make_shared<T>();
        const std::size_t before = context.errors.size();
        engine::Read(json, *fresh, context);
        if (!detail::FailedHere(context, before)) target = std::move(fresh);
    }
    static boost::json::value Write(const std::shared_ptr<T>& value) {
        return value ? engine::Write(*value) : boost::json::value(nullptr);
    }
};

template <class T>
struct JsonTraits<DeepCopied<T>> : JsonTraits<std::shared_ptr<T>> {};

template <class T, class Compare, class Allocator>
struct JsonTraits<std::map<std::string, T, Compare, Allocator>>
    : detail::StringMapTraits<std::map<std::string, T, Compare, Allocator>> {};

template <class T, class Hash, class Equal, class Allocator>
struct JsonTraits<std::unordered_map<std::string, T, Hash, Equal, Allocator>>
    : detail::StringMapTraits<std::unordered_map<std::string, T, Hash, Equal, Allocator>> {};

} // namespace engine

#include "Engine/Reflection/MathJson.h"
