/*
 * Checks two helpers for sound and trigger data: ContainsEventReference, which searches a list by
 * reference or a set by whole record, and ConvertToTriggerEvent, which turns sender events into
 * trigger events. The sound tests fix what counts as a match in each kind of container. The
 * conversion test fixes the order of the results and that the tag list is shared, not copied.
 */
#include <gtest/gtest.h>

#include <set>
#include <tuple>
#include <vector>

#include "Game/Utils/Extensions/Tags.h"

namespace {

using Arvix::Core::Guid;
using engine::EventReference;
using namespace Game::Extensions;

// The parse result is dereferenced directly, so the text has to be a well-formed id.
EventReference Ref(const char* text) { return *EventReference::Parse(text); }

Game::SoundEvent Sound(const EventReference& reference, Game::SoundType type = Game::SoundType::OneShot) {
    Game::SoundEvent soundEvent;
    soundEvent.EventReference = reference;
    soundEvent.SoundType = type;
    return soundEvent;
}

TEST(SoundEventListTest, FindsAReferenceByAllOfItsId) {
    const EventReference first = Ref("00112233-4455-6677-8899-aabbccddeeff");
    // Same first twelve bytes, last group differs: must not match.
    const EventReference nearly = Ref("00112233-4455-6677-8899-aabbccddeefe");
    const EventReference second = Ref("7c1d2e3f-4a5b-4c6d-8e7f-901a2b3c4d5e");
    // The second entry is a Loop, which shows that a match in a list does not depend on the sound
    // type.
    const std::vector<Game::SoundEvent> sounds{Sound(first), Sound(second, Game::SoundType::Loop)};

    EXPECT_TRUE(ContainsEventReference(sounds, first));
    EXPECT_TRUE(ContainsEventReference(sounds, second));
    EXPECT_FALSE(ContainsEventReference(sounds, nearly));
    EXPECT_FALSE(ContainsEventReference(std::vector<Game::SoundEvent>{}, first));
    EXPECT_FALSE(ContainsEventReference(std::vector<Game::SoundEvent>{}, EventReference{}));
}

// A set keyed by the whole record: reference, kind and flags.
struct SoundEventLess {
    // std::tie compares from the left, field by field, so two records are equivalent only if all
    // four fields agree. A field left out here would make records that differ only in it count as
    // one.
    bool operator()(const Game::SoundEvent& a, const Game::SoundEvent& b) const {
        return std::tie(a.EventReference.parts, a.SoundType, a.RelativeVelocity, a.RotationVelocity) <
               std::tie(b.EventReference.parts, b.SoundType, b.RelativeVelocity, b.RotationVelocity);
    }
};

TEST(SoundEventListTest, SetOverloadIsMembershipOfTheWholeRecord) {
    const EventReference id = Ref("5e4d3c2b-1a09-4f8e-9d7c-6b5a49382716");
    const std::set<Game::SoundEvent, SoundEventLess> sounds{Sound(id, Game::SoundType::Loop)};
    EXPECT_TRUE(ContainsEventReference(sounds, Sound(id, Game::SoundType::Loop)));
    EXPECT_FALSE(ContainsEventReference(sounds, Sound(id, Game::SoundType::OneShot)));
}

TEST(TriggerEventConversionTest, ConvertsEveryEventInOrderSharingTheTagList) {
    // A default-constructed sender already has a tag list: Tag is dereferenced below without being
    // assigned first.
    std::vector<Game::TriggerSenderEvent> senders(3);
    const char* names[] = {"Open", "Close", "Flash"};
    for (std::size_t i = 0; i < senders.size(); ++i) {
        senders[i].EventName = Arvix::Events::ArEvent(Guid::NewGuid().ToString(), names[i]);
        senders[i].Tag->push_back(Arvix::Tags::ArTag(Guid::NewGuid().ToString(), names[i]));
    }

    const std::vector<Game::TriggerEvent> events = ConvertToTriggerEvent(senders);
    ASSERT_EQ(senders.size(), events.size());
    for (std::size_t i = 0; i < senders.size(); ++i) {
        SCOPED_TRACE(names[i]);
        EXPECT_EQ(senders[i].EventName, events[i].EventName);
        // Compares the pointers and not the contents: both sides must refer to one list, so a tag
        // added through either is seen by both.
        EXPECT_EQ(senders[i].Tag.get(), events[i].Tag.get());
        EXPECT_TRUE(events[i].GuidReceiver.IsEmpty()) << "no receiver wired";
    }
    EXPECT_EQ(senders[1].EventName, ConvertToTriggerEvent(senders[1]).EventName);
    EXPECT_TRUE(ConvertToTriggerEvent(std::vector<Game::TriggerSenderEvent>{}).empty());
}

} // namespace
