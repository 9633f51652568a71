/*
 * Owns the scene objects and drives the hooks of their components from creation to destruction.
 * New objects enter through NewObject, either ready at once or held back as part of a batch until
 * CompleteCreation runs their creation hooks. From then on, activation changes, sorted passes and
 * the first-frame queue decide which hooks run. Destroy marks its target and queues it, and
 * FlushDestroys later runs the closing hooks and frees the memory. Hooks may create, disable or
 * destroy things themselves, so the loops that call them work on snapshots, handles or entries
 * that are emptied in place.
 */
#include "Engine/Objects/ObjectSystem.h"

#include <algorithm>
#include <exception>
#include <unordered_set>

#include "Engine/Core/Log.h"

namespace engine {
namespace {

using Move = ComponentLife::Move;
using FirstFrame = ComponentLife::FirstFrame;

bool IsMarked(const GameObject& object) { return object.IsDestroying(); }

// Keeps one failing hook from stopping the loop that called it: a std::exception is logged with
// the component, object and hook name, and the caller goes on. The life move made before the hook
// stands, so a component whose OnEnable throws is still Live.
template <class Fn>
void Guarded(Component& component, const char* hook, Fn&& fn) {
    try {
        fn();
    } catch (const std::exception& error) {
        const GameObject* object = component.gameObject();
        Log::Exception(error, fmt::format("{} on '{}' in {}", component.TypeName(),
                                          object ? object->name() : std::string("?"), hook));
    }
}

bool SortsBefore(const Behaviour* a, const Behaviour* b) {
    int oa = a->ExecutionOrder();
    int ob = b->ExecutionOrder();
    return oa != ob ? oa < ob : a->CreationSequence() < b->CreationSequence();
}

// Pre-order walk of a hierarchy.
template <class Fn>
void ForEachInTree(GameObject& root, Fn&& fn) {
    fn(root);
    for (Transform* child : root.transform()->children()) ForEachInTree(*child->gameObject(), fn);
}

} // namespace

ObjectSystem::~ObjectSystem() { DestroyAll(); }

std::size_t ObjectSystem::BehaviourCount() const {
    return static_cast<std::size_t>(std::count_if(_behaviours.begin(), _behaviours.end(),
                                                  [](const ListEntry& e) { return e.behaviour != nullptr; }));
}

// Builds the object with its Transform as the first component. With a parent, the scene argument
// is ignored in favour of the parent's own, and the object isn't listed among the roots. An object
// made with building set gets no hooks until CompleteCreation turns it to Built.
GameObject* ObjectSystem::NewObject(std::string name, SceneData* scene, Transform* parent, bool building) {
    std::unique_ptr<GameObject> object(new GameObject());
    GameObject* raw = object.get();
    raw->_name = std::move(name);
    raw->_life = building ? ObjectLife::Building : ObjectLife::Built;
    raw->_scene = parent ? parent->gameObject()->_scene : scene;
    auto transform = std::make_unique<Transform>();
    transform->_gameObject = raw;
    // The Transform leaves Attached here, so CreateComponent passes it over later and doesn't call
    // its OnCreate.
    transform->_life.Apply(Move::Create, *transform);
    raw->_transform = transform.get();
    raw->_components.push_back(std::move(transform));
    if (parent) {
        parent->AttachChild(raw->_transform, parent->childCount());
        raw->_activeInHierarchy = parent->gameObject()->_activeInHierarchy;
    } else if (raw->_scene) {
        raw->_scene->roots.push_back(raw);
    }
    raw->_storeIndex = _objects.size();
    _objects.push_back(std::move(object));
    return raw;
}

void ObjectSystem::OnComponentAdded(Component& component) {
    GameObject& object = *component.gameObject();
    if (object._life != ObjectLife::Built || !object._activeInHierarchy) return;
    CreateComponent(component);
    RefreshComponent(component);
}

void ObjectSystem::CreateComponent(Component& component) {
    // Lets callers try every component on each activation: one that has already been created is
    // left alone, so OnCreate runs once. The mark isn't tested, so a marked component can still be
    // created here.
    if (component._life.stage() != ComponentLife::Stage::Attached) return;
    component._life.Apply(Move::Create, component);
    // Creation order is the order creation hooks run: hierarchy order within a loaded batch.
    if (auto* behaviour = dynamic_cast<Behaviour*>(&component)) {
        // The sequence is half of the sort key, so it must be set before Register files the
        // behaviour. FindSorted later searches by the same value and would miss the entry if it
        // changed.
        behaviour->_sequence.value = _nextSequence++;
        Register(*behaviour);
    }
    Guarded(component, "OnCreate", [&] { component.OnCreate(); });
}

void ObjectSystem::RefreshComponent(Component& component) {
    GameObject& object = *component.gameObject();
    // Objects marked for destruction change state only at the destroy flush.
    if (component._life.marked() || object._life != ObjectLife::Built) return;
    bool live = component._life.WasCreated() && component.IsEnabledFlag() && object._activeInHierarchy;
    SetLive(component, live);
}

void ObjectSystem::SetLive(Component& component, bool live) {
    ComponentLife& life = component._life;
    // Repeated refreshes stop here, so OnEnable and OnDisable run only when the state really
    // changes.
    if (life.IsLive() == live) return;
    if (live) {
        life.Apply(Move::Enable, component);
        Guarded(component, "OnEnable", [&] { component.OnEnable(); });
        // OnEnable may have disabled or destroyed it again; then it queues at its next Enable.
        auto* behaviour = dynamic_cast<Behaviour*>(&component);
        // The Unqueued test keeps one entry per behaviour. One that is enabled, disabled and
        // enabled again before the flush is still Queued from the first time, and one that is Done
        // doesn't come back.
        if (behaviour && life.IsLive() && !life.marked() && life.firstFrame() == FirstFrame::Unqueued) {
            life.Apply(Move::QueueFirstFrame, component);
            _firstFramePending.emplace_back(behaviour);
        }
    } else {
        life.Apply(Move::Disable, component);
        Guarded(component, "OnDisable", [&] { component.OnDisable(); });
    }
}

// Works in two steps: the first sets _activeInHierarchy over the whole tree, the second runs
// hooks. The first hook therefore finds every flag settled, and since the walk is parents first,
// each object can read its parent's new value.
void ObjectSystem::RefreshHierarchy(GameObject& root) {
    if (IsMarked(root)) return;
    std::vector<Ref<GameObject>> tree;
    ForEachInTree(root, [&](GameObject& object) {
        const Transform* parent = object._transform->parent();
        bool parentActive = parent ? parent->gameObject()->_activeInHierarchy : true;
        object._activeInHierarchy = object._activeSelf && parentActive;
        tree.emplace_back(&object);
    });
    for (const auto& ref : tree) {
        GameObject* object = ref.get();
        if (!object || object->_life != ObjectLife::Built) continue;
        if (object->_activeInHierarchy) {
            // The count is taken once because a component added by a hook here gets its own hooks
            // through OnComponentAdded. The second bound covers a list that got shorter meanwhile.
            for (std::size_t i = 0, n = object->_components.size(); i < n && i < object->_components.size(); ++i) {
                Component& component = *object->_components[i];
                if (!object->_activeInHierarchy) break;
                CreateComponent(component);
                RefreshComponent(component);
            }
        } else {
            for (std::size_t i = 0; i < object->_components.size(); ++i) RefreshComponent(*object->_components[i]);
        }
    }
}

void ObjectSystem::CompleteCreation(const std::vector<GameObject*>& objects) {
    std::vector<Ref<GameObject>> order;
    order.reserve(objects.size());
    // Every object turns to Built before the first hook runs, so a hook may add a component to any
    // active object of the batch and have it created at once. Objects already marked are passed
    // over.
    for (GameObject* object : objects)
        if (object->_life == ObjectLife::Building) MoveObjectLife(object->_life, ObjectLife::Built, object->_name);
    const std::unordered_set<const GameObject*> inBatch(objects.begin(), objects.end());
    // Hierarchy order: each batch root (an object whose parent was not built with it) in batch order,
    // then its subtree pre-order.
    for (GameObject* object : objects) {
        Transform* parent = object->_transform->parent();
        bool parentInBatch = parent && inBatch.contains(parent->gameObject());
        // The walk from its root reaches it. For a batch of A and its child B, B is passed over
        // here and the walk from A adds both, so B is listed once.
        if (parentInBatch) continue;
        ForEachInTree(*object, [&](GameObject& o) {
            const Transform* p = o._transform->parent();
            o._activeInHierarchy = o._activeSelf && (p ? p->gameObject()->_activeInHierarchy : true);
            order.emplace_back(&o);
        });
    }
    for (const auto& ref : order) {
        GameObject* object = ref.get();
        if (!object || IsMarked(*object) || !object->_activeInHierarchy) continue;
        for (std::size_t i = 0, n = object->_components.size(); i < n; ++i) {
            if (!object->_activeInHierarchy || IsMarked(*object)) break;
            Component& component = *object->_components[i];
            CreateComponent(component);
            RefreshComponent(component);
        }
    }
}

namespace {

// Compares the keys stored in the entry and doesn't touch its behaviour pointer. An entry emptied
// during a pass thus keeps its place, and binary search still works around it.
template <class Entry>
bool EntrySortsBefore(const Entry& entry, const Behaviour* behaviour) {
    const int order = behaviour->ExecutionOrder();
    return entry.order != order ? entry.order < order : entry.sequence < behaviour->CreationSequence();
}

// The newest behaviour sorts after every other of its order, so the place is found from the
// end.
template <class Entry>
void InsertSorted(std::vector<Entry>& list, Behaviour& behaviour) {
    const int order = behaviour.ExecutionOrder();
    // Steps back over higher orders and stops behind equal ones. Adding order 0 to entries of
    // order -10, 0, 0, 5 starts at index 4 and stops at 3, between the last 0 and the 5.
    std::size_t index = list.size();
    while (index > 0 && list[index - 1].order > order) --index;
    list.insert(list.begin() + static_cast<std::ptrdiff_t>(index),
                Entry{order, behaviour.CreationSequence(), &behaviour});
}

// The entry of the behaviour, or null.
template <class Entry>
Entry* FindSorted(std::vector<Entry>& list, const Behaviour& behaviour) {
    auto it = std::lower_bound(list.begin(), list.end(), &behaviour, EntrySortsBefore<Entry>);
    // lower_bound gives the first entry that doesn't sort before the key, which may be another
    // behaviour's or the end, so the pointer is checked too. An already emptied entry counts as
    // not found.
    return it != list.end() && it->behaviour == &behaviour ? &*it : nullptr;
}

template <class Entry>
void EraseSorted(std::vector<Entry>& list, Behaviour& behaviour) {
    if (Entry* entry = FindSorted(list, behaviour)) list.erase(list.begin() + (entry - list.data()));
}

// The bit number equals the list index: 0 OnStep, 1 OnFrame, 2 OnLateFrame. A Hooks() value of 5
// has bits 0 and 2 set, so the behaviour takes part in steps and late frames but not in frames.
bool HasHook(const Behaviour& behaviour, int hook) { return (behaviour.Hooks() & (1 << hook)) != 0; }

} // namespace

// Called once, at the behaviour's Create move.
void ObjectSystem::Register(Behaviour& behaviour) {
    InsertSorted(_behaviours, behaviour);
    // RunHookPass walks a hook list by index, so an insertion now would shift entries under it;
    // the behaviour waits in _hookArrivals until EndPass. _behaviours can grow at once because
    // RunPass works from a copy.
    if (_passDepth > 0) {
        _hookArrivals.push_back(&behaviour);
        return;
    }
    for (int hook = 0; hook < 3; ++hook)
        if (HasHook(behaviour, hook)) InsertSorted(_hookLists[hook], behaviour);
}

// Called just before the behaviour's Finish move: it is in the lists if it was ever created.
void ObjectSystem::Unregister(Behaviour& behaviour) {
    if (!behaviour._life.WasCreated()) return;
    if (_passDepth > 0 || _unloadDepth > 0) {
        // Passes are walking the lists, or an unload is emptying them: empty the entries and
        // compact when the outermost pass or unload ends.
        if (ListEntry* entry = FindSorted(_behaviours, behaviour)) entry->behaviour = nullptr;
        // A behaviour created and destroyed within the same pass isn't in the hook lists yet.
        // Taking it out of the arrivals keeps EndPass from filing a pointer to a freed object.
        auto arrival = std::find(_hookArrivals.begin(), _hookArrivals.end(), &behaviour);
        if (arrival != _hookArrivals.end()) {
            _hookArrivals.erase(arrival);
        } else {
            for (int hook = 0; hook < 3; ++hook) {
                if (!HasHook(behaviour, hook)) continue;
                if (ListEntry* entry = FindSorted(_hookLists[hook], behaviour)) entry->behaviour = nullptr;
            }
        }
        _needsCompaction = true;
        return;
    }
    if (_needsCompaction) CompactLists();
    EraseSorted(_behaviours, behaviour);
    for (int hook = 0; hook < 3; ++hook)
        if (HasHook(behaviour, hook)) EraseSorted(_hookLists[hook], behaviour);
}

void ObjectSystem::CompactLists() {
    const auto emptied = [](const ListEntry& entry) { return entry.behaviour == nullptr; };
    std::erase_if(_behaviours, emptied);
    for (auto& list : _hookLists) std::erase_if(list, emptied);
    _needsCompaction = false;
}

void ObjectSystem::EndPass() {
    if (--_passDepth > 0) return;
    if (_needsCompaction && _unloadDepth == 0) CompactLists();
    std::vector<Behaviour*> arrivals;
    arrivals.swap(_hookArrivals);
    // Arrivals are filed in the order they were created, which InsertSorted relies on to put the
    // newest last among equals.
    for (Behaviour* behaviour : arrivals)
        for (int hook = 0; hook < 3; ++hook)
            if (HasHook(*behaviour, hook)) InsertSorted(_hookLists[hook], *behaviour);
    arrivals.clear();
    if (_hookArrivals.empty()) _hookArrivals.swap(arrivals); // keeps the capacity
}

template <class Fn>
void ObjectSystem::RunPass(const char* hookName, Fn&& call) {
    std::vector<Behaviour*> local;
    // A pass started from inside a hook would overwrite the shared buffer its caller is still
    // walking, so it gets a local one.
    std::vector<Behaviour*>& snapshot = _passDepth == 0 ? _passBuffer : local;
    snapshot.clear();
    for (const ListEntry& entry : _behaviours) snapshot.push_back(entry.behaviour);
    ++_passDepth;
    for (Behaviour* behaviour : snapshot) {
        // Disabled or marked for destruction since the pass began: skipped when reached.
        if (!behaviour || !behaviour->_life.IsLive() || behaviour->_life.marked() || IsMarked(*behaviour->gameObject()))
            continue;
        Guarded(*behaviour, hookName, [&] { call(*behaviour); });
    }
    snapshot.clear();
    EndPass();
}

template <class Fn>
void ObjectSystem::RunHookPass(int hook, const char* hookName, Fn&& call) {
    auto visit = [&](Behaviour* behaviour) {
        // Disabled or marked for destruction since the pass began: skipped when reached.
        if (!behaviour || !behaviour->_life.IsLive() || behaviour->_life.marked() || IsMarked(*behaviour->gameObject()))
            return;
        Guarded(*behaviour, hookName, [&] { call(*behaviour); });
    };
    if (_passDepth > 0) {
        // A pass inside a hook: its snapshot includes the arrivals of the outer pass.
        std::vector<Behaviour*> snapshot;
        for (const ListEntry& entry : _hookLists[hook])
            if (entry.behaviour) snapshot.push_back(entry.behaviour);
        for (Behaviour* behaviour : _hookArrivals)
            if (HasHook(*behaviour, hook)) snapshot.push_back(behaviour);
        // Arrivals were appended at the end whatever their order, so the snapshot needs sorting to
        // run a new behaviour of order -10 before older ones of order 0.
        std::stable_sort(snapshot.begin(), snapshot.end(), SortsBefore);
        ++_passDepth;
        for (Behaviour* behaviour : snapshot) visit(behaviour);
        EndPass();
        return;
    }
    // The list neither grows nor shifts during the pass, so its length now is the snapshot.
    const std::vector<ListEntry>& list = _hookLists[hook];
    ++_passDepth;
    for (std::size_t i = 0, n = list.size(); i < n; ++i) visit(list[i].behaviour);
    EndPass();
}

void ObjectSystem::RunStepPass() {
    RunHookPass(0, "OnStep", [](Behaviour& b) { b.OnStep(); });
}
void ObjectSystem::RunFramePass() {
    RunHookPass(1, "OnFrame", [](Behaviour& b) { b.OnFrame(); });
}
void ObjectSystem::RunLateFramePass() {
    RunHookPass(2, "OnLateFrame", [](Behaviour& b) { b.OnLateFrame(); });
}
void ObjectSystem::BroadcastFocus(bool hasFocus) {
    RunPass("OnFocusChanged", [hasFocus](Behaviour& b) { b.OnFocusChanged(hasFocus); });
}
void ObjectSystem::BroadcastPause(bool paused) {
    RunPass("OnPauseChanged", [paused](Behaviour& b) { b.OnPauseChanged(paused); });
}

// Runs OnFirstFrame for what is queued, round by round. If A's OnFirstFrame adds an enabled
// behaviour B to an active object, B lands in the emptied pending list and runs in the next round
// of the same flush.
void ObjectSystem::FlushFirstFrames() {
    while (!_firstFramePending.empty()) {
        _firstFrameBuffer.swap(_firstFramePending);
        for (const auto& ref : _firstFrameBuffer) {
            Component* component = ref.get();
            if (!component) continue;
            ComponentLife& life = component->_life;
            // Leaves the queue state first: RunFirstFrame needs Unqueued, and a behaviour found
            // inactive must be Unqueued for its next Enable to queue it again.
            life.Apply(Move::UnqueueFirstFrame, *component);
            if (!life.IsLive() || life.marked() || IsMarked(*component->gameObject()))
                continue; // waits for its next activation
            life.Apply(Move::RunFirstFrame, *component);
            auto& behaviour = static_cast<Behaviour&>(*component);
            Guarded(behaviour, "OnFirstFrame", [&] { behaviour.OnFirstFrame(); });
        }
        _firstFrameBuffer.clear();
    }
}

void ObjectSystem::MarkForDestroy(Object* target) {
    if (!target || target->IsDestroying()) return;
    if (auto* object = dynamic_cast<GameObject*>(target)) {
        // The whole tree is marked but just its top is queued; the flush reaches the rest through
        // DestroyObjectTree.
        MarkTree(*object);
        _destroyQueue.emplace_back(target);
        return;
    }
    auto* component = dynamic_cast<Component*>(target);
    if (!component) return;
    if (dynamic_cast<Transform*>(component)) {
        Log::Error("Destroy: the Transform of '{}' cannot be removed; destroy the object instead",
                   component->gameObject() ? component->gameObject()->name() : std::string("?"));
        return;
    }
    component->_life.Apply(Move::Mark, *component);
    _destroyQueue.emplace_back(target);
}

void ObjectSystem::FlushDestroys() {
    // Hooks run here may call Destroy again. Those targets go to the emptied queue and are handled
    // in a further round, so the queue is empty on return.
    while (!_destroyQueue.empty()) {
        _destroyBuffer.swap(_destroyQueue);
        for (const auto& ref : _destroyBuffer) {
            Object* target = ref.get();
            if (!target) continue; // went with an ancestor
            if (auto* object = dynamic_cast<GameObject*>(target)) {
                DestroyObjectTree(*object);
            } else {
                DestroyComponentNow(static_cast<Component&>(*target));
            }
        }
        _destroyBuffer.clear();
    }
}

void ObjectSystem::DestroyObjectTree(GameObject& object) {
    // Children first, depth first.
    std::vector<Ref<GameObject>> children;
    for (Transform* child : object._transform->children()) children.emplace_back(child->gameObject());
    for (const auto& child : children)
        if (GameObject* c = child.get()) DestroyObjectTree(*c);

    // All OnDisable calls of the object come before its first OnDestroy, so a component's
    // OnDestroy finds its neighbours disabled but not yet freed.
    for (std::size_t i = 0; i < object._components.size(); ++i) {
        Component& component = *object._components[i];
        if (component._life.IsLive()) {
            component._life.Apply(Move::Disable, component);
            Guarded(component, "OnDisable", [&] { component.OnDisable(); });
        }
    }
    for (std::size_t i = 0; i < object._components.size(); ++i) {
        Component& component = *object._components[i];
        // A component whose object was never active is still Attached and gets no OnDestroy,
        // matching the OnCreate it didn't get. The Transform counts as created but had no
        // OnCreate, so it is left out by type.
        if (component._life.WasCreated() && !dynamic_cast<Transform*>(&component))
            Guarded(component, "OnDestroy", [&] { component.OnDestroy(); });
    }
    RemoveObject(object);
}

void ObjectSystem::DestroyComponentNow(Component& component) {
    GameObject& object = *component.gameObject();
    if (component._life.IsLive()) {
        component._life.Apply(Move::Disable, component);
        Guarded(component, "OnDisable", [&] { component.OnDisable(); });
    }
    if (component._life.WasCreated()) Guarded(component, "OnDestroy", [&] { component.OnDestroy(); });
    // Has to come before Finish: Unregister returns early unless the behaviour counts as created,
    // and after Finish it would leave a pointer to the freed component in the lists.
    if (auto* behaviour = dynamic_cast<Behaviour*>(&component)) Unregister(*behaviour);
    component._life.Apply(Move::Finish, component);
    auto& list = object._components;
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& c) { return c.get() == &component; });
    if (it != list.end()) list.erase(it);
    object.ComponentsChanged();
}

