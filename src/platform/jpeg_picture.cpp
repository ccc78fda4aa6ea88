// platform/jpeg_picture.cpp: JPEG through libjpeg, with a report of damage as a refusal.
#include "platform/jpeg_picture.h"

#include <csetjmp>
#include <cstdio>   // jpeglib.h uses FILE and size_t without including their headers
#include <cstring>
#include <new>

#include <jerror.h>
#include <jpeglib.h>

#include "platform/picture_limits.h"

namespace plat {

namespace {

// The decoder's error manager, with where to go when it stops and what stopped it. The manager
// is the first member: libjpeg hands back its address as the whole's.
struct Refusal {
    jpeg_error_mgr manager;
    std::jmp_buf escape;
    int code;                          // the libjpeg message code, or -1 for one of ours
    char message[JMSG_LENGTH_MAX];     // in libjpeg's words
};

// Everything one decode holds, so that nothing with a destructor lives in the frame a stop
// leaves by longjmp.
struct Decode {
    Refusal refusal;
    jpeg_decompress_struct info;
    jpeg_progress_mgr progress;
    ArgbPicture picture;
};

Refusal& RefusalOf(j_common_ptr info) { return *reinterpret_cast<Refusal*>(info->err); }

[[noreturn]] void Stop(j_common_ptr info) {
    Refusal& refusal = RefusalOf(info);
    refusal.code = info->err->msg_code;
    (*info->err->format_message)(info, refusal.message);
    std::longjmp(refusal.escape, 1);
}

// Every warning stops the decode but those about a header's version number or colour transform
// code: the others all say that the coded data is damaged (it ends, a marker cuts a scan, a code
// is bad, the progression is broken, bytes stand where a marker should), and the decoder would
// go on making up pixels for what is missing. Trace messages (level 0 and up) are not errors.
void OnMessage(j_common_ptr info, int level) {
    if (level >= 0) return;
    const int code = info->err->msg_code;
    if (code == JWRN_JFIF_MAJOR || code == JWRN_ADOBE_XFORM) return;
    Stop(info);
}

void SayNothing(j_common_ptr) {}

// The decoder reads every scan of a progressive picture before it gives a row; a picture of more
// scans than any encoder writes would hold it for long.
void OnProgress(j_common_ptr info) {
    const auto* decoder = reinterpret_cast<j_decompress_ptr>(info);
    if (decoder->input_scan_number <= kMostJpegScans) return;
    Refusal& refusal = RefusalOf(info);
    refusal.code = -1;
    std::snprintf(refusal.message, sizeof refusal.message, "it has more than %d scans", kMostJpegScans);
    std::longjmp(refusal.escape, 1);
}

// The decode proper: true when every row was given. Everything it keeps lives in `d`.
bool Steps(Decode& d, std::span<const uint8_t> bytes, uint32_t colourKey) {
    jpeg_create_decompress(&d.info);
    d.info.mem->max_memory_to_use = static_cast<long>(kMostJpegDecoderMemory);
    d.info.progress = &d.progress;
    jpeg_mem_src(&d.info, bytes.data(), static_cast<unsigned long>(bytes.size()));
    jpeg_read_header(&d.info, TRUE);
    // RGB, or for four components the bytes as they are coded (CMYK or YCCK made CMYK).
    d.info.out_color_space = d.info.num_components == 4 ? JCS_CMYK : JCS_RGB;
    d.info.quantize_colors = FALSE;
    jpeg_calc_output_dimensions(&d.info);
    const size_t width = d.info.output_width, height = d.info.output_height;
    d.picture.width = static_cast<int>(width);
    d.picture.height = static_cast<int>(height);
    // Sized, not set: only the rows given are written, so a picture stopped early has touched
    // the memory of its given rows alone.
    d.picture.pixels.resize(width * height);
    jpeg_start_decompress(&d.info);
    const int channels = d.info.output_components;
    JSAMPARRAY row = (*d.info.mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(&d.info), JPOOL_IMAGE,
                                                  static_cast<JDIMENSION>(width * static_cast<size_t>(channels)), 1);
    while (d.info.output_scanline < d.info.output_height) {
        const size_t y = d.info.output_scanline;
        if (jpeg_read_scanlines(&d.info, row, 1) != 1) return false;
        const uint8_t* in = row[0];
        uint32_t* out = d.picture.pixels.data() + y * width;
        for (size_t x = 0; x < width; ++x, in += channels) {
            uint32_t argb = 0;
            if (channels == 3) {
                argb = 0xFF000000u | (uint32_t{in[0]} << 16) | (uint32_t{in[1]} << 8) | in[2];
            } else {
                argb = (uint32_t{in[3]} << 24) | (uint32_t{in[2]} << 16) | (uint32_t{in[1]} << 8) | in[0];
            }
            out[x] = argb == colourKey ? 0u : argb;
        }
    }
    jpeg_finish_decompress(&d.info);
    return true;
}

// Steps, or false when the decoder stops it (Stop, OnProgress).
bool Run(Decode& d, std::span<const uint8_t> bytes, uint32_t colourKey) {
    if (setjmp(d.refusal.escape) != 0) return false;
    return Steps(d, bytes, colourKey);
}

// What a frame marker that JpegCodingBounded refuses codes.
const char* CodingName(uint8_t marker) {
    if (marker == 0xC3) return "lossless";
    if (marker == 0xDE || (marker >= 0xC5 && marker <= 0xC7)) return "hierarchical";
    if (marker == 0xCB || marker == 0xCF) return "lossless arithmetic-coded";
    return "arithmetic-coded";
}

}  // namespace

std::optional<ArgbPicture> DecodeJpeg(std::span<const uint8_t> bytes, uint32_t colourKey, std::string& why) {
    if (std::string fault = PictureSizeFault(bytes); !fault.empty()) {
        why = std::move(fault);
        return std::nullopt;
    }
    const std::optional<uint8_t> marker = JpegFrameMarker(bytes);
    if (!marker) {
        why = "it is not a JPEG";
        return std::nullopt;
    }
    const PictureSize size = *ReadPictureSize(bytes);
    const std::string claimed = SizeText(size.width, size.height);
    if (!JpegCodingBounded(*marker)) {
        why = std::string("its frame is ") + CodingName(*marker) +
              ": the game takes Huffman-coded JPEG only (baseline, extended sequential or progressive)";
        return std::nullopt;
    }
    if (!JpegDataCanFill(bytes)) {
        why = "its " + std::to_string(JpegScanDataBytes(bytes)) + " bytes of coded data cannot hold the " + claimed +
              " pixels it claims";
        return std::nullopt;
    }
    Decode d{};
    d.info.err = jpeg_std_error(&d.refusal.manager);
    d.refusal.manager.error_exit = Stop;
    d.refusal.manager.emit_message = OnMessage;
    d.refusal.manager.output_message = SayNothing;
    d.progress.progress_monitor = OnProgress;
    bool whole = false;
    try {
        whole = Run(d, bytes, colourKey);
    } catch (const std::bad_alloc&) {
        d.refusal.code = -1;
        std::snprintf(d.refusal.message, sizeof d.refusal.message, "no memory for its %s pixels", claimed.c_str());
    }
    jpeg_destroy_decompress(&d.info);
    if (whole) return std::move(d.picture);
    const int code = d.refusal.code;
    if (code == JWRN_JPEG_EOF || code == JWRN_HIT_MARKER || code == JERR_INPUT_EOF) {
        why = "its data ends before the " + claimed + " pixels it claims (" + d.refusal.message + ")";
    } else if (code == JERR_NO_BACKING_STORE) {
        why = "its frame needs more than the " + std::to_string(kMostJpegDecoderMemory >> 20) +
              " MB the decoder may take";
    } else if (code == -1) {
        why = d.refusal.message;
    } else {
        why = std::string("the decoder refused it: ") + d.refusal.message;
    }
    return std::nullopt;
}

}  // namespace plat
