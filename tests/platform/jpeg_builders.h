// tests/platform/jpeg_builders.h: JPEG files for the tests and benches of the picture entry,
// written by libjpeg in a chosen coding, and changed as a damaged or hostile file is: a frame
// claiming another size, scans without their coded data behind a padding comment.
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

// After the standard headers: jpeglib.h uses FILE and size_t without including their headers.
#include <jpeglib.h>

namespace jpegtest {

// The same JPEG with its frame header (whatever its coding) claiming another size.
inline std::vector<uint8_t> WithFrameSize(std::vector<uint8_t> jpeg, uint16_t width, uint16_t height) {
    for (size_t i = 2; i + 9 < jpeg.size(); ++i) {
        const uint8_t m = jpeg[i + 1];
        if (jpeg[i] != 0xFF || m < 0xC0 || m > 0xCF || m == 0xC4 || m == 0xC8 || m == 0xCC) continue;
        jpeg[i + 5] = static_cast<uint8_t>(height >> 8);
        jpeg[i + 6] = static_cast<uint8_t>(height);
        jpeg[i + 7] = static_cast<uint8_t>(width >> 8);
        jpeg[i + 8] = static_cast<uint8_t>(width);
        return jpeg;
    }
    return jpeg;   // no frame header: unchanged
}

// How libjpeg is asked to write a test picture.
struct JpegForm {
    bool arithmetic = false;
    bool progressive = false;
    bool grey = false;
    bool fullColour = false;   // every component at full size (4:4:4)
    int quality = 90;
    bool byteTables = true;    // quantisation tables of one byte an entry: false can make a frame of 0xC1
    bool cmyk = false;         // four components (CMYK), every one at full size
    // Progressive grey in 379 scans: the DC coefficients in one, then each AC coefficient in a
    // band of its own, its top bits first and each lower bit refined in a scan of its own (6 each).
    bool scanPerBit = false;
};

// A width x height picture of gradients written by libjpeg in the given form.
inline std::vector<uint8_t> LibjpegEncode(int width, int height, const JpegForm& form) {
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    unsigned char* out = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&info, &out, &size);
    info.image_width = static_cast<JDIMENSION>(width);
    info.image_height = static_cast<JDIMENSION>(height);
    const bool grey = form.grey || form.scanPerBit;
    info.input_components = grey ? 1 : form.cmyk ? 4 : 3;
    info.in_color_space = grey ? JCS_GRAYSCALE : form.cmyk ? JCS_CMYK : JCS_RGB;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, form.quality, form.byteTables ? TRUE : FALSE);
    if (form.fullColour || form.cmyk) {
        for (int c = 0; c < info.num_components; ++c) info.comp_info[c].h_samp_factor = info.comp_info[c].v_samp_factor = 1;
    }
    info.arith_code = form.arithmetic ? TRUE : FALSE;
    if (form.progressive) jpeg_simple_progression(&info);
    std::vector<jpeg_scan_info> scans;
    if (form.scanPerBit) {
        constexpr int kFirstBit = 5;
        scans.push_back({1, {0, 0, 0, 0}, 0, 0, 0, 0});
        for (int k = 1; k < 64; ++k) {
            scans.push_back({1, {0, 0, 0, 0}, k, k, 0, kFirstBit});
            for (int bit = kFirstBit; bit > 0; --bit) scans.push_back({1, {0, 0, 0, 0}, k, k, bit, bit - 1});
        }
        info.scan_info = scans.data();
        info.num_scans = static_cast<int>(scans.size());
    }
    jpeg_start_compress(&info, TRUE);
    std::vector<JSAMPLE> row(static_cast<size_t>(width * info.input_components));
    while (info.next_scanline < info.image_height) {
        const int y = static_cast<int>(info.next_scanline);
        for (size_t i = 0; i < row.size(); ++i) row[i] = static_cast<JSAMPLE>(static_cast<int>(i) * 5 + y * 3 + (y / 7) * 40);
        JSAMPROW rows[1] = {row.data()};
        jpeg_write_scanlines(&info, rows, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    std::vector<uint8_t> bytes(out, out + size);
    std::free(out);
    return bytes;
}

// The JPEG with a comment of `comment` bytes of body after its start marker.
inline std::vector<uint8_t> WithComment(const std::vector<uint8_t>& jpeg, size_t comment) {
    std::vector<uint8_t> b = {0xFF, 0xD8, 0xFF, 0xFE};
    b.push_back(static_cast<uint8_t>((comment + 2) >> 8));
    b.push_back(static_cast<uint8_t>(comment + 2));
    b.resize(b.size() + comment, 'c');
    b.insert(b.end(), jpeg.begin() + 2, jpeg.end());
    return b;
}

// The JPEG's segments with each scan's coded data left out (its scan headers kept).
inline std::vector<uint8_t> WithoutScanData(const std::vector<uint8_t>& jpeg) {
    std::vector<uint8_t> b = {0xFF, 0xD8};
    size_t at = 2;
    while (at + 4 <= jpeg.size() && jpeg[at] == 0xFF && jpeg[at + 1] != 0xD9) {
        const size_t length = static_cast<size_t>(jpeg[at + 2]) << 8 | jpeg[at + 3];
        b.insert(b.end(), jpeg.begin() + static_cast<ptrdiff_t>(at), jpeg.begin() + static_cast<ptrdiff_t>(at + 2 + length));
        const bool scan = jpeg[at + 1] == 0xDA;
        at += 2 + length;
        if (!scan) continue;
        while (at + 1 < jpeg.size() && !(jpeg[at] == 0xFF && jpeg[at + 1] != 0x00 && (jpeg[at + 1] < 0xD0 || jpeg[at + 1] > 0xD7))) ++at;
    }
    b.push_back(0xFF);
    b.push_back(0xD9);
    return b;
}

}  // namespace jpegtest
