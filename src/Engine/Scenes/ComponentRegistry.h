#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include <boost/json/value.hpp>

#include "Engine/Objects/Behaviour.h"
#include "Engine/Objects/Component.h"
#include "Engine/Reflection/Json.h"
#include "Engine/Scenes/RefJson.h"

namespace engine {

// Component types the scene loader can create by the name a file gives in "type".
class ComponentRegistry {
public:
    struct Entry {
        std::string name;
        std::type_index type = typeid(void);
        std::function<std::unique_ptr<Component>()> create;
        // Binds the authored fields of one component entry (the entry object itself).
        std::function<void(Component&, const boost::json::value&, ReadContext&)> bind;
        // Whether the type binds a field of that name (unknown fields are reported).
        std::function<bool(std::string_view)> hasField;
        // Applies an entry's "enabled" to a component that is not a Behaviour; empty when the
        // type has no such switch.
        std::function<void(Component&, bool)> setEnabled;
    };

    // Fields are the members the class describes (BOOST_DESCRIBE_CLASS), read through the
    // JSON binding; a type may instead specialise JsonTraits for itself.
    template <class T>
    static void Register(std::string name) {
        Add(Entry{std::move(name),
                  typeid(T),
                  [] { return MakeComponent<T>(); },
                  [](Component& component, const boost::json::value& json, ReadContext& context) {
                      if constexpr (JsonBindable<T>) engine::Read(json, static_cast<T&>(component), context);
                  },
                  [](std::string_view field) {
                      if constexpr (DescribedRecord<T>) return detail::RecordHasMember<T>(field);
                      else return true;
                  },
                  {}},
            typeid(T));
    }

    // For registration functions that several start-up paths call: false when the name is taken.
    template <class T>
    static bool RegisterOnce(std::string name) {
        if (Find(name)) return false;
        Register<T>(std::move(name));
        return true;
    }

    // For a type that carries its registered name (a static RegisteredName), so that every list
    // registering it spells the name alike.
    template <class T>
    static bool RegisterOnce() {
        return RegisterOnce<T>(std::string(T::RegisteredName));
    }

    // For types whose settings sit behind setters: `bind` reads the fields itself and
    // `fieldNames` lists every field it reads, so the loader reports the others.
    template <class T>
    static void RegisterCustom(std::string name, std::function<void(T&, const boost::json::value&, ReadContext&)> bind,
                               std::vector<std::string> fieldNames, std::function<void(T&, bool)> setEnabled = {}) {
        Entry entry{std::move(name),
                    typeid(T),
                    [] { return MakeComponent<T>(); },
                    [bind = std::move(bind)](Component& component, const boost::json::value& json,
                                             ReadContext& context) { bind(static_cast<T&>(component), json, context); },
                    [names = std::move(fieldNames)](std::string_view field) {
                        for (const auto& known : names)
                            if (known == field) return true;
                        return false;
                    },
                    {}};
        if (setEnabled)
            entry.setEnabled = [setEnabled = std::move(setEnabled)](Component& component, bool value) {
                setEnabled(static_cast<T&>(component), value);
            };
        Add(std::move(entry), typeid(T));
    }

    static const Entry* Find(std::string_view name);
    // The registered name of a component's dynamic type; empty when unregistered.
    static std::string_view NameOf(const Component& component);

private:
    static void Add(Entry entry, std::type_index type);
};

} // namespace engine
