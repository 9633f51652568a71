#pragma once

#include <string>
#include <vector>

#include <boost/describe/class.hpp>

#include "Arvix/Types/ArData.h"
#include "Game/Challenges/IChallenge.h"
#include "Engine/Audio/EventReference.h"
#include "Engine/Scenes/Assets.h"

namespace Game {

// One level as authored: its sub-level scenes in play order, its music and ambience, and the
// goals set for it at run time.
class LevelData : public Arvix::Types::ArData {
public:
    const std::vector<engine::SceneRef>& Scenes() const { return _scenes; }
    const engine::EventReference& Music() const { return _music; }
    const engine::EventReference& Ambience() const { return _ambience; }
    const std::string& MusicLocation() const { return _musicLocation; }
    // The level's optional goals; filled while playing, never stored with the level.
    ChallengeList& Challenges() { return _challenges; }
    const ChallengeList& Challenges() const { return _challenges; }

    // Content and tests build levels in code through these.
    void SetScenes(std::vector<engine::SceneRef> scenes) { _scenes = std::move(scenes); }
    void SetMusic(engine::EventReference music, std::string location) {
        _music = music;
        _musicLocation = std::move(location);
    }
    void SetAmbience(engine::EventReference ambience) { _ambience = ambience; }

private:
    std::vector<engine::SceneRef> _scenes;
    engine::EventReference _music;
    engine::EventReference _ambience;
    std::string _musicLocation;
    ChallengeList _challenges;

    BOOST_DESCRIBE_CLASS(LevelData, (), (), (), (_scenes, _music, _ambience, _musicLocation))
};

} // namespace Game
