/*
 * Paints the status display over the field and, while painting, counts down the combo, banner and
 * charge-blink timers, so a second call in one frame would run them at double speed. DrawHud
 * fetches the leader's record once and hands it to the gauges and the charge thresholds; the other
 * steps read shared game values directly. The threshold step can also set ChargeLevel back to 0,
 * so this code changes play state as well as the picture.
 */
#include "shell/hud.h"

#include <array>
#include <cstdint>
#include <string>

#include "base/game_error.h"
#include "base/numbers.h"
#include "combat/hit_checks.h"
#include "field/screen_entry.h"
#include "media/coded_text.h"
#include "media/device.h"
#include "media/sound.h"
#include "media/textures.h"
#include "monsters/spawning.h"
#include "party/actors.h"
#include "party/character_setup.h"
#include "party/leader_status.h"
#include "party/party_records.h"
#include "persist/game_state_file.h"
#include "platform/text.h"
#include "shell/main_loop.h"

namespace game {

int ChargeFlashTimer = 0;
TextRectangle TextRect;

namespace {

constexpr int kGaugeSheet = 16;
constexpr int kLetterSheet = 60;
constexpr int kFaceSheet = 63;
constexpr int kIconSheet = 64;
constexpr uint32_t kWhite = 0xFFFFFFFFu;
constexpr int kBossSlot = 5;
constexpr int kBarLength = 200;   // pixels of a full hit-point or guard bar
// Also the pixel width of one segment in the charge panel, because the charge bar draws one pixel
// per unit; DrawGauges has that 40 written out, so the two must agree.
constexpr int kChargeStep = 40;   // charge per technique level

// Face cell of playable characters 1..8 (entry 0: none).
constexpr std::array<std::array<int, 2>, 9> kFaceCells = {{
    {-1, -1}, {160, 0}, {96, 0}, {192, 0}, {128, 0}, {32, 32}, {32, 0}, {0, 96}, {160, 32},
}};

// The rectangle (left, top)-(right, bottom) of a slot at (x, y), scale 1, not turned.
void Blit(int slot, int left, int top, int right, int bottom, int x, int y, uint32_t colour = kWhite) {
    // At scale 1 the source rectangle is also the size on screen, so a bar is shortened by cutting
    // its source rectangle.
    DrawTextureEx(slot, left, top, right, bottom, 1.0f, 1.0f, 0, 0, 0.0f, x, y, colour);
}

// part / whole x length, to the nearest pixel (halves to even); 0 for an empty whole, which would
// otherwise end the game with a division by zero.
int BarWidth(double part, double whole, int length) {
    if (whole == 0) return 0;
    // Both values arrive as double, so 45 of 120 over 200 pixels gives 75, where an integer
    // division would give 0.
    return base::RoundHalfEven(part / whole * length);
}

void PlayChargeSound(const char* name) { PlaySoundEffect(1, name, 500, 1); }

void DrawFaceAndStatus() {
    if (CurrentCharacter >= 1 && CurrentCharacter <= 8) {
        const auto& cell = kFaceCells[static_cast<size_t>(CurrentCharacter)];
        Blit(kFaceSheet, cell[0], cell[1], cell[0] + 32, cell[1] + 32, 10, 25);
    }
    if (PoisonFlag[kLeaderSlot] == 1) Blit(kIconSheet, 160, 16, 176, 32, 0, 9);
    if (StatusA[kLeaderSlot] == 1) Blit(kIconSheet, 176, 16, 192, 32, 16, 9);
    if (StatusB[kLeaderSlot] == 1) Blit(kIconSheet, 112, 16, 128, 32, 32, 9);
    // Uses the same place as the poison icon and is drawn later, so it covers that icon when both
    // flags are 1.
    if (RegenFlag[kLeaderSlot] == 1) Blit(kIconSheet, 224, 16, 240, 32, 0, 9);
}

void DrawPurseAndCombos() {
    Blit(kLetterSheet, 0, 16, 40, 32, 500, 16);
    DrawNumberWide(Money, 540, 16, 8, 1);
    Blit(kLetterSheet, 128, 32, 210, 48, 445, 0);
    DrawNumberWide(Points, 540, 0, 8, 1);

    constexpr uint32_t kRecordColour = 0xFFFFFF66u;
    Blit(kLetterSheet, 128, 0, 198, 16, 450, 456, kRecordColour);
    DrawNumberWide(BestComboHits, 420, 456, 2, 2);
    Blit(kLetterSheet, 200, 0, 250, 16, 570, 456, kRecordColour);
    DrawNumberWide(BestComboDamage, 500, 456, 6, 2);

    if (ComboTimer > 0) {
        // Counted down before use: a timer just set to 300 reads 299 and gives a pop of 9, which
        // falls to 1 at 291 and stays there.
        --ComboTimer;
        // A hit sets the timer to 300: the digits pop in over the nine frames after it.
        int pop = ComboTimer > 290 ? ComboTimer - 290 : 1;
        // ComboShown indexes both combo tables below, so a number that is no body slot is raised
        // as an error before it is used.
        if (!IsBodySlot(ComboShown)) throw base::GameError("combo slot out of range: " + std::to_string(ComboShown));
        const size_t shown = static_cast<size_t>(ComboShown);
        Blit(kLetterSheet, 128, 0, 198, 16, 450, 426);
        DrawNumberPop(ComboHits[shown], 420, 426, 2, 1, pop);
        Blit(kLetterSheet, 200, 0, 250, 16, 570, 426);
        DrawNumberWide(ComboDamage[shown], 500, 426, 6, 1);
        // The frame that brings the timer to 0 still draws the combo once, then clears the slot.
        if (ComboTimer < 1) ComboShown = 0;
    }
}

// Alpha of the title banner by the frames it has left: it fades out over its last 20 frames.
uint32_t BannerAlpha(int timer) {
    if (timer < 4) return 0x33;
    if (timer < 8) return 0x44;
    if (timer < 12) return 0x55;
    if (timer < 16) return 0x77;
    if (timer < 20) return 0x99;
    return 0xBB;
}

void DrawBannerText(const std::string& text, int left, int top, uint32_t colour) {
    // Set even when there is no font; only the drawing is skipped then.
    TextRect = {left, top, 540, 480};
    if (TextFont) plat::DrawTextClipped(text, TextRect.left, TextRect.top, TextRect.right, TextRect.bottom, colour);
}

void DrawAreaLabels() {
    const int labelX = AreaLabelCell[0], labelY = AreaLabelCell[1];
    // Without a label cell the banner timer is not counted down either, so a banner waits until
    // there is one.
    if (labelY <= 0) return;
    Blit(kLetterSheet, 0, 109, 200, 112, 0, 470);
    const int width = labelY == 208 ? 39 : 79;
    if (TitleBannerTimer < 1) {
        Blit(kLetterSheet, labelX, labelY, labelX + width, labelY + 16, 15, 456);
        const int floorX = FloorLabelCell[0];
        // The row picks the width of the floor label, 31 or 63 pixels; any other row draws none.
        if (FloorLabelCell[1] == 224) Blit(kLetterSheet, floorX, 224, floorX + 31, 240, 95, 456);
        if (FloorLabelCell[1] == 240) Blit(kLetterSheet, floorX, 240, floorX + 63, 256, 95, 456);
        return;
    }
    // The screen-title banner slides to the left and fades as its timer runs out.
    --TitleBannerTimer;
    const uint32_t alpha = BannerAlpha(TitleBannerTimer) << 24;
    const std::string text = " " + ScreenTitle + " ";
    // The black copy goes first so that the white one lies on top. They slide at different speeds:
    // at 120 frames left they start at x 5 and 15, at 60 both at -15. Adding 0xFFFFFF fills the
    // colour bytes and leaves the alpha as it is.
    DrawBannerText(text, TitleBannerTimer / 3 - 35, 434, alpha);
    DrawBannerText(text, TitleBannerTimer / 2 - 45, 430, alpha + 0xFFFFFFu);
}

void DrawGauges(const CharacterRecord& leader) {
    Blit(kGaugeSheet, 0, 4, 250, 80, 47, 0);
    for (int i = 1; i <= 5; ++i) {
        if (CharacterFlags[static_cast<size_t>(i)] == 1) {
            Blit(kGaugeSheet, 20 + 40 * (i - 1), 29, 21 + 40 * i, 36, 27 + 40 * i, 25, 0xFF888888u);
        }
        // Drawn after the grey tint so that it wins where both apply; with a chargeMax of 3 it
        // darkens segments 4 and 5.
        if (i > leader.chargeMax) {
            Blit(kGaugeSheet, 21 + 40 * (i - 1), 29, 21 + 40 * i, 36, 28 + 40 * i, 25, 0xFF332255u);
        }
    }

    const ActorRecord& body = Actors[kLeaderSlot];
    const int hpWidth = BarWidth(body.hp, body.maxHp, kBarLength);
    Blit(kGaugeSheet, 20, 100, 20 + hpWidth, 116, 70, 10, FlashCountdown > 0 ? 0xFFFF0000u : 0xFFFFFF00u);

    // The level can run up to one step past the cap before RunChargeThresholds clears it, so the
    // bar is held at the cap: with chargeMax 3, a level of 150 still shows 120 pixels.
    const double chargeCap = static_cast<double>(leader.chargeMax) * kChargeStep;
    const double shown = ChargeLevel > chargeCap ? chargeCap : static_cast<double>(ChargeLevel);
    uint32_t chargeColour = kWhite;
    if (ChargeFlashTimer > 0) {
        --ChargeFlashTimer;
        if (ChargeFlashTimer % 2 == 0) chargeColour = 0xFFFF5555u;
    }
    Blit(kGaugeSheet, 20, 101, 20 + base::RoundHalfEven(shown), 105, 68, 27, chargeColour);

    const int guardWidth = BarWidth(GuardGauge[kLeaderSlot], body.guardMax, kBarLength);
    Blit(kGaugeSheet, 20, 101, 20 + guardWidth, 105, 68, 41, 0xFF00AA00u);

    // The gauge has two scales: while AwakeActive is 0 its value is the width in pixels, otherwise
    // 1000 stands for 100 pixels, so 500 draws 50.
    if (AwakeActive == 0) {
        Blit(kGaugeSheet, 20, 100, 20 + AwakeGauge, 116, 121, 55, 0xFFFF0000u);
    } else if (AwakeActive > 0) {
        Blit(kGaugeSheet, 20, 100, 20 + BarWidth(AwakeGauge, 1000, 100), 116, 121, 55, 0xFFFF6622u);
    }
}

void DrawBossBar() {
    const ActorRecord& boss = Actors[kBossSlot];
    if (BossPhase < 1 || boss.maxHp < 1 || boss.state == 0) return;
    DrawTextureEx(kGaugeSheet, 20, 10, 226, 25, -1.0f, 1.0f, 0, 0, 0.0f, 601, 35, kWhite);
    // Full over the first half of the boss's hit points, emptying toward the right over the second.
    const double half = boss.maxHp / 2.0;
    // With maxHp 1000, 750 hit points show the full 200 pixels and 250 show 100. The bar is then
    // placed at 598 minus its width, which keeps its right end fixed.
    const int width = boss.hp >= half ? kBarLength : BarWidth(boss.hp, half, kBarLength);
    Blit(kGaugeSheet, 20, 100, 20 + width, 116, 598 - width, 39, 0xFFFFFF00u);
    const int left = 32 * BossIcon.column;
    const int top = 32 * BossIcon.row;
    Blit(kFaceSheet, left, top, left + 32, top + 32, 600, 25);
}

// Each threshold is met on exactly one frame of a rising charge (it rises by 1 or 0.5).
void RunChargeThresholds(const CharacterRecord& leader) {
    // Must come before the tests below: with chargeMax 3 a level of 160 is cleared here, so the
    // flash and sound of a level the leader lacks never start.
    if (ChargeLevel >= static_cast<float>((leader.chargeMax + 1) * kChargeStep)) ChargeLevel = 0;
    if (ChargeLevel == 40.0f || ChargeLevel == 80.0f || ChargeLevel == 120.0f) {
        ChargeFlashTimer = ChargeLevel == 40.0f ? 15 : 20;
        PlayChargeSound("\\data\\def\\flash4");
    }
    if (ChargeLevel == 160.0f) {
        ChargeFlashTimer = 30;
        PlayChargeSound("\\data\\def\\flash3");
    }
    if (ChargeLevel == 200.0f) {
        ChargeFlashTimer = 100;
        PlayChargeSound("\\data\\def\\flash2");
    }
    if (ChargeLevel == 300.0f) {
        ChargeFlashTimer = 10;
        ChargeLevel = 0;
    }
}

}  // namespace

void DrawHud() {
    const CharacterRecord& leader = LeaderRecord();
    DrawFaceAndStatus();
    DrawPurseAndCombos();
    DrawAreaLabels();
    DrawGauges(leader);
    DrawBossBar();
    // Runs after the gauges, so a blink started here first shows on the next call, and a level
    // cleared here has still been drawn once.
    RunChargeThresholds(leader);
}

// Covers only the two values defined here; the combo and banner timers that the drawing counts
// down keep their values.
void ResetHudState() {
    ChargeFlashTimer = 0;
    TextRect = {};
}

}  // namespace game
