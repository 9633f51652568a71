#pragma once

#include <string>
#include <vector>

#include <boost/describe/class.hpp>

#include "Arvix/Types/ArDatabase.h"
#include "Game/Services/Levels/LocationContainer.h"

namespace Game {

// Every level of the game, grouped by location. Levels are numbered across locations: location
// 0's levels in order, then location 1's, and so on.
class LevelsDatabase : public Arvix::Types::ArDatabase {
public:
    std::string Title() const override { return "Levels"; }
    const std::vector<LocationContainer>& LocationContainers() const { return _locationContainers; }
    void SetLocationContainers(std::vector<LocationContainer> containers) {
        _locationContainers = std::move(containers);
    }

private:
    std::vector<LocationContainer> _locationContainers;

    BOOST_DESCRIBE_CLASS(LevelsDatabase, (), (), (), (_locationContainers))
};

} // namespace Game
