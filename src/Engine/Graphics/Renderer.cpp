/*
 * Keeps the process-wide list of renderers and supplies the base class defaults. A listing leaves
 * by moving the last entry into its slot, so removal takes constant time but changes the order.
 */
#include "Engine/Graphics/Renderer.h"

#include <vector>

#include "Engine/Graphics/SortingLayers.h"
#include "Engine/Objects/Transform.h"

namespace engine {
namespace {

std::vector<Renderer*>& Everyone() {
    // Never destroyed: components may outlive static destruction at exit.
    static auto* renderers = new std::vector<Renderer*>();
    return *renderers;
}

} // namespace

namespace detail {

RendererListing::RendererListing(Renderer& renderer) {
    auto& all = Everyone();
    _index = all.size();
    all.push_back(&renderer);
}

RendererListing::~RendererListing() {
    auto& all = Everyone();
    Renderer* last = all.back();
    all[_index] = last;
    // The moved renderer must learn its new slot, or its own removal would hit the wrong entry.
    // Removing index 1 of 4 moves index 3 to 1; if the leaver is last, nothing moves.
    last->ownState()._index = _index;
    all.pop_back();
}

} // namespace detail

std::span<Renderer* const> Renderer::All() { return Everyone(); }

int Renderer::sortingLayerIndex() const {
    const std::uint32_t generation = SortingLayers::Generation();
    LayerCache& cache = _layerCache;
    // The name is a public field that can change without a call, so it is compared on each read.
    if (generation != cache.generation || sortingLayerName != cache.name) {
        cache.index = SortingLayers::IndexOf(sortingLayerName);
        cache.name = sortingLayerName;
        cache.generation = generation;
    }
    return cache.index;
}

Bounds Renderer::bounds() const {
    const Transform* t = transform();
    return Bounds(t ? t->position() : Vector3::zero, Vector3::zero);
}

} // namespace engine
