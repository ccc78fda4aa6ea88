// platform/picture_decode.cpp: the picture entry, which picks the decoder by the file's signature.
#include "platform/picture_decode.h"

#include "platform/jpeg_picture.h"
#include "platform/picture_limits.h"
#include "platform/png_fast.h"
#include "platform/png_picture.h"
#include "platform/tga_picture.h"

namespace plat {

std::optional<ArgbPicture> DecodePicture(std::span<const uint8_t> bytes, uint32_t colourKey, std::string& why) {
    switch (PictureFormatOf(bytes)) {
        case PictureFormat::Png: {
            bool damaged = false;
            if (std::optional<ArgbPicture> common = DecodeCommonPng(bytes, colourKey, &damaged)) return common;
            if (damaged) {
                // Whole and of the common form, but its data ends before its rows do: libpng would
                // find the same, after taking memory for all the rows.
                const PictureSize size = *ReadPictureSize(bytes);
                why = "its image data ends before the " + SizeText(size.width, size.height) + " pixels it claims";
                return std::nullopt;
            }
            return DecodePng(bytes, colourKey, why);
        }
        case PictureFormat::Jpeg: return DecodeJpeg(bytes, colourKey, why);
        case PictureFormat::Tga: return DecodeTga(bytes, colourKey, why);
    }
    return std::nullopt;
}

std::optional<ArgbPicture> DecodePictureOffThread(std::span<const uint8_t> bytes, uint32_t colourKey, bool* damaged) {
    return DecodeCommonPng(bytes, colourKey, damaged);
}

}  // namespace plat
