#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Audio/AudioBank.h"
#include "Engine/Audio/AudioResult.h"
#include "Engine/Audio/Bus.h"
#include "Engine/Audio/EventInstance.h"
#include "Engine/Audio/EventReference.h"
#include "Engine/Core/AreaState.h"
#include "Engine/Math/Vector3.h"

namespace engine {

class Transform;

// One call made to the audio system, as the journal keeps it.
struct AudioCall {
    std::int64_t frame = 0;
    // "PlayOneShot", "CreateInstance", "Start", "Stop", "Release", "SetParameterLabel", "Attach",
    // "SetMute".
    std::string call;
    // The event's name (its id text when the bank does not know it), or the bus path.
    std::string target;
    // "position=(1, 2, 0)", "mode=FadeOut", "location=forest", "muted=true"; empty when none.
    std::string arguments;
    AudioResult result = AudioResult::Ok;
    std::uint64_t instance = 0;
};

// A sound that is playing now.
struct PlayingSound {
    std::uint64_t instance = 0; // 0 for a one-shot
    EventReference id;
    std::string event;
    std::string bus;
    Vector3 position;
    bool muted = false;
    bool fadingOut = false;
};

// The audio stand-in. Nothing is heard: every call is written to the journal and the sounds that
// play are tracked, so that tests and a debug overlay can read them. Events and buses come from
// the project's audio bank, read on first use from content/project/audio.json under the content
// folder. Sounds advance on real time in the frame's late camera stage (after the camera rig):
// a non-looping sound ends after its length, a fade-out lasts FadeOutSeconds, and an instance
// attached to a transform takes the transform's position, or keeps its last one once the
// transform is gone.
class AudioSystem {
public:
    static constexpr float FadeOutSeconds = 0.5f;
    // The journal keeps the latest calls only.
    static constexpr std::size_t JournalCapacity = 4096;

    // Plays the event once at a world position and forgets it. An unset or unknown event does
    // nothing (an unknown one is reported once).
    static AudioResult PlayOneShot(const EventReference& event, Vector3 position);
    // A stopped instance of the event; the null handle for an unset or unknown event.
    static EventInstance CreateInstance(const EventReference& event);
    // The instance's position follows the transform from now on; null detaches it.
    static AudioResult Attach(EventInstance instance, Transform* transform);
    // The bus of that path; not valid (and reported) when the bank has none.
    static Bus GetBus(std::string_view path);
    // The bank's description of the event, or null.
    static const EventDescription* GetEvent(const EventReference& event);

    static const std::deque<AudioCall>& Journal();
    static void ClearJournal();
    static std::vector<PlayingSound> Playing();

    // Replaces the bank and ends every sound; a bad file is reported and changes nothing.
    static bool LoadBank(const std::filesystem::path& file);
    static const AudioBank& Bank();

    // Advances the sounds by `seconds` of real time (the frame hook calls it).
    static void Update(float seconds);
    // Owned by the engine context: no sounds, an empty journal, no bus muted, and the project
    // bank read on first use.
    static std::unique_ptr<AreaState> NewState();

private:
    friend class EventInstance;
    friend class Bus;
    static bool IsValid(std::uint64_t handle);
    static AudioResult Start(std::uint64_t handle);
    static AudioResult Stop(std::uint64_t handle, StopMode mode);
    static AudioResult Release(std::uint64_t handle);
    static AudioResult SetParameterLabel(std::uint64_t handle, std::string_view parameter, std::string_view label);
    static bool IsPlaying(std::uint64_t handle);
    static bool BusValid(std::string_view path);
    static AudioResult SetMute(std::string_view path, bool muted);
    static bool GetMute(std::string_view path);
};

} // namespace engine
