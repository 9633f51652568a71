/*
 * Flattens the canvas hierarchies into one list in drawing order and searches that list for hits.
 * Walker goes depth first, handing group state and hit-tester state down by value, so a change
 * made in one branch does not reach its siblings. Collect marks the graphics hidden by toggles
 * after the walk, and TopmostHit reads the finished list from the back.
 */
#include "Engine/UI/UiTree.h"

#include <algorithm>

#include "Engine/Objects/GameObject.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/HitTester.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Toggle.h"

namespace engine {
namespace {

bool HasLiveHitTester(const GameObject& object) {
    for (const HitTester* tester : object.GetComponents<HitTester>())
        if (tester->IsLive() && !tester->IsDestroying()) return true;
    return false;
}

class Walker {
public:
    Walker(std::vector<UiTree::Element>& out, std::vector<const Graphic*>& hidden) : _out(out), _hidden(hidden) {}

    // An inactive or dying object ends the walk for its whole subtree, so a toggle in there hides
    // nothing.
    void Walk(const GameObject& object, const CanvasGroupState& above, bool hitTesterEnabled) {
        if (!object.activeInHierarchy() || object.IsDestroying()) return;
        bool ignoreParents = false;
        const CanvasGroupState own = CanvasGroup::OwnState(object, ignoreParents);
        // A group that ignores its parents starts afresh; otherwise its state is combined with
        // what was inherited from above.
        const CanvasGroupState state = ignoreParents ? own : above.Then(own);
        // Each canvas answers hits through its own tester.
        if (const Canvas* canvas = object.GetComponent<Canvas>(); canvas && canvas->IsLive())
            hitTesterEnabled = HasLiveHitTester(object);
        for (std::size_t i = 0; i < object.componentCount(); ++i) {
            Component* component = object.GetComponentAt(i);
            if (auto* graphic = dynamic_cast<Graphic*>(component)) {
                if (graphic->IsUsable()) _out.push_back({graphic, state, hitTesterEnabled, false});
            } else if (const auto* toggle = dynamic_cast<const Toggle*>(component)) {
                // The graphic may sit anywhere, even in a part not walked yet, so it is only noted
                // here.
                if (!toggle->IsOn() && toggle->graphic) _hidden.push_back(toggle->graphic.get());
            }
        }
        // Children follow their parent's own components and so are drawn over them.
        for (const Transform* child : object.transform()->children())
            Walk(*child->gameObject(), state, hitTesterEnabled);
    }

private:
    std::vector<UiTree::Element>& _out;
    std::vector<const Graphic*>& _hidden;
};

} // namespace

UiTree UiTree::Collect() {
    UiTree tree;
    std::vector<const Graphic*> hidden;
    Walker walker(tree._elements, hidden);
    // Starts with hits off; a live canvas with a live tester turns them on for its subtree.
    for (const Canvas* canvas : Canvas::RootCanvases()) walker.Walk(*canvas->gameObject(), {}, false);
    for (Element& element : tree._elements)
        element.hiddenByToggle = std::find(hidden.begin(), hidden.end(), element.graphic) != hidden.end();
    return tree;
}

Graphic* UiTree::TopmostHit(Vector2 screen) const {
    // Going backwards, the first match is the one painted last: with a panel and then a button
    // over it, the button wins. A graphic that takes no hits is passed over, so the one beneath
    // can answer. hiddenByToggle plays no part here.
    for (auto it = _elements.rbegin(); it != _elements.rend(); ++it) {
        if (!it->graphic->hitTarget || !it->groups.blocksHits || !it->hitTesterEnabled) continue;
        const RectTransform* rectTransform = it->graphic->rectTransform();
        if (rectTransform && rectTransform->Contains(screen)) return it->graphic;
    }
    return nullptr;
}

} // namespace engine
