/*
 * Ties each interface component type to its content name in ComponentRegistry, then asks UI to
 * install its frame hook.
 */
#include "Engine/UI/UiComponents.h"

#include "Engine/Scenes/ComponentRegistry.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/HitTester.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/ScrollArea.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/Toggle.h"
#include "Engine/UI/UI.h"
#include "Engine/UI/UiImage.h"

namespace engine {

void RegisterUiComponents() {
    static bool done = false;
    // The flag lasts for the whole process, so a later call does not retry the hook either.
    if (done) return;
    done = true;
    ComponentRegistry::Register<RectTransform>("RectTransform");
    ComponentRegistry::Register<Canvas>("Canvas");
    ComponentRegistry::Register<CanvasGroup>("CanvasGroup");
    ComponentRegistry::Register<HitTester>("HitTester");
    // The content name differs from the class name here; it matches what UiImage::TypeName
    // returns.
    ComponentRegistry::Register<UiImage>("Image");
    ComponentRegistry::Register<Text>("Text");
    ComponentRegistry::Register<Button>("Button");
    ComponentRegistry::Register<Toggle>("Toggle");
    ComponentRegistry::Register<ScrollArea>("ScrollArea");
    UI::EnsureInstalled();
}

} // namespace engine
