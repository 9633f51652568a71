#pragma once

#include <cstdint>
#include <string>

#include <boost/describe/class.hpp>

#include "Arvix/Types/ArData.h"
#include "Ecs/World.h"
#include "Engine/Scenes/RefJson.h"
#include "Game/Challenges/IChallenge.h"

namespace Arvix::Core {
class IArContainer;
}
namespace Arvix::ECS {
class IArWorldsService;
}
namespace Arvix::Events {
class IArEventsService;
}

namespace Game {

class ITimeService;
struct BagItem;

// A challenge asset of a level: its display data and the running state between Init and Destroy.
class ChallengeDataBase : public Arvix::Types::ArData, public IChallenge {
public:
    ChallengeDataBase();
    ChallengeDataBase(const ChallengeDataBase&) = delete;
    ChallengeDataBase& operator=(const ChallengeDataBase&) = delete;
    ~ChallengeDataBase() override;
    // The asset store owns challenges and may drop them (tests reset it) while a holder of a
    // level's list still has them: holders ask before they touch one again.
    static bool IsAlive(const IChallenge* challenge);

    // Stores the services, takes the default world, clears IsComplete and starts the challenge.
    void Init(Arvix::ECS::IArWorldsService* worldsService, Arvix::Events::IArEventsService* eventsListener);
    // Init with the services the container binds (and whatever a kind needs beside them).
    virtual void InitFrom(Arvix::Core::IArContainer& container);

    const ChallengeGeneralData& GetData() const override { return data; }
    bool IsInit() const override { return _isInit; }
    bool IsComplete() const override { return _isComplete; }
    void SetIsComplete(bool value) override { _isComplete = value; }
    void Destroy() override;
    std::string TargetValueString() const override { return {}; }
    std::string CurrentValueString() const override { return {}; }
    std::string RemainderValueString() const override { return {}; }
    float PercentCompleteValue() const override { return 0.0f; }
    void Run() override {}

protected:
    virtual void OnInit() = 0;
    virtual void OnDestroy() = 0;

    Arvix::ECS::IArWorldsService* _worldsService = nullptr;
    Arvix::Events::IArEventsService* _eventsListener = nullptr;
    ecs::World* World = nullptr;

private:
    ChallengeGeneralData data;
    bool _isComplete = false;
    bool _isInit = false;

    BOOST_DESCRIBE_CLASS(ChallengeDataBase, (), (), (), (data))
};

// Collect or defeat a number of things; the target may be set from what the level holds.
struct CountChallengeModel {
    bool autoSet = true;
    std::int32_t levelNum = 0;
    std::int32_t targetValue = 0;
};
BOOST_DESCRIBE_STRUCT(CountChallengeModel, (), (autoSet, levelNum, targetValue))

using CoinChallengeModel = CountChallengeModel;
using EnemyChallengeModel = CountChallengeModel;

struct TimeChallengeModel {
    // Seconds.
    float targetValue = 0.0f;
};
BOOST_DESCRIBE_STRUCT(TimeChallengeModel, (), (targetValue))

namespace detail {
// (levelNum * 0.1 + 0.4) * count in single precision, rounded half to even, within the int range.
std::int32_t AutomaticTarget(std::int32_t levelNum, std::int64_t count);
// Seconds as "mm:ss": minutes of the hour and whole seconds, from the nearest millisecond.
std::string MinutesSeconds(float seconds);
} // namespace detail

// Shared by the coin and enemy challenges: a count of bag items against a target.
class CountChallengeData : public ChallengeDataBase {
public:
    std::string TargetValueString() const override;
    std::string CurrentValueString() const override;
    std::string RemainderValueString() const override;
    // The share of the target reached; a target of 0 (or less) is reached at once.
    float PercentCompleteValue() const override;
    void Run() override;

    std::int32_t TargetValue() const { return Model().targetValue; }
    std::int32_t CurrentValue() const { return _currentValue; }

protected:
    virtual CountChallengeModel& Model() = 0;
    const CountChallengeModel& Model() const { return const_cast<CountChallengeData*>(this)->Model(); }
    // What the automatic target is a share of.
    virtual std::int64_t CountInLevel(ecs::World& world) const = 0;
    virtual bool Counts(const BagItem& item) const = 0;

    void OnInit() override;
    void OnDestroy() override { _currentValue = 0; }

private:
    std::int32_t _currentValue = 0;
    // The bag entity's; looked up again each run, since components move in their pools.
    ecs::Entity _bag;
    bool _hasBag = false;

    BOOST_DESCRIBE_CLASS(CountChallengeData, (ChallengeDataBase), (), (), ())
};

// Collect coins: placed coins plus those the level's generators throw.
class CoinChallengeData final : public CountChallengeData {
public:
    CoinChallengeModel challengeModel;

protected:
    CountChallengeModel& Model() override { return challengeModel; }
    std::int64_t CountInLevel(ecs::World& world) const override;
    bool Counts(const BagItem& item) const override;

    BOOST_DESCRIBE_CLASS(CoinChallengeData, (CountChallengeData), (challengeModel), (), ())
};

// Defeat gunner and melee enemies.
class EnemyChallengeData final : public CountChallengeData {
public:
    EnemyChallengeModel challengeModel;

protected:
    CountChallengeModel& Model() override { return challengeModel; }
    std::int64_t CountInLevel(ecs::World& world) const override;
    bool Counts(const BagItem& item) const override;

    BOOST_DESCRIBE_CLASS(EnemyChallengeData, (CountChallengeData), (challengeModel), (), ())
};

// Finish before the time runs out: complete while time is left, failed once it is gone.
class TimeChallengeData final : public ChallengeDataBase {
public:
    TimeChallengeModel challengeModel;

    void InitFrom(Arvix::Core::IArContainer& container) override;
    void SetTimeService(ITimeService* timeService) { _timeService = timeService; }

    std::string TargetValueString() const override;
    std::string CurrentValueString() const override;
    std::string RemainderValueString() const override;
    // The share of the time used; all of it for a target of 0.
    float PercentCompleteValue() const override;
    void Run() override;

    float CurrentValue() const { return _currentValue; }

protected:
    void OnInit() override { _currentValue = challengeModel.targetValue; }
    void OnDestroy() override {}

private:
    float _currentValue = 0.0f;
    ITimeService* _timeService = nullptr;

    BOOST_DESCRIBE_CLASS(TimeChallengeData, (ChallengeDataBase), (challengeModel), (), ())
};

// Registers the three kinds as asset classes.
void RegisterChallengeTypes();

} // namespace Game
