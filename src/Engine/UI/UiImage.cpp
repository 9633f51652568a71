/*
 * Draws the image as one flat quad, cut to the filled fraction.
 */
#include "Engine/UI/UiImage.h"

#include "Engine/UI/RectTransform.h"
#include "Engine/UI/UiDrawContext.h"

namespace engine {

void UiImage::Draw(UiDrawContext& context, float alpha) const {
    const RectTransform* rectTransform = this->rectTransform();
    if (!rectTransform) return;
    float fraction = 1.0f;
    // NaN > 0 is false, so NaN ends up as 0; 0.25 stays and 1.5 becomes 1.
    if (type == ImageType::Filled) fraction = fillAmount > 0.0f ? (fillAmount < 1.0f ? fillAmount : 1.0f) : 0.0f;
    if (fraction <= 0.0f) return;
    Color drawn = color;
    // Only the copy is faded, so the group alpha does not build up in `color` from frame to frame.
    drawn.a *= alpha;
    context.FillQuad(rectTransform->WorldCorners(fraction), drawn);
}

} // namespace engine
