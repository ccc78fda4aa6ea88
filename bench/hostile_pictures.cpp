// bench/hostile_pictures.cpp: the memory the picture entry (plat::CreateTextureFromImage, as the
// game's loader calls it) takes for JPEG files whose data cannot fill their frame, each refused,
// against a whole picture of the kit decoded; and for 4096 x 4096 pictures whose damage shows only
// as they are decoded (a progressive JPEG cut short, a PNG whose zlib check fails at its end),
// against the same pictures whole. Each file is given to the entry in a child process of its own;
// the child returns what it held in memory to the system first, resets its peak, and reports the
// peak of its resident memory (VmHWM) above what it held before the call: the decoder's own
// memory, the picture's and everything else the call touched. The aim: at most 16 MB for every
// file refused before its decode; a file refused during its decode takes what its decode took up
// to the damage, at most what the picture whole takes.
//
//   bench_hostile_pictures
// Rows: the file, its bytes, the size its frame claims, accepted or refused (and why), the peak.
// The kit's JPEGs with their frame's height multiplied by 8 (those that stay within 4096) are
// summed up in one row: how many were refused, and the largest peak among them.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "base/scramble.h"
#include "platform/call_memory.h"
#include "platform/jpeg_builders.h"
#include "platform/picture_limits.h"
#include "platform/png_builders.h"
#include "platform/texture.h"

namespace {

using Bytes = std::vector<uint8_t>;

// The entry's outcome for the bytes, measured in a child.
struct Outcome {
    bool accepted = false;
    double peakMb = -1;    // the resident peak; -1 when the child could not measure it
    std::string why;       // the refusal's words, or why nothing was measured
};

Outcome Measure(const Bytes& bytes) {
    const iotest::CallMemory memory = iotest::MemoryOfCall([&]() -> std::string {
        const plat::TextureHandle texture = plat::CreateTextureFromImage(bytes, plat::kPictureColourKey);
        return texture != 0 ? "accepted" : "refused: " + plat::LastPictureFault();
    });
    if (!memory.measured) return {false, -1, memory.failure};
    const bool accepted = memory.note == "accepted";
    return {accepted, static_cast<double>(memory.resident) / (1024.0 * 1024.0),
            accepted ? std::string() : memory.note.substr(memory.note.find(' ') + 1)};
}

std::string Claimed(const Bytes& bytes) {
    const auto size = plat::ReadPictureSize(bytes);
    return size ? std::to_string(size->width) + "x" + std::to_string(size->height) : "?";
}

void Row(const char* what, const Bytes& bytes) {
    const Outcome out = Measure(bytes);
    std::printf("%-68s %7zu %10s  %-8s %7.1f MB  %s\n", what, bytes.size(), Claimed(bytes).c_str(),
                out.accepted ? "accepted" : "refused", out.peakMb, out.why.c_str());
}

// The kit's stored pictures that are JPEG, restored.
std::vector<Bytes> KitJpegs() {
    std::vector<Bytes> found;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(std::string(GAME_KIT_FOLDER) + "/data")) {
        if (!entry.is_regular_file()) continue;
        std::ifstream file(entry.path(), std::ios::binary);
        Bytes bytes((std::istreambuf_iterator<char>(file)), {});
        base::ToggleScramble(bytes);
        if (bytes.size() > 3 && bytes[0] == 0xFF && bytes[1] == 0xD8 && bytes[2] == 0xFF) found.push_back(std::move(bytes));
    }
    return found;
}

}  // namespace

