// combat/effect_images.h: the effect animations of the actors (hit flashes, splashes, technique
// effects) and the cache of effect images they and the particle effects are drawn from.
//
// Stand-in until the technique and effect files load: the records hold the fields that the
// media layer steps and draws.
#pragma once
#include <array>
#include <cstdint>
#include <string>

namespace game {

inline constexpr int kEffectFrameCount = 101;     // frames 0..100; an animation uses 1..
inline constexpr int kEffectAnimCount = 51;       // definitions 0..50
inline constexpr int kEffectInstanceSlots = 11;   // instances 0..10 per actor; 1..10 are used
inline constexpr int kEffectOwnerCount = 16;      // owner actors 0..15
inline constexpr int kEffectImageEntries = 10;    // image cache entries 1..10, texture slots 100..109

// One effect animation: per frame its draw offset, source rectangle, colour, scale and length
// (a length of 0 ends the animation), and its movement per step and texture slot.
struct EffectAnimRecord {
    std::array<int, kEffectFrameCount> offsetX{};
    std::array<int, kEffectFrameCount> offsetY{};
    std::array<int, kEffectFrameCount> srcLeft{};
    std::array<int, kEffectFrameCount> srcTop{};
    std::array<int, kEffectFrameCount> srcWidth{};
    std::array<int, kEffectFrameCount> srcHeight{};
    std::array<int32_t, kEffectFrameCount> colour{};   // ARGB
    std::array<float, kEffectFrameCount> scaleX{};
    std::array<float, kEffectFrameCount> scaleY{};
    std::array<int, kEffectFrameCount> frameLength{};
    int stepX = 0;
    int stepY = 0;
    int textureSlot = 0;
};

// One running effect animation of an actor.
struct EffectInstanceRecord {
    int currentFrame = 0;   // from 1
    int frameTicks = 0;     // ticks spent on the current frame
    int x = 0, y = 0;       // area pixels
    int phase = 0;          // 0 free; 2 stepped before the owner's thinking, 3 after it
    int effect = 0;         // index into EffectAnims
    int mode = 0;           // 0 normal blending; 1 or more additive; 2 also drifts left
};

extern std::array<EffectAnimRecord, kEffectAnimCount> EffectAnims;
// EffectInstances[owner][instance].
extern std::array<std::array<EffectInstanceRecord, kEffectInstanceSlots>, kEffectOwnerCount> EffectInstances;

// Effect image cache: entry i holds the image EffectTextureNames[i] in texture slot 99 + i;
// EffectTextureSlots[i] is its age. Entries 1..3 are the fixed images loaded at start-up.
extern std::array<std::string, kEffectImageEntries + 1> EffectTextureNames;
extern std::array<int, kEffectImageEntries + 1> EffectTextureSlots;

void ResetEffectImagesState();

}  // namespace game
