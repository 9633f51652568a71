#pragma once

#include <cstdint>
#include <span>
#include <string>

#include <boost/describe/class.hpp>

#include "Engine/Core/NotCopied.h"
#include "Engine/Math/Bounds.h"
#include "Engine/Objects/Behaviour.h"

namespace engine {

class RenderView;
class Renderer;

namespace detail {

// A renderer's place in the list Renderer::All reads: every renderer made, a copy too, enters it
// once and leaves it when destroyed.
class RendererListing {
public:
    explicit RendererListing(Renderer& renderer);
    RendererListing(const RendererListing&) = delete;
    RendererListing& operator=(const RendererListing&) = delete;
    ~RendererListing();

private:
    std::size_t _index = 0;
};

} // namespace detail

// Base of everything the scene renderer draws. Drawing order: sorting layer (its place in the
// project's list), then sortingOrder, then creation order. A renderer draws while it is enabled on
// an object active in the hierarchy and its position lies between the camera's clip planes.
class Renderer : public Behaviour, private NotCopiedFor<Renderer, detail::RendererListing> {
public:
    // Unknown names draw in "Default" (with one warning per name).
    std::string sortingLayerName{"Default"};
    int sortingOrder = 0;

    // The layer's place in the project's list; cached until the name or the list changes.
    int sortingLayerIndex() const;

    // World-space box around what the renderer draws.
    virtual Bounds bounds() const;
    virtual void Draw(RenderView& view) const = 0;

    // Every renderer that exists, live or not, in no particular order.
    static std::span<Renderer* const> All();

    BOOST_DESCRIBE_CLASS(Renderer, (), (sortingLayerName, sortingOrder), (), ())

protected:
    Renderer() = default;

private:
    friend class NotCopiedFor<Renderer, detail::RendererListing>;
    friend class detail::RendererListing;

    struct LayerCache {
        std::string name;
        int index = 0;
        std::uint32_t generation = 0;
    };
    mutable NotCopied<LayerCache> _layerCache;
};

} // namespace engine