void ObjectSystem::RemoveObject(GameObject& object) {
    // Detach what is left (children moved out by hooks stay alive).
    std::vector<Transform*> remaining = object._transform->children();
    for (Transform* child : remaining) Transform::Reparent(child, nullptr, 1 << 30);
    if (Transform* parent = object._transform->parent()) {
        parent->DetachChild(object._transform);
    } else if (object._scene) {
        // Listed once; an unload removes its roots from the front, where the search ends at once.
        auto& roots = object._scene->roots;
        auto it = std::find(roots.begin(), roots.end(), &object);
        if (it != roots.end()) roots.erase(it);
    }
    for (auto& component : object._components) {
        if (auto* behaviour = dynamic_cast<Behaviour*>(component.get())) Unregister(*behaviour);
        component->_life.Apply(Move::Finish, *component);
    }

    std::size_t index = object._storeIndex;
    std::unique_ptr<GameObject> owned = std::move(_objects[index]);
    // Fills the gap with the last object instead of shifting the rest. With five objects and index
    // 1, the object at 4 moves to 1, gets _storeIndex 1, and the list shrinks to four. When the
    // object is itself the last, there is nothing to move.
    if (index + 1 != _objects.size()) {
        _objects[index] = std::move(_objects.back());
        _objects[index]->_storeIndex = index;
    }
    _objects.pop_back();
    // Components go before their object, so every handle is invalid once this returns.
    owned->_components.clear();
}

