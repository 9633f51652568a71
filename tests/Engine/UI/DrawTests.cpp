/*
 * These tests draw the interface into an in-memory image and compare single pixels or the bounds
 * of what was painted. Elements are placed in screen coordinates with the origin at the bottom
 * left, while image rows count from the top, so the helpers flip y. Each render starts from black,
 * which therefore stands for "nothing drawn".
 */
#include "UiTest.h"

#include "Engine/Render/Image.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/Toggle.h"

namespace ui_test {
namespace {

using engine::Color;
using engine::Image;
using engine::Rgba8;

constexpr Rgba8 Black{0, 0, 0, 255};
constexpr Rgba8 Red{255, 0, 0, 255};
constexpr Rgba8 Green{0, 255, 0, 255};
constexpr Rgba8 Blue{0, 0, 255, 255};

class Draw : public UiTest {
protected:
    // The screen drawn into a black image of its own size (or a multiple of it).
    static Image Render(int scale = 1) {
        // A scale above 1 enlarges only the image; the screen keeps its size, so Draw has to
        // stretch.
        Image image(engine::Screen::Width() * scale, engine::Screen::Height() * scale);
        image.Clear(Black);
        engine::UI::Draw(image);
        // At flips the row: on a 100-pixel-high image, screen y 0 is row 99.
        return image;
    }
    // A pixel by screen coordinates (origin bottom-left) of a 1:1 image.
    static Rgba8 At(const Image& image, int x, int y) { return image.At(x, image.Height() - 1 - y); }

