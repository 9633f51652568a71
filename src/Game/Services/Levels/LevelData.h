#pragma once

#include <string>
#include <vector>

#include <boost/describe/class.hpp>

#include "Arvix/Types/ArData.h"
#include "Game/Challenges/IChallenge.h"
#include "Engine/Audio/EventReference.h"
#include "Engine/Scenes/Assets.h"
#include "Game/Challenges/ChallengeData.h"

namespace Game {

// One level as authored: its sub-level scenes in play order, its music and ambience, and the
// goals set for it at run time.
class LevelData : public Arvix::Types::ArData {
public:
    const std::vector<engine::SceneRef>& Scenes() const { return _scenes; }
    const engine::EventReference& Music() const { return _music; }
    const engine::EventReference& Ambience() const { return _ambience; }
    const std::string& MusicLocation() const { return _musicLocation; }
    // The level's challenge assets, in their authored order (the widgets address them by
    // position). One object per asset, shared by every copy of the level data; a reference
    // that names no challenge is left out.
    ChallengeList Challenges() const;

    // Content and tests build levels in code through these.
    void SetScenes(std::vector<engine::SceneRef> scenes) { _scenes = std::move(scenes); }
    void SetMusic(engine::EventReference music, std::string location) {
        _music = music;
        _musicLocation = std::move(location);
    }
    void SetAmbience(engine::EventReference ambience) { _ambience = ambience; }
    void SetChallenges(std::vector<engine::AssetRef<ChallengeDataBase>> challenges) {
        _challenges = std::move(challenges);
    }

private:
    std::vector<engine::SceneRef> _scenes;
    engine::EventReference _music;
    engine::EventReference _ambience;
    std::string _musicLocation;
    std::vector<engine::AssetRef<ChallengeDataBase>> _challenges;

    BOOST_DESCRIBE_CLASS(LevelData, (), (), (), (_scenes, _music, _ambience, _musicLocation, _challenges))
};

} // namespace Game
