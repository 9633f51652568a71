#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "Engine/Render/Image.h"

namespace engine {

// An 8-bit RGBA PNG of the image, its pixel data in uncompressed (stored) deflate blocks.
// An empty image has no PNG form: the result is then empty.
std::vector<std::uint8_t> EncodePng(const Image& image);

// Writes the PNG through a temporary file beside `path` and a rename, so a failed write
// never leaves a partial file at `path`. On failure returns false and, if `error` is
// given, sets it to a message naming the path.
bool WritePng(const std::filesystem::path& path, const Image& image, std::string* error = nullptr);

} // namespace engine
