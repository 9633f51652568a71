/*
 * Decodes a narrow kind of PNG into an Image and names the first check that fails. It walks the
 * chunks and joins the IDAT data, then unwraps the stored deflate blocks into raw rows, then
 * copies the rows into pixels. `at` and `z` mark how far the file and the zlib stream have been
 * read; both must stay within their buffers, because the remaining size is found by unsigned
 * subtraction.
 */
#include "PngTestReader.h"

#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

#include "Engine/Render/Checksums.h"

namespace engine::test {

namespace {

std::uint32_t BigEndian32(const std::uint8_t* p) {
    // Each shifted byte is widened to unsigned first, so a top byte of 0x80 or more doesn't land
    // in the sign bit of an int. Bytes 00 00 01 2C give 300.
    return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | p[3];
}

// Sets the error and yields the empty result in one call, so a check can return it directly. A
// successful read leaves `error` as the caller had it.
std::optional<Image> Fail(std::string& error, std::string message) {
    error = std::move(message);
    return std::nullopt;
}

} // namespace

std::optional<Image> ReadStoredPng(std::span<const std::uint8_t> png, std::string& error, PngInfo* info) {
    static const std::uint8_t Signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (png.size() < 8 || std::memcmp(png.data(), Signature, 8) != 0) return Fail(error, "bad signature");

    PngInfo seen;
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    bool haveHeader = false;
    bool ended = false;
    std::vector<std::uint8_t> zlib;
    std::size_t at = 8;
    while (!ended) {
        // Even an empty chunk takes 12 bytes: length, type and CRC, 4 each.
        if (png.size() - at < 12) return Fail(error, "truncated chunk");
        const std::uint32_t length = BigEndian32(&png[at]);
        // Comparing with what is left avoids the sum at + 12 + length, which could wrap where
        // std::size_t has 32 bits.
        if (png.size() - at - 12 < length) return Fail(error, "chunk longer than the file");
        const std::string type(reinterpret_cast<const char*>(&png[at + 4]), 4);
        // The CRC covers the type and the data but not the length field.
        const auto typeAndData = png.subspan(at + 4, 4 + length);
        if (Crc32(typeAndData) != BigEndian32(&png[at + 8 + length])) return Fail(error, "bad CRC in " + type);
        const auto data = png.subspan(at + 8, length);
        if (type == "IHDR") {
            // Must come before the field reads, which go as far as data[12].
            if (length != 13) return Fail(error, "IHDR length");
            width = BigEndian32(&data[0]);
            height = BigEndian32(&data[4]);
            seen.bitDepth = data[8];
            seen.colourType = data[9];
            seen.interlace = data[12];
            if (data[10] != 0 || data[11] != 0) return Fail(error, "unknown compression or filter method");
            haveHeader = true;
        } else if (type == "IDAT") {
            if (!haveHeader) return Fail(error, "IDAT before IHDR");
            // A zlib stream may be split between IDAT chunks at any byte, so the pieces are joined
            // here and parsed only after the walk.
            zlib.insert(zlib.end(), data.begin(), data.end());
        } else if (type == "IEND") {
            ended = true;
        } else if ((type[0] & 0x20) == 0) {
            // Bit 0x20 clear means an upper-case first letter, which marks a critical chunk. PLTE
            // ('P' is 0x50) is refused, while tEXt ('t' is 0x74) is skipped once its CRC has
            // passed.
            return Fail(error, "unknown critical chunk " + type);
        }
        at += 12 + length;
    }
    if (at != png.size()) return Fail(error, "bytes after IEND");
    if (!haveHeader) return Fail(error, "no IHDR");
    if (seen.bitDepth != 8 || seen.colourType != 6 || seen.interlace != 0) return Fail(error, "not 8-bit RGBA");
    if (width == 0 || height == 0 || width > Image::MaxSide || height > Image::MaxSide) {
        return Fail(error, "bad size");
    }

    if (zlib.size() < 6) return Fail(error, "zlib stream too short");
    // The low four bits must be 8 for deflate, the two bytes read as one number must divide by 31,
    // and bit 0x20 would announce a preset dictionary. 78 01 passes: 30721 is 31 * 991.
    if ((zlib[0] & 0x0F) != 8 || ((zlib[0] << 8) | zlib[1]) % 31 != 0 || (zlib[1] & 0x20)) {
        return Fail(error, "bad zlib header");
    }
    std::vector<std::uint8_t> raw;
    std::size_t z = 2;
    for (bool last = false; !last;) {
        // One head byte, then LEN and NLEN, low byte first. Stored data ends on a byte boundary,
        // so the next head also starts on a whole byte.
        if (zlib.size() - z < 5) return Fail(error, "truncated deflate block");
        const std::uint8_t head = zlib[z];
        last = head & 1;
        if (((head >> 1) & 3) != 0) return Fail(error, "deflate block is not stored");
        const unsigned len = zlib[z + 1] | (zlib[z + 2] << 8);
        const unsigned nlen = zlib[z + 3] | (zlib[z + 4] << 8);
        // NLEN is LEN with its 16 bits flipped: 0x0101 pairs with 0xFEFE.
        if ((len ^ 0xFFFFu) != nlen) return Fail(error, "LEN and NLEN disagree");
        z += 5;
        if (zlib.size() - z < len) return Fail(error, "stored block longer than the stream");
        raw.insert(raw.end(), zlib.begin() + static_cast<std::ptrdiff_t>(z),
                   zlib.begin() + static_cast<std::ptrdiff_t>(z + len));
        z += len;
        ++seen.storedBlocks;
        seen.largestBlock = std::max<std::size_t>(seen.largestBlock, len);
    }
    if (zlib.size() - z != 4) return Fail(error, "zlib trailer missing or extra bytes");
    if (Adler32(raw) != BigEndian32(&zlib[z])) return Fail(error, "bad Adler-32");

    // One filter byte precedes the pixels of each row, so width 3 gives 13 bytes.
    const std::size_t rowBytes = std::size_t{width} * 4 + 1;
    if (raw.size() != rowBytes * height) return Fail(error, "pixel data size does not match the header");
    Image image(static_cast<int>(width), static_cast<int>(height));
    for (std::uint32_t y = 0; y < height; ++y) {
        const std::uint8_t* row = &raw[y * rowBytes];
        if (row[0] != 0) return Fail(error, "unsupported row filter");
        for (std::uint32_t x = 0; x < width; ++x) {
            const std::uint8_t* p = row + 1 + x * 4;
            image.At(static_cast<int>(x), static_cast<int>(y)) = Rgba8{p[0], p[1], p[2], p[3]};
        }
    }
    // Written only on success; after a failure the caller's PngInfo is unchanged.
    if (info) *info = seen;
    return image;
}

std::optional<Image> ReadStoredPngFile(const std::string& path, std::string& error, PngInfo* info) {
    // Text mode on Windows would turn the "\r\n" in the signature into "\n".
    std::ifstream in(path, std::ios::binary);
    if (!in) return Fail(error, "cannot open " + path);
    // The braces still select the iterator-pair constructor, since a stream iterator doesn't
    // convert to a byte.
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    return ReadStoredPng(bytes, error, info);
}

} // namespace engine::test