    struct Box {
        // Left and bottom start huge and right and top at -1, so the first painted pixel sets all
        // four. If nothing was painted, left stays greater than right.
        int left = 1 << 30, bottom = 1 << 30, right = -1, top = -1; // screen pixels, inclusive
    };
    static Box Painted(const Image& image) {
        Box box;
        for (int y = 0; y < image.Height(); ++y)
            for (int x = 0; x < image.Width(); ++x) {
                // Whatever is not exactly black counts as painted, so a box is only meaningful for
                // content drawn in another colour.
                if (image.At(x, y) == Black) continue;
                const int sy = image.Height() - 1 - y;
                box.left = std::min(box.left, x);
                box.right = std::max(box.right, x);
                box.bottom = std::min(box.bottom, sy);
                box.top = std::max(box.top, sy);
            }
        return box;
    }
};

TEST_F(Draw, APanelFillsItsRectangleInItsColourInDrawingOrder) {
    // The upper canvas is made first on purpose: the sorting number has to decide, not the order
    // of creation.
    engine::Canvas* over = MakeCanvas("Over", 1);
    engine::Canvas* under = MakeCanvas("Under", 0);
    MakePanel(under, "Red", 10, 10, 20, 20, Color::red);
    MakePanel(under, "Green", 20, 10, 20, 20, Color::green);
    MakePanel(over, "Blue", 35, 10, 20, 20, Color::blue);
    const Image image = Render();
    EXPECT_EQ(At(image, 15, 15), Red);
    EXPECT_EQ(At(image, 25, 15), Green) << "a later sibling draws over an earlier one";
    // x 37 lies in both Green, which covers 20 to 39, and Blue, which starts at 35.
    EXPECT_EQ(At(image, 37, 15), Blue) << "a higher canvas draws over a lower one";
    EXPECT_EQ(At(image, 9, 15), Black);
    EXPECT_EQ(At(image, 15, 30), Black) << "the top edge is outside";
    EXPECT_EQ(At(image, 15, 29), Red);
}

TEST_F(Draw, TheScreenIsStretchedOverALargerImage) {
    MakePanel(MakeCanvas(), "Red", 10, 10, 20, 20, Color::red);
    const Image image = Render(2);
    // At twice the size, the panel's range of 10 to 30 becomes 20 to 60 with the end excluded, so
    // 59 is its last pixel and 60 is black. The image is 200 high, hence the 200 - 1 - y.
    EXPECT_EQ(image.At(20, 200 - 1 - 20), Red);
    EXPECT_EQ(image.At(59, 200 - 1 - 59), Red);
    EXPECT_EQ(image.At(60, 200 - 1 - 20), Black);
}

TEST_F(Draw, CanvasGroupAlphaMultipliesDownTheTreeUntilAGroupIgnoresItsParents) {
    engine::Canvas* canvas = MakeCanvas();
    GameObject* outer = MakeRect(canvas, "Outer", 0, 0, 200, 100);
    outer->AddComponent<engine::CanvasGroup>()->alpha = 0.5f;
    GameObject* inner = MakeRect(outer->transform(), "Inner", 0, 0, 200, 100);
    inner->AddComponent<engine::CanvasGroup>()->alpha = 0.5f;
    MakePanel(inner->transform(), "Quarter", 0, 0, 10, 10, Color::red);
    engine::UiImage* isolated = MakePanel(inner->transform(), "Isolated", 20, 0, 10, 10, Color::red);
    // This group cuts the element off from the two groups above it, so it is drawn at full
    // strength and not at a quarter.
    isolated->gameObject()->AddComponent<engine::CanvasGroup>()->ignoreParents = true;
    MakePanel(outer->transform(), "Half", 40, 0, 10, 10, Color(1, 0, 0, 0.5f));

    const Image image = Render();
    // Two groups of 0.5 give 0.25, and 255 * 0.25 = 63.75 rounds to 64. "Half" reaches the same
    // value from one group and its own colour's alpha.
    EXPECT_EQ(At(image, 5, 5), (Rgba8{64, 0, 0, 255}));
    EXPECT_EQ(At(image, 25, 5), Red);
    EXPECT_EQ(At(image, 45, 5), (Rgba8{64, 0, 0, 255})) << "the element's own alpha counts too";
}

TEST_F(Draw, FilledImagesDrawTheirLeftPartAndOffTogglesHideTheirGraphic) {
    engine::Canvas* canvas = MakeCanvas();
    engine::UiImage* bar = MakePanel(canvas, "Bar", 0, 0, 40, 10, Color::red);
    bar->type = engine::ImageType::Filled;
    // A quarter of 40 pixels is 10, so x 9 is the last one filled and x 10 stays black.
    bar->fillAmount = 0.25f;
    engine::UiImage* box = MakePanel(canvas, "Box", 100, 0, 20, 20, Color::blue);
    engine::UiImage* check = MakePanel(box, "Check", 105, 5, 10, 10, Color::green);
    auto* toggle = box->gameObject()->AddComponent<engine::Toggle>();
    toggle->graphic = check;

    Image image = Render();
    EXPECT_EQ(At(image, 9, 5), Red);
    EXPECT_EQ(At(image, 10, 5), Black);
    EXPECT_EQ(At(image, 110, 10), Green);

    // With the check hidden, the blue box behind it shows at the same pixel.
    toggle->SetIsOn(false);
    bar->fillAmount = 7.0f; // read as 1
    image = Render();
    EXPECT_EQ(At(image, 110, 10), Blue);
    EXPECT_EQ(At(image, 39, 5), Red);
}

TEST_F(Draw, TextIsPlacedByItsAlignmentAndSizedByRichTextTags) {
    engine::Canvas* canvas = MakeCanvas();
    // The label covers x 20 to 119 and y 20 to 79, which the expected positions below are measured
    // against.
    auto* text = MakeRect(canvas, "Label", 20, 20, 100, 60)->AddComponent<engine::Text>();
    text->fontSize = 10; // one font pixel per screen pixel: a glyph is 5 x 9 cells
    text->text = "H";

    // Left and top are the first painted column and the highest painted row. For the right-hand
    // case, 120 - 5 = 115; centred, 20 + (100 - 5) / 2 = 67.5, which lands on column 67.
    struct Case {
        engine::TextAnchor alignment;
        int left, top;
    };
    // "H" fills its 5 x 7 cell above the baseline.
    const Case cases[] = {
        {engine::TextAnchor::UpperLeft, 20, 79},
        {engine::TextAnchor::MiddleCenter, 67, 54},
        {engine::TextAnchor::LowerRight, 115, 28},
    };
    for (const Case& c : cases) {
        text->alignment = c.alignment;
        const Box box = Painted(Render());
        EXPECT_EQ(box.left, c.left) << static_cast<int>(c.alignment);
        EXPECT_EQ(box.top, c.top) << static_cast<int>(c.alignment);
        // The size is the same in each case, so alignment may move the glyph but not stretch or
        // clip it.
        EXPECT_EQ(box.right - box.left + 1, 5);
        EXPECT_EQ(box.top - box.bottom + 1, 7);
    }

    text->alignment = engine::TextAnchor::UpperLeft;
    text->text = "<size=200%>H</size>";
    // Doubling the size turns the 5 x 7 glyph into 10 x 14, and it still hangs from the top edge
    // at 79.
    const Box big = Painted(Render());
    EXPECT_EQ(big.right - big.left + 1, 10);
    EXPECT_EQ(big.top - big.bottom + 1, 14);
    EXPECT_EQ(big.top, 79);

    text->text = "<color=#00FF00>H</color>";
    // Set to a different colour from the tag, so a green pixel shows that the tag wins over the
    // text's own colour.
    text->color = Color::red;
    const Image image = Render();
    EXPECT_EQ(At(image, 20, 79), Green);
}

} // namespace
} // namespace ui_test
