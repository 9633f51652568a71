#pragma once

#include <string>
#include <vector>

#include <boost/describe/class.hpp>

#include "Arvix/Types/ArDatabase.h"
#include "Arvix/Types/ArScreenGroupContainer.h"

namespace Arvix::Types {

// The catalogue of screens, in groups, each screen with its buttons and toggles. Yields the
// ArScreens, ArButtons and ArToggles tables.
class ArUIDatabase : public ArDatabase {
public:
    ArUIDatabase() = default;

    std::string Title() const override { return "UI"; }
    const std::vector<ArScreenGroupContainer>& ScreenGroupsContainers() const { return screenGroupsContainers; }

protected:
    std::vector<ArGenerationData> Generate() const override;

private:
    std::vector<ArScreenGroupContainer> screenGroupsContainers;

    BOOST_DESCRIBE_CLASS(ArUIDatabase, (ArDatabase), (), (), (screenGroupsContainers))
};

} // namespace Arvix::Types
