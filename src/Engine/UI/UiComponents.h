#pragma once

namespace engine {

// Registers the interface components under their content names (RectTransform, Canvas,
// CanvasGroup, HitTester, Image, Text, Button, Toggle, ScrollArea) and installs the interface's
// frame hook. Start-up calls it once; later calls do nothing.
void RegisterUiComponents();

} // namespace engine
