/*
 * Encodes an image as a PNG in memory and puts it on disk. EncodePng has ZlibStored turn the
 * pixels into a zlib stream, then frames header, data and end marker with PutChunk, which adds
 * lengths and checksums. WritePng encodes everything before it opens a file, writes to a temporary
 * name and renames last, removing the temporary file if a later step fails.
 */
#include "Engine/Render/PngWriter.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <system_error>

#include "Engine/Render/Checksums.h"

namespace engine {

namespace {

constexpr std::size_t MaxStoredBlock = 65535;

// Most significant byte first, the order PNG uses for its integers and zlib for its Adler-32.
void PutU32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    out.push_back(static_cast<std::uint8_t>(v >> 24));
    out.push_back(static_cast<std::uint8_t>(v >> 16));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
    out.push_back(static_cast<std::uint8_t>(v));
}

// Appends length, type, data and the CRC over type and data.
void PutChunk(std::vector<std::uint8_t>& out, const char (&type)[5], std::span<const std::uint8_t> data) {
    // The length counts the data alone, not the type or the CRC.
    PutU32(out, static_cast<std::uint32_t>(data.size()));
    // An index rather than an iterator, because the inserts below may reallocate `out`.
    std::size_t typeStart = out.size();
    // Four of the five characters: the terminating zero is not part of the chunk type.
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    // The CRC is fully computed before PutU32 appends to the vector it was read from.
    PutU32(out, Crc32(std::span<const std::uint8_t>(out).subspan(typeStart)));
}

// The zlib stream: header, stored blocks over the filtered scanlines, Adler-32.
std::vector<std::uint8_t> ZlibStored(const Image& image) {
    const std::size_t rowBytes = image.Pitch() + 1; // filter byte "none" before every row
    const std::size_t rawSize = rowBytes * static_cast<std::size_t>(image.Height());
    // Rounds up. A 100x200 image has 401-byte rows and 80200 raw bytes, giving two blocks of 65535
    // and 14665 bytes.
    const std::size_t blocks = (rawSize + MaxStoredBlock - 1) / MaxStoredBlock;

    std::vector<std::uint8_t> raw;
    raw.reserve(rawSize);
    for (int y = 0; y < image.Height(); ++y) {
        raw.push_back(0);
        const auto* row = image.Bytes() + static_cast<std::size_t>(y) * image.Pitch();
        raw.insert(raw.end(), row, row + image.Pitch());
    }

    std::vector<std::uint8_t> z;
    // Two header bytes, five bytes of framing per block and four for the Adler-32.
    z.reserve(2 + rawSize + blocks * 5 + 4);
    // CMF 0x78: deflate with a 32 KiB window; FLG 0x01 makes the pair a multiple of 31.
    z.push_back(0x78);
    z.push_back(0x01);
    // Needs at least one raw byte, or no final block would be written; EncodePng turns empty
    // images away beforehand.
    for (std::size_t offset = 0; offset < rawSize; offset += MaxStoredBlock) {
        const std::size_t length = std::min(MaxStoredBlock, rawSize - offset);
        const bool last = offset + length == rawSize;
        z.push_back(last ? 1 : 0); // BFINAL, BTYPE 00 (stored)
        // Fits 16 bits because MaxStoredBlock caps the length. Deflate stores it low byte first,
        // unlike the integers PutU32 writes, and follows it with its complement.
        const auto len = static_cast<std::uint16_t>(length);
        const auto nlen = static_cast<std::uint16_t>(~len);
        z.push_back(static_cast<std::uint8_t>(len));
        z.push_back(static_cast<std::uint8_t>(len >> 8));
        z.push_back(static_cast<std::uint8_t>(nlen));
        z.push_back(static_cast<std::uint8_t>(nlen >> 8));
        z.insert(z.end(), raw.begin() + static_cast<std::ptrdiff_t>(offset),
                 raw.begin() + static_cast<std::ptrdiff_t>(offset + length));
    }
    // Taken over the uncompressed bytes, filter bytes included, not over the block framing.
    PutU32(z, Adler32(raw));
    return z;
}

} // namespace

std::vector<std::uint8_t> EncodePng(const Image& image) {
    if (image.Empty()) return {};

    std::vector<std::uint8_t> ihdr;
    PutU32(ihdr, static_cast<std::uint32_t>(image.Width()));
    PutU32(ihdr, static_cast<std::uint32_t>(image.Height()));
    ihdr.push_back(8); // bit depth
    ihdr.push_back(6); // colour type: RGBA
    ihdr.push_back(0); // compression: deflate
    ihdr.push_back(0); // filter method 0
    ihdr.push_back(0); // no interlace

    const std::vector<std::uint8_t> idat = ZlibStored(image);

    std::vector<std::uint8_t> png;
    // Signature 8, IHDR 13 + 12 bytes of framing, IDAT framing 12, and the empty IEND 12.
    png.reserve(8 + 25 + idat.size() + 12 + 12);
    constexpr std::array<std::uint8_t, 8> Signature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    png.insert(png.end(), Signature.begin(), Signature.end());
    PutChunk(png, "IHDR", ihdr);
    PutChunk(png, "IDAT", idat);
    PutChunk(png, "IEND", {});
    return png;
}

bool WritePng(const std::filesystem::path& path, const Image& image, std::string* error) {
    auto fail = [&](const std::string& why) {
        if (error) *error = "cannot write PNG '" + path.string() + "': " + why;
        return false;
    };
    if (path.empty()) return fail("no path given");
    if (image.Empty()) {
        return fail("the image is empty (" + std::to_string(image.Width()) + "x" + std::to_string(image.Height()) +
                    ")");
    }

    const std::vector<std::uint8_t> png = EncodePng(image);
    std::filesystem::path temp = path;
    // Appends to the file name itself, so "a.png" becomes "a.png.tmp" in the same directory and
    // the rename need not cross file systems.
    temp += ".tmp";

    std::FILE* file = std::fopen(temp.c_str(), "wb");
    if (!file) return fail(std::strerror(errno));
    const bool written = std::fwrite(png.data(), 1, png.size(), file) == png.size();
    // Saved now because fclose may overwrite errno.
    const int writeErrno = errno;
    // Closing flushes buffered bytes, so it can fail even after a complete fwrite.
    const bool closed = std::fclose(file) == 0;
    if (!written || !closed) {
        const int code = written ? errno : writeErrno;
        std::error_code ignored;
        // A separate error code keeps a failed removal from hiding the error being reported.
        std::filesystem::remove(temp, ignored);
        return fail(std::strerror(code));
    }

    std::error_code renameError;
    std::filesystem::rename(temp, path, renameError);
    if (renameError) {
        std::error_code ignored;
        std::filesystem::remove(temp, ignored);
        return fail(renameError.message());
    }
    return true;
}

} // namespace engine
