/*
 * Gathers an event's parameters in one vector, which derived constructors fill through the
 * protected Add helpers and the providers read back through the public getter. The order of the
 * Add calls is the order in which readers meet the parameters.
 */
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "Arvix/Analytics/ArCustomAnalyticsEvent.h"

namespace Game {

// Shared body of the game's events: a fixed name and the parameters the constructor built.
class GameAnalyticsEvent : public Arvix::Analytics::ArCustomAnalyticsEvent {
public:
    // The reference points into the event itself, so it must not be kept longer than the event
    // lives.
    const std::vector<Arvix::Analytics::ArAnalyticsParameter>& AnalyticsParameters() const override {
        return _parameters;
    }

protected:
    GameAnalyticsEvent() = default;

    void AddLong(std::string name, std::int32_t value) {
        _parameters.emplace_back(Arvix::Analytics::ArAnalyticsEventParameterTypes::Long, std::move(name), value);
    }
    void AddDouble(std::string name, float value) {
        _parameters.emplace_back(Arvix::Analytics::ArAnalyticsEventParameterTypes::Double, std::move(name), value);
    }
    void AddString(std::string name, std::string value);

private:
    std::vector<Arvix::Analytics::ArAnalyticsParameter> _parameters;
};

} // namespace Game
