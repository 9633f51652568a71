/*
 * Implements equality and a matching hash for palette entries over name, source object and
 * preview; category takes part in neither.
 */
#include "Game/ObjectsPalette/ArObjectPalette.h"

#include <functional>
#include <typeinfo>

namespace Game {

namespace {

std::uint32_t TextHash(const std::string& text) {
    // Empty text counts as missing.
    return text.empty() ? 0u : static_cast<std::uint32_t>(std::hash<std::string>{}(text));
}

} // namespace

bool ArObjectPalette::Equals(const ArObjectPalette* other) const {
    if (!other) return false;
    if (other == this) return true;
    // Sources are compared by identity, so two separate objects with the same content make unequal
    // entries.
    return typeid(*other) == typeid(*this) && name == other->name && sourceObject.get() == other->sourceObject.get() &&
           preview == other->preview;
}

std::int32_t ArObjectPalette::GetHashCode() const {
    std::uint32_t h = TextHash(name);
    const engine::Object* source = sourceObject.get();
    // Multiplication binds tighter than ^, so this is (h * 397) ^ id: h = 2 with id 5 gives 794 ^
    // 5 = 799.
    h = h * 397u ^ (source ? static_cast<std::uint32_t>(source->GetInstanceId()) : 0u);
    h = h * 397u ^ TextHash(preview);
    return static_cast<std::int32_t>(h);
}

} // namespace Game
