#pragma once

#include <vector>

#include "Arvix/Core/IArService.h"

namespace Game {

// One level's saved completion: the level itself and each of its sub-levels, in order.
struct LevelCompletion {
    bool Completed = false;
    std::vector<bool> SubLevelsCompleted;
};

// What the ads service reads of the saved progress: every level's completion, in level order.
class ILevelCompletionSource : public virtual Arvix::Core::IArService {
public:
    ~ILevelCompletionSource() override = default;

    virtual std::vector<LevelCompletion> LevelCompletions() const = 0;
};

} // namespace Game
