// shell/config_screen.cpp: the configuration screen.
#include "shell/config_screen.h"

#include <algorithm>
#include <exception>

#include "base/numbers.h"
#include "field/movement.h"
#include "field/screen_entry.h"
#include "media/coded_text.h"
#include "media/cursors.h"
#include "media/field_background.h"
#include "media/music.h"
#include "media/particles.h"
#include "media/sound.h"
#include "media/textures.h"
#include "media/tint.h"
#include "party/actors.h"
#include "party/leader_input.h"
#include "persist/config.h"
#include "platform/sprite.h"
#include "platform/texture.h"
#include "shell/field_frame.h"
#include "shell/input.h"
#include "shell/main_loop.h"
#include "shell/title.h"

namespace game {

int ConfigRow = 0;
int ConfigRowCount = 0;
int ConfigUpRepeat = 0;
int ConfigDownRepeat = 0;
int ConfigLeftRepeat = 0;
int ConfigRightRepeat = 0;
int ButtonEditIndex = 0;
std::array<int, 11> ButtonList{};
int ConfigReturnTo = 0;
int ConfigValueBandTop = 0;

namespace {

constexpr int kRowRepeatFrames = 20;     // a held Up or Down moves again after 21 frames
constexpr int kValueRepeatFrames = 10;   // a held Left or Right changes again after 11 frames
constexpr std::string_view kLeaveSound = "\\data\\def\\item";
constexpr std::string_view kLeaveSound2 = "\\data\\def\\kira1";
constexpr std::string_view kVoiceSound = "\\data\\def\\z-in2";
constexpr int kMarkedButtons = 32;       // every number a button entry can hold

void StepAnimPhases() {
    AnimPhase += 1.0f;
    if (AnimPhase >= 256.0f) AnimPhase = 0.0f;
    AnimPhaseHalf += 0.5f;
    if (AnimPhaseHalf >= 256.0f) AnimPhaseHalf = 0.0f;
}

// Copies a rectangle of the labels panel to the screen, as every part of this screen is drawn.
void DrawPanelPart(int left, int top, int right, int bottom, int x, int y) {
    if (FrameSkip == -1 && FrameSkipPhase == 0) return;   // a skipped frame of half-rate drawing
    if (PanelTargetD == 0) return;
    plat::SpriteDraw draw;
    draw.texture = PanelTargetD;
    draw.wholeTexture = false;
    draw.source = {left, top, right, bottom};
    draw.x = static_cast<float>(x);
    draw.y = static_cast<float>(y);
    draw.colour = 0xFFFFFFFFu;
    draw.blend = DestBlend;
    plat::DrawSprite(draw);
}

// One value: the 16-pixel band of the panel's value column starting at `top`, at (280, y).
// A value outside its row's cases passes -1 and shows the band drawn before.
void DrawValueBand(int top, int y) {
    if (top >= 0) ConfigValueBandTop = top;
    DrawPanelPart(300, ConfigValueBandTop, 512, ConfigValueBandTop + 16, 280, y);
}

int BandOf(int value, int first, int last, int firstTop) {
    return value >= first && value <= last ? firstTop + 16 * (value - first) : -1;
}

// A volume bar: the frame, and the fill up to source x `fillRight` (nothing at the minimum,
// where the fill would end left of where it starts).
void DrawVolumeBar(int y, int fillRight) {
    DrawTextureEx(16, 20, 10, 223, 25, 1.0f, 1.0f, 0, 0, 0.0f, 280, y, 0xFF000000u + static_cast<uint32_t>(WorldTint));
    if (fillRight > 20) DrawTextureEx(16, 20, 100, fillRight, 116, 1.0f, 1.0f, 0, 0, 0.0f, 280, y + 4, 0xFFCCEE44u);
}

// Volumes read from the file may lie anywhere in 32 bits: the sums are taken in 64 bits.
int EffectBarRight(int32_t volume) { return static_cast<int>((int64_t{volume} + 10000) / 45); }

void RowFeedback() {
    ParticleDepth = kParticleMenuDepth;
    SpawnParticleEffect(0, kRowSparkle, 120, 55 + 30 * ConfigRow);
    PlaySoundEffect(ConfigRow, kRowMoveSound, 500, 1);
    PlaySoundEffect(ConfigRow, kRowMoveSound2, 500, 1);
    if (ConfigRow == kConfigRowButtons) ButtonEditIndex = 1;
}

// Wraps a stepped value into first..last: below first to last, above last to first.
int Wrap(int value, int first, int last) {
    if (value < first) return last;
    if (value > last) return first;
    return value;
}

int ToggleMinusOne(int value) { return value == -1 ? 0 : -1; }

}  // namespace

void StartConfig() {
    CancelLatch = 1;
    GameState = kStateConfig;
    ConfigRow = 1;
    ConfigRowCount = kConfigRows;
    KeyRightHeld = 0;
    KeyLeftHeld = 0;
    KeyUpHeld = 0;
    KeyDownHeld = 0;
    ActorMoveMode[1] = 0;
    BoundsLeft = 0;
    BoundsRight = 1024;
    BoundsTop = 0;
    BoundsBottom = 480;
    Actors[1].state = 1;
    WorldTint = 0xFFFFFF;
    WorldTint2 = 0xFFFFFF;
    CameraX = 0.0;
    ButtonList[1] = JoyButtonAttack;
    ButtonList[2] = JoyButtonCharge;
    ButtonList[3] = JoyButtonGuard;
    ButtonList[4] = JoyButtonJump;
    ButtonList[5] = JoyButtonMenu;
    RenderConfigLabels();
}

void RenderConfigLabels() {
    FrameSkipPhase = 1;   // the drawing primitives must not skip any part of the labels
    SavedBackBuffer = 0;  // the back buffer
    if (PanelTargetD == 0) return;   // no render target: the panel stays unseen
    try {
        TargetSurface = PanelTargetD;
        plat::SetRenderTarget(TargetSurface);
        plat::ClearRenderTarget(0, 0, 0, 0, 0x00000000u);
        DrawConfigLabels();
    } catch (const std::exception&) {
        // The panel may then lack some texts; the screen works on.
    }
    plat::SetRenderTarget(SavedBackBuffer);
}

void DrawConfigLabels() {
    // Rows 1..7 from the top, 8..11 below the joystick editor.
    for (int row = 1; row <= kConfigRows; ++row) {
        const int y = row <= 7 ? 30 * (row - 1) : 250 + 30 * (row - 8);
        DrawCodedText(kConfigRowLabels[static_cast<size_t>(row)], 40, y, 13, 1);
    }
    for (int k = 0; k < 3; ++k) DrawCodedText(kEffectLevelTexts[static_cast<size_t>(k)], 300, 32 + 16 * k, 12, 2);
    DrawCodedText(kFrameSkipTexts[0], 300, 80, 12, 2);
    DrawCodedText(kFrameSkipTexts[1], 300, 96, 12, 2);
    DrawCodedText(NoJoystick == 1 ? kNoJoystickText : kJoystickText, 300, 112, 12, 2);
    for (int k = 0; k < 4; ++k) DrawCodedText(kDifficultyTexts[static_cast<size_t>(k)], 300, 128 + 16 * k, 12, 2);
    DrawCodedText(kGuardCancelTexts[0], 300, 192, 13, 2);
    DrawCodedText(kGuardCancelTexts[1], 300, 208, 13, 2);
    for (int k = 0; k < 5; ++k) DrawCodedText(kAwakeningTexts[static_cast<size_t>(k)], 300, 224 + 16 * k, 13, 2);
    DrawCodedText(kInstantItemTexts[0], 300, 304, 13, 2);
    DrawCodedText(kInstantItemTexts[1], 300, 320, 13, 2);
    DrawCodedText(kButtonPrefixText, 300, 336, 12, 1);
    for (int k = 1; k <= 3; ++k) DrawCodedText(kButtonCaptions[static_cast<size_t>(k)], 300, 352 + 16 * (k - 1), 12, 2);
    DrawCodedText(kButtonCaptions[4], 300, 400, 9, 2);
    DrawCodedText(kButtonCaptions[5], 300, 416, 10, 2);
}

void RunConfigFrame() {
    try {
        // A fade started before carries on across the change of screen.
        if (FadeFrames > 0) FadeStep();
        DrawTexture(1, 0, 0, 0xFF666666u);   // the picture behind, darkened
        ConfigInput();
        StepAnimPhases();
        DrawConfigScreen();
        UpdateAllParticleEffects();
        const int arrowY = ConfigRow <= 7 ? 20 + 30 * ConfigRow : 298 + 30 * (ConfigRow - 8);
        DrawCursorLeft(120, arrowY);
        if (ConfigRow == kConfigRowButtons && NoJoystick < 1) {
            DrawCursorMarker(90 + 80 * ButtonEditIndex, 260);
            JoyButtonCapture();
        }
    } catch (const std::exception& e) {
        EndGameOnError(e);
    }
}

void ConfigInput() {
    // Every confirm input is tested, both buttons too, so a button number outside 0..31 is
    // always an error.
    const bool confirm = ScreenConfirmDown();
    const bool menu = JoyButtonDown(JoyButtonMenu);
    if (LatchPress(confirm || menu, CancelLatch)) {
        if (ConfigRow == 1) {
            PlaySoundEffect(ConfigRow, kLeaveSound, 500, 1);
            PlaySoundEffect(ConfigRow, kLeaveSound2, 500, 1);
            LeaveConfig();
            return;
        }
    }

    if (IsKeyDown(37) || JoyLeft()) {
        if (ConfigLeftRepeat > 0) {
            --ConfigLeftRepeat;
        } else {
            ConfigLeftRepeat = kValueRepeatFrames;
            ChangeConfigValue(-1);
        }
    } else {
        ConfigLeftRepeat = 0;
    }

    if (IsKeyDown(39) || JoyRight()) {
        if (ConfigRightRepeat >= 1) {
            --ConfigRightRepeat;
        } else {
            ConfigRightRepeat = kValueRepeatFrames;
            ChangeConfigValue(+1);
        }
    } else {
        ConfigRightRepeat = 0;
    }

    if (IsKeyDown(40) || JoyDown()) {
        if (ConfigDownRepeat >= 1) {
            --ConfigDownRepeat;
        } else {
            ++ConfigRow;
            if (ConfigRow > ConfigRowCount) ConfigRow = 1;
            ConfigDownRepeat = kRowRepeatFrames;
            RowFeedback();
        }
    } else {
        ConfigDownRepeat = 0;
    }

    if (IsKeyDown(38) || JoyUp()) {
        if (ConfigUpRepeat >= 1) {
            --ConfigUpRepeat;
        } else {
            --ConfigRow;
            if (ConfigRow < 1) ConfigRow = ConfigRowCount;
            ConfigUpRepeat = kRowRepeatFrames;
            RowFeedback();
        }
    } else {
        ConfigUpRepeat = 0;
    }
}

void ChangeConfigValue(int direction) {
    switch (ConfigRow) {
    case 2:
        MusicVolume = static_cast<int32_t>(std::clamp<int64_t>(int64_t{MusicVolume} + 10 * direction, 0, 100));
        STSetVolume(MusicChannel, MusicLevelToVolume(MusicVolume));
        return;
    case 3:
        // The sound plays at the stepped volume; one step past either end the sound layer
        // refuses that volume and the feedback stays silent.
        EffectVolume = base::Clamp32(int64_t{EffectVolume} + 1000 * direction);
        PlaySoundEffect(ConfigRow, kRowMoveSound, 500, 1);
        EffectVolume = std::clamp<int32_t>(EffectVolume, -10000, 0);
        return;
    case 4:
        VoiceVolume = base::Clamp32(int64_t{VoiceVolume} + 1000 * direction);
        PlaySoundEffect(ConfigRow, kVoiceSound, 500, 2);
        VoiceVolume = std::clamp<int32_t>(VoiceVolume, -10000, 0);
        return;
    default: break;
    }
    if (ConfigRow < 5 || ConfigRow > 11) return;
    PlaySoundEffect(ConfigRow, kRowMoveSound, 500, 1);
    switch (ConfigRow) {
    case 5: EffectLevel = Wrap(EffectLevel + direction, 0, 2); break;
    case 6: FrameSkip = ToggleMinusOne(FrameSkip); break;
    case 7: ButtonEditIndex = Wrap(ButtonEditIndex + direction, 1, kButtonEntries); break;
    case 8: Difficulty = Wrap(Difficulty + direction, 0, 3); break;
    case 9: ConfigToggle9 = ToggleMinusOne(ConfigToggle9); break;
    case 10: AwakeningKind = Wrap(AwakeningKind + direction, 0, 4); break;
    case 11: InstantItemUse = InstantItemUse == 0 ? 1 : 0; break;
    default: break;
    }
}

void DrawConfigScreen() {
    DrawPanelPart(0, 0, 299, 440, 100, 40);
    DrawValueBand(BandOf(EffectLevel, 0, 2, 32), 160);
    DrawValueBand(FrameSkip == 0 ? 80 : FrameSkip == -1 ? 96 : -1, 190);
    DrawValueBand(112, 220);
    DrawValueBand(Difficulty >= 3 ? 176 : BandOf(Difficulty, 0, 2, 128), 290);
    DrawValueBand(ConfigToggle9 == -1 ? 192 : ConfigToggle9 == 0 ? 208 : -1, 320);
    DrawValueBand(BandOf(AwakeningKind, 0, 4, 224), 350);
    DrawValueBand(InstantItemUse != 0 ? 320 : 304, 380);
    if (NoJoystick == 0) {
        for (int k = 1; k <= kButtonEntries; ++k) {
            const int x = 80 + 80 * k;
            const int captionTop = 352 + 16 * (k - 1);
            DrawPanelPart(300, captionTop, 512, captionTop + 16, x, 240);
            DrawPanelPart(300, 336, 512, 352, x, 260);
            // Button numbers are shown counting from 1.
            DrawNumberWide(ButtonList[static_cast<size_t>(k)] + 1, 85 + 80 * k, 260, 2, 2);
        }
    }
    DrawVolumeBar(72, base::IntegerPart(static_cast<double>(MusicVolume) * 2.22));
    DrawVolumeBar(102, EffectBarRight(EffectVolume));
    DrawVolumeBar(132, EffectBarRight(VoiceVolume));
}

void JoyButtonCapture() {
    if (ButtonEditIndex < 1 || ButtonEditIndex > kButtonEntries) return;   // nothing to capture into
    int pressed = -1;
    for (int b = 0; b < kCapturedButtons; ++b) {
        if (JoyState.buttons[static_cast<size_t>(b)] != 0) {
            pressed = b;
            break;
        }
    }
    if (pressed < 0) return;
    ButtonList[static_cast<size_t>(ButtonEditIndex)] = pressed;
    // Every other entry on the same number moves to a free one, the last first, so that no two
    // actions share a button even when the file held duplicates already.
    for (int k = kButtonEntries; k >= 1; --k) {
        if (k != ButtonEditIndex && ButtonList[static_cast<size_t>(k)] == pressed) ResolveButtonConflict(k);
    }
}

void ResolveButtonConflict(int k) {
    if (k < 1 || k > kButtonEntries) return;
    // Marked over every button number, 10 and 11 (and anything up to 31) included, so that a
    // number outside 0..9 can neither stop the resolution nor be handed out twice. With five
    // entries and a duplicate among them, one of 0..4 is always free.
    std::array<bool, kMarkedButtons> used{};
    for (int e = 1; e <= kButtonEntries; ++e) {
        const int n = ButtonList[static_cast<size_t>(e)];
        if (n >= 0 && n < kMarkedButtons) used[static_cast<size_t>(n)] = true;
    }
    for (int n = 0; n <= 4; ++n) {
        if (!used[static_cast<size_t>(n)]) ButtonList[static_cast<size_t>(k)] = n;
    }
}

void ApplyButtonList() {
    JoyButtonAttack = ButtonList[1];
    JoyButtonCharge = ButtonList[2];
    JoyButtonGuard = ButtonList[3];
    JoyButtonJump = ButtonList[4];
    JoyButtonMenu = ButtonList[5];
}

void LeaveConfig() {
    ApplyButtonList();
    SaveConfig(true);
    if (ConfigReturnTo == kConfigReturnToTitle) {
        PendingState = kStateTitle;
    } else if (ConfigReturnTo == kConfigReturnToMenu) {
        PendingState = kStateMainMenu;
        ScreenSetLighting();   // the screen's tints, which the entry had set to white
        StartFade(0x000000, FadeToColor);
    }
}

void ResetConfigScreenState() {
    ConfigRow = 0;
    ConfigRowCount = 0;
    ConfigUpRepeat = 0;
    ConfigDownRepeat = 0;
    ConfigLeftRepeat = 0;
    ConfigRightRepeat = 0;
    ButtonEditIndex = 0;
    ButtonList.fill(0);
    ConfigReturnTo = 0;
    ConfigValueBandTop = 0;
}

}  // namespace game
