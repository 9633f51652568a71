#pragma once

#include <cstdint>
#include <span>

namespace engine {

// CRC-32 as used by PNG chunks (reflected polynomial 0xEDB88320). Pass the previous
// result as `crc` to continue over data split into pieces.
std::uint32_t Crc32(std::span<const std::uint8_t> data, std::uint32_t crc = 0);

// Adler-32 as used by zlib streams. Pass the previous result to continue.
std::uint32_t Adler32(std::span<const std::uint8_t> data, std::uint32_t adler = 1);

} // namespace engine
