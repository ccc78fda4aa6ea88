// media/particles.cpp: particle effect files, the emitter slots, and the four emitter kinds that
// give birth to particles, move them, animate them and draw them.
#include "media/particles.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <initializer_list>
#include <string>

#include "base/game_error.h"
#include "base/numbers.h"
#include "base/random.h"
#include "base/text_file.h"
#include "base/utf8.h"
#include "combat/technique_files.h"
#include "media/field_background.h"
#include "media/file_notices.h"
#include "media/picture_loader.h"
#include "media/textures.h"
#include "party/actors.h"
#include "persist/config.h"
#include "media/prepared_files.h"
#include "shell/main_loop.h"

namespace game {

std::array<EmitterRecord, kEmitterSlots> Emitters;
std::array<int, kEmitterSlots> EmitterDepth{};
std::array<EffectAnimRecord, kEmitterSlots> ParticleEffects;
int ParticleDepth = 0;
int ParticleMirror = 0;

namespace {

// Depths 456..499 cut an effect off at its next release test.
constexpr int kCutOffDepthLow = 456;
constexpr int kCutOffDepthHigh = 499;

// Field sub-state while the main menu is open over the field.
constexpr int kFieldSubStateMenu = 3;

// The path constants of the emitters, as the effect files were tuned with them.
constexpr double kPathPi = 3.14159;            // phase step of the sine path and the ellipse
constexpr double kPathTurn = 6.28318;          // the phase starts again from 0 here
constexpr double kPi = 3.14159265359;
constexpr double kRadiansPerDegree = 0.01745329251994;

// A few steps per frame make a dense trail; a file asking for more is held to this many, so a
// frame never runs away.
constexpr int kMaxStepsPerFrame = 32;
// A burst limited to an angle range draws directions until one falls inside the range; with at
// most this many divisions of the circle the draws end quickly.
constexpr double kMaxLimitedBurstDivisions = 3600.0;
// The largest value the random generator gives: 1 - 2^-24.
constexpr double kLargestRandomUnit = static_cast<double>(16777215.0f / 16777216.0f);

// Particles stepped, drawn and handed out: fewer at a reduced effect level.
int ParticlePoolSize() { return EffectLevel != 0 ? kReducedParticlePool : kParticlePool; }

bool IsEmitterSlot(int slot) { return slot >= 0 && slot < kEmitterSlots; }
bool IsRunnableSlot(int slot) { return slot >= 1 && slot <= kEmitterLimit; }

double Random() { return static_cast<double>(base::RandomUnit()); }

void ClearParticlesFrom(EmitterRecord& e, int first) {
    for (int i = first; i < kParticleSlots; ++i) e.particles[static_cast<size_t>(i)].active = 0;
}

// ---------------------------------------------------------------------------------------------
// Effect files

// Pictures are named in the effect files by their source names; they are stored as .qlt (from
// "jpg") or .qas (from "tga", "qnn" and "png"). The extension is matched as written.
std::string StoredImageName(std::string name) {
    if (name.size() >= 3) {
        const std::string_view ext = std::string_view(name).substr(name.size() - 3);
        if (ext == "jpg") {
            name.replace(name.size() - 3, 3, "qlt");
        } else if (ext == "tga" || ext == "qnn" || ext == "png") {
            name.replace(name.size() - 3, 3, "qas");
        }
    }
    return name;
}

// An image name from a file must name a file in the effect picture folder, nothing else, and be
// short enough to be one.
bool IsPlainFileName(std::string_view name) {
    if (name.empty() || name == "." || name == ".." || name.size() > kLongestPlainName) return false;
    return name.find_first_of("\\/:") == std::string_view::npos;
}

// The texture slot of an effect image: an entry of the cache that already holds it, or the
// oldest of entries 4..10 (the first three hold the fixed images and are never replaced), into
// which the picture is loaded. 0 when the picture cannot be loaded: the entry is then left
// empty, so the image is looked for again next time instead of standing for the old picture.
int EffectImageSlot(const std::string& image) {
    for (int i = 1; i <= kEffectImageEntries; ++i) {
        if (EffectTextureNames[static_cast<size_t>(i)] == image) return 99 + i;
    }
    for (int i = 4; i <= kEffectImageEntries; ++i) EffectTextureSlots[static_cast<size_t>(i)] += 1;
    int chosen = 4;
    for (int i = 5; i <= kEffectImageEntries; ++i) {
        if (EffectTextureSlots[static_cast<size_t>(i)] > EffectTextureSlots[static_cast<size_t>(chosen)]) chosen = i;
    }
    EffectTextureSlots[static_cast<size_t>(chosen)] = 0;
    EffectTextureNames[static_cast<size_t>(chosen)] = image;
    if (!LoadScrambledTexture(99 + chosen, "data\\qlcg\\ef2\\" + image)) {
        EffectTextureNames[static_cast<size_t>(chosen)].clear();
        return 0;
    }
    return 99 + chosen;
}

// The source corners the sparkle effect "PRLBP" picks from at random, one per frame record.
// A frame's scale as read from a file is kept within +-kMaxParticleScale (the game's effects stay
// below 2): the cost of a draw grows with the square of its scale, and a scale of 32 would take
// most of a second a frame. A scale that is not a number draws nothing.
constexpr float kMaxParticleScale = 4.0f;

float BoundedScale(float scale) {
    if (std::isnan(scale)) return 0.0f;
    return std::clamp(scale, -kMaxParticleScale, kMaxParticleScale);
}

// The 640 x 480 picture the particles are drawn into.
constexpr double kPictureWidth = 640.0;
constexpr double kPictureHeight = 480.0;

constexpr int kSparkleCorners[4][2] = {{176, 208}, {160, 208}, {176, 192}, {160, 192}};

// Reads data\stk\ef\<name>.qlp into the slot. False when the file is missing or malformed, has
// more frames than the table holds, or names a picture that cannot be loaded; each is named once
// a run on stderr (the file, the line and why; the picture by the picture loader).
bool ReadParticleFile(int slot, int owner, std::string_view name, double x, double y) {
    const std::string path = "data\\stk\\ef\\" + std::string(name) + ".qlp";
    const auto bytes = ReadPreparedGameFile(path);
    if (!bytes) {
        ReportTechniqueFileError(path, 0, "cannot read the particle file: " + FileReadFault());
        return false;
    }
    EmitterRecord& e = Emitters[static_cast<size_t>(slot)];
    EffectAnimRecord& fx = ParticleEffects[static_cast<size_t>(slot)];
    base::TextReader in(std::string(bytes->begin(), bytes->end()));
    size_t itemStart = 0;
    try {
        e.kind = in.ReadInt16();
        e.follow = in.ReadInt16();
        e.duration = in.ReadInt32();
        e.blend = in.ReadInt16();
        for (double* p : {&e.param1, &e.param2, &e.param3, &e.param4, &e.param5, &e.param6, &e.param7, &e.param8,
                          &e.param9}) {
            *p = in.ReadNumber();
        }
        in.ReadString();
        e.originX = x;
        e.originY = y;
        // 999 leaves a parameter unset.
        for (double* p : {&e.param4, &e.param5, &e.param6, &e.param7, &e.param8, &e.param9}) {
            if (*p == 999.0) *p = 0.0;
        }
        // A burst of an actor facing the other way mirrors its angle range.
        if (ParticleMirror == 2 && e.kind == 3) {
            const double low = e.param4;
            e.param4 = 360.0 - e.param5;
            e.param5 = 360.0 - low;
        }
        for (int f = 1; f <= kParticleFrames; ++f) fx.frameLength[static_cast<size_t>(f)] = -1;

        itemStart = in.Offset();
        const std::string image = StoredImageName(in.ReadString());
        if (!IsPlainFileName(image)) {
            throw base::GameError("image name is not a plain file name: " + base::NameForMessage(image));
        }
        fx.textureSlot = EffectImageSlot(image);
        if (fx.textureSlot == 0) return false;

        const bool sparkle = name == "PRLBP";
        int n = 0;
        while (!in.AtEnd()) {
            itemStart = in.Offset();
            if (in.ReadString() != "EY") continue;
            if (++n > kParticleFrames) throw base::GameError("more than " + std::to_string(kParticleFrames) + " frames");
            const auto f = static_cast<size_t>(n);
            fx.sourceLeft[f] = in.ReadInt16();
            fx.sourceTop[f] = in.ReadInt16();
            fx.sourceWidth[f] = in.ReadInt16();
            fx.sourceHeight[f] = in.ReadInt16();
            fx.offsetX[f] = in.ReadInt16();
            fx.offsetY[f] = in.ReadInt16();
            fx.scaleX[f] = BoundedScale(in.ReadSingle());
            fx.scaleY[f] = BoundedScale(in.ReadSingle());
            const std::string colourText = in.ReadString();
            const auto colour = base::ParseHex(colourText);
            if (!colour) throw base::GameError("colour is not hex digits: " + base::NameForMessage(colourText));
            fx.colour[f] = *colour;
            fx.frameLength[f] = in.ReadInt16();
            if (sparkle) {
                const int r = base::RandomDraw(4);
                fx.sourceLeft[f] = kSparkleCorners[r][0];
                fx.sourceTop[f] = kSparkleCorners[r][1];
            }
        }
        // The frame after the last one ends the particle and draws it invisibly once more.
        for (int f = n + 1; f <= kParticleFrames; ++f) fx.frameLength[static_cast<size_t>(f)] = -1;
        if (n + 1 <= kParticleFrames) {
            const auto end = static_cast<size_t>(n + 1);
            fx.colour[end] = 0;
            fx.scaleX[end] = 0.0f;
            fx.scaleY[end] = 0.0f;
        }
        if (owner > 0 && e.follow > 0) e.follow = owner;
        return true;
    } catch (const base::GameError& error) {
        ReportTechniqueFileError(path, in.LineNumber(itemStart), error.what());
        return false;
    }
}

// ---------------------------------------------------------------------------------------------
// Emitter kinds

// Whole steps per frame of kinds 1, 3 and 4; none below 1.
int StepsPerFrame(double steps) {
    if (!(steps >= 1.0)) return 0;
    return steps >= kMaxStepsPerFrame ? kMaxStepsPerFrame : static_cast<int>(steps);
}

// A burst direction: the integer part of a random fraction of the divisions, in steps of
// 360 / divisions degrees (0 points up, 90 right, 180 down).
double BurstDirection(double unit, double divisions) { return std::trunc(unit * divisions) * (360.0 / divisions); }

// Whether a burst keeps only directions between param4 and param5: not when both limits, taken to
// whole degrees, are multiples of 360 (or below).
bool BurstRangeLimited(const EmitterRecord& e) {
    return !(base::RoundHalfEven(e.param5) % 360 <= 0 && base::RoundHalfEven(e.param4) % 360 <= 0);
}

// The highest multiple of the direction step a draw can give.
int64_t BurstLastDivision(double divisions) {
    return static_cast<int64_t>(std::trunc(kLargestRandomUnit * std::fabs(divisions)));
}

// Whether any direction a burst can draw lies in its range. The directions grow with the
// division, so the first one not below the minimum decides.
bool BurstHasDirection(const EmitterRecord& e) {
    if (e.param2 == 0.0) return false;
    if (!BurstRangeLimited(e)) return true;
    if (std::fabs(e.param2) > kMaxLimitedBurstDivisions) return false;
    const double step = std::fabs(360.0 / e.param2);
    const int64_t last = BurstLastDivision(e.param2);
    int64_t lo = 0, hi = last + 1;
    while (lo < hi) {
        const int64_t mid = lo + (hi - lo) / 2;
        if (static_cast<double>(mid) * step >= e.param4) {
            hi = mid;
        } else {
            lo = mid + 1;
        }
    }
    return lo <= last && static_cast<double>(lo) * step <= e.param5;
}

// Draws a burst direction inside the range. The range is known to hold one; the number of draws
// is still bounded, and running out of them skips this birth.
bool DrawBurstDirection(const EmitterRecord& e, double& angle) {
    const bool limited = BurstRangeLimited(e);
    const int64_t tries = limited ? 64 * (BurstLastDivision(e.param2) + 1) : 1;
    for (int64_t t = 0; t < tries; ++t) {
        angle = BurstDirection(Random(), e.param2);
        if (!limited || (e.param4 <= angle && angle <= e.param5)) return true;
    }
    return false;
}

// Whether the emitter may give birth: it follows an actor slot that exists, and the divisor of its
// kind is not 0 (kinds 1 and 4: the phase step divisor; kind 3: the divisions, with a direction in
// the range). Other emitters run and age without emitting.
bool EmitterCanEmit(const EmitterRecord& e) {
    if (e.follow >= kActorSlots) return false;
    switch (e.kind) {
        case 1:
        case 4:
            return e.param4 != 0.0;
        case 3:
            return BurstHasDirection(e);
        default:
            return true;
    }
}

// Drift of an emitter with a negative follow: |follow| pixels per frame of age, the way the
// leader faces.
void ApplyDrift(EmitterRecord& e) {
    if (e.follow >= 0) return;
    const double drift = static_cast<double>(e.follow) * e.age;
    e.emitX = Actors[1].facing == 0 ? e.emitX + drift : e.emitX - drift;
}

// The emission point: the origin or the followed actor's point, with the kind's offset (on the
// actor's point only where the kind says so), then the drift.
void PlaceEmissionPoint(EmitterRecord& e, double ox, double oy, bool offsetOnActor) {
    e.emitX = e.originX + ox;
    e.emitY = e.originY + oy;
    if (e.follow > 0) {
        const auto a = static_cast<size_t>(e.follow);
        e.emitX = static_cast<double>(ActorX[a]);
        e.emitY = static_cast<double>(ActorY[a] + ActorZ[a]);
        if (offsetOnActor) {
            e.emitX += ox;
            e.emitY += oy;
        }
    }
    ApplyDrift(e);
}

// The particle a birth wrote into: the new one, or the spare particle 0 when none was free.
ParticleRecord& Born(EmitterRecord& e, int index) { return e.particles[static_cast<size_t>(index)]; }

// Length of a frame of the slot's table; a frame past the table ends the particle.
int FrameLength(const EffectAnimRecord& fx, int frame) {
    if (frame < 1 || frame > kParticleFrames) return -1;
    return fx.frameLength[static_cast<size_t>(frame)];
}

// True when a draw of a w x h source scaled by (sx, sy) and turned about the centre (cx, cy) with
// its top-left at (x, y) lies wholly outside the picture. Whatever the rotation, every point
// lands within the distance of the farthest scaled corner from the centre, around (x, y) + C.
bool WhollyOutsidePicture(int x, int y, int w, int h, float sx, float sy, int cx, int cy) {
    double reach = 0.0;
    for (const double px : {0.0, static_cast<double>(w)}) {
        for (const double py : {0.0, static_cast<double>(h)}) {
            reach = std::max(reach, std::hypot(sx * px - cx, sy * py - cy));
        }
    }
    const double centreX = static_cast<double>(x) + cx;
    const double centreY = static_cast<double>(y) + cy;
    return centreX + reach < 0.0 || centreX - reach > kPictureWidth || centreY + reach < 0.0 ||
           centreY - reach > kPictureHeight;
}

void DrawParticle(const EffectAnimRecord& fx, const ParticleRecord& p) {
    if (p.frame < 0 || p.frame > kParticleFrames) return;
    const auto f = static_cast<size_t>(p.frame);
    const int left = fx.sourceLeft[f], top = fx.sourceTop[f];
    const int centreX = std::abs(fx.offsetX[f]), centreY = std::abs(fx.offsetY[f]);
    const int x = base::RoundHalfEven(p.x + fx.offsetX[f] - CameraX);
    const int y = base::RoundHalfEven(p.y + fx.offsetY[f] - CameraY);
    if (WhollyOutsidePicture(x, y, fx.sourceWidth[f], fx.sourceHeight[f], fx.scaleX[f], fx.scaleY[f], centreX, centreY)) return;
    DrawTextureEx(fx.textureSlot, left, top, left + fx.sourceWidth[f], top + fx.sourceHeight[f], fx.scaleX[f], fx.scaleY[f],
                  centreX, centreY, static_cast<float>(p.rotation), x, y, static_cast<uint32_t>(fx.colour[f]));
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Starting and releasing

void SpawnParticleEffect(int owner, std::string_view name, double x, double y) {
    const int limit = EffectLevel != 0 ? kReducedEmitterLimit : kEmitterLimit;
    int slot = 0;   // with no free slot the file still goes into the spare, which never shows
    for (int s = 1; s <= limit; ++s) {
        ReleaseIdleEmitter(s);
        if (Emitters[static_cast<size_t>(s)].state == 0) {
            slot = s;
            Emitters[static_cast<size_t>(s)].age = 0;
            break;
        }
    }
    EmitterRecord& e = Emitters[static_cast<size_t>(slot)];
    EmitterDepth[static_cast<size_t>(slot)] = ParticleDepth;
    e.state = 2;
    for (int i = 0; i <= kParticlePool; ++i) {
        ParticleRecord& p = e.particles[static_cast<size_t>(i)];
        p.ticks = 0;
        p.vx = 0;
        p.vy = 0;
    }
    // An effect that cannot be read is not started: its slot is free again at once.
    if (!ReadParticleFile(slot, owner, name, x, y)) e.state = 0;
}

void ReleaseIdleEmitter(int slot) {
    if (!IsEmitterSlot(slot)) return;
    EmitterRecord& e = Emitters[static_cast<size_t>(slot)];
    const int n = ParticlePoolSize();
    if (e.state == 1) {
        bool alive = false;
        for (int i = 1; i <= n && !alive; ++i) alive = e.particles[static_cast<size_t>(i)].active != 0;
        if (!alive) {
            e.state = 0;
            // Particles beyond the pool of a reduced effect level are not carried into the
            // slot's next effect.
            ClearParticlesFrom(e, n + 1);
        }
    }
    const int depth = EmitterDepth[static_cast<size_t>(slot)];
    if (depth >= kCutOffDepthLow && depth <= kCutOffDepthHigh) {
        e.state = 0;
        ClearParticlesFrom(e, 1);
        e.follow = 0;
    }
}

void StopAllParticleEffects() {
    for (int s = 1; s <= kEmitterLimit; ++s) {
        EmitterRecord& e = Emitters[static_cast<size_t>(s)];
        ClearParticlesFrom(e, 1);
        e.state = 0;
    }
}

// ---------------------------------------------------------------------------------------------
// Running

void UpdateAllParticleEffects() {
    for (int s = 1; s <= kEmitterLimit; ++s) {
        const EmitterRecord& e = Emitters[static_cast<size_t>(s)];
        if (e.state == 0) continue;
        SetAdditiveBlend(e.blend >= 0);
        RunEmitterKind(s);
        SetAdditiveBlend(false);
    }
}

void UpdateParticleEffect(int slot) {
    if (!IsRunnableSlot(slot)) return;
    const EmitterRecord& e = Emitters[static_cast<size_t>(slot)];
    if (e.state == 0) return;
    SetAdditiveBlend(e.blend >= 0);
    // With the menu open over a live world, effects of the field hold still.
    if (FreezeFlag == 0 && EmitterDepth[static_cast<size_t>(slot)] < kParticleMenuDepth &&
        FieldSubState == kFieldSubStateMenu) {
        StepAndDrawParticles(slot);
    } else {
        RunEmitterKind(slot);
    }
    SetAdditiveBlend(false);
}

void RunEmitterKind(int slot) {
    if (!IsRunnableSlot(slot)) return;
    switch (Emitters[static_cast<size_t>(slot)].kind) {
        case 1: RunLissajousEmitter(slot); break;
        case 2: RunShowerEmitter(slot); break;
        case 3: RunBurstEmitter(slot); break;
        case 4: RunSpiralEmitter(slot); break;
        default: break;
    }
    EmitterRecord& e = Emitters[static_cast<size_t>(slot)];
    if (e.state == 2) e.state = 1;
}

int EmitParticle(int slot) {
    if (!IsEmitterSlot(slot)) return 0;
    EmitterRecord& e = Emitters[static_cast<size_t>(slot)];
    const int n = ParticlePoolSize();
    for (int i = 1; i <= n; ++i) {
        ParticleRecord& p = e.particles[static_cast<size_t>(i)];
        if (p.active != 0) continue;
        p.active = 1;
        p.ticks = 0;
        p.frame = 1;
        p.x = e.emitX;
        p.y = e.emitY;
        p.rotation = 0;
        return i;
    }
    return 0;
}

void RunLissajousEmitter(int slot) {
    if (!IsRunnableSlot(slot)) return;
    EmitterRecord& e = Emitters[static_cast<size_t>(slot)];
    e.age += 1;
    const bool canEmit = EmitterCanEmit(e);
    const int steps = StepsPerFrame(e.param6);
    for (int step = 1; step <= steps; ++step) {
        if (e.age < e.duration && canEmit) {
            e.phase += kPathPi / e.param4;
            if (e.phase >= kPathTurn) e.phase = 0;
            const double ox = std::sin(e.param1 * e.phase) * e.param3;
            const double oy = std::sin(e.param2 * e.phase) * e.param3;
            PlaceEmissionPoint(e, ox, oy, true);
            ParticleRecord& p = Born(e, EmitParticle(slot));
            p.vx = Random() * e.param5 - e.param5 / 2;
            p.vy = Random() * e.param5 - e.param5 / 2;
        }
        StepAndDrawParticles(slot);
    }
    for (int i = 0; i <= 250; ++i) e.particles[static_cast<size_t>(i)].vy += e.param7;
}

void RunShowerEmitter(int slot) {
    if (!IsRunnableSlot(slot)) return;
    EmitterRecord& e = Emitters[static_cast<size_t>(slot)];
    e.age += 1;
    const bool roll = std::trunc(Random() * e.param1) == 0.0;
    if (e.age < e.duration && roll && EmitterCanEmit(e)) {
        const double spread = std::fabs(e.param2) + std::trunc(Random() * e.param2 * 2);
        if (e.follow > 0) {
            const auto a = static_cast<size_t>(e.follow);
            e.emitX = static_cast<double>(ActorX[a]) + spread;
            e.emitY = static_cast<double>(ActorY[a] + ActorZ[a]);
            EmitterDepth[static_cast<size_t>(slot)] = base::Clamp16(base::RoundHalfEven(ActorY[a] + 1.0f));
        } else {
            e.emitX = e.originX + spread;
            e.emitY = e.originY;
        }
        ApplyDrift(e);
        ParticleRecord& p = Born(e, EmitParticle(slot));
        p.vx = Random() * e.param4 * 2 - e.param4;
        p.vy = Random() * e.param5 + e.param5 * 0.5;
    }
    for (int i = 0; i <= 250; ++i) {
        ParticleRecord& p = e.particles[static_cast<size_t>(i)];
        if (e.param3 != 0.0) p.vx = Random() * e.param3 * 2 - e.param3;
        p.vy += e.param7;
    }
    StepAndDrawParticles(slot);
}

void RunBurstEmitter(int slot) {
    if (!IsRunnableSlot(slot)) return;
    EmitterRecord& e = Emitters[static_cast<size_t>(slot)];
    e.age += 1;
    const bool canEmit = EmitterCanEmit(e);
    const int steps = StepsPerFrame(e.param6);
    for (int step = 1; step <= steps; ++step) {
        const bool roll = std::trunc(Random() * e.param1) == 0.0;
        if (!(e.age < e.duration && roll && canEmit)) continue;
        double angle = 0;
        if (!DrawBurstDirection(e, angle)) continue;
        PlaceEmissionPoint(e, 0, 0, false);
        ParticleRecord& p = Born(e, EmitParticle(slot));
        e.phase = e.param8 / kPi * 180;
        p.vx = std::cos(kRadiansPerDegree * (angle - 90)) * e.param3;
        p.vy = std::sin(kRadiansPerDegree * (angle - 90)) * e.param3;
        p.heading = angle;
        p.rotation = kPi * (360 - angle) / 180;
    }
    // The paths curve by the spin every frame.
    for (int i = 0; i <= kParticlePool; ++i) {
        ParticleRecord& p = e.particles[static_cast<size_t>(i)];
        p.heading -= e.phase;
        p.vx = std::cos(kRadiansPerDegree * (p.heading - 90)) * e.param3;
        p.vy = std::sin(kRadiansPerDegree * (p.heading - 90)) * e.param3;
    }
    StepAndDrawParticles(slot);
}

void RunSpiralEmitter(int slot) {
    if (!IsRunnableSlot(slot)) return;
    EmitterRecord& e = Emitters[static_cast<size_t>(slot)];
    e.age += 1;
    const bool canEmit = EmitterCanEmit(e);
    const int steps = StepsPerFrame(e.param6);
    for (int step = 1; step <= steps; ++step) {
        if (!(e.age < e.duration && canEmit)) continue;
        e.phase += kPathPi / e.param4;
        if (e.phase >= kPathTurn) e.phase = 0;
        const double ox = std::cos(e.phase) * e.param1;
        const double oy = std::sin(e.phase) * e.param2;
        PlaceEmissionPoint(e, ox, oy, false);
        ParticleRecord& p = Born(e, EmitParticle(slot));
        p.vx = Random() * e.param5 - e.param5 / 2;
        p.vy = Random() * e.param5 - e.param5 / 2;
    }
    e.param1 += e.param3;
    e.param2 += e.param3;
    for (int i = 0; i < kParticleSlots; ++i) e.particles[static_cast<size_t>(i)].vy += e.param7;
    StepAndDrawParticles(slot);
}

void StepAndDrawParticles(int slot) {
    if (!IsRunnableSlot(slot)) return;
    const int depth = EmitterDepth[static_cast<size_t>(slot)];
    // The configuration screen shows only the effects that run over menus.
    if (depth < kParticleMenuDepth && GameState == kStateConfig) return;
    EmitterRecord& e = Emitters[static_cast<size_t>(slot)];
    const EffectAnimRecord& fx = ParticleEffects[static_cast<size_t>(slot)];
    const bool advance = depth >= kParticleMenuDepth || FieldSubState != kFieldSubStateMenu;
    const int n = ParticlePoolSize();
    for (int i = 1; i <= n; ++i) {
        ParticleRecord& p = e.particles[static_cast<size_t>(i)];
        if (p.active == 0) continue;
        if (advance) {
            p.ticks += 1;
            if (p.ticks >= FrameLength(fx, p.frame)) {
                p.ticks = 0;
                p.frame += 1;
                if (FrameLength(fx, p.frame) < 1) {
                    p.active = 0;
                    ReleaseIdleEmitter(slot);
                }
            }
            p.rotation += e.param9;
            p.x += p.vx;
            p.y += p.vy;
        }
        // A particle that has just ended is drawn once more, with its invisible end frame.
        DrawParticle(fx, p);
    }
}

void ResetParticlesState() {
    for (EmitterRecord& e : Emitters) e = EmitterRecord{};
    EmitterDepth.fill(0);
    for (EffectAnimRecord& fx : ParticleEffects) fx = EffectAnimRecord{};
    ParticleDepth = 0;
    ParticleMirror = 0;
}

}  // namespace game
