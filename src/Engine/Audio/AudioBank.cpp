/*
 * Turns the JSON of an audio bank into an AudioBank and answers lookups in it. Parse and Load both
 * hand their parsed JSON to FromJson, which reads buses, then events, then each event's parameters
 * through one ContentReader. The nested read functions report a problem and carry on with the next
 * entry, so one pass can report several. FromJson decides at the end whether a bank comes out. The
 * lookups are linear searches that return the first match.
 */
#include "Engine/Audio/AudioBank.h"

#include <algorithm>
#include <set>

#include <fmt/format.h>

#include "Engine/Core/Log.h"
#include "Engine/Reflection/ContentReader.h"
#include "Engine/Reflection/Json.h"

namespace engine {

const AudioParameterDescription* EventDescription::FindParameter(std::string_view parameter) const {
    for (const auto& p : parameters)
        if (p.name == parameter) return &p;
    return nullptr;
}

// The pointer leads into `events`, so it dangles once the bank is replaced or the vector changes.
// An unknown id gives null.
const EventDescription* AudioBank::FindEvent(const EventReference& id) const {
    for (const auto& e : events)
        if (e.id == id) return &e;
    return nullptr;
}

// The position in `buses`, or -1 when the path is not listed. With buses {"bus:/music",
// "bus:/ui"}, "bus:/ui" gives 1. The match is exact, case included.
int AudioBank::BusIndex(std::string_view path) const {
    auto it = std::find(buses.begin(), buses.end(), path);
    return it == buses.end() ? -1 : static_cast<int>(it - buses.begin());
}

namespace {

namespace json = boost::json;

void ReadId(ContentReader& reader, const json::object& object, std::set<std::string>& ids, EventReference& target) {
    std::string text;
    if (!reader.Name(object, "id", text, Presence::Required)) return;
    JsonFieldScope scope(reader.context(), "id");
    const auto parsed = EventReference::Parse(text);
    if (!parsed || parsed->IsNull()) return reader.Fail(fmt::format("\"{}\" is not a non-zero GUID", text));
    // The set holds the text made from the parsed id, not the text in the file, so ids are
    // compared by value. The first event keeps the id and the later one is reported.
    if (!ids.insert(parsed->ToString()).second) return reader.Fail(fmt::format("event id {} is listed twice", text));
    target = *parsed;
}

void ReadParameter(ContentReader& reader, const json::value& value, std::vector<AudioParameterDescription>& out) {
    const auto* object = reader.Object(value);
    if (!object) return;
    reader.Unknown(*object, {"name", "labels"});
    AudioParameterDescription parameter;
    reader.Name(*object, "name", parameter.name);
    reader.Member(
        *object, "labels",
        [&](const json::value& labels) {
            const auto* list = reader.List(labels);
            if (!list) return false;
            reader.Each(*list, [&](std::size_t, const json::value& entry) {
                std::string label;
                if (reader.Name(entry, label)) parameter.labels.push_back(std::move(label));
            });
            return true;
        },
        Presence::Required);
    // Added even when its name or labels had a problem; FromJson then discards the whole bank, so
    // a half-read entry does not get out. ReadEvent does the same.
    out.push_back(std::move(parameter));
}

void ReadEvent(ContentReader& reader, const json::value& value, const AudioBank& bank, std::set<std::string>& ids,
               std::vector<EventDescription>& out) {
    const auto* object = reader.Object(value);
    if (!object) return;
    reader.Unknown(*object, {"id", "name", "bus", "loop", "length", "parameters"});
    EventDescription event;
    ReadId(reader, *object, ids, event.id);
    reader.Name(*object, "name", event.name);
    // The bus is looked up only if its name could be read, which avoids a second report for one
    // bad field. `bank` already holds the full bus list here.
    if (reader.Name(*object, "bus", event.bus) && bank.BusIndex(event.bus) < 0)
        reader.FailAt("bus", fmt::format("bus \"{}\" is not listed in \"buses\"", event.bus));
    reader.Flag(*object, "loop", event.loop);
    reader.Number(*object, "length", event.length, NumberRange::AtLeast(0.0));
    reader.Member(*object, "parameters", [&](const json::value& parameters) {
        const auto* list = reader.List(parameters);
        if (!list) return false;
        reader.Each(*list,
                    [&](std::size_t, const json::value& entry) { ReadParameter(reader, entry, event.parameters); });
        return true;
    });
    out.push_back(std::move(event));
}

std::optional<AudioBank> FromJson(const json::value& document, std::string_view source) {
    ReadContext context{std::string(source)};
    ContentReader reader(context);
    const auto* root = reader.Object(document);
    if (!root) return std::nullopt;
    reader.Unknown(*root, {"id", "kind", "buses", "events"});
    AudioBank bank;
    // Buses come before events because ReadEvent checks each event's bus against bank.buses. In
    // the other order every bus would seem unlisted.
    reader.Member(
        *root, "buses",
        [&](const json::value& buses) {
            const auto* list = reader.List(buses);
            if (!list) return false;
            reader.Each(*list, [&](std::size_t, const json::value& entry) {
                std::string bus;
                if (!reader.Name(entry, bus)) return;
                // A repeated path could not be reached by BusIndex, which stops at the first
                // match.
                if (bank.BusIndex(bus) >= 0) reader.Fail(fmt::format("bus \"{}\" is listed twice", bus));
                else bank.buses.push_back(std::move(bus));
            });
            return true;
        },
        Presence::Required);
    reader.Member(
        *root, "events",
        [&](const json::value& events) {
            const auto* list = reader.List(events);
            if (!list) return false;
            // Shared by all events of the list, so an id is unique across the bank.
            std::set<std::string> ids;
            reader.Each(*list, [&](std::size_t, const json::value& entry) {
                ReadEvent(reader, entry, bank, ids, bank.events);
            });
            return true;
        },
        Presence::Required);
    // A bank with any problem is no bank: the one in use stays.
    if (!reader.Ok()) return std::nullopt;
    return bank;
}

} // namespace

// `source` names the text in error messages. Malformed JSON is logged here; problems in the
// content are reported through the reader in FromJson.
std::optional<AudioBank> AudioBank::Parse(std::string_view text, std::string_view source) {
    std::string error;
    auto json = ParseJson(text, source, error);
    if (!json) {
        Log::Error("{}", error);
        return std::nullopt;
    }
    return FromJson(*json, source);
}

std::optional<AudioBank> AudioBank::Load(const std::filesystem::path& file) {
    std::string error;
    auto json = ParseJsonFile(file, error);
    if (!json) {
        Log::Error("{}", error);
        return std::nullopt;
    }
    return FromJson(*json, file.string());
}

} // namespace engine