int main() {
    using jpegtest::LibjpegEncode;
    using jpegtest::WithComment;
    using jpegtest::WithFrameSize;
    using jpegtest::WithoutScanData;
    std::printf("%-68s %7s %10s  %-8s %10s\n", "file", "bytes", "claims", "outcome", "peak");
    const Bytes arithmetic = LibjpegEncode(8, 8, {.arithmetic = true, .grey = true, .quality = 50});
    Row("arithmetic-coded 8x8, frame claiming 4096x4096", WithFrameSize(arithmetic, 4096, 4096));
    Row("arithmetic-coded, no scan data, frame claiming 4096x4096",
        WithFrameSize(WithoutScanData(LibjpegEncode(64, 48, {.arithmetic = true})), 4096, 4096));
    const Bytes progressive = LibjpegEncode(64, 48, {.progressive = true});
    const Bytes greyProgressive = LibjpegEncode(64, 48, {.progressive = true, .grey = true});
    const Bytes emptyGrey = WithoutScanData(greyProgressive);
    Row("grey progressive, empty scans, a comment to 32,768 bytes, 4096x4096",
        WithFrameSize(WithComment(emptyGrey, 32768 - 4 - emptyGrey.size()), 4096, 4096));
    const Bytes small = LibjpegEncode(64, 48, {});
    Row("baseline 64x48, frame claiming 64x3344", WithFrameSize(small, 64, 3344));
    Row("grey progressive 64x48, a comment to 2,091 bytes, 1024x1040",
        WithFrameSize(WithComment(greyProgressive, 2091 - 4 - greyProgressive.size()), 1024, 1040));
    Row("baseline 64x48, frame claiming 64x96", WithFrameSize(small, 64, 96));
    Row("progressive 64x48, frame claiming 64x96", WithFrameSize(progressive, 64, 96));

    // Damage that shows only as the picture is decoded: the progressive JPEG's coefficients, or
    // the PNG's rows, are all taken before it does.
    const Bytes bigProgressive = LibjpegEncode(4096, 4096, {.progressive = true, .fullColour = true});
    Row("progressive 4:4:4 4096x4096, whole", bigProgressive);
    Row("progressive 4:4:4 4096x4096, cut at 10 %", Bytes(bigProgressive.begin(), bigProgressive.begin() + bigProgressive.size() / 10));
    Bytes rows;
    for (int y = 0; y < 4096; ++y) {
        rows.push_back(2);   // each row the row above
        rows.resize(rows.size() + 4 * 4096, y == 0 ? 0x40 : 0);
    }
    std::vector<uint8_t> stream = pngtest::Zlib(rows);
    const Bytes bigPng = pngtest::Assemble({pngtest::Header(4096, 4096, 6), {"IDAT", stream}, {"IEND", {}}});
    Row("PNG RGBA 4096x4096, whole", bigPng);
    stream.back() ^= 0x01;   // zlib's check of the inflated rows, after the last of them
    Row("PNG RGBA 4096x4096, its zlib check wrong",
        pngtest::Assemble({pngtest::Header(4096, 4096, 6), {"IDAT", stream}, {"IEND", {}}}));

    const std::vector<Bytes> kit = KitJpegs();
    size_t tall = 0, refused = 0, biggest = 0;
    double worstMb = 0;
    std::string worst;
    for (const Bytes& jpeg : kit) {
        const auto size = plat::ReadPictureSize(jpeg);
        if (!size) continue;
        biggest = std::max(biggest, static_cast<size_t>(size->width) * static_cast<size_t>(size->height));
        if (size->height * 8 > plat::kMaxPictureSide) continue;
        ++tall;
        const Bytes enlarged = WithFrameSize(jpeg, static_cast<uint16_t>(size->width), static_cast<uint16_t>(size->height * 8));
        const Outcome out = Measure(enlarged);
        if (!out.accepted) ++refused;
        if (out.peakMb > worstMb) {
            worstMb = out.peakMb;
            worst = Claimed(enlarged);
        }
    }
    std::printf("%zu kit JPEGs; %zu with the frame 8 times as high within 4096: %zu refused, largest peak %.1f MB (%s)\n",
                kit.size(), tall, refused, worstMb, worst.c_str());
    for (const Bytes& jpeg : kit) {
        const auto size = plat::ReadPictureSize(jpeg);
        if (size && static_cast<size_t>(size->width) * static_cast<size_t>(size->height) == biggest) {
            Row("the kit's largest JPEG, whole (for comparison)", jpeg);
            break;
        }
    }
    return 0;
}
