// kit/scramble_file.cpp: scrambling or restoring one picture file.
#include "kit/scramble_file.h"

#include <algorithm>
#include <cctype>
#include <span>
#include <system_error>

#include "base/scramble.h"
#include "kit/kit.h"
#include "media/picture_loader.h"
#include "platform/files.h"

namespace kit {

namespace fs = std::filesystem;

namespace {

std::string LowerExtension(const fs::path& path) {
    std::string ext = path.extension().string();
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return ext;
}

// A picture by its content, or a TGA by the name it goes under (TGA has no signature).
bool IsPicture(const std::vector<uint8_t>& bytes, const fs::path& name) {
    return LooksLikePng(bytes) || LooksLikeJpeg(bytes) || (LowerExtension(name) == ".tga" && bytes.size() >= 18);
}

bool IsStoredForm(const fs::path& path) {
    const std::string ext = LowerExtension(path);
    return ext == ".qas" || ext == ".qlt" || ext == ".qwn" || ext == ".bak" || ext == ".bbk";
}

}  // namespace

bool LooksLikePng(const std::vector<uint8_t>& b) {
    static constexpr uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
    return b.size() >= 8 && std::equal(kSignature, kSignature + 8, b.begin());
}

bool LooksLikeJpeg(const std::vector<uint8_t>& b) { return b.size() >= 3 && b[0] == 0xFF && b[1] == 0xD8 && b[2] == 0xFF; }

ScrambleResult ScrambleFile(const fs::path& in, const fs::path& out) {
    // Read as the game reads a picture: a pipe is not waited on, and what is no plain file or is
    // larger than any picture the game opens is refused unread.
    auto read = TryReadWholeFile(in, game::kLargestPictureFile);
    if (!read) return {ScrambleOutcome::IoError, "cannot read " + in.string() + ": " + plat::LastFileFault()};
    std::vector<uint8_t> bytes = std::move(*read);
    const bool scrambling = IsPicture(bytes, in);
    if (!scrambling && !IsStoredForm(in)) {
        return {ScrambleOutcome::NotAPicture, in.string() + " is neither a PNG, JPEG or TGA picture nor a stored picture file"};
    }
    base::ToggleScramble(std::span<uint8_t>(bytes));
    if (!scrambling && !IsPicture(bytes, out)) {
        return {ScrambleOutcome::NotAPicture,
                in.string() + " does not restore to a PNG or JPEG picture (a TGA must be restored to a .tga name)"};
    }
    BuildStats unused;
    try {
        WriteIfChanged(out, bytes, unused);
    } catch (const KitError& e) {
        return {ScrambleOutcome::IoError, e.what()};
    }
    if (scrambling) return {ScrambleOutcome::Scrambled, "scrambled " + in.string() + " -> " + out.string()};
    return {ScrambleOutcome::Restored, "restored " + in.string() + " -> " + out.string()};
}

}  // namespace kit