void ObjectSystem::DestroyNow(GameObject& object) {
    MarkTree(object);
    DestroyObjectTree(object);
}

void ObjectSystem::DestroySceneObjects(SceneData& scene) {
    // A copy in handles, because RemoveObject erases from scene.roots as the loop goes and a hook
    // may destroy a later root.
    std::vector<Ref<GameObject>> roots(scene.roots.begin(), scene.roots.end());
    struct Unloading {
        ObjectSystem& system;
        // While the depth is above zero, Unregister empties entries instead of erasing them, so
        // unloading many behaviours costs one compaction at the end and not a shift of the lists
        // for each.
        explicit Unloading(ObjectSystem& s) : system(s) { ++system._unloadDepth; }
        ~Unloading() {
            if (--system._unloadDepth == 0 && system._passDepth == 0 && system._needsCompaction) system.CompactLists();
        }
    } unloading(*this);
    for (const auto& root : roots)
        if (GameObject* object = root.get()) DestroyNow(*object);
}

// Clones the source tree in three steps: build every object as Building, redirect references, then
// place the root. CompleteCreation then runs the hooks, unless intoBatch is given, in which case
// the new objects are added to it and the caller has to complete them.
GameObject* ObjectSystem::Copy(const GameObject& source, SceneData* scene, Transform* parent, const Vector3* position,
                               const Quaternion* rotation, bool keepWorldPlacement,
                               std::vector<GameObject*>* intoBatch) {
    RefRemap remap;
    std::vector<GameObject*> built;
    auto cloneTree = [&](auto& self, const GameObject& from, Transform* into) -> GameObject* {
        GameObject* copy = NewObject(from._name, scene, into, true);
        copy->_tag = from._tag;
        copy->_layer = from._layer;
        copy->_activeSelf = from._activeSelf;
        Transform& t = *copy->_transform;
        const Transform& ft = *from._transform;
        t._localPosition = ft._localPosition;
        t._localRotation = ft._localRotation;
        t._localScale = ft._localScale;
        t._localEulerHint = ft._localEulerHint;
        remap.Add(&from, copy);
        remap.Add(&ft, &t);
        built.push_back(copy);
        // Starts at 1 because NewObject has already made the Transform at 0, whose values are
        // copied above. As the copy is Building, adding components to it runs no hooks.
        for (std::size_t i = 1; i < from._components.size(); ++i) {
            const Component& original = *from._components[i];
            if (original._life.marked()) continue;
            Component* cloned = copy->AddComponentInstance(original.Clone());
            remap.Add(&original, cloned);
        }
        for (Transform* child : ft.children()) self(self, *child->gameObject(), &t);
        return copy;
    };
    GameObject* root = cloneTree(cloneTree, source, parent);
    // Waits until the whole tree exists, so that a reference from the first object to the last
    // already has its copy in the map.
    for (GameObject* object : built)
        for (auto& component : object->_components) component->RemapRefs(remap);

    Transform& rt = *root->_transform;
    if (position || rotation) {
        rt.SetPosition(position ? *position : source._transform->position());
        rt.SetRotation(rotation ? *rotation : source._transform->rotation());
    } else if (!parent || keepWorldPlacement) {
        // Without a parent the copied local values would be read as world values. A source at
        // local x 1 under an unscaled, unrotated parent at x 4 stands at 5, so the copy is put at
        // 5 and not at 1. Under a parent without keepWorldPlacement, the local values stay as
        // copied.
        rt.SetPosition(source._transform->position());
        rt.SetRotation(source._transform->rotation());
        rt._localEulerHint = parent ? std::nullopt : source._transform->_localEulerHint;
    }
    if (intoBatch) {
        intoBatch->insert(intoBatch->end(), built.begin(), built.end());
    } else {
        CompleteCreation(built);
    }
    return root;
}

