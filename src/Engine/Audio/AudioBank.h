#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Audio/EventReference.h"

namespace engine {

// A parameter of an event that takes one of a list of labels.
struct AudioParameterDescription {
    std::string name;
    std::vector<std::string> labels;
};

// One playable event of the bank.
struct EventDescription {
    EventReference id;
    // Readable path, e.g. "event:/Music/Level".
    std::string name;
    std::string bus;
    bool loop = false;
    // Seconds one play lasts (a looping event plays until it is stopped).
    float length = 0.0f;
    std::vector<AudioParameterDescription> parameters;

    const AudioParameterDescription* FindParameter(std::string_view parameter) const;
};

// The project's audio bank (content/project/audio.json):
//   {"buses": ["bus:/music", ...],
//    "events": [{"id": "<guid>", "name": "event:/Music/Level", "bus": "bus:/music", "loop": true,
//                "length": 90, "parameters": [{"name": "location", "labels": ["forest", "cave"]}]}]}
// Every event needs an id, a name and a bus listed in "buses"; ids are unique. A file with any
// problem is reported with the file and the JSON path and gives no bank at all.
struct AudioBank {
    std::vector<std::string> buses;
    std::vector<EventDescription> events;

    const EventDescription* FindEvent(const EventReference& id) const;
    int BusIndex(std::string_view path) const;

    static std::optional<AudioBank> Load(const std::filesystem::path& file);
    static std::optional<AudioBank> Parse(std::string_view text, std::string_view source);
};

} // namespace engine
