#pragma once

#include <functional>
#include <unordered_map>
#include <vector>

#include "Arvix/Core/Guid.h"
#include "Engine/Objects/GameObject.h"
#include "Engine/Objects/Ref.h"

namespace Arvix::Guids {

class ArGuidMonoBehaviour;

// The directory of persistent identifiers: which scene object carries an identifier now, and who
// wants to hear when such an object registers or is destroyed. A resolver that asks before the
// object exists leaves a placeholder that the registration fills. Main thread only.
class ArGuidManager {
public:
    using AddCallback = std::function<void(engine::GameObject*)>;
    using RemoveCallback = std::function<void()>;

    struct GuidInfo {
        GuidInfo() = default;
        // The component's object and the component, no callbacks.
        explicit GuidInfo(ArGuidMonoBehaviour& component);

        // Calls OnAdd with go (over a copy: a callback may change the directory).
        void HandleAddCallback() const;
        void HandleRemoveCallback() const;

        // Null in a placeholder.
        engine::Ref<engine::GameObject> go;
        // The component that registered; kept as it was when a placeholder is filled.
        engine::Ref<ArGuidMonoBehaviour> co;
        // In the order added; they stay after they fire.
        std::vector<AddCallback> OnAdd;
        std::vector<RemoveCallback> OnRemove;
    };

    // False when another scene object holds the identifier. While editing that is reported as a
    // collision warning; while playing it is silent.
    static bool Add(ArGuidMonoBehaviour& component);
    static bool Add(ArGuidMonoBehaviour& component, bool playing);
    // Forgets the identifier, after firing its removal callbacks.
    static void Remove(const Core::Guid& guid);

    // The object carrying the identifier, or null (leaving a placeholder with the callbacks).
    static engine::GameObject* ResolveGuid(const Core::Guid& guid, AddCallback onAddCallback,
                                           RemoveCallback onRemoveCallback);
    static engine::GameObject* ResolveGuid(const Core::Guid& guid, RemoveCallback onDestroyCallback);
    static engine::GameObject* ResolveGuid(const Core::Guid& guid);

private:
    static std::unordered_map<Core::Guid, GuidInfo>& GuidToObjectMap();
};

} // namespace Arvix::Guids