// Parts of the tree marked on their own before stay as they are.
void ObjectSystem::MarkTree(GameObject& root) {
    ForEachInTree(root, [](GameObject& o) {
        if (o._life != ObjectLife::Marked) MoveObjectLife(o._life, ObjectLife::Marked, o._name);
        for (auto& component : o._components)
            if (!component->_life.marked()) component->_life.Apply(Move::Mark, *component);
    });
}

// Runs the closing hooks for every root tree while the lists are still in place, then drops
// whatever is left, such as objects that hooks created meanwhile. Roots are collected first
// because RemoveObject reorders _objects.
void ObjectSystem::DestroyAll() {
    std::vector<Ref<GameObject>> roots;
    for (auto& object : _objects)
        if (!object->_transform->parent()) roots.emplace_back(object.get());
    for (const auto& root : roots)
        if (GameObject* object = root.get()) DestroyNow(*object);
    _objects.clear();
    _behaviours.clear();
    for (auto& list : _hookLists) list.clear();
    _hookArrivals.clear();
    _firstFramePending.clear();
    _destroyQueue.clear();
    _needsCompaction = false;
}

CreationBatch::~CreationBatch() {
    // A batch left without Complete or KeepAsTemplates, for example by an early return or an
    // exception, destroys its objects here.
    if (!_done) Abandon();
}

