/*
 * Checks the PNG encoder by round trip: a generated image goes through EncodePng or WritePng, is
 * decoded by the test reader and is compared with the original. Tests that write files use a
 * fixture that gives each its own temporary folder, so counting the folder's entries shows whether
 * a write left anything extra.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "Engine/Render/PngWriter.h"
#include "PngTestReader.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Every pixel different, so a swapped channel, row or column shows.
Image Gradient(int width, int height) {
    Image image(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // The casts wrap modulo 256: at (299, 0) red is 43 and alpha, 255 - 299 = -44, becomes
            // 212.
            image.At(x, y) = Rgba8{static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y),
                                   static_cast<std::uint8_t>(x * 3 + y * 5), static_cast<std::uint8_t>(255 - x - y)};
        }
    }
    return image;
}

void ExpectSamePixels(const Image& actual, const Image& expected) {
    // The sizes must agree before std::equal runs, as it takes the second range to be as long as
    // the first. A failed ASSERT leaves only this helper, and the calling test goes on.
    ASSERT_EQ(actual.Width(), expected.Width());
    ASSERT_EQ(actual.Height(), expected.Height());
    EXPECT_TRUE(std::equal(actual.Pixels().begin(), actual.Pixels().end(), expected.Pixels().begin()));
}

// Sizes chosen around the 65535-byte stored-block limit: a row is 4 * width + 1 bytes, so
// 64 wide rows are 257 bytes and 255 of them fill one block exactly.
TEST(PngWriterTests, RoundTripsThroughStoredBlocks) {
    struct Case {
        int width, height;
        std::size_t blocks;
    };
    // 64x256 is 65792 bytes, one full block plus 257, so 2 blocks. 64x510 is 131070 bytes, exactly
    // two full blocks, and must not add an empty third. 300x200 is 240200 bytes: three full blocks
    // and 43595 bytes in a fourth.
    const Case cases[] = {{1, 1, 1}, {64, 255, 1}, {64, 256, 2}, {64, 510, 2}, {300, 200, 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height);
        const Image original = Gradient(c.width, c.height);
        const auto png = EncodePng(original);
        std::string error;
        test::PngInfo info;
        const auto decoded = test::ReadStoredPng(png, error, &info);
        // Stops the test here on failure, because the next line dereferences the result.
        ASSERT_TRUE(decoded) << error;
        ExpectSamePixels(*decoded, original);
        EXPECT_EQ(info.storedBlocks, c.blocks);
        EXPECT_LE(info.largestBlock, 65535u);
    }
}

TEST(PngWriterTests, EmptyImageHasNoEncoding) {
    EXPECT_TRUE(EncodePng(Image()).empty());
    // One zero side is enough to make an image empty.
    EXPECT_TRUE(EncodePng(Image(5, 0)).empty());
}

class PngFileTests : public testing::Test {
protected:
    void SetUp() override {
        _dir = fs::temp_directory_path() /
               ("png_writer_" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
        // A run that ended before TearDown may have left files here, which would upset the entry
        // counts.
        fs::remove_all(_dir);
        fs::create_directories(_dir);
    }
    void TearDown() override { fs::remove_all(_dir); }

    fs::path _dir;
};

TEST_F(PngFileTests, WritesAFileThatReadsBackAndReplacesAnOldOne) {
    const fs::path path = _dir / "shot.png";
    { std::ofstream(path) << "old contents that are longer than nothing"; }
    const Image original = Gradient(40, 30);
    std::string error;
    ASSERT_TRUE(WritePng(path, original, &error)) << error;

    const auto decoded = test::ReadStoredPngFile(path.string(), error);
    ASSERT_TRUE(decoded) << error;
    ExpectSamePixels(*decoded, original);
    // Only the finished file is left behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(_dir), fs::directory_iterator()), 1);
}

TEST_F(PngFileTests, FailuresNameThePathAndLeaveNothingBehind) {
    const fs::path missingFolder = _dir / "no" / "such" / "shot.png";
    const fs::path blockedByFolder = _dir / "taken";
    // The inner folder makes "taken" non-empty, so the check on it after the loop shows that a
    // failed write didn't clear the folder away.
    fs::create_directories(blockedByFolder / "inner");
    struct Case {
        fs::path path;
        Image image;
    };
    // Each case fails for its own reason: no parent folder, a folder at the target path, and an
    // image without an encoding.
    const Case cases[] = {
        {missingFolder, Gradient(2, 2)},
        {blockedByFolder, Gradient(2, 2)},
        {_dir / "empty.png", Image()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        std::string error;
        EXPECT_FALSE(WritePng(c.path, c.image, &error));
        EXPECT_NE(error.find(c.path.string()), std::string::npos) << error;
        EXPECT_FALSE(WritePng(c.path, c.image)); // no error text wanted: still no crash
    }
    EXPECT_TRUE(fs::is_directory(blockedByFolder / "inner"));
    EXPECT_EQ(std::distance(fs::directory_iterator(_dir), fs::directory_iterator()), 1); // just "taken"
}

} // namespace
} // namespace engine
