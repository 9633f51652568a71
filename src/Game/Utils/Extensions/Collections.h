#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <queue>
#include <ranges>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "Ecs/OrderedMap.h"
#include "Engine/Math/Random.h"
#include "Game/Utils/Extensions/RemoveSafeSequence.h"
#include "Game/Utils/IRandom.h"
#include "Game/Utils/NaturalCompare.h"
#include "Game/Utils/PseudoRandom.h"
#include "Game/Utils/RandomUtil.h"

// Operations that find nothing return a default-constructed element. Draws named "engine" come
// from engine::Random; the others from the generators named at each operation.
namespace Game::Extensions {

namespace detail {

// The generator the queue shuffle shares, seeded once on first use.
PseudoRandom& SharedRng();

inline std::int32_t CountOf(std::size_t size, const char* operation) {
    if (size > static_cast<std::size_t>(INT32_MAX))
        throw std::length_error(std::string(operation) + ": the list is too long to draw an index from");
    return static_cast<std::int32_t>(size);
}

template <class F, class T>
using KeyOf = std::decay_t<std::invoke_result_t<F&, const T&>>;

template <class K, class V, class SortKey>
ecs::OrderedMap<K, V> InsertSorted(std::vector<std::pair<K, V>> pairs, std::vector<SortKey> keys) {
    std::vector<std::size_t> order(pairs.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return Game::detail::NaturalCompare(keys[a], keys[b]) < 0; });
    ecs::OrderedMap<K, V> result;
    for (std::size_t at : order) result.Add(pairs[at].first, std::move(pairs[at].second));
    return result;
}

} // namespace detail

// ---- Reading and removing ----

template <class T>
T First(const std::vector<T>& source) {
    return source.empty() ? T{} : source.front();
}

template <class T>
T Last(const std::vector<T>& source) {
    return source.empty() ? T{} : source.back();
}

template <class T>
T PopFirst(std::vector<T>& source) {
    if (source.empty()) return T{};
    T first = source.front();
    source.erase(source.begin());
    return first;
}

template <class T>
T PopLast(std::vector<T>& source) {
    if (source.empty()) return T{};
    T last = source.back();
    source.pop_back();
    return last;
}

// Removes and returns the element at `index`; an index past the end returns the default and
// removes nothing. Throws std::out_of_range for a negative index.
template <class T>
T Pop(std::vector<T>& source, std::int32_t index) {
    if (index < 0) throw std::out_of_range("Pop: index " + std::to_string(index) + " is negative");
    if (static_cast<std::size_t>(index) >= source.size()) return T{};
    T element = source[static_cast<std::size_t>(index)];
    source.erase(source.begin() + index);
    return element;
}

// Removes and returns an element drawn from the engine (a draw even for a single element).
template <class T>
T PopRandom(std::vector<T>& source) {
    if (source.empty()) return T{};
    const std::int32_t index = engine::Random::Range(0, detail::CountOf(source.size(), "PopRandom"));
    T element = source[static_cast<std::size_t>(index)];
    source.erase(source.begin() + index);
    return element;
}

// Removes the element at `index`, or the last one when `index` is at or past the end. Throws
// std::out_of_range for a negative index or an empty array, changing nothing.
template <class T>
void RemoveAt(std::vector<T>& arr, std::int32_t index) {
    if (index < 0) throw std::out_of_range("RemoveAt: index " + std::to_string(index) + " is negative");
    if (arr.empty()) throw std::out_of_range("RemoveAt: the array is empty");
    const std::size_t at = std::min(static_cast<std::size_t>(index), arr.size() - 1);
    arr.erase(arr.begin() + static_cast<std::ptrdiff_t>(at));
}

// ---- Random choice ----

// An element drawn from the engine; no draw for fewer than two elements.
template <class T>
T PickRandom(const std::vector<T>& source) {
    if (source.empty()) return T{};
    if (source.size() == 1) return source.front();
    const std::int32_t index = engine::Random::Range(0, detail::CountOf(source.size(), "PickRandom"));
    return source[static_cast<std::size_t>(index)];
}

template <class T>
T SelectRandomElement(const std::vector<T>& allowedElements) {
    return PickRandom(allowedElements);
}

// The elements of allElements, in order and with repeats, that excludedElements does not contain.
template <class T>
std::vector<T> CollectAllowedElements(const std::vector<T>& allElements, const std::vector<T>& excludedElements) {
    std::vector<T> allowed;
    for (const T& element : allElements)
        if (std::find(excludedElements.begin(), excludedElements.end(), element) == excludedElements.end())
            allowed.push_back(element);
    return allowed;
}

