/*
 * Builds a map from each group of the injected database to a row of empty tag slots, which HasTag
 * does not consult.
 */
#include "Arvix/Tags/ArTagsService.h"

#include "Engine/Core/Log.h"

namespace Arvix::Tags {

void ArTagsService::Reflect(engine::ClassBuilder<ArTagsService>& type) {
    type.Bases<IArTagsService>().Method("Init", &ArTagsService::Init, engine::Access::Private);
}

bool ArTagsService::HasTag(const engine::GameObject*, const ArTag&) const { return true; }

void ArTagsService::Init(ArTagsDatabase* database) {
    _database = database;
    // Cleared before the null check, so a repeated Init with null leaves no old groups behind.
    _tagsMap.Clear();
    if (!database) {
        engine::Log::Error("ArTagsService: no ArTagsDatabase is bound; the tag groups stay empty");
        return;
    }
    // Groups with equal keys share one entry, sized by the later group.
    for (const auto& group : database->Groups())
        _tagsMap[ArTagsGroup(group.Id_(), group.Name_())] = std::vector<std::optional<ArTag>>(group.Tags().size());
}

} // namespace Arvix::Tags
