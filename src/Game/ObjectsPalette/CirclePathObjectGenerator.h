#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <boost/describe/class.hpp>

#include "Engine/Math/Vector2.h"
#include "Engine/Objects/ComponentOf.h"
#include "Engine/Objects/GameObject.h"
#include "Engine/Objects/Ref.h"
#include "Engine/Scenes/RefJson.h"
#include "Game/Authoring/RemapPrivateRefs.h"

namespace Game {

// Level-design record of copies laid out on a circle. The copies are saved as ordinary children;
// in play the generator removes itself when its object is created and leaves them.
class CirclePathObjectGenerator final : public engine::ComponentOf<CirclePathObjectGenerator> {
public:
    void SetPrefab(engine::GameObject* value) { prefab = value; }
    bool ChangeDistanceBetweenObjects() const { return changeDistanceBetweenObjects; }
    void SetChangeDistanceBetweenObjects(bool value) { changeDistanceBetweenObjects = value; }
    void SetObjectCount(int value) { objectCount = value; }
    void SetDistanceBetweenObjects(float value) { distanceBetweenObjects = value; }
    void SetRadius(float value) { radius = value; }
    // Whether the same object carries a circle mover.
    bool IsMovement() const;
    std::string MovementButtonText() const;

    void RemapRefs(const engine::RefRemap& remap) override {
        ComponentOf::RemapRefs(remap);
        detail::RemapPrivateRefs(*this, remap);
    }
    std::string_view TypeName() const override { return "CirclePathObjectGenerator"; }

protected:
    void OnCreate() override;

private:
    engine::Ref<engine::GameObject> prefab;
    bool changeDistanceBetweenObjects = false;
    int objectCount = 0;
    float distanceBetweenObjects = 0.0f;
    float radius = 0.0f;
    bool generate = true;
    float angleOffset = 0.0f;
    bool hideObjectsInHierarchy = false;
    std::vector<engine::Ref<engine::GameObject>> prefabsList;
    std::vector<engine::Vector2> points;

    BOOST_DESCRIBE_CLASS(CirclePathObjectGenerator, (), (), (),
                         (prefab, changeDistanceBetweenObjects, objectCount, distanceBetweenObjects, radius, generate,
                          angleOffset, hideObjectsInHierarchy, prefabsList, points))
};

} // namespace Game
