/*
 * Runs the roster screen, where the player picks a new leader or companion from Cast or hires one
 * with points. The start routines set GameState first, because it decides which range of entries
 * the search walks and which change a confirm makes. They then search for a first entry and
 * compose the panel. Each frame handles the fade and the input before it draws the board, the
 * portrait and the panel. Hiring stays on the screen, while a change of leader or companion loads
 * the new member and goes back through ScriptStartFromMenu.
 */
#include "menus/roster.h"

#include <cstddef>
#include <cstdint>
#include <exception>
#include <string>
#include <string_view>

#include "areas/outdoor.h"
#include "base/game_error.h"
#include "base/glyph_text.h"
#include "combat/technique_loading.h"
#include "combat/technique_start.h"
#include "field/screens.h"
#include "items/item_table.h"
#include "media/coded_text.h"
#include "media/cursors.h"
#include "media/music.h"
#include "media/picture_loader.h"
#include "media/sound.h"
#include "media/textures.h"
#include "media/tint.h"
#include "menus/cast.h"
#include "menus/menu_panels.h"
#include "menus/panel_drawing.h"
#include "party/actors.h"
#include "party/character_setup.h"
#include "party/leader_action.h"
#include "party/party_records.h"
#include "persist/config.h"
#include "persist/game_state_file.h"
#include "platform/sprite.h"
#include "platform/texture.h"
#include "script/script_steps.h"
#include "shell/field_state.h"
#include "shell/input.h"
#include "shell/main_loop.h"

