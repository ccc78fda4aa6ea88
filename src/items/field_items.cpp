// items/field_items.cpp: placing, moving, drawing and touching items that lie in the field.
#include "items/field_items.h"

#include <cmath>
#include <cstdint>

#include "base/numbers.h"
#include "base/random.h"
#include "combat/technique_files.h"
#include "field/ground.h"
#include "field/monster_movement.h"
#include "field/screens.h"
#include "items/item_pickup.h"
#include "media/field_background.h"
#include "media/sound.h"
#include "media/textures.h"
#include "party/actors.h"
#include "party/character_setup.h"
#include "shell/main_loop.h"

namespace game {

namespace {
}  // namespace

// Eleven elements let the actor slot number be the index directly; items use slots 5 to 10.
std::array<float, 11> ItemSpin{};
// Sideways movement per frame, set when the item drops.
std::array<float, 11> ItemDriftX{};
// Change of z per frame. Negative values rise, because height is negative z.
std::array<float, 11> ItemFallSpeed{};

namespace {

constexpr int kShadowTexture = 15;
constexpr int kLightTexture = 101;
constexpr int kItemSheet = 142;
constexpr int kCrystalSheet = 144;
constexpr uint32_t kShadowColour = 0x88FFFFFF;
constexpr uint32_t kWhite = 0xFFFFFFFF;
constexpr float kClipRight = 1024.0f;

bool IsItemSlot(int slot) { return slot >= 5 && slot <= 10; }
size_t At(int slot) { return static_cast<size_t>(slot); }

int Px(double v) { return base::RoundHalfEven(v); }

// The sparkle tint of this frame: one draw from the generator.
uint32_t SparkleTint() {
    // The tints carry no alpha; the drawing code adds it in the top byte, so one tint serves both
    // the faint glow and the solid item.
    switch (base::RandomDraw(5)) {
        case 1: return 0xFFFF55;
        case 2: return 0x55FFFF;
        case 3: return 0xFF55FF;
        default: return 0xFFFFFF;
    }
}

void Shadow(int slot, float scale, double x, double y) {
    (void)slot;
    DrawTextureEx(kShadowTexture, 0, 0, 128, 128, scale, scale, 0, 0, 0.0f, Px(x), Px(y), kShadowColour);
}

void Glow(int left, int top, double x, double y, uint32_t colour) {
    // Additive blending is a setting that outlasts the draw, so it has to be switched off again or
    // later textures would be blended the same way.
    SetAdditiveBlend(true);
    DrawTextureEx(kLightTexture, left, top, left + 64, top + 64, 2.0f, 2.0f, 0, 0, 0.0f, Px(x), Px(y), colour);
    SetAdditiveBlend(false);
}

// Draws shadow, glow and item in that order, so the item ends up on top. The sheet cell comes from
// hitWidth and hitHeight, which SetFieldItemCell must have filled.
void DrawWeaponItem(int s, double sx, uint32_t tint) {
    const ActorRecord& a = Actors[At(s)];
    const double y = ActorY[At(s)], z = ActorZ[At(s)];
    // The shadow follows the floor height while the glow and the item follow z, so the shadow
    // stays on the ground during the fall.
    Shadow(s, 1.0f, sx - 64, y - 100 - FloorHeight[At(s)]);
    Glow(640, 256, sx - 58, y - 90 + z, 0x77000000u | tint);
    // Category 12 has cells 64 wide, the other categories drawn here 32, so its x offset and
    // turning centre differ as well.
    const int w = a.itemCategory == 12 ? 64 : 32;
    const double x = a.itemCategory == 12 ? sx - 25 : sx - 10;
    DrawTextureEx(kItemSheet, a.hitWidth, a.hitHeight, a.hitWidth + w, a.hitHeight + 128, 1.0f, 1.0f, w / 2, 74,
                  ItemSpin[At(s)], Px(x), Px(y - 112 + z), 0xFF000000u | tint);
}

// A cell of the item sheet; offset is how far above the item's y + z it is drawn. The width isn't
// stored, since DrawGoodsItem uses 32.
struct GoodsCell {
    int left, top, height, offset;
};

// Categories 13, 14 and 17 share one cell whatever the entry, while 15, 16 and 18 choose by entry.
// Anything that isn't 13 to 17 is handled as category 18, so callers must pass 13 to 18.
GoodsCell GoodsCellOf(int category, int entry) {
    if (category == 13 || category == 14 || category == 17) return {128, 80, 48, 50};
    if (category == 15) {
        if (entry == 2) return {92, 0, 32, 34};
        if (entry == 4) return {32, 0, 32, 34};
        if (entry == 5) return {64, 0, 32, 34};
        if (entry == 6) return {0, 32, 32, 34};
        if (entry == 7) return {32, 32, 32, 34};
        if (entry >= 8) return {64, 64, 32, 34};
        return {0, 0, 32, 34};
    }
    if (category == 16) {
        if (entry == 1 || entry == 3) return {128, 0, 32, 34};
        if (entry == 2 || (entry >= 10 && entry <= 14)) return {64, 32, 32, 34};
        if (entry == 4) return {64, 96, 32, 34};
        if (entry >= 15) return {160, 0, 32, 34};
        return {0, 0, 32, 34};
    }
    // Category 18.
    if (entry <= 6) return {224, 32, 96, 96};
    if (entry <= 10) return {96, 32, 32, 32};
    if (entry == 11 || entry == 12) return {96, 64, 32, 32};
    if (entry == 14 || entry == 15) return {64, 64, 32, 32};
    if (entry >= 20 && entry <= 26) return {32, 64, 32, 32};
    // A height of 0 marks an entry without a picture; DrawGoodsItem then makes the width 0 too.
    return {0, 0, 0, 0};
}

// Indexed by entry - 20, so the seven tints cover exactly entries 20 to 26.
constexpr uint32_t kBookTints[7] = {0x8888FF, 0xFF8888, 0x88FF88, 0x55AAAA, 0xFFFF88, 0xCC44FF, 0xFFCC00};

void DrawGoodsItem(int s, double sx, uint32_t tint) {
    const ActorRecord& a = Actors[At(s)];
    const double y = ActorY[At(s)], z = ActorZ[At(s)];
    Shadow(s, 0.3f, sx - 20, y - 40 - FloorHeight[At(s)]);
    Glow(704, 256, sx - 64, y - 73 + z, 0x55000000u | tint);
    const GoodsCell cell = GoodsCellOf(a.itemCategory, a.itemEntry);
    const bool book = a.itemCategory == 18 && a.itemEntry >= 20 && a.itemEntry <= 26;
    const uint32_t colour = 0xFF000000u | (book ? kBookTints[a.itemEntry - 20] : tint);
    const int width = cell.height == 0 ? 0 : 32;
    DrawTextureEx(kItemSheet, cell.left, cell.top, cell.left + width, cell.top + cell.height, 1.0f, 1.0f, 0, 0, 0.0f,
                  Px(sx - 16), Px(y + z - cell.offset), colour);
    // Entry 19 + n belongs to leader n: leader 3 sees entry 22 without a mark, and entry 23 with
    // one drawn over it.
    if (a.itemCategory == 18 && a.itemEntry > 19 && a.itemEntry != CurrentCharacter + 19) {
        int left = 160, top = 48;
        // The screen's object value picks one of four 32 by 16 marks; values other than 1 to 3 use
        // the cell at 160, 48.
        switch (CurrentScreen().objectValue) {
            case 1: left = 128; top = 32; break;
            case 2: left = 128; top = 48; break;
            case 3: left = 160; top = 32; break;
            default: break;
        }
        DrawTextureEx(kItemSheet, left, top, left + 32, top + 16, 1.0f, 1.0f, 0, 0, 0.0f, Px(sx - 16),
                      Px(y + z - 35), kWhite);
    }
}

// Uses maxHp as the direction and moveFactor as the speed. The speed swings between -1 and 1 in
// steps of 0.1 and is added to the jump offset, which gives a soft float. PlaceDroppedItem clears
// both fields so that the swing starts at rest.
void Bob(ActorRecord& a, int s) {
    if (a.maxHp == 1) {
        a.moveFactor += 0.1f;
        if (a.moveFactor > 1.0f) {
            a.maxHp = 0;
            a.moveFactor = 1.0f;
        }
    } else {
        a.moveFactor -= 0.1f;
        if (a.moveFactor < -1.0f) {
            a.maxHp = 1;
            a.moveFactor = -1.0f;
        }
    }
    ActorJumpZ[At(s)] += a.moveFactor;
}

// Runs one frame of the fall; an item that has reached the floor is pinned there and no longer
// drifts.
void MoveFieldItem(int s) {
    CheckGround(s);
    float& z = ActorZ[At(s)];
    const int floor = FloorHeight[At(s)];
    // Height is negative z, so "at or below the floor" reads as greater or equal: over a floor of
    // 40, z -30 is too low and is set to -40.
    if (z >= static_cast<float>(-floor)) {
        ItemSpin[At(s)] = 0.2f;
        ItemFallSpeed[At(s)] = 0.0f;
        z = static_cast<float>(-floor);
        ActorJumpZ[At(s)] = 0.0f;
        return;
    }
    ItemSpin[At(s)] += 0.2f;
    // The angle starts over at 6.3, just above two pi, so it doesn't grow without end.
    if (ItemSpin[At(s)] >= 6.3f) ItemSpin[At(s)] = 0.2f;
    int dx = base::RoundHalfEven(ItemDriftX[At(s)]);
    int dy = 0;
    MoveEnemy(s, dx, dy);
    // The speed is applied before gravity adds 0.5. A start of -14 therefore rises 14, then 13.5,
    // and so on, about 203 units in 28 frames.
    z += ItemFallSpeed[At(s)];
    ItemFallSpeed[At(s)] += 0.5f;
    // Caps the flight: an item higher than 500 is put back to 450.
    if (z < -500.0f) z = -450.0f;
}

// All three axes must agree: x less than 45 apart, the item's y less than 40 above or 25 below the
// leader's, and the heights, jump offsets included, at most 50 apart.
bool LeaderTouches(int s) {
    const float x1 = ActorX[1], y1 = ActorY[1], x = ActorX[At(s)], y = ActorY[At(s)];
    if (!(x1 - 25.0f < x + 20.0f && x1 + 25.0f > x - 20.0f)) return false;
    if (!(y1 + 25.0f > y && y1 - 40.0f < y)) return false;
    const float h1 = ActorJumpZ[1] + ActorZ[1], h = ActorJumpZ[At(s)] + ActorZ[At(s)];
    return std::fabs(h1 - h) <= 50.0f;
}

}  // namespace

// For an item, hitWidth and hitHeight hold the left and top of its sheet cell, not a size.
// Category 3 gives 64 and 128; categories outside 1 to 12 keep what the slot had.
void SetFieldItemCell(int slot) {
    if (slot < 0 || slot >= kActorSlots) return;
    ActorRecord& a = Actors[At(slot)];
    const int c = a.itemCategory;
    if (c >= 1 && c <= 6) {
        a.hitWidth = 32 * (c - 1);
        a.hitHeight = 128;
    } else if (c == 7 || c == 8) {
        a.hitWidth = 192;
        a.hitHeight = 0;
    } else if (c >= 9 && c <= 11) {
        a.hitWidth = 224;
        a.hitHeight = 0;
    } else if (c == 12) {
        a.hitWidth = 192;
        a.hitHeight = 128;
    }
}

// Throws the item from the monster's position, with a direction and speed taken from the knockback
// of actor 1's current attack. The item's category and entry aren't set here.
void PlaceDroppedItem(int& itemSlot, int& monsterSlot) {
    if (!IsItemSlot(itemSlot) || !IsItemSlot(monsterSlot)) return;
    const size_t i = At(itemSlot), m = At(monsterSlot);
    ActorRecord& item = Actors[i];
    item.state = kFieldItemState;
    // Bob and crystal animation start from rest rather than from the slot's previous occupant.
    item.maxHp = 0;
    item.moveFactor = 0.0f;
    ActorZ[i] = ActorJumpZ[m] + ActorZ[m] - 20.0f;
    ActorJumpZ[i] = -20.0f;
    ActorX[i] = ActorX[m];
    ActorY[i] = ActorY[m];
    PlaySoundEffect(1, "\\data\\def\\itm", 500, 3);

    const int attack = AttackIndex[1];
    double kx = 0.0, ky = 0.0;
    // Without a valid attack the knockback stays 0, which still gives a small throw: drift 3
    // widened to 4.5, and rise -14.
    if (attack >= 0 && attack < kAttackSlots) {
        kx = AttackKnockX[1][static_cast<size_t>(attack)];
        ky = AttackKnockY[1][static_cast<size_t>(attack)];
    }
    // The monster's facing mirrors the drift: a knockback of 8 gives 5 with facing 0 and -5
    // otherwise.
    float drift = static_cast<float>(Actors[m].facing == 0 ? kx - 3.0 : 3.0 - kx);
    float rise = static_cast<float>(-std::fabs(ky) - 2.0);
    // Weak throws get a fixed strong rise: a vertical knockback of 4 gives -6 and becomes -14,
    // while 10 gives -12 and is kept.
    if (rise > -8.0f) rise = -14.0f;
    // Small drifts are widened and large ones cut: 3 becomes 4.5 and 12 becomes 8.4. A widened
    // drift stays below 7.5, so the second rule never follows the first.
    if (std::fabs(drift) < 5.0f) drift *= 1.5f;
    if (std::fabs(drift) > 10.0f) drift = drift / 10.0f * 7.0f;
    ItemDriftX[i] = drift;
    ItemFallSpeed[i] = rise;
}

// One frame of an item: move, keep in range, draw, then test for pickup. Only the movement depends
// on FieldSubState; the rest runs in every state.
void UpdateFieldItem(int& slot) {
    if (!IsItemSlot(slot)) return;
    const int s = slot;
    // Drawn before the category is known, so each item in a valid slot uses up one random draw per
    // frame, even a key item that ignores the tint.
    const uint32_t tint = SparkleTint();
    if (FieldSubState == 0) MoveFieldItem(s);
    if (ActorX[At(s)] < 100.0f) ActorX[At(s)] = 100.0f;
    // An item past the right limit is moved well inside to 900, while the left limit holds it at
    // exactly 100.
    if (ActorX[At(s)] > kClipRight) ActorX[At(s)] = 900.0f;

    const double sx = ActorX[At(s)] - CameraX;
    const int category = Actors[At(s)].itemCategory;
    if (category >= 1 && category <= 12) {
        DrawWeaponItem(s, sx, tint);
    } else if (category >= 13 && category <= 18) {
        DrawGoodsItem(s, sx, tint);
    } else {
        DrawFieldKeyItem(slot);
    }

    // A freshly thrown item can't be collected while it rises fast: from -14 the speed reaches -10
    // on the eighth moving frame. Collecting comes last, after the slot's fields have been used
    // for drawing.
    if (ItemFallSpeed[At(s)] >= -10.0f && LeaderTouches(s)) CollectFieldItem(slot);
}

// The entry alone selects the picture. Some entries also advance their animation here, so each
// call counts as one animation frame.
void DrawFieldKeyItem(int& slot) {
    if (!IsItemSlot(slot)) return;
    const int s = slot;
    ActorRecord& a = Actors[At(s)];
    const double sx = ActorX[At(s)] - CameraX;
    const double y = ActorY[At(s)], z = ActorZ[At(s)];
    const int floor = FloorHeight[At(s)];
    switch (a.itemEntry) {
        case 1:
        case 2: {
            Shadow(s, 0.3f, sx - 20, y - 40 - floor);
            // Has to run before the draw, which adds the jump offset it updates.
            Bob(a, s);
            const int top = a.itemEntry == 1 ? 64 : 96;
            DrawTextureEx(kItemSheet, 0, top, 32, top + 32, 1.0f, 1.0f, 0, 0, 0.0f, Px(sx - 16),
                          Px(y - 70 + z + ActorJumpZ[At(s)]), kWhite);
            break;
        }
        case 3: {
            // This entry ignores both floor height and z, so the shadow and the picture depend on
            // the item's y only.
            Shadow(s, 0.3f, sx - 20, y - 40);
            const std::string& code = Actors[1].code;
            int left = -1;
            // The picture depends on the leader's code; for a code not listed here only the shadow
            // appears.
            if (code == "tia") left = 128;
            else if (code == "mor") left = 160;
            else if (code == "cro") left = 191;
            if (left >= 0) {
                const int right = left == 191 ? 224 : left + 32;
                DrawTextureEx(kItemSheet, left, 64, right, 128, 1.0f, 1.0f, 0, 0, 0.0f, Px(sx - 16), Px(y - 64), kWhite);
            }
            break;
        }
        case 4:
            Shadow(s, 0.4f, sx - 20, y - 52 - floor);
            DrawTextureEx(kItemSheet, 96, 96, 128, 128, 1.0f, 1.0f, 0, 0, 0.0f, Px(sx - 16), Px(y - 22 + z), kWhite);
            break;
        case 5: {
            Shadow(s, 0.4f, sx - 27, y - 60 - floor);
            // Here maxHp is a two-frame counter and moveFactor the picture number: every second
            // call moves one picture on, so the ten pictures take 20 calls.
            a.maxHp += 1;
            if (a.maxHp > 1) {
                a.maxHp = 0;
                a.moveFactor = std::trunc(a.moveFactor) + 1.0f;
                if (a.moveFactor > 9.0f) a.moveFactor = 0.0f;
            }
            const int f = static_cast<int>(a.moveFactor);
            // Five pictures to a row, each 50 by 80: picture 7 is at left 100, top 80.
            const int left = 50 * (f < 5 ? f : f - 5), top = f < 5 ? 0 : 80;
            DrawTextureEx(kCrystalSheet, left, top, left + 50, top + 80, 1.0f, 1.0f, 0, 0, 0.0f, Px(sx - 25),
                          Px(y - 110 + z), kWhite);
            break;
        }
        case 6:
            Shadow(s, 0.4f, sx - 20, y - 60 - floor);
            DrawTextureEx(kItemSheet, 64, 96, 96, 128, 1.0f, 1.0f, 0, 0, 0.0f, Px(sx - 16), Px(y - 22 + z), kWhite);
            break;
        case 7:
        case 8:
            Shadow(s, 0.4f, sx - 20, y - 52 - floor);
            DrawTextureEx(kItemSheet, 96, 32, 128, 64, 1.0f, 1.0f, 0, 0, 0.0f, Px(sx - 16), Px(y - 32 + z), kWhite);
            break;
        default:
            break;
    }
}

void ResetFieldItemsState() {
    ItemSpin.fill(0.0f);
    ItemDriftX.fill(0.0f);
    ItemFallSpeed.fill(0.0f);
}

}  // namespace game