void CreationBatch::Adopt(const std::vector<GameObject*>& objects) {
    for (GameObject* object : objects) {
        _objects.push_back(object);
        _refs.emplace_back(object);
    }
}

// Closes the batch without completing it, so objects still Building stay so and their components
// get no creation hooks from it.
void CreationBatch::KeepAsTemplates() { _done = true; }

GameObject* CreationBatch::NewObject(std::string name, SceneData* scene, Transform* parent) {
    GameObject* object = ObjectSystem::Get().NewObject(std::move(name), scene, parent, true);
    _objects.push_back(object);
    _refs.emplace_back(object);
    return object;
}

void CreationBatch::Complete() {
    if (_done) return;
    // Set before the hooks run, so a Complete or Abandon called during them, or the destructor
    // later, does nothing.
    _done = true;
    std::vector<GameObject*> alive;
    for (const auto& ref : _refs)
        if (GameObject* object = ref.get()) alive.push_back(object);
    ObjectSystem::Get().CompleteCreation(alive);
}

void CreationBatch::Abandon() {
    if (_done) return;
    _done = true;
    for (const auto& ref : _refs) {
        GameObject* object = ref.get();
        // Whole trees go first, from their roots. If the batch made A, its child B, and C under an
        // object from outside, this loop destroys A and B, and the next one finds just C still
        // alive.
        if (object && !object->transform()->parent()) ObjectSystem::Get().DestroyNow(*object);
    }
    for (const auto& ref : _refs)
        if (GameObject* object = ref.get()) ObjectSystem::Get().DestroyNow(*object);
}

