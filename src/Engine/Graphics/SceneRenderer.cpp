/*
 * Draws one frame of the scene into an image and keeps the list of overlays that go on top of it.
 * Render clears the image, gathers the drawable renderers into _sorted, sorts and draws them, then
 * draws the debug lines and hands over to DrawOverlays. The overlay list is shared by the whole
 * process, not held per SceneRenderer, so an overlay added once is drawn by each instance. A
 * std::exception from a renderer or an overlay is logged and the rest of the frame goes on.
 */
#include "Engine/Graphics/SceneRenderer.h"

#include <algorithm>

#include "Engine/Core/Log.h"
#include "Engine/Graphics/Camera.h"
#include "Engine/Graphics/RenderView.h"
#include "Engine/Graphics/Renderer.h"
#include "Engine/Objects/GameObject.h"
#include "Engine/Objects/Transform.h"

namespace engine {
namespace {

struct OverlayEntry {
    int order;
    std::uint64_t id;
    SceneRenderer::Overlay draw;
};

struct OverlayState {
    std::vector<OverlayEntry> entries;
    std::uint64_t nextId = 1;
};

OverlayState& Overlays() {
    // Never destroyed: a subscription held in a static may end after static destruction began.
    static auto* state = new OverlayState();
    return *state;
}

void DrawOverlays(Image& target, const Camera* camera) {
    auto& entries = Overlays().entries;
    // By index and id: an overlay may add or remove overlays while they are drawn.
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const std::uint64_t id = entries[i].id;
        try {
            entries[i].draw(target, camera);
        } catch (const std::exception& error) {
            Log::Exception(error, "scene overlay");
        }
        // The list shifted during the call. If this overlay is still present, i follows it: one
        // pushed from index 1 to 2 by a new lower-order overlay continues at 3 and is not drawn
        // twice. If it removed itself, its successor now sits in slot i, so i steps back; at 0 the
        // unsigned value wraps and ++i returns it to 0.
        if (i < entries.size() && entries[i].id != id) {
            auto it = std::find_if(entries.begin(), entries.end(), [id](const OverlayEntry& e) { return e.id == id; });
            i = it == entries.end() ? i - 1 : static_cast<std::size_t>(it - entries.begin());
        }
    }
}

} // namespace

Subscription SceneRenderer::AddOverlay(int order, Overlay overlay) {
    auto& state = Overlays();
    const std::uint64_t id = state.nextId++;
    // upper_bound lands after equal orders: adding 5 to orders 0, 5, 8 inserts at index 2.
    auto it = std::upper_bound(state.entries.begin(), state.entries.end(), order,
                               [](int o, const OverlayEntry& e) { return o < e.order; });
    state.entries.insert(it, OverlayEntry{order, id, std::move(overlay)});
    // Captures the id rather than an index, because later additions and removals shift positions.
    return Subscription(
        [id] { std::erase_if(Overlays().entries, [id](const OverlayEntry& e) { return e.id == id; }); });
}

void SceneRenderer::Render(Image& target) { Render(target, Debug::Lines()); }

void SceneRenderer::Render(Image& target, std::span<const DebugLine> lines) {
    // Cleared before the camera check, so a render without a camera leaves LastDrawOrder empty.
    _drawn.clear();
    const Camera* camera = Camera::Main();
    if (!camera) {
        target.Clear(Color::black);
        DrawOverlays(target, nullptr);
        return;
    }
    Color background = camera->backgroundColor;
    background.a = 1.0f;
    target.Clear(background);

    RenderView view(*camera, target);
    _sorted.clear();
    for (Renderer* renderer : Renderer::All()) {
        if (!renderer->IsLive() || renderer->IsDestroying()) continue;
        const Transform* t = renderer->transform();
        if (!t || !view.InDepthRange(t->position())) continue;
        _sorted.push_back(
            {renderer->sortingLayerIndex(), renderer->sortingOrder, renderer->CreationSequence(), renderer});
    }
    // The creation sequence settles ties, since std::sort does not keep equal elements in their
    // original order.
    std::sort(_sorted.begin(), _sorted.end(), [](const Entry& a, const Entry& b) {
        if (a.layer != b.layer) return a.layer < b.layer;
        if (a.order != b.order) return a.order < b.order;
        return a.sequence < b.sequence;
    });
    for (const Entry& entry : _sorted) {
        // Recorded before Draw, so a renderer that throws is still listed.
        _drawn.push_back(entry.renderer);
        try {
            entry.renderer->Draw(view);
        } catch (const std::exception& error) {
            const GameObject* object = entry.renderer->gameObject();
            Log::Exception(error, fmt::format("{} on '{}' while drawing", entry.renderer->TypeName(),
                                              object ? object->name() : std::string("?")));
        }
    }

    for (const DebugLine& line : lines) {
        Vector2 a, b;
        if (view.ToImage(line.start, a) && view.ToImage(line.end, b)) view.raster().DrawLine(a, b, 1.0f, line.color);
    }
    DrawOverlays(target, camera);
}

} // namespace engine
