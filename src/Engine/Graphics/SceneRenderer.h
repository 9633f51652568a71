#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "Engine/Core/Event.h"
#include "Engine/Graphics/Debug.h"
#include "Engine/Render/Image.h"

namespace engine {

class Camera;
class Renderer;

// Draws the scene as Camera::Main() sees it: the image is cleared to the camera's background,
// then every live renderer in drawing order (sorting layer, order in layer, creation order), then
// the debug lines, then the overlays. Without a main camera the image is just cleared to black
// and only the overlays are drawn (with a null camera).
class SceneRenderer {
public:
    using Overlay = std::function<void(Image& target, const Camera* camera)>;

    // Draws this frame's debug lines.
    void Render(Image& target);
    void Render(Image& target, std::span<const DebugLine> lines);

    // The live renderers of the last Render, in the order they were drawn.
    std::span<const Renderer* const> LastDrawOrder() const { return _drawn; }

    // Something drawn after the scene and its debug lines (physics debug draw, the interface), on
    // every scene render. Lower orders draw first; equal orders in the order added.
    [[nodiscard]] static Subscription AddOverlay(int order, Overlay overlay);

private:
    struct Entry {
        int layer;
        int order;
        std::uint64_t sequence;
        Renderer* renderer;
    };
    std::vector<Entry> _sorted; // kept between frames so sorting does not allocate
    std::vector<const Renderer*> _drawn;
};

} // namespace engine
