#include "Ecs/FilterCore.h"

#include <utility>

#include "Ecs/PoolBase.h"

namespace ecs {

FilterCore::FilterCore(std::vector<PoolBase*> include, std::vector<PoolBase*> exclude,
                       std::vector<uint32_t> includeKinds, std::vector<uint32_t> excludeKinds)
    : include_(std::move(include)),
      exclude_(std::move(exclude)),
      includeKinds_(std::move(includeKinds)),
      excludeKinds_(std::move(excludeKinds)) {}

bool FilterCore::Matches(int32_t id) const {
  for (const PoolBase* pool : include_)
    if (!pool->Has(id)) return false;
  for (const PoolBase* pool : exclude_)
    if (pool->Has(id)) return false;
  return true;
}

void FilterCore::Append(Entity e) {
  const auto index = static_cast<uint32_t>(e.Id);
  if (index >= position_.size()) position_.resize(index + 1, 0);
  entries_.push_back(e);
  position_[index] = static_cast<uint32_t>(entries_.size());
}

void FilterCore::Remove(int32_t id) {
  uint32_t& position = position_[static_cast<uint32_t>(id)];
  entries_[position - 1] = Entity::Null();
  position = 0;
  ++holes_;
  if (locks_ == 0) CompactIfWorthIt();
}

void FilterCore::Clear() {
  for (Entity& e : entries_) {
    if (e.Id == 0) continue;
    position_[static_cast<uint32_t>(e.Id)] = 0;
    e = Entity::Null();
    ++holes_;
  }
  if (locks_ == 0) CompactIfWorthIt();
}

std::optional<Entity> FilterCore::First() const {
  for (const Entity& e : entries_)
    if (e.Id != 0) return e;
  return std::nullopt;
}

void FilterCore::CompactIfWorthIt() {
  // Squeezing costs a pass over the entries, so wait until holes make up a quarter of
  // them: removals then pay for it, and iterations skip few holes.
  if (holes_ == 0 || holes_ * 4 < entries_.size()) return;
  uint32_t kept = 0;
  for (const Entity& e : entries_) {
    if (e.Id == 0) continue;
    entries_[kept++] = e;
    position_[static_cast<uint32_t>(e.Id)] = kept;
  }
  entries_.resize(kept);
  holes_ = 0;
}

}  // namespace ecs
