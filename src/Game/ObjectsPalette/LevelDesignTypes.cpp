#include "Game/ObjectsPalette/LevelDesignTypes.h"

#include <type_traits>

#include "Engine/Scenes/Assets.h"
#include "Engine/Scenes/ComponentRegistry.h"
#include "Game/ObjectsPalette/ArBrushCircle.h"
#include "Game/ObjectsPalette/ArBrushDecor.h"
#include "Game/ObjectsPalette/ArBrushDefault.h"
#include "Game/ObjectsPalette/ArBrushLine.h"
#include "Game/ObjectsPalette/ArObjectsPaletteDatabase.h"
#include "Game/ObjectsPalette/ArSpritesPaletteDatabase.h"
#include "Game/ObjectsPalette/BrushPreview.h"
#include "Game/ObjectsPalette/CirclePathObjectGenerator.h"
#include "Game/ObjectsPalette/PathObjectGenerator.h"
#include "Game/ObjectsPalette/SpritesToPrefabConverter.h"

namespace Game {

void RegisterLevelDesignTypes() {
    auto component = [](auto* type, const char* name) {
        using T = std::remove_pointer_t<decltype(type)>;
        if (!engine::ComponentRegistry::Find(name)) engine::ComponentRegistry::Register<T>(name);
    };
    component(static_cast<CirclePathObjectGenerator*>(nullptr), "CirclePathObjectGenerator");
    component(static_cast<PathObjectGenerator*>(nullptr), "PathObjectGenerator");
    component(static_cast<BrushPreview*>(nullptr), "BrushPreview");
    engine::Assets::RegisterClass<ArBrushDefault>("ArBrushDefault");
    engine::Assets::RegisterClass<ArBrushLine>("ArBrushLine");
    engine::Assets::RegisterClass<ArBrushCircle>("ArBrushCircle");
    engine::Assets::RegisterClass<ArBrushDecor>("ArBrushDecor");
    engine::Assets::RegisterClass<ArObjectsPaletteDatabase>("ArObjectsPaletteDatabase");
    engine::Assets::RegisterClass<ArSpritesPaletteDatabase>("ArSpritesPaletteDatabase");
    engine::Assets::RegisterClass<SpritesToPrefabConverter>("SpritesToPrefabConverter");
}

} // namespace Game
