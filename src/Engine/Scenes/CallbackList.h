#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include <boost/json/value.hpp>

#include "Engine/Objects/GameObject.h"
#include "Engine/Objects/Ref.h"
#include "Engine/Reflection/Json.h"

namespace engine {

// Operations that scene data may call on components (and "GameObject.SetActive"), by name, with no
// argument, one bool or one int.
class SceneCallbackRegistry {
public:
    enum class Argument { None, Bool, Int };
    struct Operation {
        std::type_index type;
        std::string name;
        Argument argument;
        std::function<void(Object&, int)> call; // the int carries a bool as 0 or 1
    };

    template <class C>
    static void Register(std::string name, void (C::*method)()) {
        Add({typeid(C), std::move(name), Argument::None, [method](Object& o, int) { (static_cast<C&>(o).*method)(); }});
    }
    template <class C>
    static void Register(std::string name, void (C::*method)(bool)) {
        Add({typeid(C), std::move(name), Argument::Bool,
             [method](Object& o, int v) { (static_cast<C&>(o).*method)(v != 0); }});
    }
    template <class C>
    static void Register(std::string name, void (C::*method)(int)) {
        Add({typeid(C), std::move(name), Argument::Int,
             [method](Object& o, int v) { (static_cast<C&>(o).*method)(v); }});
    }

    static const Operation* Find(std::type_index type, std::string_view name);

private:
    static void Add(Operation operation);
};

// A list of calls authored in a scene: target, operation, constant argument. Entries are resolved
// when the scene loads (an unknown operation or a wrong argument kind is logged and dropped).
class CallbackList {
public:
    struct Entry {
        Ref<Object> target;
        const SceneCallbackRegistry::Operation* operation = nullptr;
        int argument = 0;
    };

    // In order; entries whose target is gone are skipped; a throwing entry is logged and the next
    // one still runs. Safe to call from anywhere in a system list.
    void Invoke() const;
    std::size_t size() const { return _entries.size(); }
    bool empty() const { return _entries.empty(); }
    void Add(Entry entry) { _entries.push_back(std::move(entry)); }
    const std::vector<Entry>& entries() const { return _entries; }
    void Clear() { _entries.clear(); }

    void RemapRefs(const RefRemap& remap) {
        for (auto& entry : _entries) remap.Apply(entry.target);
    }

private:
    std::vector<Entry> _entries;
};

// [{"target": {"ref": fileId}, "type": "<component type>" | "GameObject", "method": "Name",
//   "argument": true | 3}]
template <>
struct JsonTraits<CallbackList> {
    static void Read(const boost::json::value& json, CallbackList& target, ReadContext& context);
    static boost::json::value Write(const CallbackList& value);
};

} // namespace engine
