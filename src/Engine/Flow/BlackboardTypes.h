#pragma once

#include <any>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>

#include <boost/json/serialize.hpp>
#include <boost/json/value.hpp>

#include "Engine/Objects/Component.h"
#include "Engine/Objects/ComponentOf.h"
#include "Engine/Objects/GameObject.h"
#include "Engine/Objects/Ref.h"
#include "Engine/Reflection/Json.h"
#include "Engine/Reflection/TypeId.h"
#include "Engine/Scenes/RefJson.h"

namespace engine {

// The text a flow graph shows for a value (task info texts, messages).
template <class T>
std::string FlowText(const T& value) {
    if constexpr (std::is_same_v<T, bool>) {
        return value ? "true" : "false";
    } else if constexpr (detail::IsRef<T>::value) {
        auto* object = value.get();
        if (!object) return "none";
        if constexpr (std::is_base_of_v<GameObject, std::remove_cvref_t<decltype(*object)>>) return object->name();
        else if constexpr (std::is_base_of_v<Component, std::remove_cvref_t<decltype(*object)>>)
            return object->gameObject() ? object->gameObject()->name() : std::string("none");
        else return "set";
    } else if constexpr (requires { value.ToString(); }) {
        return std::string(value.ToString());
    } else if constexpr (fmt::is_formattable<T>::value) {
        return fmt::format("{}", value);
    } else if constexpr (JsonBindable<T>) {
        return boost::json::serialize(engine::Write(value));
    } else {
        return "?";
    }
}

// The value types blackboard variables can hold, by the names graph and scene files use.
// bool, int, float, string, Vector2, Vector3, Transform and GameObject (checked handles) are
// always known; other layers add theirs (identifiers, bodies, emitters) with Register.
class BlackboardTypes {
public:
    struct Entry {
        std::string name;
        TypeId type;
        // Reads a value; false (with the error in the context) leaves `out` untouched.
        std::function<bool(const boost::json::value&, std::any& out, ReadContext&)> read;
        std::function<boost::json::value(const std::any&)> write;
        std::function<std::string(const std::any&)> text;
        // Points handles at the copies after a hierarchy was copied; empty for plain values.
        std::function<void(std::any&, const RefRemap&)> remap;
    };

    // A second registration of a name or a type is logged and ignored.
    template <class T>
    static void Register(std::string name) {
        Entry entry;
        entry.name = std::move(name);
        entry.type = TypeId::Of<T>();
        entry.read = [](const boost::json::value& json, std::any& out, ReadContext& context) {
            T value{};
            const std::size_t before = context.errors.size();
            engine::Read(json, value, context);
            if (context.errors.size() != before) return false;
            out = std::move(value);
            return true;
        };
        entry.write = [](const std::any& value) {
            const T* typed = std::any_cast<T>(&value);
            return typed ? engine::Write(*typed) : boost::json::value(nullptr);
        };
        entry.text = [](const std::any& value) {
            const T* typed = std::any_cast<T>(&value);
            return typed ? FlowText(*typed) : std::string("none");
        };
        if constexpr (detail::IsRef<T>::value) {
            entry.remap = [](std::any& value, const RefRemap& remap) {
                if (T* typed = std::any_cast<T>(&value)) remap.Apply(*typed);
            };
        }
        Add(std::move(entry));
    }

    static const Entry* Find(std::string_view name);
    static const Entry* Find(TypeId type);
    // The registered name, or the compiler's spelling of an unregistered type.
    static std::string NameOf(TypeId type);

private:
    static void Add(Entry entry);
};

} // namespace engine
