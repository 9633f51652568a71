#include "Game/Services/Levels/LevelData.h"

namespace Game {

ChallengeList LevelData::Challenges() const {
    ChallengeList challenges;
    challenges.reserve(_challenges.size());
    for (const auto& reference : _challenges)
        // The asset store owns the challenge for the whole run; the list only shares it.
        if (ChallengeDataBase* challenge = reference.get())
            challenges.emplace_back(std::shared_ptr<IChallenge>(std::shared_ptr<void>(), challenge));
    return challenges;
}

} // namespace Game