template <class T>
T PickRandomExcept(const std::vector<T>& allElements, const std::vector<T>& excludedElements) {
    return SelectRandomElement(CollectAllowedElements(allElements, excludedElements));
}

template <class T>
T PickRandomExcept(const std::vector<T>& allElements, const std::type_identity_t<T>& excludedElement) {
    std::vector<T> allowed;
    for (const T& element : allElements)
        if (!(element == excludedElement)) allowed.push_back(element);
    return SelectRandomElement(allowed);
}

// Weighted choice: each element with probability weight / total weight, from one Next() of `rng`
// (RandomUtil::Standard() when null). No weight is computed for an empty sequence; with a total of
// 0 or less the first element is returned without a draw. When rounding leaves the draw above every
// running sum, the last element with a positive weight wins (the first element when none has one).
template <std::ranges::input_range R, class F>
std::ranges::range_value_t<R> PickRandom(const R& lst, F weightPredicate, IRandom* rng = nullptr) {
    using T = std::ranges::range_value_t<R>;
    const auto pick = [&](const auto& items) -> T {
        const std::size_t count = std::ranges::size(items);
        if (count == 0) return T{};
        std::vector<float> weights;
        weights.reserve(count);
        float total = 0.0f;
        for (const auto& item : items) {
            weights.push_back(static_cast<float>(weightPredicate(item)));
            total += weights.back();
        }
        if (total <= 0.0f) return items[0];
        IRandom& source = rng ? *rng : RandomUtil::Standard();
        const float r = source.Next();
        float sum = 0.0f;
        for (std::size_t i = 0; i < count; ++i) {
            sum = sum + weights[i] / total;
            if (sum >= r) return items[i];
        }
        for (std::size_t i = count - 1; i >= 1; --i)
            if (weights[i] > 0.0f) return items[i];
        return items[0];
    };
    if constexpr (std::ranges::random_access_range<const R> && std::ranges::sized_range<const R>) {
        return pick(lst);
    } else {
        std::vector<T> copy;
        for (const auto& item : lst) copy.push_back(item);
        return pick(copy);
    }
}

// ---- Set tests, copying and joining ----

// True when every element of lookupList occurs in containingList; true for an empty lookupList.
template <std::ranges::input_range A, std::ranges::input_range B>
bool ContainsAll(const A& containingList, const B& lookupList) {
    for (const auto& element : lookupList)
        if (std::ranges::find(containingList, element) == std::ranges::end(containingList)) return false;
    return true;
}

template <class T>
std::vector<T> Clone(const std::vector<T>& source) {
    return source;
}

template <class T>
std::vector<T> ConcatArrays(const std::vector<std::vector<T>>& list) {
    std::size_t total = 0;
    for (const auto& inner : list) total += inner.size();
    std::vector<T> result;
    result.reserve(total);
    for (const auto& inner : list) result.insert(result.end(), inner.begin(), inner.end());
    return result;
}

// ---- Reordering ----

// In place, with a new freshly seeded generator.
template <class T>
void Shuffle(std::vector<T>& list) {
    PseudoRandom generator;
    std::int32_t n = detail::CountOf(list.size(), "Shuffle");
    while (n > 1) {
        const std::int32_t k = generator.Next(n);
        --n;
        std::swap(list[static_cast<std::size_t>(k)], list[static_cast<std::size_t>(n)]);
    }
}

// In place, with draws from the engine; fewer than two elements take no draw.
template <class T>
void ShuffleList(std::vector<T>& list) {
    std::int32_t n = detail::CountOf(list.size(), "ShuffleList");
    while (n > 1) {
        const std::int32_t k = engine::Random::Range(0, n);
        --n;
        std::swap(list[static_cast<std::size_t>(k)], list[static_cast<std::size_t>(n)]);
    }
}

// A new queue of the same elements in random order, from the shared generator; `instance` is unchanged.
template <class T, class Container>
std::queue<T, Container> Shuffle(const std::queue<T, Container>& instance) {
    std::queue<T, Container> drain = instance;
    std::vector<T> items;
    items.reserve(drain.size());
    while (!drain.empty()) {
        items.push_back(std::move(drain.front()));
        drain.pop();
    }
    const std::int32_t n = detail::CountOf(items.size(), "Shuffle");
    PseudoRandom& generator = detail::SharedRng();
    for (std::int32_t i = 0; i < n; ++i) {
        const std::int32_t j = generator.Next(i, n);
        std::swap(items[static_cast<std::size_t>(i)], items[static_cast<std::size_t>(j)]);
    }
    std::queue<T, Container> result;
    for (T& item : items) result.push(std::move(item));
    return result;
}

