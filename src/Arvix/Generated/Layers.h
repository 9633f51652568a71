/*
 * Pairs each layer's name with its number as compile-time constants, usable without an instance.
 * Nothing in the code ties the two halves of a pair together, so a change to a layer has to be
 * made in both.
 */
#pragma once

#include <string_view>

namespace Client_x_::Scripts::Generated {

// The engine layers the project defines, by name and by number (3, 6 and 7 are not defined).
class Layers {
public:
    Layers() = default;

    static constexpr std::string_view DEFAULT = "Default";
    // These are layer numbers, not bit masks, although 1, 2, 4 and 8 could pass for masks. The
    // mask bit for number 8 would be 1 << 8, or 256.
    static constexpr int DEFAULT_INT = 0;
    static constexpr std::string_view TRANSPARENT_FX = "TransparentFX";
    static constexpr int TRANSPARENT_FX_INT = 1;
    // The text keeps its space, unlike the constant's underscore.
    static constexpr std::string_view IGNORE_RAYCAST = "Ignore Raycast";
    static constexpr int IGNORE_RAYCAST_INT = 2;
    static constexpr std::string_view WATER = "Water";
    static constexpr int WATER_INT = 4;
    static constexpr std::string_view UI = "UI";
    static constexpr int UI_INT = 5;
    static constexpr std::string_view PLAYER = "Player";
    static constexpr int PLAYER_INT = 8;
    static constexpr std::string_view ONLY_WITH_PLAYER = "OnlyWithPlayer";
    static constexpr int ONLY_WITH_PLAYER_INT = 9;
    static constexpr std::string_view JUST_NOT_WITH_PLAYER = "JustNotWithPlayer";
    static constexpr int JUST_NOT_WITH_PLAYER_INT = 10;
    static constexpr std::string_view ONLY_WITH_EACH_OTHER = "OnlyWithEachOther";
    static constexpr int ONLY_WITH_EACH_OTHER_INT = 11;
    static constexpr std::string_view WITH_NOTHING = "WithNothing";
    static constexpr int WITH_NOTHING_INT = 12;
    static constexpr std::string_view JUST_NOT_WITH_EACH_OTHER = "JustNotWithEachOther";
    static constexpr int JUST_NOT_WITH_EACH_OTHER_INT = 13;
    static constexpr std::string_view SPECIAL = "Special";
    static constexpr int SPECIAL_INT = 14;
    static constexpr std::string_view ONLY_WITH_SPECIAL = "OnlyWithSpecial";
    static constexpr int ONLY_WITH_SPECIAL_INT = 15;
    static constexpr std::string_view JUST_NOT_WITH_SPECIAL = "JustNotWithSpecial";
    static constexpr int JUST_NOT_WITH_SPECIAL_INT = 16;
    static constexpr std::string_view GROUND = "Ground";
    static constexpr int GROUND_INT = 17;
    // The names from here up speak of what goes with what, but these constants enforce nothing.
    static constexpr std::string_view JUST_WITH_GROUND = "JustWithGround";
    // The highest number: an array indexed by layer number needs 19 slots, though 16 layers are
    // defined.
    static constexpr int JUST_WITH_GROUND_INT = 18;
};

} // namespace Client_x_::Scripts::Generated
