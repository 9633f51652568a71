#include "Engine/Audio/AudioBank.h"

#include <algorithm>
#include <cmath>
#include <set>

#include <fmt/format.h>

#include "Engine/Core/Log.h"
#include "Engine/Reflection/Json.h"

namespace engine {

const AudioParameterDescription* EventDescription::FindParameter(std::string_view parameter) const {
    for (const auto& p : parameters)
        if (p.name == parameter) return &p;
    return nullptr;
}

const EventDescription* AudioBank::FindEvent(const EventReference& id) const {
    for (const auto& e : events)
        if (e.id == id) return &e;
    return nullptr;
}

int AudioBank::BusIndex(std::string_view path) const {
    auto it = std::find(buses.begin(), buses.end(), path);
    return it == buses.end() ? -1 : static_cast<int>(it - buses.begin());
}

namespace {

const boost::json::array* ArrayMember(const boost::json::object& object, std::string_view key, bool required,
                                      ReadContext& context) {
    const auto* found = object.if_contains(key);
    if (!found) {
        if (required) {
            JsonFieldScope scope(context, key);
            context.Fail("is missing");
        }
        return nullptr;
    }
    const auto* array = found->if_array();
    if (!array) {
        JsonFieldScope scope(context, key);
        context.Fail(fmt::format("expected an array, got {}", detail::JsonKindName(*found)));
    }
    return array;
}

bool NameMember(const boost::json::object& object, std::string_view key, std::string& target, ReadContext& context) {
    JsonFieldScope scope(context, key);
    const auto* found = object.if_contains(key);
    const auto* text = found ? found->if_string() : nullptr;
    if (!text || text->empty()) {
        context.Fail(found ? fmt::format("expected a non-empty string, got {}", detail::JsonKindName(*found))
                           : std::string("is missing"));
        return false;
    }
    target.assign(text->data(), text->size());
    return true;
}

bool NameElement(const boost::json::value& value, std::string& target, ReadContext& context) {
    const auto* text = value.if_string();
    if (!text || text->empty()) {
        context.Fail(fmt::format("expected a non-empty string, got {}", detail::JsonKindName(value)));
        return false;
    }
    target.assign(text->data(), text->size());
    return true;
}

void ReadEvent(const boost::json::object& object, const AudioBank& bank, std::set<std::string>& ids,
               std::vector<EventDescription>& out, ReadContext& context) {
    EventDescription event;
    std::string idText;
    bool good = NameMember(object, "id", idText, context);
    if (good) {
        JsonFieldScope scope(context, "id");
        if (auto parsed = EventReference::Parse(idText); parsed && !parsed->IsNull()) {
            event.id = *parsed;
            if (!ids.insert(event.id.ToString()).second) {
                context.Fail(fmt::format("event id {} is listed twice", idText));
                good = false;
            }
        } else {
            context.Fail(fmt::format("\"{}\" is not a non-zero GUID", idText));
            good = false;
        }
    }
    good = NameMember(object, "name", event.name, context) && good;
    if (NameMember(object, "bus", event.bus, context)) {
        if (bank.BusIndex(event.bus) < 0) {
            JsonFieldScope scope(context, "bus");
            context.Fail(fmt::format("bus \"{}\" is not listed in \"buses\"", event.bus));
            good = false;
        }
    } else {
        good = false;
    }
    if (const auto* loop = object.if_contains("loop")) {
        JsonFieldScope scope(context, "loop");
        const std::size_t before = context.errors.size();
        engine::Read(*loop, event.loop, context);
        good = good && context.errors.size() == before;
    }
    if (const auto* length = object.if_contains("length")) {
        JsonFieldScope scope(context, "length");
        const std::size_t before = context.errors.size();
        engine::Read(*length, event.length, context);
        if (context.errors.size() != before) {
            good = false;
        } else if (!std::isfinite(event.length) || event.length < 0.0f) {
            context.Fail("must be a finite number of seconds, at least 0");
            good = false;
        }
    }
    if (const auto* parameters = ArrayMember(object, "parameters", false, context)) {
        JsonFieldScope field(context, "parameters");
        for (std::size_t i = 0; i < parameters->size(); ++i) {
            JsonIndexScope index(context, i);
            const auto* entry = (*parameters)[i].if_object();
            if (!entry) {
                context.Fail(fmt::format("expected an object, got {}", detail::JsonKindName((*parameters)[i])));
                good = false;
                continue;
            }
            AudioParameterDescription parameter;
            good = NameMember(*entry, "name", parameter.name, context) && good;
            if (const auto* labels = ArrayMember(*entry, "labels", true, context)) {
                JsonFieldScope labelsField(context, "labels");
                for (std::size_t j = 0; j < labels->size(); ++j) {
                    JsonIndexScope labelIndex(context, j);
                    std::string label;
                    if (NameElement((*labels)[j], label, context)) parameter.labels.push_back(std::move(label));
                    else good = false;
                }
            } else {
                good = false;
            }
            event.parameters.push_back(std::move(parameter));
        }
    } else if (object.if_contains("parameters")) {
        good = false;
    }
    if (good) out.push_back(std::move(event));
}

std::optional<AudioBank> FromJson(const boost::json::value& json, std::string_view source) {
    ReadContext context{std::string(source)};
    const auto* root = json.if_object();
    if (!root) {
        context.Fail(fmt::format("expected an object, got {}", detail::JsonKindName(json)));
        return std::nullopt;
    }
    AudioBank bank;
    if (const auto* buses = ArrayMember(*root, "buses", true, context)) {
        JsonFieldScope field(context, "buses");
        for (std::size_t i = 0; i < buses->size(); ++i) {
            JsonIndexScope index(context, i);
            std::string bus;
            if (!NameElement((*buses)[i], bus, context)) continue;
            if (bank.BusIndex(bus) >= 0) context.Fail(fmt::format("bus \"{}\" is listed twice", bus));
            else bank.buses.push_back(std::move(bus));
        }
    }
    if (const auto* events = ArrayMember(*root, "events", true, context)) {
        JsonFieldScope field(context, "events");
        std::set<std::string> ids;
        for (std::size_t i = 0; i < events->size(); ++i) {
            JsonIndexScope index(context, i);
            const auto* object = (*events)[i].if_object();
            if (!object) {
                context.Fail(fmt::format("expected an object, got {}", detail::JsonKindName((*events)[i])));
                continue;
            }
            ReadEvent(*object, bank, ids, bank.events, context);
        }
    }
    if (context.HasErrors()) return std::nullopt;
    return bank;
}

} // namespace

std::optional<AudioBank> AudioBank::Parse(std::string_view text, std::string_view source) {
    std::string error;
    auto json = ParseJson(text, source, error);
    if (!json) {
        Log::Error("Audio bank: {}", error);
        return std::nullopt;
    }
    return FromJson(*json, source);
}

std::optional<AudioBank> AudioBank::Load(const std::filesystem::path& file) {
    std::string error;
    auto json = ParseJsonFile(file, error);
    if (!json) {
        Log::Error("Audio bank: {}", error);
        return std::nullopt;
    }
    return FromJson(*json, file.string());
}

} // namespace engine
