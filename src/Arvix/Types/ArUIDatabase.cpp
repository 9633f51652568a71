/*
 * Walks the UI catalogue from groups to screens to their buttons and toggles, and fills three
 * tables keyed by id. Each row's text is the path down to the item. Groups add only a path prefix
 * and get no row or table of their own.
 */
#include "Arvix/Types/ArUIDatabase.h"

#include "Arvix/Types/ArButton.h"
#include "Arvix/Types/ArScreen.h"
#include "Arvix/Types/ArToggle.h"

namespace Arvix::Types {

std::vector<ArGenerationData> ArUIDatabase::Generate() const {
    const std::vector<std::string> usings{"#include \"Arvix/Types/ArScreen.h\"", "#include \"Arvix/Types/ArButton.h\"",
                                          "#include \"Arvix/Types/ArToggle.h\""};
    ArGenerationData screens{"ArScreens", usings, engine::TypeId::Of<ArScreen>(), {}};
    ArGenerationData buttons{"ArButtons", usings, engine::TypeId::Of<ArButton>(), {}};
    ArGenerationData toggles{"ArToggles", usings, engine::TypeId::Of<ArToggle>(), {}};
    for (const auto& group : screenGroupsContainers) {
        for (const auto& screen : group.ScreenContainers()) {
            // Group "Menu", screen "Pause" and button "Resume" give the screen row "Menu/Pause"
            // and the button row "Menu/Pause/Resume".
            const std::string screenPath = group.Name_() + "/" + screen.Name_();
            screens.Properties[screen.Id_()] = screenPath;
            for (const auto& button : screen.ButtonContainers())
                buttons.Properties[button.Id_()] = screenPath + "/" + button.Name_();
            for (const auto& toggle : screen.ToggleContainers())
                toggles.Properties[toggle.Id_()] = screenPath + "/" + toggle.Name_();
        }
    }
    // Moved into the list's elements, which the vector then copies from.
    return {std::move(screens), std::move(buttons), std::move(toggles)};
}

} // namespace Arvix::Types