// A new dictionary with the same pairs in random insertion order, from a new freshly seeded generator.
template <class K, class V, class H, class E>
ecs::OrderedMap<K, V> Shuffle(const ecs::OrderedMap<K, V, H, E>& source) {
    PseudoRandom generator;
    std::vector<std::pair<K, V>> pairs;
    std::vector<std::int32_t> keys;
    for (const auto& [key, value] : source) {
        pairs.emplace_back(key, value);
        keys.push_back(generator.Next());
    }
    return detail::InsertSorted(std::move(pairs), std::move(keys));
}

// A new dictionary with the pairs inserted in ascending key order (stable).
template <class K, class V, class H, class E>
ecs::OrderedMap<K, V> SortByKey(const ecs::OrderedMap<K, V, H, E>& source) {
    std::vector<std::pair<K, V>> pairs;
    std::vector<K> keys;
    for (const auto& [key, value] : source) {
        pairs.emplace_back(key, value);
        keys.push_back(key);
    }
    return detail::InsertSorted(std::move(pairs), std::move(keys));
}

// A new dictionary with the pairs inserted in ascending value order (stable).
template <class K, class V, class H, class E>
ecs::OrderedMap<K, V> SortByValue(const ecs::OrderedMap<K, V, H, E>& source) {
    std::vector<std::pair<K, V>> pairs;
    std::vector<V> values;
    for (const auto& [key, value] : source) {
        pairs.emplace_back(key, value);
        values.push_back(value);
    }
    return detail::InsertSorted(std::move(pairs), std::move(values));
}

// Swaps two elements; does nothing for equal, negative or too large indices.
template <class T>
void SwitchPlaces(std::vector<T>& list, std::int32_t indexOne, std::int32_t indexTwo) {
    const auto count = static_cast<std::int64_t>(list.size());
    if (indexOne == indexTwo || indexOne < 0 || indexTwo < 0 || indexOne >= count || indexTwo >= count) return;
    std::swap(list[static_cast<std::size_t>(indexOne)], list[static_cast<std::size_t>(indexTwo)]);
}

// Swaps two elements and returns the list. Throws std::out_of_range, changing nothing, for an
// index outside the list.
template <class T>
std::vector<T>& Swap(std::vector<T>& list, std::int32_t indexA, std::int32_t indexB) {
    const auto count = static_cast<std::int64_t>(list.size());
    if (indexA < 0 || indexB < 0 || indexA >= count || indexB >= count)
        throw std::out_of_range("Swap: index " + std::to_string(indexA < 0 || indexA >= count ? indexA : indexB) +
                                " is outside a list of " + std::to_string(count));
    std::swap(list[static_cast<std::size_t>(indexA)], list[static_cast<std::size_t>(indexB)]);
    return list;
}

// ---- Search and iteration ----

// The element whose key is the smallest at or above `pivot`, else the one whose key is the largest
// below it; the earliest among equal keys. Throws std::logic_error for an empty list.
template <class T, class F>
T Closest(const std::vector<T>& source, F keySelector, const detail::KeyOf<F, T>& pivot) {
    if (source.empty()) throw std::logic_error("Closest: the list has no elements");
    using Game::detail::NaturalCompare;
    using Key = detail::KeyOf<F, T>;
    const T* above = nullptr;
    const T* below = nullptr;
    Key aboveKey{};
    Key belowKey{};
    for (const T& element : source) {
        Key key = keySelector(element);
        if (NaturalCompare(pivot, key) <= 0) {
            if (!above || NaturalCompare(key, aboveKey) < 0) {
                above = &element;
                aboveKey = std::move(key);
            }
        } else if (!below || NaturalCompare(key, belowKey) > 0) {
            below = &element;
            belowKey = std::move(key);
        }
    }
    return above ? *above : *below;
}

// The list from its last element to its first, tolerating removals during the walk.
template <class T>
RemoveSafeSequence<T> GetRemoveSafeEnumerator(std::vector<T>& list) {
    return RemoveSafeSequence<T>(list);
}

} // namespace Game::Extensions
