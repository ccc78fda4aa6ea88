// kit/scramble_file.h: the picture scrambler's file operation, shared by the scramble tool and
// its tests. A PNG (signature), JPEG (FF D8 FF) or TGA (by the .tga extension) is scrambled into
// the stored form; a file with a stored-form extension (.qas .qlt .qwn .bak .bbk) that is not a
// picture is restored, and must restore to a picture. The output is written atomically.
#pragma once
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace kit {

enum class ScrambleOutcome { Scrambled = 0, Restored = 1, IoError = 2, NotAPicture = 3 };

struct ScrambleResult {
    ScrambleOutcome outcome;
    std::string message;  // what happened, naming the files
};

bool LooksLikePng(const std::vector<uint8_t>& bytes);
bool LooksLikeJpeg(const std::vector<uint8_t>& bytes);
ScrambleResult ScrambleFile(const std::filesystem::path& in, const std::filesystem::path& out);

}  // namespace kit
