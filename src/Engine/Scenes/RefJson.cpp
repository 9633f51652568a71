/*
 * Turns JSON references into objects, and scene references into ids and back. An object reference
 * leads to a prefab template or goes through the resolver found in the read context, and an
 * optional component index is then checked against the object. A failure is recorded in the
 * context and leaves the caller's target as it was.
 */
#include "Engine/Scenes/RefJson.h"

#include "Engine/Core/Excerpt.h"
#include "Engine/Core/Log.h"
#include "Engine/Scenes/AssetIndex.h"

namespace engine {
namespace detail {

RefTarget ReadRefTarget(const boost::json::value& json, ReadContext& context) {
    RefTarget result;
    // An explicit null is a good result with no object, which clears the target; a failure keeps
    // ok false, which leaves it alone.
    if (json.is_null()) {
        result.ok = true;
        return result;
    }
    const auto* object = json.if_object();
    if (!object) {
        context.Fail(
            "a reference must be {\"ref\": fileId}, {\"ref\": fileId, \"component\": index}, "
            "{\"asset\": id} or null");
        return result;
    }
    // Tested first, so an entry with both keys refers to the prefab and its "ref" is not read.
    if (const auto* asset = object->if_contains("asset")) {
        if (!asset->is_string()) {
            context.Fail("\"asset\" must be an asset id");
            return result;
        }
        GameObject* prefab = Prefabs::Get(std::string(asset->get_string()));
        if (!prefab) {
            context.Fail(fmt::format("prefab {} could not be loaded", std::string_view(asset->get_string())));
            return result;
        }
        // This is the shared template itself, not a copy of it.
        result.object = prefab;
    } else if (const auto* ref = object->if_contains("ref")) {
        if (!ref->is_int64()) {
            context.Fail("\"ref\" must be the fileId of an object in the same file");
            return result;
        }
        auto* resolver = static_cast<IRefResolver*>(context.user);
        // Without a resolver only "ref" fails; "asset" references still work.
        if (!resolver) {
            context.Fail("object references can only be used inside scene and prefab files");
            return result;
        }
        result.object = resolver->ResolveObject(ref->get_int64());
        if (!result.object) {
            context.Fail(fmt::format("dangling reference: no object has fileId {}", ref->get_int64()));
            return result;
        }
    } else {
        context.Fail("a reference needs \"ref\" or \"asset\"");
        return result;
    }
    if (const auto* component = object->if_contains("component")) {
        // The sign is tested before the cast, which would turn -1 into a huge index. With 3
        // components, 0 to 2 pass and 3 fails.
        if (!component->is_int64() || component->get_int64() < 0 ||
            static_cast<std::size_t>(component->get_int64()) >= result.object->componentCount()) {
            context.Fail(fmt::format("\"component\" must be an index below {} for object '{}'",
                                     result.object->componentCount(), result.object->name()));
            return result;
        }
        // Stays -1 when no index is given, and the Ref reader then searches the object by
        // component type.
        result.componentIndex = component->get_int64();
    }
    result.ok = true;
    return result;
}

} // namespace detail

void JsonTraits<SceneRef>::Read(const boost::json::value& json, SceneRef& target, ReadContext& context) {
    if (json.is_null()) {
        target.id.clear();
        return;
    }
    const boost::json::value* id = &json;
    // An object is read through its "asset" member, which leaves id null when absent; any other
    // value is tried as the id text itself.
    if (const auto* object = json.if_object()) id = object->if_contains("asset");
    if (!id || !id->is_string() || !AssetIndex::IsValidId(id->get_string())) {
        context.Fail("a scene reference must be {\"asset\": \"<scene id>\"} or the id text");
        return;
    }
    target.id = std::string(id->get_string());
}

boost::json::value JsonTraits<SceneRef>::Write(const SceneRef& value) {
    // An empty id is written as null, which Read turns back into an empty id.
    if (value.id.empty()) return nullptr;
    return boost::json::object{{"asset", value.id}};
}

void CheckAssetIndexed(const std::string& id, const ReadContext& context) {
    // Logs directly instead of calling context.Fail, so the reference still counts as read.
    if (id.empty() || !context.logErrors || AssetIndex::Find(id)) return;
    Log::Error("{}: {}: asset {} is not in the content index", context.source, context.PathText(), Excerpt(id));
}

} // namespace engine
