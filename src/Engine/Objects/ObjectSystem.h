#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/AreaState.h"
#include "Engine/Math/Quaternion.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Objects/GameObject.h"
#include "Engine/Objects/Ref.h"

namespace engine {

// Objects created together (a loaded scene, a copied hierarchy): every object and component is
// built and every reference resolved before any creation hook runs. Complete() then runs
// OnCreate and OnEnable in hierarchy order: parents before children, components in order.
class CreationBatch {
public:
    CreationBatch() = default;
    CreationBatch(const CreationBatch&) = delete;
    CreationBatch& operator=(const CreationBatch&) = delete;
    ~CreationBatch();

    // A new object held back from its hooks until Complete.
    GameObject* NewObject(std::string name, SceneData* scene, Transform* parent = nullptr);
    const std::vector<GameObject*>& Objects() const { return _objects; }
    // Objects built elsewhere (a copy made for this batch) that complete with it.
    void Adopt(const std::vector<GameObject*>& objects);
    // Ends the batch without running any hook: the objects stay templates that are never live.
    void KeepAsTemplates();
    void Complete();
    // Destroys what was built and runs no hook (a load that failed half way).
    void Abandon();

private:
    std::vector<Ref<GameObject>> _refs;
    std::vector<GameObject*> _objects;
    bool _done = false;
};

// Owns every scene object and drives the lifecycle: creation, activation, the hook passes,
// first frames and deferred destruction. One per engine context, reached through Get(); used
// from the main thread only.
class ObjectSystem : public CurrentState<ObjectSystem> {
public:
    static constexpr const char* AreaName = "the object system";
    ObjectSystem() = default;
    ~ObjectSystem() override;

    // Hook passes over the behaviours live when the pass begins, by (ExecutionOrder, creation).
    void RunStepPass();
    void RunFramePass();
    void RunLateFramePass();
    void BroadcastFocus(bool hasFocus);
    void BroadcastPause(bool paused);

    // OnFirstFrame of every pending component, repeated until none is pending.
    void FlushFirstFrames();
    // Destroys everything marked since the last flush.
    void FlushDestroys();
    bool HasPendingDestroys() const { return !_destroyQueue.empty(); }

    void MarkForDestroy(Object* object);
    // Destroys every object of the scene now (hooks as in a flush). Used by scene unload and quit.
    void DestroySceneObjects(SceneData& scene);

    GameObject* Copy(const GameObject& source, SceneData* scene, Transform* parent, const Vector3* position,
                     const Quaternion* rotation, bool keepWorldPlacement,
                     std::vector<GameObject*>* intoBatch = nullptr);

    std::size_t ObjectCount() const { return _objects.size(); }
    std::size_t BehaviourCount() const;

    // Called by GameObject and Behaviour when their state changes.
    void OnComponentAdded(Component& component);
    void RefreshHierarchy(GameObject& root);
    void RefreshComponent(Component& component);

    // Called by the creation paths.
    GameObject* NewObject(std::string name, SceneData* scene, Transform* parent, bool building);
    void CompleteCreation(const std::vector<GameObject*>& objects);
    void DestroyNow(GameObject& object);
    void MoveRootToScene(GameObject& object, SceneData& scene);

    // Destroys every object now, templates included (hooks as in a flush). The engine context
    // calls it before any other area goes, since components reach into those areas.
    void DestroyAll();

private:
    void Register(Behaviour& behaviour);
    void Unregister(Behaviour& behaviour);
    void CreateComponent(Component& component);
    void SetLive(Component& component, bool live);
    template <class Fn>
    void RunPass(const char* hookName, Fn&& call);
    template <class Fn>
    void RunHookPass(int hook, const char* hookName, Fn&& call);
    void EndPass();
    static void MarkTree(GameObject& root);
    void DestroyObjectTree(GameObject& object);
    void DestroyComponentNow(Component& component);
    void RemoveObject(GameObject& object);

    // A behaviour in a sorted list with its sort key, which stays when a removal empties the
    // entry, so that a list with emptied entries can still be searched by halving.
    struct ListEntry {
        int order = 0;
        std::uint64_t sequence = 0;
        Behaviour* behaviour = nullptr;
    };
    void CompactLists();

    std::vector<std::unique_ptr<GameObject>> _objects;
    std::vector<ListEntry> _behaviours; // sorted; emptied entries are compacted after passes
    std::vector<Behaviour*> _passBuffer;
    // Per hook (step, frame, late frame): the behaviours whose type overrides it, sorted like
    // _behaviours. A pass walks its list in place by index: behaviours registered meanwhile
    // wait in _hookArrivals and removals empty their entries, both settled when the outermost
    // pass ends. A scene unload also empties entries and compacts once at its end, as erasing
    // each destroyed behaviour from the front of its list would be quadratic.
    std::vector<ListEntry> _hookLists[3];
    std::vector<Behaviour*> _hookArrivals;
    std::vector<Ref<Component>> _firstFramePending;
    std::vector<Ref<Component>> _firstFrameBuffer;
    std::vector<Ref<Object>> _destroyQueue;
    std::vector<Ref<Object>> _destroyBuffer;
    std::uint64_t _nextSequence = 1;
    int _passDepth = 0;
    int _unloadDepth = 0;
    bool _needsCompaction = false;
};

// Deferred and idempotent: the target stops receiving hooks at once and is destroyed at the next
// destroy flush. Null, destroyed or already marked targets are ignored.
void Destroy(Object* object);
template <class T>
void Destroy(const Ref<T>& ref) {
    Destroy(static_cast<Object*>(ref.get()));
}

// Copies of an object (or of a component's object; the matching component of the copy is
// returned). References inside the copied hierarchy point at the copies. Null template: null.
GameObject* Instantiate(const GameObject* original);
GameObject* Instantiate(const GameObject* original, const Vector3& position);
GameObject* Instantiate(const GameObject* original, const Vector3& position, const Quaternion& rotation);
GameObject* Instantiate(const GameObject* original, const Vector3& position, const Quaternion& rotation,
                        Transform* parent);
GameObject* Instantiate(const GameObject* original, Transform* parent, bool keepWorldPlacement = false);

template <class T, class = std::enable_if_t<std::is_base_of_v<Component, T>>>
T* Instantiate(const T* original, auto&&... args) {
    if (!original || !original->gameObject()) return nullptr;
    GameObject* copy = Instantiate(original->gameObject(), std::forward<decltype(args)>(args)...);
    if (!copy) return nullptr;
    int index = original->gameObject()->IndexOf(original);
    return dynamic_cast<T*>(copy->GetComponentAt(static_cast<std::size_t>(index)));
}

// Moves a root object, with its children, into the persistent scene.
void MarkPersistent(GameObject* object);

} // namespace engine
