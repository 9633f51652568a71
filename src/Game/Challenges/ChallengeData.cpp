/*
 * Implements level challenges that are started by Init, advanced by Run and stopped by Destroy.
 * The coin and enemy kinds share one path: Init finds the bag and may derive a target from the
 * level, then Run counts matching bag items against it. The time kind counts down instead and is
 * complete while time is left. A registry of living challenges lets holders test a pointer before
 * using it.
 */
#include "Game/Challenges/ChallengeData.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <unordered_set>

#include <fmt/format.h>

#include "Arvix/Core/CoreTypes.h"
#include "Arvix/Core/IArContainer.h"
#include "Arvix/ECS/IArWorldsService.h"
#include "Arvix/Events/IArEventsService.h"
#include "Arvix/Generated/ArTags.h"
#include "Engine/Loop/Time.h"
#include "Engine/Reflection/Json.h"
#include "Engine/Scenes/Assets.h"
#include "Game/Components/Bag.h"
#include "Game/Components/Coin.h"
#include "Game/Components/DynamicCoinGenerator.h"
#include "Game/Components/Enemy.h"
#include "Game/Interfaces/ITimeService.h"

namespace Game {
namespace {

std::unordered_set<const IChallenge*>& Live() {
    // Allocated once and never freed, so challenges destroyed during program exit can still remove
    // themselves from it.
    static auto* live = new std::unordered_set<const IChallenge*>();
    return *live;
}

} // namespace

ChallengeDataBase::ChallengeDataBase() { Live().insert(this); }
ChallengeDataBase::~ChallengeDataBase() { Live().erase(this); }
// Compares the address without following it, so a pointer to a destroyed challenge may be passed.
// Null is never registered and gives false.
bool ChallengeDataBase::IsAlive(const IChallenge* challenge) { return Live().contains(challenge); }

// The world and the flags are set before OnInit because the count challenges read World there. A
// null worldsService leaves World null, and they then find no bag and derive no target.
void ChallengeDataBase::Init(Arvix::ECS::IArWorldsService* worldsService,
                             Arvix::Events::IArEventsService* eventsListener) {
    _worldsService = worldsService;
    _eventsListener = eventsListener;
    World = worldsService ? &worldsService->Default() : nullptr;
    _isComplete = false;
    _isInit = true;
    OnInit();
}

void ChallengeDataBase::InitFrom(Arvix::Core::IArContainer& container) {
    Init(container.Resolve<Arvix::ECS::IArWorldsService>(), container.Resolve<Arvix::Events::IArEventsService>());
}

// Completion is left as it stands, so the last result can still be read until the next Init clears
// it.
void ChallengeDataBase::Destroy() {
    _isInit = false;
    OnDestroy();
}

namespace detail {

// Level 3 with 10 things gives 0.7 * 10 = 7; level 1 with 5 gives 2.5, which rounds to the even 2.
std::int32_t AutomaticTarget(std::int32_t levelNum, std::int64_t count) {
    const float target = (static_cast<float>(levelNum) * 0.1f + 0.4f) * static_cast<float>(count);
    if (std::isnan(target)) return 0;
    // A huge level number or count would not fit an int: the largest target stands in.
    constexpr float Largest = 2147483520.0f; // the largest float below 2^31
    // The clamp must precede the cast, since converting a float outside the int range is
    // undefined. Negative products become 0.
    return static_cast<std::int32_t>(std::nearbyint(std::clamp(target, 0.0f, Largest)));
}

std::string MinutesSeconds(float seconds) {
    if (!std::isfinite(seconds) || seconds < 0.0f) seconds = 0.0f;
    // To the nearest millisecond first, so that a count-down a hair under a whole second (the sum
    // of many frame times) still shows that second.
    const auto whole = std::llround(static_cast<double>(seconds) * 1000.0) / 1000;
    // 59.9996 seconds round to 60000 ms and show "01:00", while 59.999 shows "00:59". Hours are
    // dropped: 3725 seconds show "02:05".
    return fmt::format("{:02}:{:02}", (whole / 60) % 60, whole % 60);
}

} // namespace detail

// --- Coin and enemy ---

void CountChallengeData::OnInit() {
    _hasBag = false;
    if (World)
        for (ecs::Entity entity : World->Filter<ecs::Inc<Bag>>()) {
            // The first bag found is used, and the search happens only here: a bag created later
            // is not noticed until the next Init.
            _bag = entity;
            _hasBag = true;
            break;
        }
    if (!Model().autoSet || !World) return;
    // Overwrites the authored target. The level's things must already exist as entities at this
    // point to be counted.
    Model().targetValue = detail::AutomaticTarget(Model().levelNum, CountInLevel(*World));
}

void CountChallengeData::Run() {
    // Without a living bag the last count and completion stay as they were.
    if (!_hasBag || !World || !World->IsAlive(_bag)) return;
    const Bag* bag = World->Get<Bag>(_bag);
    if (!bag || !bag->BagItems) return;
    _currentValue = static_cast<std::int32_t>(std::count_if(bag->BagItems->begin(), bag->BagItems->end(),
                                                            [this](const BagItem& item) { return Counts(item); }));
    // Judged afresh on each run, so completion is withdrawn if the count falls below the target
    // again.
    SetIsComplete(_currentValue >= Model().targetValue);
}

std::string CountChallengeData::TargetValueString() const { return fmt::format("{}", Model().targetValue); }
std::string CountChallengeData::CurrentValueString() const { return fmt::format("{}", _currentValue); }
std::string CountChallengeData::RemainderValueString() const {
    // Subtracts in 64 bits so that extreme values cannot overflow; 9 collected of 7 leaves 0, not
    // -2.
    return fmt::format("{}", std::max<std::int64_t>(std::int64_t{Model().targetValue} - _currentValue, 0));
}

float CountChallengeData::PercentCompleteValue() const {
    // A target of 0 is met from the start; dividing by it would feed NaN or infinity to the bar.
    if (Model().targetValue <= 0) return 1.0f;
    return std::clamp(static_cast<float>(_currentValue) / static_cast<float>(Model().targetValue), 0.0f, 1.0f);
}

std::int64_t CoinChallengeData::CountInLevel(ecs::World& world) const {
    std::int64_t count = 0;
    for (ecs::Entity entity : world.Filter<ecs::Inc<Coin>>()) {
        (void)entity;
        ++count;
    }
    // Coins a generator has yet to throw count too: 2 placed coins and generators of 5 and 3 make
    // 10.
    for (ecs::Entity entity : world.Filter<ecs::Inc<DynamicCoinGenerator>>())
        count += world.Get<DynamicCoinGenerator>(entity)->CoinCount;
    return count;
}

bool CoinChallengeData::Counts(const BagItem& item) const {
    // Collected coins are recognised by the tag of the bag item, whereas CountInLevel looks for
    // components.
    return item.Tag == Arvix::Generated::ArTags::Pickable_x_Coin;
}

std::int64_t EnemyChallengeData::CountInLevel(ecs::World& world) const {
    std::int64_t count = 0;
    for (ecs::Entity entity : world.Filter<ecs::Inc<Enemy>>()) {
        (void)entity;
        ++count;
    }
    return count;
}

bool EnemyChallengeData::Counts(const BagItem& item) const {
    return item.Tag == Arvix::Generated::ArTags::Enemy_x_Gunner || item.Tag == Arvix::Generated::ArTags::Enemy_x_Melee;
}

// --- Time ---

void TimeChallengeData::InitFrom(Arvix::Core::IArContainer& container) {
    _timeService = container.Resolve<ITimeService>();
    ChallengeDataBase::InitFrom(container);
}

void TimeChallengeData::Run() {
    if (_timeService && _timeService->Pause()) return;
    // Paused frames return above and cost no time. With 0.010 s left and a frame of 0.016 s, the
    // stored time becomes 0 and the challenge turns incomplete.
    const float left = _currentValue - engine::Time::FrameDelta();
    _currentValue = left > 0.0f ? left : 0.0f;
    SetIsComplete(left > 0.0f);
}

std::string TimeChallengeData::TargetValueString() const { return detail::MinutesSeconds(challengeModel.targetValue); }
std::string TimeChallengeData::CurrentValueString() const { return detail::MinutesSeconds(_currentValue); }
std::string TimeChallengeData::RemainderValueString() const { return detail::MinutesSeconds(_currentValue); }

// Rises as time passes: 15 seconds left of 60 give 0.75. The negated comparison sends a NaN target
// to the early return as well.
float TimeChallengeData::PercentCompleteValue() const {
    // No time to spend: all of it is used.
    if (!(challengeModel.targetValue > 0.0f)) return 1.0f;
    return 1.0f - _currentValue / challengeModel.targetValue;
}

namespace {

template <class T>
void RegisterChallenge(const std::string& name) {
    static_assert(engine::JsonBindable<T>, "every field of a challenge asset must be readable from JSON");
    Arvix::Core::RegisterAssetTypeOnce<T>(name, [](auto& type) { type.template Bases<engine::RootObject>(); });
}

} // namespace

void RegisterChallengeTypes() {
    static bool done = false;
    if (done) return;
    // Set before the work starts, so a repeated or nested call returns at once.
    done = true;
    Arvix::Core::RegisterCoreTypes();
    RegisterChallenge<CoinChallengeData>("CoinChallengeData");
    RegisterChallenge<EnemyChallengeData>("EnemyChallengeData");
    RegisterChallenge<TimeChallengeData>("TimeChallengeData");
}

} // namespace Game
