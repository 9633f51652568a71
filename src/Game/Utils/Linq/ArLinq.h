#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <ranges>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "Ecs/OrderedMap.h"
#include "Game/Utils/Linq/ArLinqListNotLongEnoughException.h"
#include "Game/Utils/Linq/ArLinqNotSingleException.h"
#include "Game/Utils/NaturalCompare.h"

// Eager query operators over lists. Every operator walks its input at once and returns a new list
// or a single value; none changes its input. Membership tests use the element's ==, orderings the
// element's or key's < (NaN lowest). Errors: reading past the end of a list throws
// std::out_of_range; calling a missing (empty) condition throws std::bad_function_call.
namespace Game::ArLinq {

template <class T>
using Condition = std::type_identity_t<std::function<bool(const T&)>>;

namespace detail {
template <class F, class... Args>
using Result = std::decay_t<std::invoke_result_t<F&, Args...>>;

template <class T>
bool Contains(const std::vector<T>& list, const T& element) {
    return std::find(list.begin(), list.end(), element) != list.end();
}
} // namespace detail

// ---- Projection ----

template <class I, class F>
std::vector<detail::Result<F, const I&>> ArSelect(const std::vector<I>& input, F formula) {
    std::vector<detail::Result<F, const I&>> result;
    result.reserve(input.size());
    for (const I& item : input) result.push_back(formula(item));
    return result;
}

template <class I, class F>
std::vector<detail::Result<F, const I&>> ArMap(const std::vector<I>& input, F formula) {
    return ArSelect(input, std::move(formula));
}

// The lists (or arrays) that formula returns, concatenated in input order.
template <class T, class F>
auto ArSelectMany(const std::vector<T>& input, F formula)
    -> std::vector<std::ranges::range_value_t<detail::Result<F, const T&>>> {
    std::vector<std::ranges::range_value_t<detail::Result<F, const T&>>> result;
    for (const T& item : input) {
        const auto part = formula(item);
        result.insert(result.end(), std::ranges::begin(part), std::ranges::end(part));
    }
    return result;
}

// Pairs the lists by position, up to the shorter length: pairing(key(input[i]), value(second_list[i])).
template <class I1, class I2, class FK, class FV, class FP>
auto ArJoin(const std::vector<I1>& input, const std::vector<I2>& second_list, FK key, FV value, FP pairing)
    -> std::vector<detail::Result<FP, detail::Result<FK, const I1&>, detail::Result<FV, const I2&>>> {
    std::vector<detail::Result<FP, detail::Result<FK, const I1&>, detail::Result<FV, const I2&>>> result;
    const std::size_t count = std::min(input.size(), second_list.size());
    result.reserve(count);
    for (std::size_t i = 0; i < count; ++i) result.push_back(pairing(key(input[i]), value(second_list[i])));
    return result;
}

// ---- Filtering and slicing ----

template <class T>
std::vector<T> ArWhere(const std::vector<T>& input, Condition<T> condition) {
    std::vector<T> result;
    for (const T& item : input)
        if (condition(item)) result.push_back(item);
    return result;
}

template <class T>
std::vector<T> ArFilter(const std::vector<T>& input, Condition<T> filter_formula) {
    return ArWhere(input, std::move(filter_formula));
}

// The first `number` elements; empty for number <= 0. Throws std::out_of_range when the list is shorter.
template <class T>
std::vector<T> ArTake(const std::vector<T>& input, std::int32_t number) {
    if (number <= 0) return {};
    if (static_cast<std::size_t>(number) > input.size())
        throw std::out_of_range("ArTake: " + std::to_string(number) + " elements asked of a list of " +
                                std::to_string(input.size()));
    return std::vector<T>(input.begin(), input.begin() + number);
}

// The elements from index `number` on; empty when number >= length. Throws std::out_of_range for a
// negative number.
template <class T>
std::vector<T> ArSkip(const std::vector<T>& input, std::int32_t number) {
    if (number < 0) throw std::out_of_range("ArSkip: number " + std::to_string(number) + " is negative");
    if (static_cast<std::size_t>(number) >= input.size()) return {};
    return std::vector<T>(input.begin() + number, input.end());
}

template <class T>
std::vector<T> ArTakeWhile(const std::vector<T>& input, Condition<T> condition) {
    std::vector<T> result;
    for (const T& item : input) {
        if (!condition(item)) break;
        result.push_back(item);
    }
    return result;
}

// From the first element that fails condition to the end; condition is not called after it.
template <class T>
std::vector<T> ArSkipWhile(const std::vector<T>& input, Condition<T> condition) {
    auto first = input.begin();
    while (first != input.end() && condition(*first)) ++first;
    return std::vector<T>(first, input.end());
}

// ---- Set operators (linear searches) ----

template <class T>
std::vector<T> ArDistinct(const std::vector<T>& input) {
    std::vector<T> result;
    for (const T& item : input)
        if (!detail::Contains(result, item)) result.push_back(item);
    return result;
}

template <class T>
std::vector<T> ArConcat(const std::vector<T>& input, const std::vector<T>& new_list) {
    std::vector<T> result;
    result.reserve(input.size() + new_list.size());
    result.insert(result.end(), input.begin(), input.end());
    result.insert(result.end(), new_list.begin(), new_list.end());
    return result;
}

// All of input (repeats kept), then each element of new_list not yet in the result.
template <class T>
std::vector<T> ArUnion(const std::vector<T>& input, const std::vector<T>& new_list) {
    std::vector<T> result = input;
    for (const T& item : new_list)
        if (!detail::Contains(result, item)) result.push_back(item);
    return result;
}

// A copy of input with, for each element of new_list, the first remaining equal element removed.
template <class T>
std::vector<T> ArExcept(const std::vector<T>& input, const std::vector<T>& new_list) {
    std::vector<T> result = input;
    for (const T& item : new_list) {
        const auto found = std::find(result.begin(), result.end(), item);
        if (found != result.end()) result.erase(found);
    }
    return result;
}

// The elements of new_list that input contains, in new_list order, repeats kept.
template <class T>
std::vector<T> ArIntersect(const std::vector<T>& input, const std::vector<T>& new_list) {
    std::vector<T> result;
    for (const T& item : new_list)
        if (detail::Contains(input, item)) result.push_back(item);
    return result;
}

// ---- Ordering and grouping ----

// Sorted ascending by selector, called anew for both operands of every comparison; equal keys keep
// input order.
template <class T, class F>
std::vector<T> OrderBy(const std::vector<T>& input, F selector) {
    std::vector<T> result = input;
    std::stable_sort(result.begin(), result.end(), [&](const T& a, const T& b) {
        return Game::detail::NaturalCompare(selector(a), selector(b)) < 0;
    });
    return result;
}

template <class T>
std::vector<T> ArReverse(const std::vector<T>& input) {
    return std::vector<T>(input.rbegin(), input.rend());
}

// Each key to its elements in input order; keys enumerate in order of first occurrence.
template <class T, class F>
ecs::OrderedMap<detail::Result<F, const T&>, std::vector<T>> ArGroupBy(const std::vector<T>& input, F grouping) {
    ecs::OrderedMap<detail::Result<F, const T&>, std::vector<T>> groups;
    for (const T& item : input) groups[grouping(item)].push_back(item);
    return groups;
}

// The elements group by group, groups in order of their key's first occurrence.
template <class T, class F>
std::vector<T> ArThenBy(const std::vector<T>& input, F key) {
    std::vector<T> result;
    result.reserve(input.size());
    for (const auto& [groupKey, group] : ArGroupBy(input, key)) {
        const std::vector<T> sorted = OrderBy(group, key);
        result.insert(result.end(), sorted.begin(), sorted.end());
    }
    return result;
}

// ---- Single elements ----

// The first element that satisfies match; the default for an empty list. Throws std::logic_error
// when no element satisfies match.
template <class T>
T ArFirst(const std::vector<T>& input, Condition<T> match) {
    if (input.empty()) return T{};
    for (const T& item : input)
        if (match(item)) return item;
    throw std::logic_error("ArFirst: no element satisfies the condition");
}

// The first element that satisfies match (the first element when match is empty); else the default.
// Takes lists and arrays alike.
template <std::ranges::input_range R>
std::ranges::range_value_t<R> ArFirstOrDefault(const R& input,
                                               Condition<std::ranges::range_value_t<R>> match = nullptr) {
    for (const auto& item : input)
        if (!match || match(item)) return item;
    return {};
}

template <class T>
T ArLastOrDefault(const std::vector<T>& input) {
    return input.empty() ? T{} : input.back();
}

// The element that satisfies condition; the last of them when several do; else the default.
template <class T>
T ArSingleOrDefault(const std::vector<T>& input, Condition<T> condition) {
    const T* found = nullptr;
    for (const T& item : input)
        if (condition(item)) found = &item;
    return found ? *found : T{};
}

// True for an empty list; stops at the first element that fails.
template <class T>
bool ArAll(const std::vector<T>& input, Condition<T> condition) {
    for (const T& item : input)
        if (!condition(item)) return false;
    return true;
}

// False for an empty list; stops at the first element that satisfies condition.
template <class T>
bool ArAny(const std::vector<T>& input, Condition<T> condition) {
    for (const T& item : input)
        if (condition(item)) return true;
    return false;
}

// ---- Folds ----

// formula(x0, formula(x1, ... formula(x(n-2), x(n-1)))): called n - 1 times, first on the last two
// elements. A single element is returned as it is. Throws ArLinqListNotLongEnoughException for an
// empty list.
template <class T, class F>
T ArAggregate(const std::vector<T>& input, F formula) {
    if (input.empty()) throw ArLinqListNotLongEnoughException();
    T folded = input.back();
    for (std::size_t i = input.size() - 1; i-- > 0;) folded = formula(input[i], folded);
    return folded;
}

template <class T, class F>
T ArZip(const std::vector<T>& input, F formula) {
    return ArAggregate(input, std::move(formula));
}

// The greatest element, the earliest of equals. Throws std::out_of_range for an empty list.
template <class T>
T ArMax(const std::vector<T>& input) {
    const T* best = &input.at(0);
    for (const T& item : input)
        if (Game::detail::NaturalCompare(*best, item) < 0) best = &item;
    return *best;
}

// The least element, the earliest of equals. Throws std::out_of_range for an empty list.
template <class T>
T ArMin(const std::vector<T>& input) {
    const T* best = &input.at(0);
    for (const T& item : input)
        if (Game::detail::NaturalCompare(*best, item) > 0) best = &item;
    return *best;
}

// Left to right; integers wrap on overflow. Throws std::out_of_range for an empty list.
std::int32_t ArSum(const std::vector<std::int32_t>& input);
float ArSum(const std::vector<float>& input);

// NaN for an empty list.
float ArAverage(const std::vector<float>& input);
// The wrapped sum divided by the count, truncated towards zero; 0 for an empty list.
std::int32_t ArAverage(const std::vector<std::int32_t>& input);

// The strings with the delimiter between each two neighbours. Throws
// ArLinqListNotLongEnoughException for an empty list.
std::string ArJoinStrings(const std::vector<std::string>& input, std::string_view delimiter);

// A new list of an array's (or any range's) elements, in order.
template <std::ranges::input_range R>
std::vector<std::ranges::range_value_t<R>> ArToList(const R& input) {
    return std::vector<std::ranges::range_value_t<R>>(std::ranges::begin(input), std::ranges::end(input));
}

} // namespace Game::ArLinq
