/*
 * Flattens the tag groups into two generation tables, each mapping an id to the path text that
 * names its generated field.
 */
#include "Arvix/Tags/ArTagsDatabase.h"

#include "Arvix/Tags/ArTag.h"
#include "Arvix/Tags/ArTagsGroup.h"

namespace Arvix::Tags {

std::vector<Types::ArGenerationData> ArTagsDatabase::Generate() const {
    const std::vector<std::string> usings{"#include \"Arvix/Tags/ArTag.h\"", "#include \"Arvix/Tags/ArTagsGroup.h\""};
    Types::ArGenerationData tags{"ArTags", usings, engine::TypeId::Of<ArTag>(), {}};
    Types::ArGenerationData groups{"ArTagsGroups", usings, engine::TypeId::Of<ArTagsGroup>(), {}};
    for (const auto& group : _groups) {
        // Tag "Fire" in group "Element" gives "Element/Fire", which becomes the field
        // Element__Fire.
        for (const auto& tag : group.Tags()) tags.Properties[tag.Id_()] = group.Name_() + "/" + tag.Name_();
        // Outside the tag loop, so a group without tags still gets its row.
        groups.Properties[group.Id_()] = group.Name_();
    }
    return {std::move(tags), std::move(groups)};
}

} // namespace Arvix::Tags
