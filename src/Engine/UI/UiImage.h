#pragma once

#include <string_view>

#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>

#include "Engine/Objects/ComponentOf.h"
#include "Engine/Scenes/Assets.h"
#include "Engine/Scenes/RefJson.h"
#include "Engine/UI/Graphic.h"

namespace engine {

// Filled draws the left fillAmount of the rectangle (horizontal, from the left).
enum class ImageType { Simple, Filled };
BOOST_DESCRIBE_ENUM(ImageType, Simple, Filled)

// The interface image or panel ("Image" in content; engine::Image is the pixel buffer). There
// are no textures: it fills its rectangle in `color`, whatever the sprite. The sprite is kept as
// the asset it names, so views can swap and compare sprites.
class UiImage final : public ComponentOf<UiImage, Graphic> {
public:
    AssetRef<DataAsset> sprite;
    ImageType type = ImageType::Simple;
    // Read in [0, 1]; values outside are clamped and NaN draws nothing.
    float fillAmount = 1.0f;

    void Draw(UiDrawContext& context, float alpha) const override;
    std::string_view TypeName() const override { return "Image"; }

    BOOST_DESCRIBE_CLASS(UiImage, (Graphic), (sprite, type, fillAmount), (), ())
};

} // namespace engine
