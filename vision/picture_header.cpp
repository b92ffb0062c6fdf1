#include "vision/picture_header.h"

#include <algorithm>
#include <cstring>

namespace sudoku::vision {

namespace {

std::uint32_t bigEndian32(const std::uint8_t *p) { return std::uint32_t(p[0]) << 24 | p[1] << 16 | p[2] << 8 | p[3]; }
std::uint32_t bigEndian16(const std::uint8_t *p) { return std::uint32_t(p[0]) << 8 | p[1]; }
std::uint32_t littleEndian16(const std::uint8_t *p) { return std::uint32_t(p[1]) << 8 | p[0]; }
std::uint32_t littleEndian24(const std::uint8_t *p) { return std::uint32_t(p[2]) << 16 | p[1] << 8 | p[0]; }
std::uint32_t littleEndian32(const std::uint8_t *p) { return std::uint32_t(p[3]) << 24 | littleEndian24(p); }

bool startsWith(const std::uint8_t *data, std::size_t size, const char *magic, std::size_t offset = 0)
{
    const std::size_t n = std::strlen(magic);
    return size >= offset + n && std::memcmp(data + offset, magic, n) == 0;
}

// chunks up to the first image data: the size, the depth, an animation control
void readPng(const std::uint8_t *data, std::size_t size, TPictureHeader &header)
{
    std::size_t at = 8;
    bool sawHeader = false;
    while (at + 12 <= size) {
        const std::uint32_t length = bigEndian32(data + at);
        const std::uint8_t *type = data + at + 4;
        if (length > size - at - 12) {
            header.complete = false;
            break;
        }
        if (std::memcmp(type, "IHDR", 4) == 0 && length >= 13) {
            header.width = bigEndian32(data + at + 8);
            header.height = bigEndian32(data + at + 12);
            header.bitDepth = data[at + 16];
            sawHeader = true;
        } else if (std::memcmp(type, "acTL", 4) == 0 && length >= 8) {
            header.animated = bigEndian32(data + at + 8) > 1;
        } else if (std::memcmp(type, "IEND", 4) == 0) {
            break;
        }
        at += 12 + std::size_t(length);
    }
    if (at + 12 > size)
        header.complete = false;
    if (!sawHeader)
        header.problem = "the PNG header is missing";
}

// markers up to the frame header; the file must end with its end marker
void readJpeg(const std::uint8_t *data, std::size_t size, TPictureHeader &header)
{
    std::size_t at = 2;
    bool sawFrame = false;
    while (at + 4 <= size && !sawFrame) {
        if (data[at] != 0xFF) {
            header.problem = "the JPEG markers are damaged";
            return;
        }
        const std::uint8_t marker = data[at + 1];
        if (marker == 0xFF) { // fill byte
            ++at;
            continue;
        }
        const std::uint32_t length = bigEndian16(data + at + 2);
        const bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (frame && at + 9 <= size) {
            header.bitDepth = data[at + 4];
            header.height = bigEndian16(data + at + 5);
            header.width = bigEndian16(data + at + 7);
            sawFrame = true;
        }
        if (length < 2) {
            header.problem = "the JPEG markers are damaged";
            return;
        }
        at += 2 + length;
    }
    if (!sawFrame) {
        // markers that run past the end: the file ends early
        header.problem = at + 4 > size ? "the file is cut short" : "the JPEG frame header is missing";
        return;
    }
    // the end-of-image marker, perhaps followed by padding
    const std::size_t tail = std::min<std::size_t>(size, 4096);
    const std::uint8_t *end = data + size;
    header.complete = false;
    for (const std::uint8_t *p = end - 2; p >= end - tail && p >= data; --p)
        if (p[0] == 0xFF && p[1] == 0xD9) {
            header.complete = true;
            break;
        }
}

void readBmp(const std::uint8_t *data, std::size_t size, TPictureHeader &header)
{
    if (size < 30) {
        header.problem = "the BMP header is cut short";
        return;
    }
    header.width = std::int32_t(littleEndian32(data + 18));
    const std::int32_t height = std::int32_t(littleEndian32(data + 22));
    header.height = height < 0 ? -std::int64_t(height) : height;
    header.bitDepth = littleEndian16(data + 28) > 32 ? 16 : 8;
    header.complete = littleEndian32(data + 2) <= size;
}

void readWebp(const std::uint8_t *data, std::size_t size, TPictureHeader &header)
{
    if (size < 30) {
        header.problem = "the WebP header is cut short";
        return;
    }
    header.complete = std::size_t(littleEndian32(data + 4)) + 8 <= size;
    if (startsWith(data, size, "VP8X", 12)) {
        header.animated = (data[20] & 0x02) != 0;
        header.width = littleEndian24(data + 24) + 1;
        header.height = littleEndian24(data + 27) + 1;
    } else if (startsWith(data, size, "VP8L", 12)) {
        const std::uint32_t bits = littleEndian32(data + 21);
        header.width = (bits & 0x3FFF) + 1;
        header.height = ((bits >> 14) & 0x3FFF) + 1;
    } else if (startsWith(data, size, "VP8 ", 12)) {
        header.width = littleEndian16(data + 26) & 0x3FFF;
        header.height = littleEndian16(data + 28) & 0x3FFF;
    } else {
        header.problem = "the WebP header is damaged";
    }
}

} // namespace

TPictureHeader readPictureHeader(const std::uint8_t *data, std::size_t size)
{
    TPictureHeader header;
    if (size == 0) {
        header.problem = "the file is empty";
        return header;
    }
    if (startsWith(data, size, "\x89PNG\r\n\x1a\n")) {
        header.format = pfPng;
        readPng(data, size, header);
    } else if (size >= 3 && data[0] == 0xFF && data[1] == 0xD8 && data[2] == 0xFF) {
        header.format = pfJpeg;
        readJpeg(data, size, header);
    } else if (startsWith(data, size, "BM")) {
        header.format = pfBmp;
        readBmp(data, size, header);
    } else if (startsWith(data, size, "RIFF") && startsWith(data, size, "WEBP", 8)) {
        header.format = pfWebp;
        readWebp(data, size, header);
    } else {
        header.problem = "not a picture in a known format (PNG, JPEG, BMP, WebP)";
        return header;
    }
    if (header.problem.empty() && (header.width <= 0 || header.height <= 0))
        header.problem = "the picture has no size";
    else if (header.problem.empty() && header.animated)
        header.problem = "an animated picture (give one frame of it)";
    return header;
}

} // namespace sudoku::vision
