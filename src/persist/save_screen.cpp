// persist/save_screen.cpp: the save and load screen.
#include "persist/save_screen.h"

#include <cmath>
#include <cstdio>
#include <exception>
#include <string>
#include <string_view>
#include <variant>

#include "base/game_error.h"
#include "base/glyph_text.h"
#include "base/random.h"
#include "base/utf8.h"
#include "field/map_registry.h"
#include "field/screen_entry.h"
#include "media/coded_text.h"
#include "media/cursors.h"
#include "media/particles.h"
#include "media/picture_loader.h"
#include "media/sound.h"
#include "media/textures.h"
#include "media/tint.h"
#include "party/party_records.h"
#include "persist/config.h"
#include "persist/game_start.h"
#include "persist/game_state_file.h"
#include "persist/save_slots.h"
#include "platform/files.h"
#include "platform/sprite.h"
#include "platform/texture.h"
#include "script/event_scene.h"
#include "shell/field_frame.h"
#include "shell/field_state.h"
#include "shell/input.h"
#include "shell/main_loop.h"

namespace game {

// Lets the player pick a save slot and carries out the choice. StartSaveScreen must run first,
// since it sets the panel places, the cursor and the key latches that RunSaveScreenFrame and
// SaveScreenInput work from. Saving happens at once in ConfirmSlot, while loading and leaving wait
// for a fade to black, after which FinishSaveScreen decides from the mode, the cursor and
// CancelClose where to go. The Summary values are shared by the slots, so each slot has to be
// drawn before the next one is read.
int SaveScreenMode = 0;
int SaveCursorColumn = 1;
int SaveCursorRow = 4;
// Seven elements for six slots: slot numbers index these arrays directly and element 0 stays
// unused.
std::array<int, 7> SlotLeader{};
std::array<bool, 7> SlotDamaged{};
std::array<int, 7> PanelSourceX{}, PanelSourceY{};
std::array<int, 7> PanelScreenX{}, PanelScreenY{};
int SummaryHours = 0, SummaryMinutes = 0, SummarySeconds = 0, SummaryLevel = 0;
int32_t SummaryExp = 0, SummaryHp = 0, SummaryMaxHp = 0;
std::string SummaryArea;
int CancelClose = 0;
// Frames left before a held direction acts again, one counter for each direction so that they
// repeat independently.
int RepeatLeft = 0, RepeatRight = 0, RepeatUp = 0, RepeatDown = 0;

namespace {

constexpr int kBackRow = 4;
constexpr int kPortraitSlot = 35;
constexpr std::string_view kPortraitSheet = "\\data\\qlcg\\ch2\\pam1.qas";
constexpr int kRepeatFrames = 20;
constexpr uint32_t kLoadPanelColour = 0xFFFFFFCCu;
constexpr uint32_t kSavePanelColour = 0xFFFF9999u;
constexpr std::string_view kMoveSound = "\\data\\def\\comm1";
constexpr std::string_view kColumnSound = "\\data\\def\\kira2";
constexpr std::string_view kBeepSound = "\\data\\def\\beep1";
constexpr std::string_view kEmptySlotCaption = base::GlyphText<"まだデータなし">();
// Seven characters of three UTF-8 bytes each make 21 bytes; the build stops if the literal was
// encoded in another way.
static_assert(kEmptySlotCaption.size() == 3 * 7);
constexpr std::string_view kDamagedSlotCaption = base::GlyphText<"データが壊れています">();

struct PanelPlace { int sourceX, sourceY, screenX, screenY; };
// Indexed by slot number, hence the empty first entry. In the render target the panels are packed
// cells of 256 by 128; on the screen the rows are 133 pixels apart and the columns 295.
constexpr PanelPlace kPanels[7] = {
    {}, {0, 0, 40, 35}, {0, 128, 40, 168}, {0, 256, 40, 301},
    {256, 0, 335, 35}, {256, 128, 335, 168}, {256, 256, 335, 301},
};

struct Portrait { int left, top, right, bottom, dx, dy; };
// Indexed by leader id: a rectangle on the portrait sheet, then the offset from the panel's
// corner. With dy -3 a portrait begins three pixels above its cell, so for slot 2, whose cell
// starts at 128, it is drawn from 125.
constexpr Portrait kPortraits[9] = {
    {},
    {50, 256, 100, 384, 25, -3},
    {64, 128, 128, 256, 18, -3},
    {576, 384, 640, 512, 25, -3},
    {128, 128, 192, 256, 25, 0},
    {0, 384, 50, 512, 25, -3},
    {640, 128, 704, 256, 18, -3},
    {400, 384, 450, 512, 25, -3},
    {100, 256, 150, 384, 25, -3},
};

// The leaders' voices when their slot is chosen for loading; a second one plays one time in two.
struct Voice { std::string_view first, second; };
// Indexed by leader id like kPortraits; an empty second name means the leader has one voice.
constexpr Voice kLeaderVoices[9] = {
    {},
    {"\\data\\def\\tiagan1", ""},
    {"\\data\\def\\morsta1", ""},
    {"\\data\\def\\crosta3", ""},
    {"\\data\\def\\livwin1", "\\data\\def\\livcomB1"},
    {"\\data\\def\\rilsta01", ""},
    {"\\data\\def\\ressta1", "\\data\\def\\ressta2"},
    {"\\data\\def\\olista1", ""},
    {"\\data\\def\\lassta1", "\\data\\def\\lassta3"},
};

// Puts the alpha above the 24 colour bits of WorldTint, so what is drawn with it darkens with the
// fade: alpha 0x88 and tint 0x808080 give 0x88808080.
uint32_t TintColour(uint32_t alpha) { return (alpha << 24) | (static_cast<uint32_t>(WorldTint) & 0xFFFFFFu); }

// Column 2, row 2 gives 2 + 3 = slot 5. The callers rule out the back row first: row 4 would give
// 4 in column 1, which is a real slot, and 7 in column 2, which is past the end of the slot
// arrays.
int SlotOfCursor() { return SaveCursorRow + 3 * (SaveCursorColumn - 1); }

void ClearSummary() {
    SummaryHours = SummaryMinutes = SummarySeconds = SummaryLevel = 0;
    SummaryExp = SummaryHp = SummaryMaxHp = 0;
    SummaryArea.clear();
}

// The first phase wraps after 256 frames and the half-speed one after 512; steps of 1 and 0.5 are
// exact in a float, so no error builds up.
void StepPhases() {
    AnimPhase += 1.0f;
    if (AnimPhase >= 256.0f) AnimPhase = 0.0f;
    AnimPhaseHalf += 0.5f;
    if (AnimPhaseHalf >= 256.0f) AnimPhaseHalf = 0.0f;
}

// Fades from the present tint, so a fade begun before the last one ended does not jump. The screen
// is left later, when RunSaveScreenFrame sees the fade at its end.
void FadeOut() {
    StartFade(WorldTint, 0x000000);
    TransitionFrames = 0;
}

// One direction held: acts at once, then every 21st frame while held.
bool Repeats(bool down, int& counter) {
    if (!down) {
        // Letting go clears the wait, so a quick second press acts at once.
        counter = 0;
        return false;
    }
    if (counter >= 1) {
        --counter;
        return false;
    }
    // A direction held from frame 1 acts there and sets 20; frames 2 to 21 count down to 0, and
    // frame 22 acts again.
    counter = kRepeatFrames;
    return true;
}

void DrawPanel(int slot) {
    if (FrameSkip == -1 && FrameSkipPhase == 0) return;
    // Without a render target RenderSlotPanels has composed nothing, so there is nothing to copy.
    if (AreaTargetC == 0) return;
    const size_t k = static_cast<size_t>(slot);
    plat::SpriteDraw draw;
    draw.texture = AreaTargetC;
    draw.wholeTexture = false;
    // Right and bottom are the corner plus the cell size: slot 5 copies from (256, 128) to (512,
    // 256).
    draw.source = {PanelSourceX[k], PanelSourceY[k], PanelSourceX[k] + 256, PanelSourceY[k] + 128};
    draw.x = static_cast<float>(PanelScreenX[k]);
    draw.y = static_cast<float>(PanelScreenY[k]);
    // The panels are composed untinted by the fade and take the tint here, so they need not be
    // composed again while it runs.
    draw.colour = TintColour(0xFF);
    draw.blend = DestBlend;
    plat::DrawSprite(draw);
}

void DrawRegion(int slot, int left, int top, int right, int bottom, int x, int y, uint32_t colour) {
    DrawTextureEx(slot, left, top, right, bottom, 1.0f, 1.0f, 0, 0, 0.0f, x, y, colour);
}

// Draws into the render target, so positions count from the panel's source corner, not its place
// on the screen. The Summary values must still be those of this slot, which is why
// RenderSlotPanels calls this straight after ReadSlotSummary.
void DrawSlotSummary(int slot) {
    const int sx = PanelSourceX[static_cast<size_t>(slot)];
    const int sy = PanelSourceY[static_cast<size_t>(slot)];
    const int leader = SlotLeader[static_cast<size_t>(slot)];
    if (leader == 0) {
        // A slot that holds a save the game cannot read says so: the player must not take it for
        // an empty one and save over it unaware.
        const bool damaged = SlotDamaged[static_cast<size_t>(slot)];
        DrawCodedText(damaged ? kDamagedSlotCaption : kEmptySlotCaption, sx + 20, sy + 56, 12, 1);
        return;
    }
    constexpr uint32_t kWhite = 0xFFFFFFFFu;
    DrawRegion(61, 0, 0, 40, 30, sx + 100, sy + 15, kWhite);
    DrawRegion(61, 0, 30, 40, 45, sx + 100, sy + 45, kWhite);
    DrawNumber(SummaryLevel, sx + 192, sy + 15, 4, 1);
    DrawNumber(SummaryExp, sx + 160, sy + 30, 8, 1);
    DrawNumber(SummaryHp, sx + 140, sy + 47, 4, 1);
    DrawNumber(SummaryMaxHp, sx + 190, sy + 47, 4, 1);
    DrawNumber(SummaryHours, sx + 145, sy + 80, 2, 1);
    DrawNumber(SummaryMinutes, sx + 175, sy + 80, 2, 1);
    DrawNumber(SummarySeconds, sx + 205, sy + 80, 2, 1);
    DrawRegion(64, 190, 0, 200, 16, sx + 184, sy + 45, kWhite);
    DrawRegion(64, 200, 0, 206, 16, sx + 172, sy + 78, kWhite);
    DrawRegion(64, 200, 0, 206, 16, sx + 202, sy + 78, kWhite);
    const std::string caption = GetAreaDisplayName(SummaryArea);
    // Sets the caption flush right at 230, counting three bytes and 14 pixels a character: five
    // characters are 15 bytes, so the text starts at 230 - 70 = 160. A byte count that is no
    // multiple of three gives a fraction, which is rounded.
    const int x = sx + static_cast<int>(std::nearbyint(230.0 - 14.0 * (static_cast<double>(caption.size()) / 3.0)));
    DrawCodedText(caption, x, sy + 100, 14, 1);
    const Portrait& p = kPortraits[leader];
    DrawRegion(kPortraitSlot, p.left, p.top, p.right, p.bottom, sx + p.dx, sy + p.dy, kWhite);
}

}  // namespace

void StartSaveScreen() {
    SlotLeader.fill(0);
    SlotDamaged.fill(false);
    SaveCursorColumn = 1;
    SaveCursorRow = kBackRow;
    GameState = kStateSaveScreen;
    StartFade(0x000000, 0xFFFFFF);
    // Both latches start set, so a key still held from the screen before does nothing here until
    // it is let go.
    CancelLatch = 1;
    ConfirmLatch = 1;
    // Opens on the slot in use: slot 5 becomes column 2, row 2. With no slot in use (0) or the
    // working set (-1) the cursor stays on the back row.
    if (SaveSlot >= 1 && SaveSlot <= 3) {
        SaveCursorColumn = 1;
        SaveCursorRow = SaveSlot;
    } else if (SaveSlot >= 4 && SaveSlot <= 6) {
        SaveCursorColumn = 2;
        SaveCursorRow = SaveSlot - 3;
    }
    for (int k = 1; k <= kSaveSlots; ++k) {
        const size_t i = static_cast<size_t>(k);
        PanelSourceX[i] = kPanels[k].sourceX;
        PanelSourceY[i] = kPanels[k].sourceY;
        PanelScreenX[i] = kPanels[k].screenX;
        PanelScreenY[i] = kPanels[k].screenY;
    }
    // The portraits must be loaded and the source corners set before the panels are composed,
    // because DrawSlotSummary uses both.
    LoadSavePortrait();
    RenderSlotPanels();
    CancelClose = 0;
    SkipEntryObject = 1;
}

void LoadSavePortrait() {
    if (!LoadScrambledTexture(kPortraitSlot, kPortraitSheet)) { /* the slot keeps its picture */ }
}

void ReadSlotSummary(int slot) {
    // Nothing of one slot may show in another: the summary starts empty for each.
    ClearSummary();
    SlotLeader[static_cast<size_t>(slot)] = 0;
    SlotDamaged[static_cast<size_t>(slot)] = false;
    // A slot folder an earlier failure left moved aside comes back before it is read, as a load
    // brings it back; one that cannot come back holds a save that cannot be reached.
    if (!PutBackSaveFolder(slot)) {
        SlotDamaged[static_cast<size_t>(slot)] = true;
        return;
    }
    // No folder, or a folder without the file: a slot never saved into.
    if (plat::GameNameKind(GameStateFilePath(SlotFolderName(slot))) == plat::NameKind::Missing) return;
    try {
        const ParsedGameState state = ReadGameStateOf(SlotFolderName(slot));
        // A position past the end or a value of another type throws here, and the catch below then
        // marks the slot as damaged.
        const auto number = [&state](size_t index) { return std::get<int32_t>(state.values.at(index)); };
        // Positions of the values kept, in the order of the file.
        constexpr size_t kItemValues = 20 * 31 * 6;
        // These positions follow the order in which the state file is written, so a change to that
        // layout must be made here too. The items take 20 * 31 * 6 = 3720 values, which puts the
        // area at 3725 and the leader at 3735.
        constexpr size_t kAreaValue = 3 + kItemValues + 2;
        constexpr size_t kLeaderValue = kAreaValue + 5 + 5;
        constexpr size_t kFirstPartyValue = kLeaderValue + 3 + 3 + 45 + 20 + 200 + 50;
        constexpr size_t kPartyValues = 3 + 6 + 3 + 5 + 6 + 20 * 4 + 2;
        const int leader = number(kLeaderValue);
        // Each party member has a block of 105 values, the first at 4056. Leader 3 gives 4056 + 2
        // * 105 = 4266, so the level is at 4266, the experience at 4267, the maximum HP at 4275
        // and the HP at 4276.
        const size_t block = kFirstPartyValue + kPartyValues * static_cast<size_t>(leader - 1);
        SummaryHours = number(0);
        SummaryMinutes = number(1);
        SummarySeconds = number(2);
        SummaryArea = std::get<std::string>(state.values.at(kAreaValue));
        SummaryLevel = number(block);
        SummaryExp = number(block + 1);
        SummaryMaxHp = number(block + 9);
        SummaryHp = number(block + 10);
        // Set last, once the values have been read: a leader other than 0 is what makes the panel
        // show a summary and lets the slot be chosen as a good save.
        SlotLeader[static_cast<size_t>(slot)] = leader;
    } catch (const std::exception&) {
        // The file is there but holds no game the load would take.
        ClearSummary();
        SlotLeader[static_cast<size_t>(slot)] = 0;
        SlotDamaged[static_cast<size_t>(slot)] = true;
    }
}

void RenderSlotPanels() {
    FrameSkipPhase = 1;
    SavedBackBuffer = 0;   // the back buffer
    if (AreaTargetC == 0) return;   // no render target: the panels stay unseen
    try {
        TargetSurface = AreaTargetC;
        plat::SetRenderTarget(TargetSurface);
        plat::ClearRenderTarget(0, 0, 0, 0, 0x00000000u);
        const uint32_t colour = SaveScreenMode == kSaveScreenSave ? kSavePanelColour : kLoadPanelColour;
        for (int k = 1; k <= kSaveSlots; ++k) {
            DrawRegion(62, 0, 100, 256, 228, PanelSourceX[static_cast<size_t>(k)], PanelSourceY[static_cast<size_t>(k)],
                       colour);
        }
        // Reading and drawing go in pairs, because reading the next slot overwrites the Summary
        // values.
        for (int k = 1; k <= kSaveSlots; ++k) {
            ReadSlotSummary(k);
            DrawSlotSummary(k);
        }
    } catch (const std::exception&) {
        // The panels may then lack a part; the screen works on.
    }
    // Stands after the catch, so drawing returns to the back buffer even when composing a panel
    // failed.
    plat::SetRenderTarget(SavedBackBuffer);
}

void RunSaveScreenFrame() {
    try {
        StepPhases();
        if (FadeFrames > 0) FadeStep();
        // The opening fade also passes through its last frame, but with a tint near white; the
        // dark tint tells the closing fade from it.
        if (FadeFrames == 1 && WorldTint < 0x888888) {
            FinishSaveScreen();
            return;
        }
        SaveScreenInput();
        DrawTexture(1, 0, 0, TintColour(0x88));
        // Drawn in plain white, so these two pictures do not darken with the fade.
        DrawTexture(98, 0, 0, 0xFFFFFFFFu);
        DrawTexture(98, 0, 450, 0xFFFFFFFFu);
        for (int k = 1; k <= kSaveSlots; ++k) DrawPanel(k);
        DrawTextureEx(60, 60, 64, 100, 80, 1.0f, 1.0f, 0, 0, 0.0f, 295, 430, TintColour(0xFF));
        if (SaveCursorRow == kBackRow) {
            DrawCursorLeft(265, 440);
        } else {
            const size_t k = static_cast<size_t>(SlotOfCursor());
            DrawWindowFrame(PanelScreenX[k], PanelScreenY[k], 256, 128);
            // Half the panel height of 128 puts the cursor beside the middle of the panel.
            DrawCursorLeft(PanelScreenX[k], PanelScreenY[k] + 64);
        }
        UpdateAllParticleEffects();
    } catch (const std::exception& e) {
        EndGameOnError(e);
    }
}

void SaveScreenInput() {
    // No key counts during a fade, so a choice already made can be neither repeated nor moved to
    // another slot while the screen closes.
    if (FadeFrames > 0) return;
    bool confirmed = false;
    // Space, Z or Enter, as Windows virtual key codes.
    const bool confirmDown = IsKeyDown(32) || IsKeyDown(90) || IsKeyDown(13) || JoyButtonDown(JoyButtonAttack);
    if (!confirmDown) {
        ConfirmLatch = 0;
    } else if (ConfirmLatch == 0) {
        // One press confirms once; the latch opens again when the keys and the button are all up.
        ConfirmLatch = 1;
        confirmed = true;
        if (SaveCursorRow == kBackRow) {
            FadeOut();
        } else {
            ConfirmSlot();
            CancelClose = 0;
            CursorPulse = 10;
        }
    }
    // Shift, X or Escape. Cancel is looked at after confirm, so if both are pressed in one frame
    // in load mode, CancelClose ends up 1 and nothing is loaded.
    const bool cancelDown = IsKeyDown(16) || IsKeyDown(88) || IsKeyDown(27) || JoyButtonDown(JoyButtonJump) ||
                            JoyButtonDown(JoyButtonCharge) || JoyButtonDown(JoyButtonMenu);
    if (cancelDown) {
        CancelSaveScreen();
    } else {
        CancelLatch = 0;
    }
    // A direction held in the same frame must not move the cursor after a confirm:
    // FinishSaveScreen works out the slot to load from the cursor once the fade is over.
    if (confirmed) return;
    if (Repeats(IsKeyDown(37) || JoyLeft(), RepeatLeft)) {
        // Sets the column outright instead of wrapping. On the back row nothing visible moves, but
        // the column is kept for when the cursor returns to the slots.
        SaveCursorColumn = 1;
        PlaySoundEffect(2, kMoveSound, 500, 1);
        PlaySoundEffect(2, kColumnSound, 500, 1);
    }
    if (Repeats(IsKeyDown(39) || JoyRight(), RepeatRight)) {
        SaveCursorColumn = 2;
        PlaySoundEffect(2, kMoveSound, 500, 1);
        PlaySoundEffect(2, kColumnSound, 500, 1);
    }
    if (Repeats(IsKeyDown(40) || JoyDown(), RepeatDown)) {
        // Going down from the back row wraps to row 1, and going up from row 1 wraps to the back
        // row.
        SaveCursorRow = SaveCursorRow >= kBackRow ? 1 : SaveCursorRow + 1;
        PlaySoundEffect(2, kMoveSound, 500, 1);
    }
    if (Repeats(IsKeyDown(38) || JoyUp(), RepeatUp)) {
        SaveCursorRow = SaveCursorRow <= 1 ? kBackRow : SaveCursorRow - 1;
        PlaySoundEffect(2, kMoveSound, 500, 1);
    }
}

void ConfirmSlot() {
    const int slot = SlotOfCursor();
    if (SaveScreenMode == kSaveScreenLoad) {
        const int leader = SlotLeader[static_cast<size_t>(slot)];
        if (leader == 0) {
            PlaySoundEffect(1, kBeepSound, 500, 1);
            // A damaged slot is loaded like a used one: the screen closes and the load, which
            // cannot read it, says which slot and which file failed, then goes back to the title.
            if (SlotDamaged[static_cast<size_t>(slot)]) FadeOut();
            return;
        }
        // Loading only starts the fade here; the slot is loaded by FinishSaveScreen.
        FadeOut();
        const Voice& voice = kLeaderVoices[leader];
        // The random draw is made only for a leader with two voices, as the test for an empty name
        // comes first.
        const bool second = !voice.second.empty() && base::RandomDraw(2) != 0;
        PlaySoundEffect(1, second ? voice.second : voice.first, 500, 2);
        return;
    }
    const int slotBefore = SaveSlot;
    // Set before the save because WriteLastSlot writes SaveSlot, not the local slot number.
    SaveSlot = slot;
    try {
        // Only a refused save is caught here. Any other failure goes up to RunSaveScreenFrame,
        // which ends the game.
        SaveToSlot(slot);
    } catch (const SaveRefused& e) {
        // The slot keeps the save it had and the player has been told why: the screen stays open,
        // so the game can be saved again (into this slot once the fault is gone, or another)
        // rather than end unsaved.
        base::ReportError(e);
        // The new slot was not written, so the game goes on belonging to the slot it had.
        SaveSlot = slotBefore;
        PlaySoundEffect(1, kBeepSound, 500, 1);
        return;
    }
    if (!WriteLastSlot()) {
        // The save itself is whole; only the title's continue may start on another slot.
        const std::string file = plat::ResolveGamePath(kLastSlotFilePath).value_or(std::string(kLastSlotFilePath));
        std::fprintf(stderr, "%s\n",
                     base::PrintableLine("The game is saved in slot " + std::to_string(slot) + ", but " + file +
                                         ", which keeps the slot saved last, could not be written (" +
                                         plat::LastFileFault() + "): the title's continue may start on another slot.")
                         .c_str());
        std::fflush(stderr);
    }
    // Asks for this same screen anew, so that its entry routine reads the slots again and the
    // panel shows the new save, with the cursor on it.
    PendingState = kStateSaveScreen;
    PlaySoundEffect(2, kMoveSound, 500, 1);
    PlaySoundEffect(2, kColumnSound, 500, 1);
}

void CancelSaveScreen() {
    // Still held since the screen opened: ignored until SaveScreenInput sees the keys up and
    // clears the latch.
    if (CancelLatch != 0) {
        CancelLatch = 1;
        return;
    }
    FadeOut();
    // Remembers that the cursor's slot was not chosen, although the cursor may still stand on one.
    CancelClose = 1;
}

void FinishSaveScreen() {
    // Makes a cancel count as the back row, so the load branch below needs a single test.
    if (CancelClose == 1) SaveCursorRow = kBackRow;
    if (SaveScreenMode == kSaveScreenLoad) {
        if (SaveCursorRow != kBackRow) {
            // ContinueGame takes no argument; the slot to load reaches it through SaveSlot.
            SaveSlot = SlotOfCursor();
            ContinueGame();
        } else {
            PendingState = kStateTitle;
        }
        return;
    }
    // Reached by cancel or the back row in save mode; a finished save does not pass here, as it
    // reopens the screen without a fade.
    PendingState = kStateField;
    EnterScreen(0);
}

// Puts this screen's own variables back to their starting values; SaveSlot belongs to the slot
// code and is reset there.
void ResetSaveScreenState() {
    SaveScreenMode = 0;
    SaveCursorColumn = 1;
    SaveCursorRow = kBackRow;
    SlotLeader.fill(0);
    SlotDamaged.fill(false);
    PanelSourceX.fill(0);
    PanelSourceY.fill(0);
    PanelScreenX.fill(0);
    PanelScreenY.fill(0);
    SummaryHours = SummaryMinutes = SummarySeconds = SummaryLevel = 0;
    SummaryExp = SummaryHp = SummaryMaxHp = 0;
    SummaryArea.clear();
    CancelClose = 0;
    RepeatLeft = RepeatRight = RepeatUp = RepeatDown = 0;
}

}  // namespace game
