#pragma once

#include <algorithm>
#include <cstddef>
#include <type_traits>
#include <utility>
#include <vector>

#include <boost/json/array.hpp>
#include <boost/json/object.hpp>
#include <boost/json/value.hpp>

#include "Ecs/OrderedMap.h"
#include "Engine/Reflection/Json.h"

namespace Game {

// A dictionary that scene and asset data can hold: it is stored as two parallel lists, rebuilt
// from the entries before each store and turned back into entries after each load. A concrete
// subclass fixes the key and value types; enumeration follows insertion order.
template <class TKey, class TValue>
class UnitySerializedDictionary : public ecs::OrderedMap<TKey, TValue> {
public:
    using KeyType = TKey;
    using ValueType = TValue;

    // The stored form: keyData[i] and valueData[i] are the i-th entry as of the last store or load.
    std::vector<TKey> keyData;
    std::vector<TValue> valueData;

    // Rebuilds the lists from the entries, in enumeration order.
    void OnBeforeSerialize() {
        keyData.clear();
        valueData.clear();
        for (const auto& [key, value] : *this) {
            keyData.push_back(key);
            valueData.push_back(value);
        }
    }

    // Replaces the entries with the lists' pairs. A repeated key keeps its last value; entries past
    // the shorter list are ignored. The lists stay as loaded.
    void OnAfterDeserialize() {
        this->Clear();
        const std::size_t count = std::min(keyData.size(), valueData.size());
        for (std::size_t i = 0; i < count; ++i) (*this)[keyData[i]] = valueData[i];
    }

protected:
    UnitySerializedDictionary() = default;
};

namespace detail {
template <class T>
concept SerializedDictionary = requires {
    typename T::KeyType;
    typename T::ValueType;
}
&&std::is_base_of_v<UnitySerializedDictionary<typename T::KeyType, typename T::ValueType>, T>;
} // namespace detail

} // namespace Game

namespace engine {

// Stored as {"keyData": [...], "valueData": [...]}: the lists OnBeforeSerialize would build, written
// straight from the entries. A read with any error changes nothing; a missing member keeps its list.
template <class T>
struct JsonTraits<T, std::enable_if_t<Game::detail::SerializedDictionary<T>>> {
    static void Read(const boost::json::value& json, T& target, ReadContext& context) {
        const auto* object = json.if_object();
        if (!object) return detail::ExpectedKind(context, "an object", json);
        auto keys = target.keyData;
        auto values = target.valueData;
        const std::size_t before = context.errors.size();
        if (const auto* found = object->if_contains("keyData")) {
            JsonFieldScope scope(context, "keyData");
            engine::Read(*found, keys, context);
        }
        if (const auto* found = object->if_contains("valueData")) {
            JsonFieldScope scope(context, "valueData");
            engine::Read(*found, values, context);
        }
        if (context.errors.size() != before) return;
        target.keyData = std::move(keys);
        target.valueData = std::move(values);
        target.OnAfterDeserialize();
    }

    static boost::json::value Write(const T& value) {
        boost::json::array keys;
        boost::json::array values;
        for (const auto& [key, item] : value) {
            keys.push_back(engine::Write(key));
            values.push_back(engine::Write(item));
        }
        boost::json::object object;
        object.emplace("keyData", std::move(keys));
        object.emplace("valueData", std::move(values));
        return object;
    }
};

} // namespace engine
