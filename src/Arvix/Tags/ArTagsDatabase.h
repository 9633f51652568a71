/*
 * Holds the tag groups as described data, gives them out read-only and turns them into generation
 * tables.
 */
#pragma once

#include <string>
#include <vector>

#include <boost/describe/class.hpp>

#include "Arvix/Tags/ArTagsGroupContainer.h"
#include "Arvix/Types/ArDatabase.h"

namespace Arvix::Tags {

// The game's tags, in groups. Yields the ArTags and ArTagsGroups tables.
class ArTagsDatabase : public Types::ArDatabase {
public:
    ArTagsDatabase() = default;

    std::string Title() const override { return "Tags"; }
    const std::vector<ArTagsGroupContainer>& Groups() const { return _groups; }

protected:
    std::vector<Types::ArGenerationData> Generate() const override;

private:
    std::vector<ArTagsGroupContainer> _groups;

    // The class has no setter for _groups; code that walks the Boost.Describe description reaches
    // the field through this entry.
    BOOST_DESCRIBE_CLASS(ArTagsDatabase, (Types::ArDatabase), (), (), (_groups))
};

} // namespace Arvix::Tags
