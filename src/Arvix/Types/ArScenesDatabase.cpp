/*
 * Flattens the authored scene groups into two tables keyed by id, one of scenes and one of groups,
 * and moves both out in that order.
 */
#include "Arvix/Types/ArScenesDatabase.h"

#include "Arvix/Types/ArScene.h"
#include "Arvix/Types/ArScenesGroup.h"

namespace Arvix::Types {

std::vector<ArGenerationData> ArScenesDatabase::Generate() const {
    const std::vector<std::string> usings{"#include \"Arvix/Types/ArScene.h\"",
                                          "#include \"Arvix/Types/ArScenesGroup.h\""};
    ArGenerationData scenes{"ArScenes", usings, engine::TypeId::Of<ArScene>(), {}};
    ArGenerationData groups{"ArScenesGroups", usings, engine::TypeId::Of<ArScenesGroup>(), {}};
    for (const auto& group : _groups) {
        // Scene "Intro" in group "Main" gets the row text "Main/Intro".
        for (const auto& scene : group.Scenes()) scenes.Properties[scene.Id_()] = group.Name_() + "/" + scene.Name_();
        // Outside the scene loop, so a group without scenes still gets its row.
        groups.Properties[group.Id_()] = group.Name_();
    }
    return {std::move(scenes), std::move(groups)};
}

} // namespace Arvix::Types
