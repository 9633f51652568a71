#pragma once

#include <string>
#include <vector>

#include <boost/describe/class.hpp>

#include "Arvix/Types/ArDatabase.h"
#include "Arvix/Types/ArScenesGroupContainer.h"

namespace Arvix::Types {

// The scenes the game can open through the framework, in groups. Yields the ArScenes and
// ArScenesGroups tables.
class ArScenesDatabase : public ArDatabase {
public:
    ArScenesDatabase() = default;

    std::string Title() const override { return "Scenes"; }
    const std::vector<ArScenesGroupContainer>& Groups() const { return _groups; }

protected:
    std::vector<ArGenerationData> Generate() const override;

private:
    std::vector<ArScenesGroupContainer> _groups;

    BOOST_DESCRIBE_CLASS(ArScenesDatabase, (ArDatabase), (), (), (_groups))
};

} // namespace Arvix::Types
