#pragma once

// The one way content files are checked by hand-written readers: objects, lists, enums spelt as
// names and named lists (objects whose members are entries). Every problem goes through the
// ReadContext, so each message has the form "<file>: <JSON path>: <what is wrong>". A read writes
// its target only when the value is good, so a reader that collects a whole document before
// committing it never half-applies one.

#include <cstddef>
#include <initializer_list>
#include <limits>
#include <span>
#include <string>
#include <string_view>

#include <boost/json/array.hpp>
#include <boost/json/object.hpp>
#include <boost/json/value.hpp>
#include <fmt/format.h>

#include "Engine/Reflection/Json.h"
#include "Engine/Reflection/ReadContext.h"

namespace engine {

enum class Presence { Optional, Required };

// The numbers a field accepts; the message names the bounds that apply.
struct NumberRange {
    double low = -std::numeric_limits<float>::max();
    double high = std::numeric_limits<float>::max();
    bool aboveLow = false; // low itself is refused

    static NumberRange AtLeast(double low) { return {low, std::numeric_limits<float>::max(), false}; }
    static NumberRange Above(double low) { return {low, std::numeric_limits<float>::max(), true}; }
    static NumberRange Within(double low, double high) { return {low, high, false}; }
    bool Accepts(double value) const;
    std::string Describe() const;
};

// One spelling of an enumerator in content.
template <class E>
struct Spelling {
    std::string_view name;
    E value;
};

class ContentReader {
public:
    explicit ContentReader(ReadContext& context) : _context(context), _start(context.errors.size()) {}

    ReadContext& context() { return _context; }
    // No problem was recorded since this reader was made.
    bool Ok() const { return _context.errors.size() == _start; }
    // Records a problem at the current path, or at one member below it.
    void Fail(std::string message) { _context.Fail(std::move(message)); }
    void FailAt(std::string_view member, std::string message);

    // --- a value at the current path ---
    const boost::json::object* Object(const boost::json::value& json);
    // A list; with `length`, exactly that many entries.
    const boost::json::array* List(const boost::json::value& json,
                                   std::size_t length = std::numeric_limits<std::size_t>::max());
    bool Number(const boost::json::value& json, float& target, NumberRange range = {});
    bool Whole(const boost::json::value& json, int& target, int low, int high);
    bool Flag(const boost::json::value& json, bool& target);
    bool Text(const boost::json::value& json, std::string& target);
    // A non-empty string.
    bool Name(const boost::json::value& json, std::string& target);
    template <class E>
    bool Choice(const boost::json::value& json, E& target, std::span<const Spelling<E>> spellings);
    // Anything the JSON binding reads (records, math types, lists of them ...).
    template <class T>
    bool Bound(const boost::json::value& json, T& target);

    // --- a member of an object: absent is fine unless Required ("is missing"); each returns false
    // only when it recorded a problem ---
    bool Number(const boost::json::object& object, std::string_view key, float& target, NumberRange range = {},
                Presence presence = Presence::Optional);
    bool Whole(const boost::json::object& object, std::string_view key, int& target, int low, int high,
               Presence presence = Presence::Optional);
    bool Flag(const boost::json::object& object, std::string_view key, bool& target,
              Presence presence = Presence::Optional);
    bool Text(const boost::json::object& object, std::string_view key, std::string& target,
              Presence presence = Presence::Optional);
    bool Name(const boost::json::object& object, std::string_view key, std::string& target,
              Presence presence = Presence::Required);
    template <class E>
    bool Choice(const boost::json::object& object, std::string_view key, E& target,
                std::span<const Spelling<E>> spellings, Presence presence = Presence::Optional);
    template <class T>
    bool Bound(const boost::json::object& object, std::string_view key, T& target,
               Presence presence = Presence::Optional);

    // Returns visit(value), called with the member's path pushed; an absent member is not visited.
    template <class Visit>
    bool Member(const boost::json::object& object, std::string_view key, Visit&& visit,
                Presence presence = Presence::Optional);
    // Calls visit(index, value) for each entry with its index pushed.
    template <class Visit>
    void Each(const boost::json::array& list, Visit&& visit);
    // A named list: calls visit(name, value) for each member with its name pushed.
    template <class Visit>
    void Entries(const boost::json::object& named, Visit&& visit);
    // Reports every member that is not in `known` through the context's unknown-member rule.
    void Unknown(const boost::json::object& object, std::initializer_list<std::string_view> known);

private:
    bool Missing(Presence presence);
    template <class E>
    void ExpectedSpelling(const boost::json::value& json, std::span<const Spelling<E>> spellings);

    ReadContext& _context;
    std::size_t _start;
};

template <class E>
bool ContentReader::Choice(const boost::json::value& json, E& target, std::span<const Spelling<E>> spellings) {
    if (const auto* text = json.if_string()) {
        for (const auto& spelling : spellings) {
            if (spelling.name == std::string_view(*text)) {
                target = spelling.value;
                return true;
            }
        }
    }
    ExpectedSpelling(json, spellings);
    return false;
}

template <class E>
void ContentReader::ExpectedSpelling(const boost::json::value& json, std::span<const Spelling<E>> spellings) {
    std::string names;
    for (std::size_t i = 0; i < spellings.size(); ++i) {
        if (i > 0) names += i + 1 == spellings.size() ? " or " : ", ";
        names += fmt::format("\"{}\"", spellings[i].name);
    }
    const std::string got = json.is_string() ? fmt::format("\"{}\"", std::string_view(json.get_string()))
                                             : std::string(detail::JsonKindName(json));
    Fail(fmt::format("expected {}, got {}", names, got));
}

template <class T>
bool ContentReader::Bound(const boost::json::value& json, T& target) {
    T value = target;
    const std::size_t before = _context.errors.size();
    engine::Read(json, value, _context);
    if (_context.errors.size() != before) return false;
    target = std::move(value);
    return true;
}

template <class Visit>
bool ContentReader::Member(const boost::json::object& object, std::string_view key, Visit&& visit, Presence presence) {
    const auto* found = object.if_contains(key);
    JsonFieldScope scope(_context, key);
    if (!found) return Missing(presence);
    return visit(*found);
}

template <class E>
bool ContentReader::Choice(const boost::json::object& object, std::string_view key, E& target,
                           std::span<const Spelling<E>> spellings, Presence presence) {
    return Member(
        object, key, [&](const boost::json::value& json) { return Choice(json, target, spellings); }, presence);
}

template <class T>
bool ContentReader::Bound(const boost::json::object& object, std::string_view key, T& target, Presence presence) {
    return Member(
        object, key, [&](const boost::json::value& json) { return Bound(json, target); }, presence);
}

template <class Visit>
void ContentReader::Each(const boost::json::array& list, Visit&& visit) {
    for (std::size_t i = 0; i < list.size(); ++i) {
        JsonIndexScope scope(_context, i);
        visit(i, list[i]);
    }
}

template <class Visit>
void ContentReader::Entries(const boost::json::object& named, Visit&& visit) {
    for (const auto& entry : named) {
        JsonFieldScope scope(_context, entry.key());
        visit(std::string_view(entry.key()), entry.value());
    }
}

} // namespace engine
