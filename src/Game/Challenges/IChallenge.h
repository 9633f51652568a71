#pragma once

#include <memory>
#include <string>
#include <vector>

#include <boost/describe/class.hpp>

#include "Engine/Scenes/Assets.h"

namespace Game {

// What a challenge shows with itself: its icon, the goal ("%d" stands for the target) and the
// words after the amount still to go.
struct ChallengeGeneralData {
    engine::AssetRef<engine::DataAsset> icon;
    std::string description;
    std::string remainderDescription;
};
BOOST_DESCRIBE_STRUCT(ChallengeGeneralData, (), (icon, description, remainderDescription))

// An optional goal of a level, as the interface widgets read it.
class IChallenge {
public:
    virtual ~IChallenge() = default;

    virtual std::string TargetValueString() const = 0;
    virtual std::string CurrentValueString() const = 0;
    virtual std::string RemainderValueString() const = 0;
    virtual float PercentCompleteValue() const = 0;
    virtual const ChallengeGeneralData& GetData() const = 0;
    virtual bool IsInit() const = 0;
    virtual bool IsComplete() const = 0;
    virtual void SetIsComplete(bool value) = 0;
    virtual void Run() = 0;
    virtual void Destroy() = 0;
};

using ChallengeList = std::vector<std::shared_ptr<IChallenge>>;

} // namespace Game
