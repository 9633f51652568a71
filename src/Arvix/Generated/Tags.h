/*
 * Gives the tag names as compile-time views of string literals, which stay valid for the whole
 * run. Tags have text only, without the numbers that layers carry.
 */
#pragma once

#include <string_view>

namespace Client_x_::Scripts::Generated {

// The engine's object tag names.
class Tags {
public:
    Tags() = default;

    static constexpr std::string_view UNTAGGED = "Untagged";
    static constexpr std::string_view RESPAWN = "Respawn";
    static constexpr std::string_view FINISH = "Finish";
    // Constant and text differ in form: no underscore or space in the text.
    static constexpr std::string_view EDITOR_ONLY = "EditorOnly";
    static constexpr std::string_view MAIN_CAMERA = "MainCamera";
    static constexpr std::string_view PLAYER = "Player";
    static constexpr std::string_view GAME_CONTROLLER = "GameController";
};

} // namespace Client_x_::Scripts::Generated
