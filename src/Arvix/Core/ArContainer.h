#pragma once

#include <cstddef>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "Arvix/Core/IArContainer.h"
#include "Engine/Reflection/RootObject.h"
#include "Engine/Reflection/TypeId.h"

namespace Arvix::Core {

// One binding: the key it was bound under and the object, with the object's exact class.
struct ArBinding {
    engine::TypeId key;
    engine::RootObject* object = nullptr;
    engine::TypeId concreteType;
};

// The injection container of a running game context.
//
// Binding is by a type key: the concrete class of the object (Bind(obj)) or a type chosen by the
// caller (Bind<T>(obj), typically an interface). Keys are unique and bindings are only ever added,
// so binding order is stable. The container holds references, never ownership: bound objects
// must outlive it.
//
// Resolution is by key: the exact key first, then the earliest binding whose key derives from or
// implements the asked type (ancestry from the type registry). A service bound under an interface
// is therefore not found by its concrete class.
//
// Injection walks the marked members that classes register with engine::ClassBuilder (fields,
// properties and methods taking pointers), in the registry's injection order, writing
// Resolve(declared type) into each, null where nothing matches. Only registered classes that are
// an IArInjectable are injected. Main thread only.
class ArContainer final : public IArContainer {
public:
    // Binds itself under IArContainer, so it is always the first binding. Registers the
    // framework's core types on first use.
    ArContainer();
    ~ArContainer() override;
    ArContainer(const ArContainer&) = delete;
    ArContainer& operator=(const ArContainer&) = delete;

    // Binds under the concrete class of obj. Null: ArgumentNullException("obj"); a key already
    // present: std::runtime_error "Object of this type already exists in the dependency container".
    void Bind(engine::RootObject* obj);
    // Binds under the key T. The duplicate test comes before the null test.
    //     container.Bind<IInputService>(&inputService);
    template <class T>
    void Bind(std::type_identity_t<T>* obj) {
        static_assert(std::is_convertible_v<T*, engine::RootObject*>,
                      "bound objects derive (virtually) from engine::RootObject");
        BindUnder(engine::TypeId::Of<T>(), obj ? static_cast<engine::RootObject*>(obj) : nullptr);
    }

    using IArContainer::Inject;
    using IArContainer::Resolve;

    // Injects every bound object in binding order (objects bound meanwhile included); objects of
    // classes that are not injectable are skipped. A failing marked method stops the pass.
    void Inject();
    void Inject(engine::GameObject* sceneObject, bool includeInactive) override;
    void Inject(engine::RootObject* targetObject) override;

    engine::RootObject* Resolve(engine::TypeId type) const override;
    std::vector<engine::RootObject*> Bindings() const override;

    // Every bound object that is a T, in binding order.
    template <class T>
    std::vector<T*> GetDependencies() const {
        std::vector<T*> found;
        for (const ArBinding& binding : _dependencies)
            if (T* object = dynamic_cast<T*>(binding.object)) found.push_back(object);
        return found;
    }

    // The bindings in binding order with each object's exact class, for offering them to the
    // system lists, which inject by object type.
    const std::vector<ArBinding>& BindingEntries() const { return _dependencies; }

private:
    void BindUnder(engine::TypeId key, engine::RootObject* obj);
    // Resolve(type), converted to a pointer to `type` as the registered setters expect it.
    void* ResolveAs(engine::TypeId type, const char* member) const;

    std::vector<ArBinding> _dependencies;
    std::unordered_map<engine::TypeId, std::size_t> _byKey;
};

} // namespace Arvix::Core
