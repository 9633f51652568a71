/*
 * Builds the objects of a scene or prefab document in passes, because an entry may refer to
 * objects listed after it. The first pass creates each object or prefab copy, sets its own fields
 * and adds its components, while parents, overrides and component fields are queued. Parents are
 * set next, then overrides are applied, and component fields are bound last, when every usable
 * fileId can be resolved. The queues point into the JSON document, so it must stay in place until
 * Build returns. Problems are collected per entry and logged with the object they concern.
 */
#include "Engine/Scenes/SceneBuilder.h"

#include <cstddef>
#include <optional>

#include <boost/json/monotonic_resource.hpp>

#include "Engine/Core/Excerpt.h"
#include "Engine/Core/Log.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Reflection/ContentReader.h"
#include "Engine/Reflection/MathJson.h"
#include "Engine/Scenes/ComponentRegistry.h"
#include "Engine/Scenes/Prefabs.h"

namespace engine {
namespace {

const boost::json::value* Member(const boost::json::object& object, std::string_view key) {
    return object.if_contains(key);
}

// Reads a member only when it is given, with one lookup: true when it was there and good, so an
// absent member keeps what the object (or its prefab) has.
template <class Read>
bool Given(ContentReader& reader, const boost::json::object& object, std::string_view key, Read&& read) {
    bool good = false;
    reader.Member(object, key, [&](const boost::json::value& value) { return good = read(value); });
    return good;
}

// Keys the loader reads itself; Bind passes over them when it looks for unknown fields in an entry
// bound in place.
bool IsLoaderKey(std::string_view key) { return key == "type" || key == "enabled"; }

// The component entry without the loader's own keys, so the binding sees fields only. A field
// whose name the loader claims ("type", "enabled") is written inside the entry's "fields" object.
boost::json::object FieldsOf(const boost::json::object& entry, boost::json::storage_ptr storage) {
    // The copy and what is added to it live in the caller's storage, which must outlast the
    // result.
    boost::json::object fields(entry, std::move(storage));
    fields.erase("type");
    fields.erase("enabled");
    // The loader's keys are erased before this step, so a nested "type" survives as a field:
    // {"type": "Door", "size": 1, "fields": {"type": 2}} becomes {"size": 1, "type": 2}.
    if (auto* nested = fields.if_contains("fields"); nested && nested->is_object()) {
        // Moved out first, because the erase below destroys the nested object.
        boost::json::object inner = std::move(nested->get_object());
        fields.erase("fields");
        // A name given both outside and inside "fields" ends up with the inner value.
        for (auto& member : inner) fields[member.key()] = std::move(member.value());
    }
    return fields;
}

} // namespace

SceneBuilder::SceneBuilder(std::string source, SceneData& scene, CreationBatch& batch)
    : _source(std::move(source)), _scene(scene), _batch(batch) {}

// Joins the names from the topmost ancestor down, as in "Ship/Deck/Door". Problems reported before
// Build has set the parents show the path without them.
std::string SceneBuilder::ObjectPath(const GameObject* object) const {
    if (!object) return "?";
    std::string path = object->name();
    for (const Transform* t = object->transform()->parent(); t; t = t->parent())
        path = t->gameObject()->name() + "/" + path;
    return path;
}

// A fault in one object's entry skips that value (or that entry) and the scene loads on, so it is a
// warning; the faults that stop the program are the loader's errors.
void SceneBuilder::Report(const std::string& path, const GameObject* object, std::string_view message) const {
    if (object) {
        Log::Warning("{}: object '{}' {}: {}", _source, ObjectPath(object), path, message);
    } else {
        Log::Warning("{}: {}: {}", _source, path, message);
    }
}

// The contexts used here have their own logging off, so this is where their errors reach the log.
// It does not clear them: calling it twice on one context would log them twice.
void SceneBuilder::ReportAll(const ReadContext& context, const GameObject* object) const {
    for (const auto& error : context.errors) Report(error.path, object, error.message);
}

// Serves Build when it looks up parents, and the reference readers through IRefResolver while
// fields are bound. Null means no object was recorded under that id.
GameObject* SceneBuilder::ResolveObject(std::int64_t fileId) {
    auto it = _byFileId.find(fileId);
    return it == _byFileId.end() ? nullptr : it->second;
}

// Returns false, with the reason in error, only when the document has no "objects" list; a fault
// inside an entry is reported and the rest is still built. An empty list succeeds and gives no
// roots.
bool SceneBuilder::Build(const boost::json::value& document, std::string& error) {
    const auto* root = document.if_object();
    const auto* objects = root ? Member(*root, "objects") : nullptr;
    if (!objects || !objects->is_array()) {
        error = fmt::format("{}: the document must be an object with an \"objects\" list", _source);
        return false;
    }
    const auto& list = objects->get_array();
    _byFileId.reserve(list.size());
    _parents.reserve(list.size());
    _parentPaths.reserve(list.size());
    _binds.reserve(list.size());
    for (std::size_t i = 0; i < list.size(); ++i) {
        // Uses the position in the file, so a skipped entry does not shift the paths reported for
        // later ones.
        const std::string path = fmt::format("objects[{}]", i);
        if (!list[i].is_object()) {
            Report(path, nullptr, "an object entry must be a JSON object");
            continue;
        }
        BuildObject(list[i].get_object(), i);
    }
    // Parents after every object exists, in file order, so children keep the listed order.
    // The scene's roots are pruned once afterwards, keeping the order of those that stay.
    {
        // A guard whose destructor runs when this block ends, also when an exception leaves the
        // loop, so the scene is not left in its deferred state. The flag is cleared before the
        // pruning.
        struct PruneRoots {
            SceneData& scene;
            ~PruneRoots() {
                scene.deferRootRemoval = false;
                scene.PruneParentedRoots();
            }
        } prune{_scene};
        _scene.deferRootRemoval = true;
        // A child whose parent id is unknown keeps no parent from this file and so may count as a
        // root below.
        for (std::size_t i = 0; i < _parents.size(); ++i) {
            auto [child, parentId] = _parents[i];
            GameObject* parent = ResolveObject(parentId);
            if (!parent) {
                Report(_parentPaths[i].first + ".parent", child, fmt::format("no object has fileId {}", parentId));
                continue;
            }
            child->transform()->SetParent(parent->transform(), false);
        }
    }
    // Overrides must be applied before the loop over _binds because they append to it, which would
    // invalidate that loop's iterators. Their fields land at the end of the queue, so an override
    // of a field that an entry also sets is bound later and wins.
    for (const auto& [instance, overrides, path] : _overrides) ApplyOverrides(*instance, *overrides, path);
    for (const auto& pending : _binds) Bind(pending);
    // The batch also takes in the objects made by prefab copies, so those with a parent or in
    // another scene are left out here. Prefabs::Get takes the first root as the template.
    for (GameObject* object : _batch.Objects())
        if (!object->transform()->parent() && object->sceneData() == &_scene) _roots.push_back(object);
    return true;
}

// Problems of one entry are collected at their JSON paths and reported together, with the object
// once it exists.
struct SceneBuilder::EntryReader {
    // Must stay declared before reader, which is constructed from it.
    ReadContext context;
    ContentReader reader;
    EntryReader(const std::string& source, const std::string& path) : context(source), reader(context) {
        // Errors are only collected; ReportAll logs them later, together with the object.
        context.logErrors = false;
        // The entry's place in the document is the first step of the path, so an error below it
        // can be traced to its entry.
        context.path.push_back({path, 0, false});
    }
};

// Creates one object, records its fileId, then reads its own fields and its components. Nothing
// here may depend on another entry having been built, so links to other objects are only queued.
void SceneBuilder::BuildObject(const boost::json::object& entry, std::size_t index) {
    const std::string path = fmt::format("objects[{}]", index);
    EntryReader read(_source, path);
    std::optional<std::int64_t> fileId;
    ContentReader& reader = read.reader;
    // An entry with a missing or bad fileId is still built, but no reference or parent can name
    // it.
    if (std::int64_t id = 0; Given(reader, entry, "fileId", [&](const auto& v) { return reader.Bound(v, id); }))
        fileId = id;
    GameObject* object = nullptr;
    // Tested before anything is created, so a repeat adds no object. If entries 1 and 4 both use
    // fileId 7, references to 7 lead to the object of entry 1.
    if (fileId && _byFileId.count(*fileId))
        read.reader.FailAt("fileId", fmt::format("fileId {} is used twice; the second object is skipped", *fileId));
    else if (entry.contains("prefab")) object = Instantiate(entry, read.reader, path);
    else object = _batch.NewObject("GameObject", &_scene);
    // Reported before the null check, so the reason for a skipped entry is still logged, by path
    // alone.
    ReportAll(read.context, object);
    if (!object) return;
    if (fileId) _byFileId.emplace(*fileId, object);
    ReadObjectFields(entry, *object, path);
    // A new reader, because the errors in the first one are already logged and would be logged
    // again.
    EntryReader components(_source, path);
    components.reader.Member(entry, "components", [&](const boost::json::value& value) {
        const auto* list = components.reader.List(value);
        if (!list) return false;
        components.reader.Each(*list, [&](std::size_t c, const boost::json::value& item) {
            AddComponent(item, *object, fmt::format("{}.components[{}]", path, c), components.reader);
        });
        return true;
    });
    ReportAll(components.context, object);
}

// Copies the prefab's template into the scene and queues the entry's overrides. Returns null, with
// the reason in the reader, when the id is bad or the prefab cannot be loaded; the entry is then
// skipped.
GameObject* SceneBuilder::Instantiate(const boost::json::object& entry, ContentReader& reader,
                                      const std::string& path) {
    std::string id;
    if (!reader.Text(entry, "prefab", id)) return nullptr;
    // May load the prefab's file on the spot, with a second SceneBuilder running inside this one.
    GameObject* tmpl = Prefabs::Get(id);
    if (!tmpl) {
        reader.FailAt("prefab", fmt::format("prefab {} could not be loaded", Excerpt(id)));
        return nullptr;
    }
    std::vector<GameObject*> built;
    GameObject* object = ObjectSystem::Get().Copy(*tmpl, &_scene, nullptr, nullptr, nullptr, false, &built);
    // The copied objects join this load's batch, which is where Build looks for the roots.
    _batch.Adopt(built);
    reader.Member(entry, "overrides", [&](const boost::json::value& value) {
        const auto* list = reader.List(value);
        // Keeps a pointer to the list, not a copy; Build applies it after the parents are set.
        if (list) _overrides.emplace_back(object, list, path + ".overrides");
        return list != nullptr;
    });
    return object;
}

// Creates the component at once but leaves its fields to Bind, since they may refer to objects or
// components that do not exist yet. A faulty entry is reported and adds no component.
void SceneBuilder::AddComponent(const boost::json::value& json, GameObject& object, const std::string& path,
                                ContentReader& reader) {
    const auto* item = json.if_object();
    const auto* type = item ? Member(*item, "type") : nullptr;
    if (!type || !type->is_string()) return reader.Fail("a component needs a \"type\" naming a registered component");
    const std::string_view typeName = type->get_string();
    if (typeName == "Transform")
        return reader.Fail("the transform is given by the object's \"transform\", not as a component");
    const ComponentRegistry::Entry* registered = ComponentRegistry::Find(typeName);
    if (!registered) return reader.FailAt("type", fmt::format("unknown component type '{}'", Excerpt(typeName)));
    // References and overrides may name a component by its index on the object, so the order in
    // which components are added matters.
    Component* component = object.AddComponentInstance(registered->create());
    bool enabled = true;
    // A Behaviour has its own flag, and another type needs a setEnabled given at registration; for
    // a type with neither, the value has no effect.
    if (Given(reader, *item, "enabled", [&](const auto& v) { return reader.Flag(v, enabled); })) {
        if (auto* behaviour = dynamic_cast<Behaviour*>(component)) behaviour->enabled = enabled;
        else if (registered->setEnabled) registered->setEnabled(*component, enabled);
    }
    // Queues the whole entry, loader keys included; Bind sorts those out from the fields.
    _binds.push_back({component, &json, path});
}

// Applies the object's own settings at once, on top of what a prefab copy brought along. Only the
// parent is put off.
void SceneBuilder::ReadObjectFields(const boost::json::object& entry, GameObject& object, const std::string& path) {
    EntryReader read(_source, path);
    ContentReader& reader = read.reader;
    // Absent members keep what the object (or its prefab) has, so each is applied only when given.
    std::string name = object.name();
    if (Given(reader, entry, "name", [&](const auto& v) { return reader.Text(v, name); }))
        object.SetName(std::move(name));
    std::string tag = object.tag();
    if (Given(reader, entry, "tag", [&](const auto& v) { return reader.Text(v, tag); })) object.SetTag(std::move(tag));
    int layer = object.layer();
    // Layers run from 0 to 31; a value that fails the read leaves the present layer.
    if (Given(reader, entry, "layer", [&](const auto& v) { return reader.Whole(v, layer, 0, 31); }))
        object.SetLayer(layer);
    bool active = object.activeSelf();
    if (Given(reader, entry, "active", [&](const auto& v) { return reader.Flag(v, active); })) object.SetActive(active);
    reader.Member(entry, "parent", [&](const boost::json::value& value) {
        // null asks for no parent, so nothing is queued, as when the member is absent.
        if (value.is_null()) return true;
        if (!value.is_int64()) {
            reader.Fail("expected a fileId or null");
            return false;
        }
        // The parent may be listed later in the file, so only its id is kept. Both lists must grow
        // together, because Build pairs them by index.
        _parents.emplace_back(&object, value.get_int64());
        _parentPaths.emplace_back(path, &object);
        return true;
    });
    reader.Member(entry, "transform", [&](const boost::json::value& value) {
        ApplyTransform(object, value, reader);
        return true;
    });
    ReportAll(read.context, &object);
}

// Sets the local position, rotation and scale that are given and leaves the others as they are, so
// a prefab copy keeps the template's values for them.
void SceneBuilder::ApplyTransform(GameObject& object, const boost::json::value& json, ContentReader& reader) {
    const auto* transform = json.if_object();
    if (!transform) return reader.Fail("transform must be an object with position, rotation and scale");
    Transform& t = *object.transform();
    auto given = [&](std::string_view key, Vector3 start, Vector3& value) {
        // Resets the variable shared by the three reads, so nothing carries over from one to the
        // next. Parts a read leaves unset come from this start, not from the present transform: a
        // scale read that sets only y to 2 gives (1, 2, 1).
        value = start;
        return Given(reader, *transform, key, [&](const auto& v) { return reader.Bound(v, value); });
    };
    Vector3 value;
    if (given("position", Vector3::zero, value)) t.SetLocalPosition(value);
    if (given("rotation", Vector3::zero, value)) t.SetLocalEulerAngles(value);
    if (given("scale", Vector3::one, value)) t.SetLocalScale(value);
}

// Applies the list in order, so a later override of the same switch wins. Each item has its own
// reader, which lets its problems be reported against the object it names.
void SceneBuilder::ApplyOverrides(GameObject& instance, const boost::json::array& overrides, const std::string& path) {
    for (std::size_t i = 0; i < overrides.size(); ++i) {
        EntryReader read(_source, fmt::format("{}[{}]", path, i));
        GameObject* target = ApplyOverride(instance, overrides[i], read.reader);
        // With no target found, the problem is reported against the instance.
        ReportAll(read.context, target ? target : &instance);
    }
}

// One override: the prefab object it names (by its path below the instance), its switches and
// the fields of one of its components. Returns the object it applied to, or null.
GameObject* SceneBuilder::ApplyOverride(GameObject& instance, const boost::json::value& json, ContentReader& reader) {
    const auto* item = json.if_object();
    if (!item) {
        reader.Fail("an override must be an object");
        return nullptr;
    }
    GameObject* target = &instance;
    // Without a path, or with an empty one, the override applies to the instance itself.
    if (const auto* p = Member(*item, "path"); p && p->is_string() && !p->get_string().empty()) {
        Transform* found = instance.transform()->Find(std::string_view(p->get_string()));
        if (!found) {
            reader.FailAt("path",
                          fmt::format("no child '{}' in the prefab", Excerpt(std::string_view(p->get_string()))));
            return nullptr;
        }
        target = found->gameObject();
    }
    // Switches take effect here, while fields are only queued; a fault found further down does not
    // undo them.
    if (const auto* v = Member(*item, "active"); v && v->is_bool()) target->SetActive(v->get_bool());
    if (const auto* v = Member(*item, "name"); v && v->is_string()) target->SetName(std::string(v->get_string()));
    const auto* component = Member(*item, "component");
    const auto* fields = Member(*item, "fields");
    if (!component && !fields) return target;
    Component* chosen = OverriddenComponent(*target, component);
    if (!chosen) {
        reader.FailAt("component", "names no component of the object (give a type name or an index)");
        // Returns the target in spite of the fault, so the report names that object and not the
        // instance.
        return target;
    }
    if (!fields || !fields->is_object()) {
        reader.FailAt("fields", "fields must be an object");
        return target;
    }
    // The path is turned into text now, because the reader ends with this override. The false
    // marks bare fields without loader keys, so Bind treats a member called "type" as a field.
    _binds.push_back({chosen, fields, reader.context().PathText("fields"), false});
    return target;
}

// By index, or by type name among the components after the transform.
Component* SceneBuilder::OverriddenComponent(GameObject& target, const boost::json::value* component) {
    if (component && component->is_int64())
        return target.GetComponentAt(static_cast<std::size_t>(component->get_int64()));
    if (!component || !component->is_string()) return nullptr;
    // Starts at 1 to pass over the transform at index 0.
    for (std::size_t c = 1; c < target.componentCount(); ++c) {
        Component* candidate = target.GetComponentAt(c);
        // The first match is taken, so a second component of the same type can be reached only by
        // its index.
        if (ComponentRegistry::NameOf(*candidate) == component->get_string()) return candidate;
    }
    return nullptr;
}

// Fills one queued component from its JSON, then reports each member its type does not know. Runs
// after all objects, parents and overrides are in place, so references to later entries resolve.
void SceneBuilder::Bind(const PendingBind& pending) {
    std::string_view typeName = ComponentRegistry::NameOf(*pending.component);
    const ComponentRegistry::Entry* entry = ComponentRegistry::Find(typeName);
    // An override may pick a component of an unregistered type by index; there is no binder for
    // it.
    if (!entry) return;
    ReadContext context(_source);
    context.logErrors = false;
    // The loop at the end reports unknown fields instead, as it can tell loader keys from fields.
    context.logUnknown = false;
    // Cast to the interface before it is stored, because ReadRefTarget casts the stored pointer
    // straight back to IRefResolver*.
    context.user = static_cast<IRefResolver*>(this);
    // Binders see the entry's whole path, so what they keep for later messages names the field.
    context.path.push_back({pending.path, 0, false});
    // An entry is bound in place unless its loader keys could be taken for fields: it nests
    // fields, or the type has a field that a loader key names.
    const boost::json::object& given = pending.fields->get_object();
    // An override's fields are bound in place whatever they contain. A type registered without
    // described members answers true for any field name, so its entries take the copy.
    const bool inPlace =
        !pending.entry || (!given.contains("fields") && !entry->hasField("type") && !entry->hasField("enabled"));
    // A working copy lives in a stack buffer: one heap copy per component adds up over a scene.
    alignas(std::max_align_t) unsigned char buffer[4096];
    // Memory comes from the buffer first and from the heap once the 4096 bytes are used up. It is
    // released as a whole, so copy must stay declared after this and be destroyed first.
    boost::json::monotonic_resource scratch(buffer, sizeof buffer);
    boost::json::storage_ptr storage(&scratch);
    std::optional<boost::json::value> copy;
    // Passing the same storage to both lets the value take over the object's contents without
    // copying them again.
    if (!inPlace) copy.emplace(FieldsOf(given, storage), storage);
    const boost::json::value& fields = copy ? *copy : *pending.fields;
    entry->bind(*pending.component, fields, context);
    GameObject* object = pending.component->gameObject();
    ReportAll(context, object);
    // Fields the type does not have are reported too: a misspelt field would otherwise pass silently.
    for (const auto& member : fields.get_object()) {
        // Loader keys are still present only in a whole entry bound in place. In a working copy or
        // an override, "type" or "enabled" is a field and is checked like the others.
        if (inPlace && pending.entry && IsLoaderKey(member.key())) continue;
        if (!entry->hasField(member.key())) {
            Report(pending.path + "." + std::string(member.key()), object,
                   fmt::format("{} has no field '{}'", typeName, Excerpt(std::string_view(member.key()))));
        }
    }
}

} // namespace engine
