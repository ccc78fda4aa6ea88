// party/companion_drawing.cpp: the companion's body, weapon, shadow, reflection and ghosts.
#include "party/companion_drawing.h"

#include "base/numbers.h"
#include "base/random.h"
#include "field/screens.h"
#include "media/field_background.h"
#include "media/textures.h"
#include "media/tint.h"
#include "party/actors.h"
#include "party/character_setup.h"
#include "party/leader_action.h"
#include "party/leader_drawing.h"
#include "party/party_records.h"
#include "persist/config.h"

namespace game {

namespace {

constexpr size_t C = kCompanionSlot;
constexpr int kShadowSlot = 15;
constexpr int kNoShadowFloor = -300;           // a floor height over which no shadow falls
constexpr uint32_t kFlashColour = 0xFFFFFF00u; // opaque yellow
constexpr uint32_t kReflectionAlpha = 0x66000000u;

int R(double v) { return base::RoundHalfEven(v); }
int Fix(double v) { return base::IntegerPart(v); }

// A step out of range yields an empty record, so a stray frame number draws a cell of no size. The
// record is static because callers keep the reference.
const ActionFrameRecord& CompanionFrame(int step) {
    static const ActionFrameRecord kEmpty{};
    if (step < 0 || step >= kTechniqueSteps) return kEmpty;
    return ActionFrames[C][static_cast<size_t>(step)];
}

// The range check comes before the lookup; a companion kind outside the records counts as unarmed.
bool CarriesWeapon() {
    if (CompanionKind < 0 || CompanionKind >= kCompanionRecords) return false;
    return Companions[static_cast<size_t>(CompanionKind)].type == 1;
}

// The colour of the world's tint with an alpha byte.
uint32_t Tinted(uint32_t alpha) { return (static_cast<uint32_t>(WorldTint2) & 0xFFFFFFu) + alpha; }

}  // namespace

// Draws from back to front: reflection, shadow, submerged body, then the body with its weapon
// before or after it. The shake and hit-flash countdowns also run here, so a second call in a
// frame would shorten both.
void DrawCompanion(int /*slot*/, int cellX, int cellY, int weaponInFront, const SecondaryStepRecord& track) {
    const ActorRecord& companion = Actors[C];
    const ActionFrameRecord& f = CompanionFrame(companion.frame);
    const ScreenRecord& screen = CurrentScreen();
    const double X = ActorX[C], Y = ActorY[C];
    // The action's height and the body's together; negative is up, so adding h to a screen y
    // raises the picture.
    const double h = static_cast<double>(ActorJumpZ[C]) + ActorZ[C];
    const double Fh = FloorHeight[C];
    const double cam = CameraX;
    const int s = f.operand5, t = f.operand6, w = f.operand1, hh = f.operand2;
    const bool faces0 = companion.facing == 0;
    const float sx = faces0 ? 1.0f : -1.0f;
    const bool weapon = CarriesWeapon();

    uint32_t colour = Tinted(0xFF000000u);
    if (ShakeFrames > 0) {
        --ShakeFrames;
        // A new offset of -5 to 4 for each draw. Body, weapon and reflection share it, so they
        // shake as one, while the shadow stays still.
        ShakeOffset = static_cast<float>(base::RandomDraw(10) - 5);
    } else {
        ShakeOffset = 0;
    }
    const double k = ShakeOffset;

    // The floor mirrors the companion upside down, with the weapon's first cell.
    if (StatusD[kLeaderSlot] == 0 && screen.mirrorFloor == -1 && EffectLevel == 0) {
        const uint32_t mirrored = Tinted(kReflectionAlpha);
        auto reflectedWeapon = [&] {
            const double x = faces0 ? X + s - cam + DrawOffsetX + k : X - s - cam - DrawOffsetX + k;
            // The angle has the opposite sign to the upright weapon's, since a picture flipped top
            // to bottom turns the other way.
            DrawTextureEx(kCompanionWeaponSlot, 0, 0, 128, 128, sx, -1.0f, faces0 ? 64 : -64, -128,
                          faces0 ? -DrawParam : DrawParam, R(x), R(Y - t - DrawOffsetY - 0.5 * h - 10 - Fh), mirrored);
        };
        if (weapon && weaponInFront == 0) reflectedWeapon();
        const int bx = (faces0 ? Fix(X + s - cam) : Fix(X - s - cam)) + R(k);
        // The image moves against the body at half its height: a jump with h at -40 lifts the body
        // 40 pixels and lowers the reflection 20.
        DrawTextureEx(kCompanionSheetSlot, cellX, cellY, cellX + w, cellY + hh, sx, -1.0f, 0, 0, 0.0f, bx,
                      R(Fix(Y - t - 0.5 * h) - 10 - Fh), mirrored);
        if (weapon && weaponInFront != 0) reflectedWeapon();
    }

    // In water the body is cut at the water line.
    const bool inWater = h > -screen.deepLine;
    int visible = hh;
    // With deepLine 20 and a cell 96 high, a standing companion (h 0) shows its upper 76 rows. At
    // h -15 it shows 91, and from -20 upward it is out of the water and whole.
    if (inWater) visible = R(hh - (h + screen.deepLine));

    uint32_t shadow = 0x88FFFFFFu;
    if (inWater && companion.hp > 0) shadow = 0x44FFFFFFu;
    if (Fh != kNoShadowFloor) {
        // More than about 100 up, the shadow shrinks to 0.6. Its offsets shrink too (64 to 38.4,
        // 118 to 70.8), so it stays centred under the companion. ActorZ alone decides, without the
        // action's height.
        if (ActorZ[C] > -100) {
            DrawTextureEx(kShadowSlot, 0, 0, 128, 128, 1.0f, 1.0f, 0, 0, 0.0f, R(X - cam - 64), R(Y - 118 - Fh), shadow);
        } else {
            DrawTextureEx(kShadowSlot, 0, 0, 128, 128, 0.6f, 0.6f, 0, 0, 0.0f, R(X - cam - 38.4), R(Y - 70.8 - Fh), shadow);
        }
    }
    // The whole cell is drawn faintly first. The cut body then covers the part above the line,
    // leaving only the submerged part translucent.
    if (inWater && companion.hp > 0) {
        const double x = faces0 ? X + s - cam + k : X - s - cam + k;
        DrawTextureEx(kCompanionSheetSlot, cellX, cellY, cellX + w, cellY + hh, sx, 1.0f, 0, 0, 0.0f, R(x), R(h + Y - hh),
                      Tinted(kReflectionAlpha));
    }

    // The hit flash shows on two frames of three while the countdown runs.
    ActorRecord& flashing = Actors[C];
    // A count of 3 shows as 2 and 1 flashing, then 0 normal. The colour must be settled before the
    // weapon and body are drawn, because both use it.
    if (flashing.armor > 0) {
        --flashing.armor;
        if (flashing.armor % 3 != 0) colour = kFlashColour;
    }

    auto mainWeapon = [&] {
        const double x = faces0 ? X + s - cam + DrawOffsetX + k : X - s - cam - DrawOffsetX + k;
        DrawTextureEx(kCompanionWeaponSlot, track.tag, 0, track.tag + 128, 128, sx, 1.0f, faces0 ? 64 : -64, 128,
                      faces0 ? DrawParam : -DrawParam, R(x), R(h + t + Y + DrawOffsetY), colour);
    };
    // This call and the one after the body exclude each other, so the weapon is drawn once, behind
    // or in front.
    if (weapon && weaponInFront == 0) mainWeapon();
    // A body deeper in the water than its own height shows nothing above the line.
    if (visible > 0) {
        const int bx = (faces0 ? Fix(X + s - cam) : Fix(X - s - cam)) + R(k);
        DrawTextureEx(kCompanionSheetSlot, cellX, cellY, cellX + w, cellY + visible, sx, 1.0f, 0, 0, 0.0f, bx,
                      Fix(h + t + Y), colour);
    }
    if (weapon && weaponInFront != 0) mainWeapon();
}

void DrawCompanionAfterimage(int /*slot*/, int cellX, int cellY, uint32_t colour, float x, float y, float height, int step,
                             int /*trackPos*/) {
    const ActionFrameRecord& g = CompanionFrame(step);
    // Position, height and step come from the caller, but the facing is the present one, so older
    // ghosts flip as soon as the companion turns.
    const bool faces0 = Actors[C].facing == 0;
    const double gx = faces0 ? static_cast<double>(x) + g.operand5 - CameraX : static_cast<double>(x) - g.operand5 - CameraX;
    const double gy = static_cast<double>(y) + g.operand6 + height + g.value;
    DrawTextureEx(kCompanionSheetSlot, cellX, cellY, cellX + g.operand1, cellY + g.operand2, faces0 ? 1.0f : -1.0f, 1.0f,
                  0, 0, 0.0f, R(gx), R(gy), colour);
}

}  // namespace game
