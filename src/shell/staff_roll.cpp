// shell/staff_roll.cpp: the ending staff roll.
#include "shell/staff_roll.h"

#include <exception>
#include <string_view>

#include "base/numbers.h"
#include "field/screen_entry.h"
#include "field/screens.h"
#include "media/particles.h"
#include "media/picture_loader.h"
#include "media/textures.h"
#include "media/tint.h"
#include "party/actors.h"
#include "party/leader_action.h"
#include "party/leader_drawing.h"
#include "persist/config.h"
#include "script/event_script.h"
#include "script/script_steps.h"
#include "shell/input.h"
#include "shell/main_loop.h"

namespace game {

int RollPage = 0;
int RollPageLength = 0;
int RollTick = 0;
int RollSubTick = 0;
int RollSpriteFrame = 0;
int RollSpriteSub = 0;
int RollTimeline = 0;
float RollSpriteX = 0.0f;

namespace {

constexpr std::string_view kFigureSheet = "\\data\\qlcg\\ef2\\endlas.qas";
constexpr int kPageSlot = 1;
constexpr int kFigureSlot = 2;
constexpr int kFigureCellWidth = 150;
constexpr int kFigureCellHeight = 300;
// In a window the pages stay up a little longer.
constexpr double kWindowLengthFactor = 1.09;

// Every key and button is queried before the results are combined, so no query is left out because
// an earlier one was already true.
bool SkipHeld() {
    const bool escape = IsKeyDown(27);
    const bool enter = IsKeyDown(13);
    const bool z = IsKeyDown(90);
    const bool space = IsKeyDown(32);
    const bool shift = IsKeyDown(16);
    const bool attack = JoyButtonDown(JoyButtonAttack);
    const bool jump = JoyButtonDown(JoyButtonJump);
    const bool menu = JoyButtonDown(JoyButtonMenu);
    return escape || enter || z || space || shift || attack || jump || menu;
}

// Grey of a fade step n (0 black .. 15 nearly white), opaque.
uint32_t FadeGrey(int n) { return 0xFF000000u + 0x111111u * static_cast<uint32_t>(n); }

// Resets both counters before anything else, so the new page starts at tick 0. Pages 2 to 16 load
// their picture into the same slot, replacing the previous one. Moving past page 16 hands control
// back to the field instead; PendingState is set last, so if entering the field throws, the switch
// is not requested.
void ChangePage() {
    RollSubTick = 0;
    RollTick = 0;
    ++RollPage;
    if (RollPage >= 2 && RollPage <= kRollPages) {
        RollPageLength = RollPageTicks(RollPage);
        LoadScrambledTexture(kPageSlot, RollPagePicture(RollPage));
        if (RollPage == 10) RollTimeline = 0;
        if (RollPage == 14) RollTimeline = 5000;
        if (RollPage == kRollPages) StaffRollAuto = 0;   // the last page can always be skipped
    }
    if (RollPage == kRollPages + 1) {
        EventPictureMode = 0;
        EventRunning = 0;
        ReturnToFieldAfterRoll();
        PendingState = kStateField;
    }
    // ScreenMode 1 is the window. A page of 145 ticks becomes 158 there (158.05 cut to a whole
    // number).
    if (ScreenMode == 1) RollPageLength = static_cast<int>(RollPageLength * kWindowLengthFactor);
}

// The figure's cell for the current walking frame and timeline.
void FigureCell(int& x, int& y) {
    // The walking cells lie in two rows: frames 1 to 6 at y 0, frames 7 to 10 at y 300. Frame 8
    // gives x 150, y 300. The timeline tests below may then replace this cell.
    const int f = RollSpriteFrame;
    x = kFigureCellWidth * (f - 1);
    y = 0;
    if (f > 6) {
        x = kFigureCellWidth * (f - 7);
        y = kFigureCellHeight;
    }
    int& t = RollTimeline;
    auto pose = [&](int cx, int cy) {
        x = cx;
        y = cy;
    };
    // The tests run in order and a later match wins: at 20 this picks (300, 600) and the next line
    // changes it to (150, 600).
    if (t < 80) pose(300, 600);
    if (t == 20) pose(150, 600);
    if (t == 60) pose(150, 600);
    if (t == 80) pose(450, 600);
    if (t >= 81 && t <= 99) pose(0, 600);
    if (t == 100) {
        pose(150, 0);
        // Cell (150, 0) is that of walking frame 2, so setting the frame here lets the walk go on
        // from the pose shown, with frame 3 at step 101.
        RollSpriteFrame = 2;
    }
    // The walk is not cut off mid-stride: it runs on until frame 2 comes round, then the timeline
    // jumps to 6000. Since t refers to RollTimeline, the standing poses below apply in the same
    // call.
    if (t > 5000 && t < 6000 && RollSpriteFrame == 2) t = 6000;
    if (t >= 6000 && t <= 6009) pose(0, 600);
    if (t == 6010) pose(450, 600);
    if (t >= 6011 && t <= 6029) pose(300, 600);
    if (t >= 6030) pose(150, 600);
    if (t >= 6080) pose(300, 600);
    if (t == 6103) pose(150, 600);
}

}  // namespace

std::string RollPagePicture(int page) { return "\\data\\qlcg\\ef2\\stf" + std::to_string(page) + ".qlt"; }

int RollPageTicks(int page) {
    if (page == 1) return 140;
    if (page == 15) return 215;
    if (page == 16) return 300;
    return 145;
}

void StartStaffRoll() {
    RollTick = 0;
    RollSubTick = 0;
    RollSpriteFrame = 0;
    RollSpriteSub = 0;
    RollTimeline = 0;
    RollSpriteX = 210.0f;
    GameState = kStateStaffRoll;
    ShakeOffset = 0.0f;
    RollPage = 1;
    // Set directly and not through ChangePage, so page 1 lasts 140 ticks in a window as well.
    RollPageLength = RollPageTicks(1);
    LoadScrambledTexture(kPageSlot, RollPagePicture(1));
    LoadScrambledTexture(kFigureSlot, kFigureSheet);
}

void RunStaffRollFrame() {
    try {
        // A fade started before carries on across the change of screen.
        if (FadeFrames > 0) FadeStep();
        // Taken before ChangePage can replace the length. In the frame of a change RollTick is 0,
        // so the ticks left equal the old page's full length and no fade-out is triggered.
        const int lengthAtStart = RollPageLength;
        UpdateAllParticleEffects();
        // No latch: a held skip shortens every page once, as soon as its tick passes 10.
        if (StaffRollAuto == 0 && SkipHeld() && RollTick > kRollSkipMargin &&
            RollTick < RollPageLength - kRollSkipMargin) {
            // With 145 ticks, a skip held at tick 11 jumps to 135. The test then fails, so the
            // last 10 ticks play normally.
            RollTick = RollPageLength - kRollSkipMargin;
        }
        ++RollSubTick;
        if (RollSubTick >= kRollFramesPerTick) {
            ++RollTick;
            RollSubTick = 0;
        }
        if (RollTick >= RollPageLength) ChangePage();

        uint32_t colour = 0xFFFFFFFFu;
        // Tick 7 gives 0xFF777777, and tick 15 gives full white, the same as no fade. In the frame
        // that ends the roll, page is 17 and tick 0, so the picture is drawn black.
        if ((RollPage <= 2 || RollPage >= 15) && RollTick >= 0 && RollTick <= 15) colour = FadeGrey(RollTick);
        const int ticksLeft = lengthAtStart - RollTick;
        if ((RollPage == 1 || RollPage >= 14) && ticksLeft >= 0 && ticksLeft <= 15) colour = FadeGrey(ticksLeft);
        if (RollPage >= 1 && RollPage <= 20) DrawTexture(kPageSlot, 0, 0, colour);

        // The figure's counters advance on every page, though it is drawn only on pages 10 to 14;
        // ChangePage sets the timeline where a scene begins.
        ++RollSpriteSub;
        if (RollSpriteSub >= kRollFigureStepFrames) {
            RollSpriteSub = 0;
            ++RollSpriteFrame;
            if (RollSpriteFrame > 10) RollSpriteFrame = 1;
            ++RollTimeline;
        }
        int x = 0;
        int y = 0;
        FigureCell(x, y);
        if (RollPage >= 10 && RollPage <= 14) {
            // With the starting base of 210 the figure is drawn at x 330.
            const int drawX = base::RoundHalfEven(static_cast<double>(RollSpriteX) + 120.0);
            DrawTextureEx(kFigureSlot, x, y, x + kFigureCellWidth, y + kFigureCellHeight, 1.0f, 1.0f, 0, 0, 0.0f, drawX,
                          140, 0xFFFFFFFFu);
        }
    } catch (const std::exception& e) {
        EndGameOnError(e);
    }
}

// Screen and leader position are stored before EnterScreen, so they are already in place when it
// runs.
void ReturnToFieldAfterRoll() {
    CurrentScreenX = 2;
    CurrentScreenY = 3;
    ActorX[1] = 700.0f;
    ActorY[1] = 300.0f;
    PlayerState.clear();
    EnterScreen(0);
}

void ResetStaffRollState() {
    RollPage = 0;
    RollPageLength = 0;
    RollTick = 0;
    RollSubTick = 0;
    RollSpriteFrame = 0;
    RollSpriteSub = 0;
    RollTimeline = 0;
    RollSpriteX = 0.0f;
}

}  // namespace game
