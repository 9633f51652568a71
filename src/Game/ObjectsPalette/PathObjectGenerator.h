#pragma once

#include <string_view>
#include <vector>

#include <boost/describe/class.hpp>

#include "Engine/Core/NotCopied.h"
#include "Engine/Objects/Component.h"
#include "Engine/Objects/ComponentOf.h"
#include "Engine/Objects/GameObject.h"
#include "Engine/Objects/Ref.h"
#include "Engine/Scenes/RefJson.h"
#include "Game/Authoring/RemapPrivateRefs.h"
#include "Game/Points/IPoint.h"

namespace Game {

// Level-design record of copies laid out along the object's waypoint path (its PointView). The
// copies are saved as ordinary children; in play the generator removes itself when its object is
// created and leaves them.
class PathObjectGenerator final : public engine::ComponentOf<PathObjectGenerator> {
public:
    PathObjectGenerator() = default;

    void SetPrefab(engine::GameObject* value) { prefab = value; }
    bool ChangeDistanceBetweenObjects() const { return changeDistanceBetweenObjects; }
    void SetChangeDistanceBetweenObjects(bool value) { changeDistanceBetweenObjects = value; }
    int ObjectCount() const { return objectCount; }
    void SetObjectCount(int value) { objectCount = value; }
    float DistanceBetweenObjects() const { return distanceBetweenObjects; }
    void SetDistanceBetweenObjects(float value) { distanceBetweenObjects = value; }
    // The object's waypoint path, looked up on first use; null when the object has none.
    IPoint* PointView();

    void RemapRefs(const engine::RefRemap& remap) override {
        ComponentOf::RemapRefs(remap);
        detail::RemapPrivateRefs(*this, remap);
    }
    std::string_view TypeName() const override { return "PathObjectGenerator"; }

protected:
    void OnCreate() override;

private:
    engine::Ref<engine::GameObject> prefab;
    bool changeDistanceBetweenObjects = true;
    int objectCount = 0;
    float distanceBetweenObjects = 0.0f;
    bool generate = true;
    bool hideObjectsInHierarchy = false;
    std::vector<engine::Ref<engine::GameObject>> prefabsList;
    // Not saved: a checked handle to the component that implements IPoint. A copy looks its own
    // path up.
    engine::NotCopied<engine::Ref<engine::Component>> pointView_;

    BOOST_DESCRIBE_CLASS(PathObjectGenerator, (), (), (),
                         (prefab, changeDistanceBetweenObjects, objectCount, distanceBetweenObjects, generate,
                          hideObjectsInHierarchy, prefabsList))
};

} // namespace Game