void Destroy(Object* object) { ObjectSystem::Get().MarkForDestroy(object); }

namespace {

SceneData* ActiveSceneData() { return SceneRegistry::Find(SceneRegistry::GetActiveScene()); }

} // namespace

GameObject* Instantiate(const GameObject* original) {
    if (!original) return nullptr;
    return ObjectSystem::Get().Copy(*original, ActiveSceneData(), nullptr, nullptr, nullptr, false);
}

GameObject* Instantiate(const GameObject* original, const Vector3& position) {
    if (!original) return nullptr;
    Quaternion rotation = original->transform()->rotation();
    return ObjectSystem::Get().Copy(*original, ActiveSceneData(), nullptr, &position, &rotation, false);
}

GameObject* Instantiate(const GameObject* original, const Vector3& position, const Quaternion& rotation) {
    if (!original) return nullptr;
    return ObjectSystem::Get().Copy(*original, ActiveSceneData(), nullptr, &position, &rotation, false);
}

GameObject* Instantiate(const GameObject* original, const Vector3& position, const Quaternion& rotation,
                        Transform* parent) {
    if (!original) return nullptr;
    // A copy under a parent joins the parent's scene; without one it goes to the active scene,
    // whatever scene the original is in.
    SceneData* scene = parent ? parent->gameObject()->sceneData() : ActiveSceneData();
    return ObjectSystem::Get().Copy(*original, scene, parent, &position, &rotation, false);
}

GameObject* Instantiate(const GameObject* original, Transform* parent, bool keepWorldPlacement) {
    if (!original) return nullptr;
    SceneData* scene = parent ? parent->gameObject()->sceneData() : ActiveSceneData();
    return ObjectSystem::Get().Copy(*original, scene, parent, nullptr, nullptr, keepWorldPlacement);
}

void MarkPersistent(GameObject* object) {
    if (!object) return;
    if (object->transform()->parent()) {
        Log::Warning("MarkPersistent: '{}' is not a root object; only root objects can be kept", object->name());
        return;
    }
    ObjectSystem::Get().MoveRootToScene(*object, SceneRegistry::Persistent());
}

// Expects a root, as the object is appended to the scene's roots without a check. The whole tree
// gets the new scene pointer, since each object holds its own.
void ObjectSystem::MoveRootToScene(GameObject& object, SceneData& scene) {
    if (object._scene == &scene) return;
    if (object._scene) std::erase(object._scene->roots, &object);
    scene.roots.push_back(&object);
    ForEachInTree(object, [&](GameObject& o) { o._scene = &scene; });
}

} // namespace engine
