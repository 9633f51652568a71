#pragma once

#include <algorithm>
#include <ranges>
#include <span>

#include "Arvix/Tags/ArTag.h"
#include "Ecs/Entity.h"
#include "Ecs/World.h"
#include "Game/Components/TagRef.h"

// Gameplay-tag tests on entities.
namespace Game::Extensions {

// The entity is alive and its TagRef's tag is one of `tags`. False for no tags, a dead or stale
// handle, a destroyed world or an untagged entity.
inline bool HasTag(ecs::Entity entity, std::span<const Arvix::Tags::ArTag> tags) {
    if (tags.empty()) return false;
    ecs::World* world = ecs::World::Find(entity.WorldId);
    if (world == nullptr || !world->IsAlive(entity)) return false;
    const TagRef* tagRef = world->Get<TagRef>(entity);
    if (tagRef == nullptr) return false;
    return std::ranges::any_of(tags, [&](const Arvix::Tags::ArTag& tag) { return tag == tagRef->Tag; });
}

// The "no tag" of requests and bag items: blank id, so IsNone holds.
inline Arvix::Tags::ArTag NoTag() {
    Arvix::Tags::ArTag none;
    none.Reset();
    return none;
}

// The entity's TagRef tag, or NoTag for an entity without one.
inline Arvix::Tags::ArTag TagOf(ecs::World& world, ecs::Entity entity) {
    const TagRef* tagRef = world.Get<TagRef>(entity);
    return tagRef ? tagRef->Tag : NoTag();
}

// Some entity of the set passes the single-entity test.
template <std::ranges::input_range Entities>
requires std::convertible_to<std::ranges::range_reference_t<Entities>, ecs::Entity>
bool HasTag(const Entities& entities, std::span<const Arvix::Tags::ArTag> tags) {
    return std::ranges::any_of(entities, [&](ecs::Entity entity) { return HasTag(entity, tags); });
}

} // namespace Game::Extensions
