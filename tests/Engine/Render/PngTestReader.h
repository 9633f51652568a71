#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "Engine/Render/Image.h"

namespace engine::test {

// What the reader saw besides the pixels, for checks on the encoding itself.
struct PngInfo {
    int bitDepth = 0;
    int colourType = 0;
    int interlace = 0;
    std::size_t storedBlocks = 0;
    std::size_t largestBlock = 0;
};

// Decodes the PNGs the engine writes: 8-bit RGBA, no interlace, zlib data in stored deflate
// blocks, filter "none". Checks every CRC, LEN/NLEN pair and the Adler-32. Returns nothing
// and sets `error` for anything else.
std::optional<Image> ReadStoredPng(std::span<const std::uint8_t> png, std::string& error, PngInfo* info = nullptr);

std::optional<Image> ReadStoredPngFile(const std::string& path, std::string& error, PngInfo* info = nullptr);

} // namespace engine::test
