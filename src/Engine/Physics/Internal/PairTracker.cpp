/*
 * Turns Box2D's reports about single contacts into enters and exits of whole collider pairs.
 * PairFor finds or makes the record, Began and Ended adjust its touching count and list it as
 * changed, and Update compares just the listed records with their state at the previous update.
 * Exits stay allocated until Finish, which must run before the next Update, since that empties the
 * exits list. Records are named by index because the vector may move them as it grows.
 */
#include "Engine/Physics/Internal/PairTracker.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>

namespace engine::physics_detail {

// Sorting the ids makes (7, 3) and (3, 7) one key, 0x0000000300000007, or 0x8000000300000007 for a
// trigger. The flag takes the smaller id's sign bit, so ids must not be negative. Two different
// ids then cannot give 0, which the index keeps for empty slots.
std::uint64_t PairTracker::Key(std::int32_t a, std::int32_t b, bool trigger) {
    if (a > b) std::swap(a, b);
    std::uint64_t high = static_cast<std::uint32_t>(a) | (trigger ? 0x80000000u : 0u);
    return (high << 32) | static_cast<std::uint32_t>(b);
}

std::uint32_t PairTracker::Allocate() {
    if (!freePairs.empty()) {
        std::uint32_t pair = freePairs.back();
        freePairs.pop_back();
        return pair;
    }
    // Both vectors grow together, so one index serves the record and its leaving mark. References
    // to records do not survive this call.
    pairs.emplace_back();
    leaving.push_back(0);
    return static_cast<std::uint32_t>(pairs.size() - 1);
}

void PairTracker::Free(std::uint32_t pair) {
    // The reset sets the key to 0, as Validate expects of a free record, and changedStamp to 0,
    // which no coming update has, so a reused record can be listed again.
    pairs[pair] = PairRecord{};
    freePairs.push_back(pair);
}

void PairTracker::MarkChanged(std::uint32_t pair) {
    // Changes between two updates belong to the coming one.
    PairRecord& record = pairs[pair];
    // However many contacts change, the pair is listed once. A second entry could make Update free
    // the same record twice.
    if (record.changedStamp == stamp + 1) return;
    record.changedStamp = stamp + 1;
    changed.push_back(pair);
}

void PairTracker::Began(std::uint32_t pair, b2Contact& contact) {
    PairRecord& record = pairs[pair];
    // The pointer is set only when the count rises from zero; a second contact clears it.
    record.soleContact = record.touching == 0 ? &contact : nullptr;
    ++record.touching;
    MarkChanged(pair);
}

void PairTracker::Ended(std::uint32_t pair) {
    PairRecord& record = pairs[pair];
    // The count is unsigned, so it must not go below zero.
    if (record.touching > 0) --record.touching;
    // With one left it is unknown which: the contacts are looked up again.
    record.soleContact = nullptr;
    MarkChanged(pair);
}

std::uint32_t PairTracker::PairFor(ColliderState& first, ColliderState& second, bool trigger) {
    ColliderState* side[2] = {&first, &second};
    if (first.id > second.id) std::swap(side[0], side[1]);
    std::uint64_t key = Key(side[0]->id, side[1]->id, trigger);
    std::uint32_t found = index.Find(key);
    if (found != PairMap::None) {
        PairRecord& pair = pairs[found];
        // Both epochs must match for the record to be reused. Otherwise Update ends the old record
        // even if its count is still above zero.
        if (pair.epoch[0] == side[0]->epoch && pair.epoch[1] == side[1]->epoch) return found;
        // A collider left the simulation and came back: what it touched before has ended.
        pair.superseded = true;
        MarkChanged(found);
    }
    std::uint32_t made = Allocate();
    // Taken only after Allocate, which may have moved the records.
    PairRecord& pair = pairs[made];
    pair.key = key;
    pair.sequence = nextSequence++;
    for (int s = 0; s < 2; ++s) {
        pair.collider[s] = Ref<Collider2D>(side[s]->owner);
        pair.body[s] = Ref<Rigidbody2D>(side[s]->body);
        pair.colliderState[s] = side[s];
        pair.bodyState[s] = side[s]->body ? BodyOf(side[s]->host) : nullptr;
        pair.colliderObject[s] = Ref<GameObject>(side[s]->owner->gameObject());
        GameObject* bodyObject = side[s]->body ? side[s]->body->gameObject() : nullptr;
        pair.bodyObject[s] = Ref<GameObject>(bodyObject);
        pair.bodyElsewhere[s] = bodyObject && bodyObject != side[s]->owner->gameObject();
        pair.epoch[s] = side[s]->epoch;
    }
    pair.trigger = trigger;
    // Replaces the entry of a superseded record. That is why Update checks that the index still
    // names a record before it erases the key.
    index.Set(key, made);
    return made;
}

void PairTracker::Update() {
    ++stamp;
    entered.clear();
    exits.clear();
    // Only pairs that Box2D reported a change for can have begun or ended.
    for (std::uint32_t i : changed) {
        PairRecord& pair = pairs[i];
        // A pair that parts and touches again between two updates is still touching at both, so it
        // gives neither an exit nor an enter.
        bool now = pair.touching > 0 && !pair.superseded;
        if (now && !pair.atSnapshot) {
            pair.atSnapshot = true;
            pair.enteredStamp = stamp;
            entered.push_back(i);
        } else if (!now && pair.atSnapshot) {
            pair.atSnapshot = false;
            exits.push_back(i);
        } else if (!now) {
            // Touched and parted between two updates (or left for a newer record): nobody hears of it.
            if (index.Find(pair.key) == i) index.Erase(pair.key);
            // The record was not touching at the last update, so no other list holds it and it
            // need not wait for Finish.
            Free(i);
        }
    }
    changed.clear();
    auto bySequence = [this](std::uint32_t a, std::uint32_t b) { return pairs[a].sequence < pairs[b].sequence; };
    // The changed list follows the order of the reports; sorting gives creation order instead.
    std::sort(entered.begin(), entered.end(), bySequence);
    std::sort(exits.begin(), exits.end(), bySequence);

    for (std::uint32_t i : exits) {
        // The marks let one pass over the touching list drop all exits, with no search for each.
        leaving[i] = 1;
        const PairRecord& pair = pairs[i];
        // From here on a new contact of the same colliders gets a fresh record, while the ending
        // one stays readable until Finish.
        if (index.Find(pair.key) == i) index.Erase(pair.key);
    }
    if (!exits.empty()) std::erase_if(touching, [this](std::uint32_t i) { return leaving[i] != 0; });
    // Every pair that begins is younger than every pair still touching, so appending keeps the order.
    touching.insert(touching.end(), entered.begin(), entered.end());
}

void PairTracker::Finish() {
    for (std::uint32_t i : exits) {
        // The mark must be gone before the index can be handed out again.
        leaving[i] = 0;
        Free(i);
    }
    exits.clear();
}

void PairTracker::Clear() {
    pairs.clear();
    freePairs.clear();
    // The sequence and stamp counters run on, so later records still sort as younger.
    index.Clear();
    changed.clear();
    touching.clear();
    entered.clear();
    exits.clear();
    leaving.clear();
}

// Returns the first mismatch, or an empty string when all agrees. It expects to run after Finish
// and before new pairs begin: a record that has not been through Update is neither free nor
// touching and would be reported.
std::string PairTracker::Validate() const {
    if (leaving.size() != pairs.size())
        return fmt::format("{} leaving marks for {} pairs", leaving.size(), pairs.size());
    std::vector<std::uint8_t>& role = _roles; // 1 free, 2 touching
    role.assign(pairs.size(), 0);
    for (std::uint32_t i : freePairs) {
        if (i >= pairs.size() || role[i] != 0) return fmt::format("free pair {} is out of range or listed twice", i);
        if (pairs[i].key != 0) return fmt::format("free pair {} still has a key", i);
        role[i] = 1;
    }
    // Sequences start at 1, so 0 lies below the first.
    std::uint64_t lastSequence = 0;
    for (std::uint32_t i : touching) {
        if (i >= pairs.size() || role[i] != 0)
            return fmt::format("touching pair {} is out of range, free or listed twice", i);
        role[i] = 2;
        const PairRecord& pair = pairs[i];
        if (!pair.atSnapshot) return fmt::format("touching pair {} is not marked touching", i);
        if (pair.sequence <= lastSequence) return fmt::format("touching pair {} is out of creation order", i);
        lastSequence = pair.sequence;
        if (index.Find(pair.key) != i) return fmt::format("touching pair {} is not the key index's record", i);
        if (pair.soleContact) {
            const b2Contact& contact = *pair.soleContact;
            std::uint64_t key =
                Key(StateOf(contact.GetFixtureA())->id, StateOf(contact.GetFixtureB())->id, pair.trigger);
            if (pair.touching != 1 || !contact.IsTouching() || key != pair.key)
                return fmt::format("touching pair {} keeps a contact that is not its only touching one", i);
        }
    }
    if (index.Size() != touching.size())
        return fmt::format("the key index holds {} pairs, {} are touching", index.Size(), touching.size());
    for (std::uint32_t i = 0; i < pairs.size(); ++i) {
        if (role[i] == 0) return fmt::format("pair {} is neither free nor touching", i);
        if (leaving[i] != 0) return fmt::format("pair {} is still marked leaving", i);
    }
    for (std::uint32_t i : changed)
        if (i >= pairs.size() || pairs[i].changedStamp != stamp + 1) return fmt::format("changed pair {} is stale", i);
    if (!exits.empty()) return "exits were left after the update";
    return {};
}

} // namespace engine::physics_detail
