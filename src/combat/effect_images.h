// combat/effect_images.h: effect animations (hit flashes, slashes, glows, splashes). A text file
// data\stk\ef\<name>.qlf names an image and lists its frames; definitions are loaded once by name
// into EffectAnims, their images kept in a small cache of texture slots 100..109 shared with the
// particle effects, and running animations are instances attached to an owner actor, stepped and
// drawn by the owner behind (phase 2) or in front of (phase 3) its sprite.
//
// The file: the image file name ("spark.png"; a name ending in jpg is stored as .qlt, one in tga,
// qnn or png as .qas, in data\qlcg\ef2\), then frame records of eleven values each:
//   label, sourceLeft, sourceTop, sourceWidth, sourceHeight, offsetX, offsetY, scaleX, scaleY,
//   colour (hex digits, "FFFFFFFF"), frameLength
// up to 100 records; the frame after the last one ends the animation.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace game {

inline constexpr int kEffectFrameCount = 101;     // frames 0..100; an animation uses 1..
inline constexpr int kLastEffectFrame = 100;
inline constexpr int kEffectAnimCount = 51;       // definitions 0..50; 1..50 used
inline constexpr int kEffectInstanceSlots = 11;   // instances 0..10 per actor; 1..10 are used
inline constexpr int kEffectOwnerCount = 16;      // owner actors 0..15
inline constexpr int kEffectImageEntries = 10;    // image cache entries 1..10, texture slots 100..109
inline constexpr int kFixedEffectImages = 3;      // entries 1..3 hold the start-up images for good
inline constexpr int kEffectTextureBase = 99;     // entry c is texture slot c + 99

// One effect animation definition; per-frame arrays indexed by frame 1..100.
struct EffectAnimRecord {
    std::array<int, kEffectFrameCount> offsetX{};      // mirrored with the owner's facing
    std::array<int, kEffectFrameCount> offsetY{};
    int velocityX = 0;                                 // movement per step (mirrored); 0 for animations
    int velocityY = 0;
    std::array<int, kEffectFrameCount> sourceLeft{};
    std::array<int, kEffectFrameCount> sourceTop{};
    std::array<int, kEffectFrameCount> sourceWidth{};
    std::array<int, kEffectFrameCount> sourceHeight{};
    std::array<int32_t, kEffectFrameCount> colour{};   // ARGB
    std::array<float, kEffectFrameCount> scaleX{};     // mirrored with the owner's facing
    std::array<float, kEffectFrameCount> scaleY{};
    std::array<int, kEffectFrameCount> frameLength{};  // steps frame f shows; 0 = no such frame (the end)
    int textureSlot = 0;                               // 100..109
    std::string key;                                   // the animation's name; "" = free
    std::string imageName;                             // stored image file name (".qas"/".qlt")
};

// One running animation of an owner actor.
struct EffectInstanceRecord {
    int frame = 0;    // current frame, from 1
    int ticks = 0;    // steps spent on it
    int x = 0;        // area pixels across
    int y = 0;        // screen height: ground depth plus height
    int phase = 0;    // 0 free; 2 drawn behind the owner's sprite; 3 in front
    int effect = 0;   // index into EffectAnims
    int mode = 0;     // above 0 additive; 2 additive and drifting toward smaller x
};

extern std::array<EffectAnimRecord, kEffectAnimCount> EffectAnims;
// EffectInstances[owner][instance].
extern std::array<std::array<EffectInstanceRecord, kEffectInstanceSlots>, kEffectOwnerCount> EffectInstances;

// Effect image cache: entry c holds the image EffectTextureNames[c] in texture slot c + 99;
// EffectTextureSlots[c] is its age in misses since it was last used. Entries 1..3 are the fixed
// images loaded at start-up and never replaced; 4..10 are reused, the oldest first.
extern std::array<std::string, kEffectImageEntries + 1> EffectTextureNames;
extern std::array<int, kEffectImageEntries + 1> EffectTextureSlots;

// The stored name of an image named in an effect file: "jpg" becomes "qlt"; "tga", "qnn" and
// "png" become "qas"; other names stay.
std::string StoredEffectImageName(std::string_view name);
// An image file name that may become a path: a plain name, a dot and a plain extension.
bool IsPlainImageFileName(std::string_view name);

// The definition of the animation `name`, loading the file into a free definition on its first
// use (when all fifty are taken, 20..50 are forgotten and 30 is used); its image is made resident
// either way. 0 when the name is not plain or its file is missing or malformed (the definition
// stays free; a missing, unreadable or malformed file is reported once on stderr).
int FindOrLoadEffectAnim(std::string_view name);
// Reads data\stk\ef\<name>.qlf into definition k. False when it is missing or malformed or holds
// more than 100 frames (reported once on stderr).
bool LoadEffectAnimFile(int k, std::string_view name);
// Puts the image into the cache (a hit, or the oldest reusable entry on a miss, loading the
// picture) and sets the definition's texture slot.
void LoadEffectTexture(int k, std::string_view image);

void ResetEffectImagesState();

}  // namespace game
