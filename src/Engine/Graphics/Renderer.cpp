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

Renderer::Renderer() { Enlist(); }

Renderer::Renderer(const Renderer& other)
    : Behaviour(other), sortingLayerName(other.sortingLayerName), sortingOrder(other.sortingOrder) {
    Enlist();
}

void Renderer::Enlist() {
    auto& all = Everyone();
    _listIndex = all.size();
    all.push_back(this);
}

Renderer::~Renderer() {
    auto& all = Everyone();
    Renderer* last = all.back();
    all[_listIndex] = last;
    last->_listIndex = _listIndex;
    all.pop_back();
}

std::span<Renderer* const> Renderer::All() { return Everyone(); }

int Renderer::sortingLayerIndex() const {
    const std::uint32_t generation = SortingLayers::Generation();
    if (generation != _cachedGeneration || sortingLayerName != _cachedLayerName) {
        _cachedLayerIndex = SortingLayers::IndexOf(sortingLayerName);
        _cachedLayerName = sortingLayerName;
        _cachedGeneration = generation;
    }
    return _cachedLayerIndex;
}

Bounds Renderer::bounds() const {
    const Transform* t = transform();
    return Bounds(t ? t->position() : Vector3::zero, Vector3::zero);
}

} // namespace engine
