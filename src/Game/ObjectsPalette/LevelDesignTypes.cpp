/*
 * Ties type names to the level-design classes so that they can be looked up by name. Components go
 * to the component registry and settings records to the asset registry, each under its own class
 * name. A new concrete brush or palette database needs its own line here.
 */
#include "Game/ObjectsPalette/LevelDesignTypes.h"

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
    // The three component keys equal the text their TypeName methods return, so a rename has to
    // change both together.
    engine::ComponentRegistry::RegisterOnce<CirclePathObjectGenerator>("CirclePathObjectGenerator");
    engine::ComponentRegistry::RegisterOnce<PathObjectGenerator>("PathObjectGenerator");
    engine::ComponentRegistry::RegisterOnce<BrushPreview>("BrushPreview");
    // ArBrushBase is not registered: it leaves CreatePreview and Paint pure virtual, so no object
    // of it can be made.
    engine::Assets::RegisterClass<ArBrushDefault>("ArBrushDefault");
    engine::Assets::RegisterClass<ArBrushLine>("ArBrushLine");
    engine::Assets::RegisterClass<ArBrushCircle>("ArBrushCircle");
    engine::Assets::RegisterClass<ArBrushDecor>("ArBrushDecor");
    engine::Assets::RegisterClass<ArObjectsPaletteDatabase>("ArObjectsPaletteDatabase");
    engine::Assets::RegisterClass<ArSpritesPaletteDatabase>("ArSpritesPaletteDatabase");
    engine::Assets::RegisterClass<SpritesToPrefabConverter>("SpritesToPrefabConverter");
}

} // namespace Game
