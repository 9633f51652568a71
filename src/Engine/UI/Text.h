#pragma once

#include <string>
#include <string_view>

#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>

#include "Engine/Objects/ComponentOf.h"
#include "Engine/UI/Graphic.h"

namespace engine {

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};
BOOST_DESCRIBE_ENUM(TextAnchor, UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft,
                    LowerCenter, LowerRight)

// Text in the built-in bitmap font, placed in its rectangle by `alignment`, with the rich-text
// tags of ParseRichText. fontSize is the line height in canvas units; lines are not wrapped.
class Text final : public ComponentOf<Text, Graphic> {
public:
    std::string text;
    int fontSize = 14;
    TextAnchor alignment = TextAnchor::UpperLeft;

    void Draw(UiDrawContext& context, float alpha) const override;
    std::string_view TypeName() const override { return "Text"; }

    BOOST_DESCRIBE_CLASS(Text, (Graphic), (text, fontSize, alignment), (), ())
};

} // namespace engine
