#pragma once

#include <cstdint>
#include <span>
#include <string>

#include <boost/describe/class.hpp>

#include "Engine/Math/Bounds.h"
#include "Engine/Objects/Behaviour.h"

namespace engine {

class RenderView;

// Base of everything the scene renderer draws. Drawing order: sorting layer (its place in the
// project's list), then sortingOrder, then creation order. A renderer draws while it is enabled on
// an object active in the hierarchy and its position lies between the camera's clip planes.
class Renderer : public Behaviour {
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

    ~Renderer() override;

    BOOST_DESCRIBE_CLASS(Renderer, (), (sortingLayerName, sortingOrder), (), ())

protected:
    Renderer();
    Renderer(const Renderer& other);

private:
    void Enlist();

    std::size_t _listIndex = 0;
    mutable std::string _cachedLayerName;
    mutable int _cachedLayerIndex = 0;
    mutable std::uint32_t _cachedGeneration = 0;
};

} // namespace engine
