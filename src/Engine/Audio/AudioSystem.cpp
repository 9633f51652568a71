/*
 * Keeps a table of voices and moves them on by the frame clock; a voice is a slot with a state, a
 * timer and a position. CreateInstance takes a slot and returns a handle, and the handle calls go
 * through Find, which rejects stale or released ones. PlayOneShot takes a slot without giving out
 * a handle. Update follows attached transforms, ends finished voices and frees the released ones.
 * Calls that play or change something are noted in a journal. Bank, voices, mutes and journal live
 * in AudioState, and Ready loads the project's bank on first need.
 */
#include "Engine/Audio/AudioSystem.h"

#include <algorithm>
#include <set>

#include <fmt/format.h>

#include "Engine/Core/Log.h"
#include "Engine/Loop/MainLoop.h"
#include "Engine/Loop/Time.h"
#include "Engine/Objects/GameObject.h"
#include "Engine/Objects/Ref.h"
#include "Engine/Objects/Transform.h"
#include "Engine/Scenes/AssetIndex.h"

namespace engine {
namespace {

// Start leads to Playing from any state. Stop leads to Stopped, or to FadingOut first, and Update
// completes the fade. Stopped alone does not free a voice: it must be released too.
enum class VoiceState { Stopped, Playing, FadingOut };

// A slot of the voice table, reused after it is freed. `eventIndex` points into the current bank's
// events and is valid while `used` is true.
struct Voice {
    std::uint32_t generation = 0;
    bool used = false;
    // The handle has ended; the voice goes once it is silent.
    bool released = false;
    // Ends after one length even if its event loops, as nothing could stop it later.
    bool oneShot = false;
    int eventIndex = -1;
    VoiceState state = VoiceState::Stopped;
    float elapsed = 0.0f;
    float fadeLeft = 0.0f;
    Vector3 position;
    Ref<Transform> attached;
    // Parameter name and chosen label, with at most one entry per parameter.
    std::vector<std::pair<std::string, std::string>> labels;
};

// Instance generations keep counting across engines, so a handle from an earlier one never
// matches a new instance.
std::uint32_t g_nextGeneration = 0;

// Takes the generation counter over when created and hands it back when destroyed, so the next
// state carries on from there.
struct AudioState : CurrentState<AudioState> {
    static constexpr const char* AreaName = "the audio system";
    AudioState() : nextGeneration(g_nextGeneration) {}
    ~AudioState() override { g_nextGeneration = nextGeneration; }
    AudioBank bank;
    // Set once a load was tried, even if it failed, so a missing file is not read again on every
    // call.
    bool bankLoaded = false;
    // Runs parallel to bank.buses: the index from BusIndex fits both.
    std::vector<bool> busMuted;
    std::vector<Voice> voices;
    std::vector<std::uint32_t> freeVoices;
    std::uint32_t nextGeneration;
    std::deque<AudioCall> journal;
    // What has been warned about already: event ids as they are, bus paths behind "bus " so the
    // two kinds stay apart.
    std::set<std::string> warned;
};

AudioState& S() { return AudioState::Get(); }

// Its address is the key of the hook; the value is not used.
const char HookKey = 0;

void EnsureInstalled() {
    // After the camera rig, so that attached sounds take this frame's placements.
    MainLoop::Get().AddLastingHook(&HookKey, LoopStage::LateCamera, 100,
                                   [] { AudioSystem::Update(Time::UnscaledFrameDelta()); });
}

// Voices refer to events by index, so they cannot outlive the bank they came from. Handles given
// out before stop matching, because the table is emptied and the generation counter is not reset.
// Mutes return to off; the journal and the given warnings stay.
void UseBank(AudioBank bank) {
    AudioState& state = S();
    state.bank = std::move(bank);
    state.busMuted.assign(state.bank.buses.size(), false);
    state.voices.clear();
    state.freeVoices.clear();
}

AudioState& Ready() {
    EnsureInstalled();
    AudioState& state = S();
    if (!state.bankLoaded) {
        // Set before loading, so a failed load leaves an empty bank in use until LoadBank brings
        // another.
        state.bankLoaded = true;
        const auto file = AssetIndex::ContentRoot() / "project" / "audio.json";
        if (auto bank = AudioBank::Load(file)) UseBank(std::move(*bank));
        else Log::Error("Audio: no events are available: {} could not be used", file.string());
    }
    return state;
}

// Adds a call to the journal and drops the oldest entry when it is full. `instance` stays 0 for
// calls that concern no handle.
void Note(std::string call, std::string target, std::string arguments, AudioResult result, std::uint64_t instance = 0) {
    auto& journal = S().journal;
    if (journal.size() >= AudioSystem::JournalCapacity) journal.pop_front();
    journal.push_back(
        AudioCall{Time::FrameCount(), std::move(call), std::move(target), std::move(arguments), result, instance});
}

// Generation in the high 32 bits, slot + 1 in the low 32. Slot 2 with generation 5 gives 5 * 2^32
// + 3 = 21474836483. The + 1 keeps the low half of slot 0 from being zero, and 0 is the null
// handle.
std::uint64_t MakeHandle(std::uint32_t slot, std::uint32_t generation) {
    return (static_cast<std::uint64_t>(generation) << 32) | (static_cast<std::uint64_t>(slot) + 1);
}

// The voice behind a live, unreleased handle.
Voice* Find(std::uint64_t handle) {
    if (handle == 0) return nullptr;
    // A low half of 0 wraps to 0xffffffff here and fails the range check below.
    const auto slot = static_cast<std::uint32_t>(handle & 0xffffffffu) - 1;
    const auto generation = static_cast<std::uint32_t>(handle >> 32);
    auto& voices = S().voices;
    if (slot >= voices.size()) return nullptr;
    Voice& voice = voices[slot];
    // The generation tells a reused slot from the one the handle was made for.
    return voice.used && !voice.released && voice.generation == generation ? &voice : nullptr;
}

const EventDescription& EventOf(const Voice& voice) {
    return S().bank.events[static_cast<std::size_t>(voice.eventIndex)];
}

// Empty when Find rejects the handle, so a call that may free the voice must ask for the name
// first.
std::string EventName(std::uint64_t handle) {
    const Voice* voice = Find(handle);
    return voice ? EventOf(*voice).name : std::string();
}

// Takes the slot freed last, or grows the table. Growing can move every voice, so a Voice pointer
// or reference must not be held across this call. The new voice is Stopped.
std::uint64_t NewVoice(int eventIndex) {
    AudioState& state = S();
    std::uint32_t slot;
    if (!state.freeVoices.empty()) {
        slot = state.freeVoices.back();
        state.freeVoices.pop_back();
    } else {
        slot = static_cast<std::uint32_t>(state.voices.size());
        state.voices.emplace_back();
    }
    // Skips 0 when the counter wraps: after 0xffffffff comes 1. Generation 0 is left to empty
    // slots.
    if (++state.nextGeneration == 0) ++state.nextGeneration;
    Voice& voice = state.voices[slot];
    voice = Voice{};
    voice.generation = state.nextGeneration;
    voice.used = true;
    voice.eventIndex = eventIndex;
    return MakeHandle(slot, voice.generation);
}

// The slot is worked out from the address, so `voice` must be an element of the table, not a copy.
// Resetting it clears `used`, which ends its handle. Freeing one twice would list the slot twice
// and give it to two sounds.
void FreeVoice(Voice& voice) {
    const auto slot = static_cast<std::uint32_t>(&voice - S().voices.data());
    voice = Voice{};
    S().freeVoices.push_back(slot);
}

// The bank's index of the event; -1 (reported once per id) when it has none.
int Resolve(const EventReference& event) {
    const AudioBank& bank = Ready().bank;
    for (std::size_t i = 0; i < bank.events.size(); ++i)
        if (bank.events[i].id == event) return static_cast<int>(i);
    const std::string id = event.ToString();
    // insert reports true the first time an id is added, so later misses stay quiet.
    if (S().warned.insert(id).second) Log::Warning("Audio: event {} is not in the audio bank", id);
    return -1;
}

std::string Position(Vector3 p) { return fmt::format("position=({}, {}, {})", p.x, p.y, p.z); }

} // namespace

std::string_view ToString(AudioResult result) {
    switch (result) {
        case AudioResult::Ok:
            return "ok";
        case AudioResult::InvalidHandle:
            return "invalid handle";
        case AudioResult::EventNotFound:
            return "event not found";
        case AudioResult::ParameterNotFound:
            return "parameter not found";
        case AudioResult::LabelNotFound:
            return "label not found";
    }
    return "unknown";
}

AudioResult AudioSystem::PlayOneShot(const EventReference& event, Vector3 position) {
    Ready();
    if (event.IsNull()) {
        Note("PlayOneShot", "", Position(position), AudioResult::EventNotFound);
        return AudioResult::EventNotFound;
    }
    const int index = Resolve(event);
    if (index < 0) {
        Note("PlayOneShot", event.ToString(), Position(position), AudioResult::EventNotFound);
        return AudioResult::EventNotFound;
    }
    const std::uint64_t handle = NewVoice(index);
    // Must come before `released` is set, since Find rejects released voices.
    Voice& voice = *Find(handle);
    voice.oneShot = true;
    voice.released = true;
    voice.state = VoiceState::Playing;
    voice.position = position;
    Note("PlayOneShot", EventOf(voice).name, Position(position), AudioResult::Ok);
    return AudioResult::Ok;
}

// The instance is silent until Start and holds its voice until Release, even after it has played
// to its end. A null or unknown event gives an empty instance.
EventInstance AudioSystem::CreateInstance(const EventReference& event) {
    Ready();
    const int index = event.IsNull() ? -1 : Resolve(event);
    if (index < 0) {
        Note("CreateInstance", event.IsNull() ? "" : event.ToString(), "", AudioResult::EventNotFound);
        return EventInstance{};
    }
    const std::uint64_t handle = NewVoice(index);
    Note("CreateInstance", S().bank.events[static_cast<std::size_t>(index)].name, "", AudioResult::Ok, handle);
    return EventInstance(handle);
}

AudioResult AudioSystem::Attach(EventInstance instance, Transform* transform) {
    Voice* voice = Find(instance.handle());
    if (!voice) {
        Note("Attach", "", "", AudioResult::InvalidHandle, instance.handle());
        return AudioResult::InvalidHandle;
    }
    voice->attached = Ref<Transform>(transform);
    // Taken at once, so Playing shows the right place before the next Update. With a null
    // transform the voice is detached and keeps its last position.
    if (transform) voice->position = transform->position();
    Note("Attach", EventOf(*voice).name,
         transform && transform->gameObject() ? "transform=" + transform->gameObject()->name() : "transform=none",
         AudioResult::Ok, instance.handle());
    return AudioResult::Ok;
}

// An unlisted path still gives a Bus; BusValid, SetMute and GetMute check the path again on each
// call.
Bus AudioSystem::GetBus(std::string_view path) {
    if (Ready().bank.BusIndex(path) < 0) {
        const std::string key = "bus " + std::string(path);
        if (S().warned.insert(key).second) Log::Warning("Audio: bus \"{}\" is not in the audio bank", path);
    }
    return Bus(std::string(path));
}

// The pointer leads into the current bank and dangles once another bank is loaded.
const EventDescription* AudioSystem::GetEvent(const EventReference& event) { return Ready().bank.FindEvent(event); }

const std::deque<AudioCall>& AudioSystem::Journal() { return S().journal; }
void AudioSystem::ClearJournal() { S().journal.clear(); }

std::vector<PlayingSound> AudioSystem::Playing() {
    AudioState& state = S();
    std::vector<PlayingSound> out;
    for (std::size_t i = 0; i < state.voices.size(); ++i) {
        const Voice& voice = state.voices[i];
        if (!voice.used || voice.state == VoiceState::Stopped) continue;
        const EventDescription& event = EventOf(voice);
        const int bus = state.bank.BusIndex(event.bus);
        // Handle 0 marks a sound no caller can control any more; MakeHandle would give a handle
        // that Find rejects.
        out.push_back(PlayingSound{voice.oneShot || voice.released
                                       ? 0
                                       : MakeHandle(static_cast<std::uint32_t>(i), voice.generation),
                                   event.id, event.name, event.bus, voice.position,
                                   bus >= 0 && state.busMuted[static_cast<std::size_t>(bus)],
                                   voice.state == VoiceState::FadingOut});
    }
    return out;
}

bool AudioSystem::LoadBank(const std::filesystem::path& file) {
    EnsureInstalled();
    auto bank = AudioBank::Load(file);
    if (!bank) return false;
    // Keeps Ready from loading the project's file over this bank. On failure nothing has changed:
    // the old bank and its voices go on.
    S().bankLoaded = true;
    UseBank(std::move(*bank));
    return true;
}

const AudioBank& AudioSystem::Bank() { return Ready().bank; }

void AudioSystem::Update(float seconds) {
    // A negative or NaN step counts as 0, so timers do not run backwards.
    const float dt = seconds > 0.0f ? seconds : 0.0f;
    for (Voice& voice : S().voices) {
        if (!voice.used) continue;
        if (voice.attached.WasSet()) {
            if (Transform* transform = voice.attached.get()) voice.position = transform->position();
            else voice.attached = nullptr; // its transform died: it stays where it was
        }
        // While fading, `elapsed` stands still and the fade alone decides when the voice ends, so
        // an event's length no longer matters.
        if (voice.state == VoiceState::FadingOut) {
            voice.fadeLeft -= dt;
            if (voice.fadeLeft <= 0.0f) voice.state = VoiceState::Stopped;
        } else if (voice.state == VoiceState::Playing) {
            voice.elapsed += dt;
            const EventDescription& event = EventOf(voice);
            // With a length of 1.5 and steps of 0.5, the third update stops the voice. A length of
            // 0 stops on the first update, even with a step of 0. A looping instance goes on until
            // Stop.
            if ((voice.oneShot || !event.loop) && voice.elapsed >= event.length) voice.state = VoiceState::Stopped;
        }
        // Checked after the state changes above, so a voice ending in this pass is freed in it.
        // FreeVoice leaves the table's size alone, so the loop can go on.
        if (voice.released && voice.state == VoiceState::Stopped) FreeVoice(voice);
    }
}

std::unique_ptr<AreaState> AudioSystem::NewState() { return std::make_unique<AudioState>(); }

bool AudioSystem::IsValid(std::uint64_t handle) { return Find(handle) != nullptr; }

// Restarts from the beginning whatever the state, and cancels a running fade. Position, attachment
// and labels are kept.
AudioResult AudioSystem::Start(std::uint64_t handle) {
    Voice* voice = Find(handle);
    const AudioResult result = voice ? AudioResult::Ok : AudioResult::InvalidHandle;
    if (voice) {
        voice->state = VoiceState::Playing;
        voice->elapsed = 0.0f;
        voice->fadeLeft = 0.0f;
    }
    Note("Start", EventName(handle), "", result, handle);
    return result;
}

// Stopping a silent voice changes nothing and still returns Ok. A second FadeOut does not restart
// the fade, while Now cuts it short.
AudioResult AudioSystem::Stop(std::uint64_t handle, StopMode mode) {
    Voice* voice = Find(handle);
    const AudioResult result = voice ? AudioResult::Ok : AudioResult::InvalidHandle;
    if (voice && voice->state == VoiceState::Playing) {
        if (mode == StopMode::FadeOut) {
            voice->state = VoiceState::FadingOut;
            voice->fadeLeft = FadeOutSeconds;
        } else {
            voice->state = VoiceState::Stopped;
        }
    } else if (voice && voice->state == VoiceState::FadingOut && mode == StopMode::Now) {
        voice->state = VoiceState::Stopped;
    }
    Note("Stop", EventName(handle), mode == StopMode::FadeOut ? "mode=FadeOut" : "mode=Now", result, handle);
    return result;
}

// A sounding voice plays on without its handle, and Update frees it once it stops. Stop a looping
// one first: no handle reaches it afterwards, and its length does not end it.
AudioResult AudioSystem::Release(std::uint64_t handle) {
    Voice* voice = Find(handle);
    // Read before the voice changes, because Find fails on a released handle and the journal would
    // lose the name.
    const std::string name = EventName(handle);
    const AudioResult result = voice ? AudioResult::Ok : AudioResult::InvalidHandle;
    if (voice) {
        voice->released = true;
        if (voice->state == VoiceState::Stopped) FreeVoice(*voice);
    }
    Note("Release", name, "", result, handle);
    return result;
}

// The label is stored only if the event lists the parameter and the parameter lists the label;
// otherwise the earlier choice stays. Setting a parameter again replaces its entry.
AudioResult AudioSystem::SetParameterLabel(std::uint64_t handle, std::string_view parameter, std::string_view label) {
    Voice* voice = Find(handle);
    AudioResult result = AudioResult::InvalidHandle;
    if (voice) {
        const AudioParameterDescription* description = EventOf(*voice).FindParameter(parameter);
        if (!description) {
            result = AudioResult::ParameterNotFound;
            Log::Warning("Audio: event {} has no parameter \"{}\"", EventOf(*voice).name, parameter);
        } else if (std::find(description->labels.begin(), description->labels.end(), label) ==
                   description->labels.end()) {
            result = AudioResult::LabelNotFound;
            Log::Warning("Audio: parameter \"{}\" of event {} has no label \"{}\"", parameter, EventOf(*voice).name,
                         label);
        } else {
            result = AudioResult::Ok;
            auto it = std::find_if(voice->labels.begin(), voice->labels.end(),
                                   [&](const auto& entry) { return entry.first == parameter; });
            if (it == voice->labels.end()) voice->labels.emplace_back(std::string(parameter), std::string(label));
            else it->second = std::string(label);
        }
    }
    Note("SetParameterLabel", EventName(handle), fmt::format("{}={}", parameter, label), result, handle);
    return result;
}

// True while fading out as well; false for a handle that is invalid or already released, even if
// its sound can still be heard.
bool AudioSystem::IsPlaying(std::uint64_t handle) {
    const Voice* voice = Find(handle);
    return voice && voice->state != VoiceState::Stopped;
}

bool AudioSystem::BusValid(std::string_view path) { return Ready().bank.BusIndex(path) >= 0; }

// Sets a flag that Playing and GetMute read; voices on the bus keep their timers running. An
// unlisted path returns InvalidHandle.
AudioResult AudioSystem::SetMute(std::string_view path, bool muted) {
    AudioState& state = Ready();
    const int index = state.bank.BusIndex(path);
    const AudioResult result = index >= 0 ? AudioResult::Ok : AudioResult::InvalidHandle;
    if (index >= 0) state.busMuted[static_cast<std::size_t>(index)] = muted;
    Note("SetMute", std::string(path), muted ? "muted=true" : "muted=false", result);
    return result;
}

// False for an unlisted bus too, so use BusValid to tell the two apart.
bool AudioSystem::GetMute(std::string_view path) {
    AudioState& state = Ready();
    const int index = state.bank.BusIndex(path);
    return index >= 0 && state.busMuted[static_cast<std::size_t>(index)];
}

} // namespace engine