namespace game {

// Index into Cast. The steps keep it within 1..50, so the 0 lasts only until a start routine has
// searched.
int RosterEntry = 0;
// 1 acts on the shown entry (hire or choose), 2 leaves the roster.
int RosterOption = 1;
int RosterLeftRepeat = 0, RosterRightRepeat = 0, RosterUpRepeat = 0, RosterDownRepeat = 0;
// Left, top, right and bottom of the white board behind the portrait.
std::array<int, 4> RosterBoardRect{};

namespace {

constexpr int kRepeatFrames = 20;   // a held direction acts again after 21 frames
constexpr int kPortraitSlot = 66;
// Leaders occupy entries 1..29 and companions 30..49.
constexpr int kFirstCompanionEntry = 30;
constexpr int kLastRosterEntry = 49;
constexpr int kLastLeaderEntry = 29;

constexpr std::string_view kHireLabelPoints = base::GlyphText<"所持ポイント">();
constexpr std::string_view kHireLabelPrice = base::GlyphText<"仲間にする値段">();
constexpr std::string_view kCompanionSubtitle = base::GlyphText<"仲間">();
constexpr std::string_view kCharacterSubtitle = base::GlyphText<"リーダー">();

void Sound(std::string_view name) { PlaySoundEffect(0, name, 500, 1); }

CastRecord& Selected() {
    // Throws for the frame and the actions; RenderRosterPanel makes the same test itself and
    // returns quietly.
    if (RosterEntry < 0 || RosterEntry >= kCastEntries) {
        throw base::GameError("roster entry " + std::to_string(RosterEntry) + " lies outside the roster");
    }
    return Cast[static_cast<size_t>(RosterEntry)];
}

bool Selectable(int entry) {
    // No range check here: the caller must have made sure that entry lies inside Cast, as Search
    // does.
    const int status = Cast[static_cast<size_t>(entry)].status;
    return status == kCastJoined || status == kCastForHire;
}

// One whole turn through 1..50 visits every entry of either range.
constexpr int kSearchSteps = kCastEntries;

// The general wrap comes before the limits of the range. A companion at 49 goes to 50, wraps to 1
// and is lifted to 30; a leader at 29 goes to 30 and falls back to 1.
void StepNext() {
    ++RosterEntry;
    if (RosterEntry > kLastRosterEntry) RosterEntry = 1;
    if (GameState == kStateRosterCompanion && RosterEntry < kFirstCompanionEntry) RosterEntry = kFirstCompanionEntry;
    if (GameState == kStateRosterLeader && RosterEntry > kLastLeaderEntry) RosterEntry = 1;
}

// Backwards a companion at 30 goes to 29 and then to 50, and a leader at 1 goes to 0, then 50,
// then 29. The 50 lies one above the forward limit; Search passes over it if it is outside Cast or
// cannot be chosen.
void StepPrevious() {
    --RosterEntry;
    if (RosterEntry < 1) RosterEntry = 50;
    if (GameState == kStateRosterCompanion && RosterEntry < kFirstCompanionEntry) RosterEntry = 50;
    if (GameState == kStateRosterLeader && RosterEntry > kLastLeaderEntry) RosterEntry = kLastLeaderEntry;
}

void Search(void (*step)()) {
    for (int n = 0; n < kSearchSteps; ++n) {
        // Steps before it tests, so the current entry is not accepted at once and callers that
        // want a certain entry first must start one before it.
        step();
        ProcessWindowMessages();
        if (RosterEntry >= 0 && RosterEntry < kCastEntries && Selectable(RosterEntry)) return;
    }
    // Nobody in the range can be chosen: rest on its first entry, where the action only beeps.
    RosterEntry = GameState == kStateRosterCompanion ? kFirstCompanionEntry : 1;
}

bool ConfirmDown() {
    return JoyButtonDown(JoyButtonAttack) || IsKeyDown(32) || IsKeyDown(90) || IsKeyDown(13);
}

bool CancelDown() {
    return JoyButtonDown(JoyButtonJump) || JoyButtonDown(JoyButtonCharge) || JoyButtonDown(JoyButtonMenu) ||
           IsKeyDown(16) || IsKeyDown(88) || IsKeyDown(27);
}

// A held direction acts on its first frame and then every 21st.
bool Repeat(bool down, int& counter) {
    if (!down) {
        counter = 0;
        return false;
    }
    if (counter > 0) {
        --counter;
        return false;
    }
    counter = kRepeatFrames;
    return true;
}

// Exit without a change of member, used by cancel, by option 2 and at the end of a fade.
void LeaveRoster() {
    ScriptStartFromMenu();
    LoadCompanionPictures();
}

// The companion stands where the leader stands when the field resumes.
void PutCompanionOnLeader() {
    ActorX[4] = ActorX[1];
    ActorY[4] = ActorY[1];
    // Heights above the floor are negative z: a floor height of 40 puts the companion at -40. The
    // jump offset is cleared so that it stands on the ground.
    ActorZ[4] = static_cast<float>(-FloorHeight[1]);
    ActorJumpZ[4] = 0;
}

}  // namespace

void StartRosterCompanion(int startOffset) {
    GameState = kStateRosterCompanion;
    // The search steps first, so an offset of 1 sets 29 and tries entry 30 first; an offset of 2
    // begins with 31.
    RosterEntry = startOffset + 28;
    SelectNextRosterEntry();
    RosterOption = 1;
    RosterBoardRect = {15, 30, 335, 450};
    RenderRosterPanel();
}

void StartRosterLeader() {
    GameState = kStateRosterLeader;
    // One below the current leader, so that the first step lands on that leader's number.
    RosterEntry = CurrentCharacter - 1;
    SelectNextRosterEntry();
    RosterOption = 1;
    RosterBoardRect = {15, 30, 335, 450};
    // Comes last because it draws the entry the search settled on.
    RenderRosterPanel();
}

void SelectNextRosterEntry() { Search(StepNext); }
void SelectPreviousRosterEntry() { Search(StepPrevious); }

void RunRosterSelectFrame() {
    try {
        if (FadeFrames > 0) {
            FadeStep();
            // FadeStep has just run, so this is the moment the fade reaches its last frame. Input
            // stays blocked until then.
            if (FadeFrames == 1) LeaveRoster();
        }
        RosterSelectInput();
        DrawTexture(98, 0, 0, kMenuWhite);
        DrawTexture(98, 0, 450, kMenuWhite);
        const auto& r = RosterBoardRect;
        // The rectangle is stored as corners but cleared by size: 335 - 15 = 320 wide and 450 - 30
        // = 420 high. It has to come before the portrait, which it would otherwise wipe out.
        plat::ClearRenderTarget(r[0], r[1], r[2] - r[0], r[3] - r[1], 0xFFFFFFFFu);
        DrawPanelRegion(7, 0, 0, 128, 128, 40, 295, kMenuWhite);
        DrawPanelRegion(7, 128, 0, 256, 128, 180, 60, kMenuWhite);
        // A half-transparent black copy, 4 pixels right and down of the portrait, serves as its
        // shadow. An entry that is neither joined nor for hire shows this shadow alone.
        DrawTextureEx(kPortraitSlot, 0, 0, 512, 512, 0.8f, 0.8f, 0, 0, 0.0f, -26, 9, 0x88000000u);
        const int status = Selected().status;
        if (status == kCastJoined) {
            DrawTextureEx(kPortraitSlot, 0, 0, 512, 512, 0.8f, 0.8f, 0, 0, 0.0f, -30, 5, kMenuWhite);
        } else if (status == kCastForHire) {
            // Grey tells a person still to be hired from one who has joined.
            DrawTextureEx(kPortraitSlot, 0, 0, 512, 512, 0.8f, 0.8f, 0, 0, 0.0f, -30, 5, kMenuGrey);
        }
        BlitRosterPanel();
        DrawPanelRegion(60, 0, 109, 200, 112, 0, 470, kMenuWhite);
        DrawPanelRegion(60, 128, 32, 220, 48, 15, 456, kMenuWhite);
        // The panel is blitted at (360, 100) and its option labels lie at y 200 and 216, so on
        // screen they start at 300 and 316; the cursor sits 8 lower, at 308 or 324.
        DrawCursorLeft(460, RosterOption == 1 ? 308 : 324);
        DrawCursorLeft(615, 233);
        DrawCursorRight(330, 235);
    } catch (const std::exception& e) {
        EndGameOnError(e);
    }
}

void RosterSelectInput() {
    if (FadeFrames >= 1) return;
    if (!ConfirmDown()) {
        ConfirmLatch = 0;
    } else if (ConfirmLatch == 0) {
        ConfirmLatch = 1;
        if (RosterOption == 2) {
            LeaveRoster();
        } else if (GameState == kStateRosterLeader) {
            ChangeLeader();
            CursorPulse = 10;
        } else if (GameState == kStateRosterCompanion) {
            ChangeCompanion();
        }
    }
    if (!CancelDown()) {
        CancelLatch = 0;
    } else if (CancelLatch != 0) {
        CancelLatch = 1;
    } else {
        LeaveRoster();
    }
    // Every direction has its own counter. The entry is changed before the panel is composed,
    // because the panel shows the new entry and loads its portrait.
    if (Repeat(IsKeyDown(37) || JoyLeft(), RosterLeftRepeat)) {
        Sound("\\data\\def\\comm1");
        Sound("\\data\\def\\kira2");
        SelectPreviousRosterEntry();
        RenderRosterPanel();
    }
    if (Repeat(IsKeyDown(39) || JoyRight(), RosterRightRepeat)) {
        Sound("\\data\\def\\comm1");
        Sound("\\data\\def\\kira2");
        SelectNextRosterEntry();
        RenderRosterPanel();
    }
    if (Repeat(IsKeyDown(40) || JoyDown(), RosterDownRepeat)) {
        // With two options, up and down do the same thing. The panel needs no redraw, since the
        // cursor is drawn by the frame.
        RosterOption = RosterOption == 1 ? 2 : 1;
        Sound("\\data\\def\\comm1");
    }
    if (Repeat(IsKeyDown(38) || JoyUp(), RosterUpRepeat)) {
        RosterOption = RosterOption == 1 ? 2 : 1;
        Sound("\\data\\def\\comm1");
    }
}

void HireRosterEntry() {
    CastRecord& person = Selected();
    // Points equal to the price are enough: 300 for 300 leaves 0, and the total never drops below
    // zero through a hire.
    if (Points < person.price) {
        Sound("\\data\\def\\beep1");
        return;
    }
    Points -= person.price;
    // The person has joined but is not yet in the party; a second confirm chooses them. The panel
    // is composed again because both the status and the points it shows have changed.
    person.status = kCastJoined;
    RenderRosterPanel();
    Sound("\\data\\def\\comm1");
    Sound("\\data\\def\\kira2");
}

void ChangeCompanion() {
    CastRecord& person = Selected();
    // A confirm on someone for hire only buys them and stays in the roster.
    if (person.status == kCastForHire) {
        HireRosterEntry();
        return;
    }
    if (person.status != kCastJoined) {
        Sound("\\data\\def\\beep1");   // nobody to choose in this range
        return;
    }
    // Set before the calls below, which are not told the member and work on the current companion.
    CompanionKind = person.memberId;
    SetupCompanion();
    LoadCompanionPictures();
    LoadCompanionWeaponSprite();
    LoadActorTechnique(4, CurrentCompanionRecord().code + "sta1");
    Actors[4].state = 5;
    ActorMoveMode[4] = 0;
    ScriptStartFromMenu();
    PutCompanionOnLeader();
}

void ChangeLeader() {
    CastRecord& person = Selected();
    if (person.status == kCastForHire) {
        HireRosterEntry();
        return;
    }
    if (person.status != kCastJoined) {
        Sound("\\data\\def\\beep1");
        return;
    }
    // Must run while CurrentCharacter still names the outgoing leader, or that leader's current
    // values would not reach the right record.
    StoreActiveCharacter();
    CurrentCharacter = person.memberId;
    SetupActiveCharacter();
    LoadLeaderPictures();
    LoadLeaderWeaponSprite();
    WorldTint = 0;   // black until the fade's first step
    TransitionFrames = 0;
    StartFade(FadeFromColor, FadeToColor);
    PlayerState = "ATKPOSE";
    LoadActorTechnique(1, Actors[1].code + "sta1");
    // A travelling companion is kept through the change of leader, but its pictures and motion are
    // started afresh.
    if (CompanionKind > 0) {
        LoadCompanionPictures();
        Actors[4].state = 5;
        StartCompanionMotion(6);
    }
    ScriptStartFromMenu();
    PutCompanionOnLeader();
    if (AreaName == "キャンプ") {
        // Leaders 2, 4 and 6 give all 25 camp screens the field tune, the others the forest one.
        // The table has to be filled before PlayMusic reads the current screen's entry.
        const bool fieldTune = CurrentCharacter == 2 || CurrentCharacter == 4 || CurrentCharacter == 6;
        for (int x = 1; x <= 5; ++x) {
            for (int y = 1; y <= 5; ++y) Screens[static_cast<size_t>(x)][static_cast<size_t>(y)].music = fieldTune ? "field" : "forest";
        }
        PlayMusic(CurrentScreen().music);
        // Slots 5 to 10 are emptied first, so that CampSpawnActors fills them for the new leader
        // without old actors among them.
        for (int s = 5; s <= 10; ++s) Actors[static_cast<size_t>(s)].state = 0;
        CampSpawnActors();
    }
}

void RenderRosterPanel() {
    // Each step goes on when one fails: a bad entry or picture leaves the rest of the panel.
    if (RosterEntry < 0 || RosterEntry >= kCastEntries) return;
    const CastRecord& person = Cast[static_cast<size_t>(RosterEntry)];
    FrameSkipPhase = 1;   // the pass draws even on a skipped frame of half-rate drawing
    // A false return means the target was not switched, so there is no pass to close.
    if (!BeginPanelRender()) return;
    // BeginPanelRender does not clear, and without this the previous entry's text would show
    // through.
    plat::ClearRenderTarget(0, 0, 0, 0, 0x00000000u);
    DrawTexture(62, 0, 0, kMenuWhite);
    uint32_t colour = kMenuWhite;
    int mode = 1;
    if (person.status == kCastForHire) {
        // The same comparison as in HireRosterEntry, so yellow means a confirm will succeed and
        // grey means it will beep.
        const bool affordable = Points >= person.price;
        colour = affordable ? kMenuYellow : kMenuGrey;
        mode = affordable ? 2 : 3;
        DrawCodedText(kHireLabelPoints, 10, 14, 13, mode);
        DrawCodedText(kHireLabelPrice, 10, 29, 13, mode);
        DrawNumber(Points, 150, 13, 10, 2);
        DrawNumber(person.price, 150, 28, 10, 2);
    }
    // memberId indexes Companions only for entries from 30 up; leaders show no level or weapon. A
    // bad id skips this block and keeps the rest.
    if (person.status == kCastJoined && RosterEntry >= kFirstCompanionEntry && person.memberId >= 0 &&
        person.memberId < kCompanionRecords) {
        const CompanionRecord& k = Companions[static_cast<size_t>(person.memberId)];
        DrawPanelRegion(61, 0, 0, 40, 30, 100, 26, colour);
        DrawNumber(k.level, 167, 26, 4, 1);
        DrawNumber(k.exp, 135, 42, 8, 1);
        // Tested here instead of calling PanelItem, whose exception would leave the open pass
        // without its EndPanelRender.
        if (IsItemIndex(k.weaponCategory, k.weaponEntry)) {
            const ItemRecord& weapon = Items[static_cast<size_t>(k.weaponCategory)][static_cast<size_t>(k.weaponEntry)];
            DrawCodedText(weapon.name, 42, 9, 13, 1);
            DrawPanelItemIcon(weapon, 9, 11, 7, 10, 23, 10, kMenuBlack, colour);
        }
    }
    DrawCodedText(person.name, 10, 70, 13, mode);
    DrawCodedText(person.memberKind == 1 ? kCompanionSubtitle : kCharacterSubtitle, 45, 86, 11, mode);
    // Fills the portrait slot that RunRosterSelectFrame draws from, so the picture is loaded when
    // the panel is composed and not on every frame.
    LoadScrambledTexture(kPortraitSlot, "\\data\\qlcg\\ch2\\sts" + person.key + ".qas");
    for (int i = 1; i <= 4; ++i) DrawCodedText(person.texts[static_cast<size_t>(i)], 20, 98 + 16 * i, 13, mode);
    // The label of option 1 takes the colour of the price check; the label for leaving stays
    // white, since that costs nothing.
    DrawPanelRegion(60, 50, 16, 80, 32, 110, 200, colour);
    DrawPanelRegion(60, 60, 64, 100, 80, 110, 216, kMenuWhite);
    EndPanelRender();
}

void ResetRosterState() {
    RosterEntry = 0;
    RosterOption = 1;
    RosterLeftRepeat = RosterRightRepeat = RosterUpRepeat = RosterDownRepeat = 0;
    RosterBoardRect = {};
    // The cast goes back with the screen, so hired people and their status do not carry over a
    // reset.
    ResetCastState();
}

}  // namespace game
