// combat/effect_images.cpp: effect animation definitions, their files, and the image cache.
#include "combat/effect_images.h"

#include "base/game_error.h"
#include "base/numbers.h"
#include "base/text_file.h"
#include "base/utf8.h"
#include "combat/technique_files.h"
#include "media/file_notices.h"
#include "media/picture_loader.h"
#include "media/prepared_files.h"

namespace game {

std::array<EffectAnimRecord, kEffectAnimCount> EffectAnims;
std::array<std::array<EffectInstanceRecord, kEffectInstanceSlots>, kEffectOwnerCount> EffectInstances;
std::array<std::string, kEffectImageEntries + 1> EffectTextureNames;
std::array<int, kEffectImageEntries + 1> EffectTextureSlots{};

namespace {

// When every definition is taken, 20..50 are forgotten and 30 is filled.
constexpr int kFirstForgotten = 20;
// Lies inside the forgotten range, so its old key is cleared before it is refilled.
constexpr int kRefillDefinition = 30;

}  // namespace

// Compares just the last three characters, in lower case and without looking for a dot:
// "spark.png" becomes "spark.qas", while "spark.PNG" stays as it is.
std::string StoredEffectImageName(std::string_view name) {
    std::string s(name);
    if (s.size() >= 3) {
        const std::string_view ext = std::string_view(s).substr(s.size() - 3);
        if (ext == "jpg") {
            s.replace(s.size() - 3, 3, "qlt");
        } else if (ext == "tga" || ext == "qnn" || ext == "png") {
            s.replace(s.size() - 3, 3, "qas");
        }
    }
    return s;
}

// Splits at the last dot and tests both parts, because the name is later appended to a directory
// path. A name without a dot is tested whole.
bool IsPlainImageFileName(std::string_view name) {
    const size_t dot = name.rfind('.');
    if (dot == std::string_view::npos) return IsPlainTechniqueName(name);
    return IsPlainTechniqueName(name.substr(0, dot)) && IsPlainTechniqueName(name.substr(dot + 1));
}

bool LoadEffectAnimFile(int k, std::string_view name) {
    if (k < 1 || k >= kEffectAnimCount || !IsPlainTechniqueName(name)) return false;
    const std::string path = "data\\stk\\ef\\" + std::string(name) + ".qlf";
    const auto bytes = ReadPreparedGameFile(path);
    // A file that cannot be read leaves the definition untouched, key included.
    if (!bytes) {
        ReportTechniqueFileError(path, 0, "cannot read the effect file: " + FileReadFault());
        return false;
    }
    EffectAnimRecord& d = EffectAnims[static_cast<size_t>(k)];
    base::TextReader in(std::string(bytes->begin(), bytes->end()));
    // Start of the record being read, kept so that an error names that record's line and not the
    // point where reading stopped. It is still 0 while the image name is checked.
    size_t itemStart = 0;
    try {
        const std::string image = StoredEffectImageName(in.ReadString());
        if (!IsPlainImageFileName(image)) {
            throw base::GameError("image name is not a plain file name: " + base::NameForMessage(image));
        }
        d.imageName = image;
        int f = 0;
        while (!in.AtEnd()) {
            itemStart = in.Offset();
            // Counts before use, so frames begin at 1 and the 101st record throws before anything
            // is written past index 100.
            if (++f > kLastEffectFrame) throw base::GameError("more than 100 frames");
            const auto i = static_cast<size_t>(f);
            // Read and dropped: the call is needed to move on to the numbers.
            in.ReadString();   // the frame's label
            d.sourceLeft[i] = in.ReadInt16();
            d.sourceTop[i] = in.ReadInt16();
            d.sourceWidth[i] = in.ReadInt16();
            d.sourceHeight[i] = in.ReadInt16();
            d.offsetX[i] = in.ReadInt16();
            d.offsetY[i] = in.ReadInt16();
            d.scaleX[i] = in.ReadSingle();
            d.scaleY[i] = in.ReadSingle();
            const std::string colour = in.ReadString();
            const auto argb = base::ParseHex(colour);
            if (!argb) throw base::GameError("colour is not hex digits: " + colour);
            d.colour[i] = *argb;
            d.frameLength[i] = in.ReadInt16();
        }
    } catch (const base::GameError& e) {
        ReportTechniqueFileError(path, in.LineNumber(itemStart), e.what());
        // Frames read before the error remain in the arrays, but the empty key marks the
        // definition as free, so no lookup finds them.
        d.key.clear();
        return false;
    }
    d.velocityX = 0;
    d.velocityY = 0;
    // The key is set last, once the whole file has parsed, because it is what makes the definition
    // findable.
    d.key = std::string(name);
    return true;
}

void LoadEffectTexture(int k, std::string_view image) {
    if (k < 0 || k >= kEffectAnimCount) return;
    EffectAnimRecord& d = EffectAnims[static_cast<size_t>(k)];
    // The search covers the fixed entries 1..3 too, so their images are shared and not loaded
    // twice.
    for (int c = 1; c <= kEffectImageEntries; ++c) {
        if (EffectTextureNames[static_cast<size_t>(c)] == image) {
            d.textureSlot = c + kEffectTextureBase;
            EffectTextureSlots[static_cast<size_t>(c)] = 0;
            return;
        }
    }
    // Ages grow only on a miss and stop at 32767. The fixed entries are skipped and so never
    // compete for replacement.
    for (int c = kFixedEffectImages + 1; c <= kEffectImageEntries; ++c) {
        EffectTextureSlots[static_cast<size_t>(c)] = base::Clamp16(int64_t{EffectTextureSlots[static_cast<size_t>(c)]} + 1);
    }
    int chosen = kFixedEffectImages + 1;
    for (int c = chosen + 1; c <= kEffectImageEntries; ++c) {
        // The strict comparison gives ties to the lowest entry. From a cleared cache, misses fill
        // entries 4, 5, 6 and so on, entry 4 being texture slot 103.
        if (EffectTextureSlots[static_cast<size_t>(c)] > EffectTextureSlots[static_cast<size_t>(chosen)]) chosen = c;
    }
    EffectTextureSlots[static_cast<size_t>(chosen)] = 0;
    // Recorded before the picture is loaded, so an image that fails still counts as a hit
    // afterwards and is not read again until its entry is replaced.
    EffectTextureNames[static_cast<size_t>(chosen)] = std::string(image);
    d.textureSlot = chosen + kEffectTextureBase;
    // A picture that cannot be loaded leaves the slot empty: the animation runs unseen.
    LoadScrambledTexture(chosen + kEffectTextureBase, "data\\qlcg\\ef2\\" + std::string(image));
}

int FindOrLoadEffectAnim(std::string_view name) {
    if (!IsPlainTechniqueName(name)) {
        ReportTechniqueFileError(std::string(name), 0, "not a plain effect name; refused");
        return 0;
    }
    for (int k = 1; k < kEffectAnimCount; ++k) {
        if (EffectAnims[static_cast<size_t>(k)].key == name) {
            // The definition may outlive its picture, since other images can have taken the cache
            // entry. Asking again reloads it if needed and corrects the texture slot.
            LoadEffectTexture(k, EffectAnims[static_cast<size_t>(k)].imageName);
            return k;
        }
    }
    int k = 0;
    for (int i = 1; i < kEffectAnimCount && k == 0; ++i) {
        if (EffectAnims[static_cast<size_t>(i)].key.empty()) k = i;
    }
    if (k == 0) {
        // Only the keys are cleared. Running instances refer to definitions by index and go on
        // reading the old frames until a definition is refilled. After 30 is used, the next new
        // name goes into 20, the lowest free one.
        for (int i = kFirstForgotten; i < kEffectAnimCount; ++i) EffectAnims[static_cast<size_t>(i)].key.clear();
        k = kRefillDefinition;
    }
    EffectAnimRecord& d = EffectAnims[static_cast<size_t>(k)];
    // The loader writes just the frames present in the file, and a length of 0 ends the animation.
    // Without this, a 12-frame effect would run on into frame 13 of the previous one.
    for (int f = 1; f <= kLastEffectFrame; ++f) d.frameLength[static_cast<size_t>(f)] = 0;
    // On failure the key stays empty, so the next request for this name tries the file again.
    if (!LoadEffectAnimFile(k, name)) return 0;
    LoadEffectTexture(k, d.imageName);
    return k;
}

void ResetEffectImagesState() {
    EffectAnims.fill(EffectAnimRecord{});
    // Instances hold indexes into EffectAnims, so they are emptied together with the definitions.
    for (auto& owner : EffectInstances) owner.fill(EffectInstanceRecord{});
    EffectTextureNames.fill(std::string());
    EffectTextureSlots.fill(0);
}

}  // namespace game
