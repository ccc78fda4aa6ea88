// field/screen_edges.cpp: screen-edge transitions and the services beside them.
#include "field/screen_edges.h"

#include <algorithm>
#include <cstdint>

#include "base/numbers.h"
#include "field/area_exits.h"
#include "field/screen_entry.h"
#include "field/screens.h"
#include "media/textures.h"
#include "media/tint.h"
#include "party/actors.h"
#include "party/leader_action.h"
#include "party/leader_input.h"
#include "script/event_script.h"
#include "shell/field_state.h"

namespace game {

int BossBannerTimer = 0;
int BossBannerX = 0;
int DayPhaseKillCount = 0;

namespace {

constexpr int kCaptionSheetSlot = 60;
constexpr int kDayPhaseKills = 25;     // the count runs 0..25; the next kill advances the phase
constexpr int kChaseFlag = 43;         // while 1, every change of screen raises flag 45
constexpr int kChaseCountFlag = 45;
constexpr int kChaseCountCap = 100;

// The leader's depth after arriving from below: a lowered floor (a ledge of -99..-1) moves it up.
float ArrivalFromBelow() {
    const int f = FloorHeight[1];
    return static_cast<float>(kArrivalFromBelowY + (f >= -99 && f <= -1 ? f : 0));
}

// An edge is open when its exit word is positive; a word 1 towards a screen outside the grid
// counts as closed, so a faulty layout never walks the leader off the grid.
bool EdgeOpen(int word, int dx, int dy) {
    if (word <= 0) return false;
    if (word != 1) return true;
    const int x = CurrentScreenX + dx;
    const int y = CurrentScreenY + dy;
    return x >= 0 && x < kScreenGridSize && y >= 0 && y < kScreenGridSize;
}

}  // namespace

void CheckScreenEdge() {
    if (PlayerState != "JUMP" && PlayerState != "ID") return;
    // A boss-fight screen keeps every edge closed while a monster that can be hit stands.
    if (EnemiesPresent == 1 && CurrentScreen().bossFight == 1) return;
    if (ActorZ[1] + ActorJumpZ[1] < -500.0f) return;
    // The tests run one after another on the screen that is current at each test: at a corner
    // the leader can cross two edges in one frame.
    if (ActorX[1] <= kEdgeLeftX && KeyLeftHeld > 0 && EdgeOpen(CurrentScreen().exitLeft, -1, 0)) CrossScreenEdge(1);
    if (ActorX[1] >= kEdgeRightX && KeyRightHeld > 0 && EdgeOpen(CurrentScreen().exitRight, 1, 0)) CrossScreenEdge(2);
    if (ActorY[1] <= kEdgeTopY && KeyUpHeld > 0 && EdgeOpen(CurrentScreen().exitUp, 0, -1)) CrossScreenEdge(3);
    if (ActorY[1] >= kEdgeBottomY && KeyDownHeld > 0 && EdgeOpen(CurrentScreen().exitDown, 0, 1)) CrossScreenEdge(4);
}

void CrossScreenEdge(int direction) {
    LeaveScreen();
    bool moved = false;
    switch (direction) {
        case 1: {
            const int word = CurrentScreen().exitLeft;
            if (word == 1) {
                CurrentScreenX -= 1;
                moved = true;
            }
            // Set before the area exit, so an exit row that gives an x overrides it.
            ActorX[1] = kArrivalFromRightX;
            if (word == 2 && !moved) TakeAreaExit(2);
            break;
        }
        case 2: {
            const int word = CurrentScreen().exitRight;
            if (word == 1) {
                CurrentScreenX += 1;
                moved = true;
            }
            ActorX[1] = kArrivalFromLeftX;
            if (word == 2 && !moved) TakeAreaExit(4);
            break;
        }
        case 3: {
            const int word = CurrentScreen().exitUp;
            if (word == 1) {
                CurrentScreenY -= 1;
                moved = true;
            }
            if (word == 2 && !moved) TakeAreaExit(1);
            // Set after the area exit: the depth of a vertical crossing always comes from here.
            ActorY[1] = ArrivalFromBelow();
            break;
        }
        case 4: {
            const int word = CurrentScreen().exitDown;
            if (word == 1) {
                CurrentScreenY += 1;
                moved = true;
            }
            if (word == 2 && !moved) TakeAreaExit(3);
            ActorY[1] = kArrivalFromAboveY;
            break;
        }
        default: break;
    }
    PlaceLeaderAfterWarp(0);
}

void LeaveScreen() {
    ScreenRecord& screen = CurrentScreen();
    if (screen.monstersLeft < 0) screen.monstersLeft = 0;
    // Leaving a screen keeps its monsters: those still standing are owed again on the next visit.
    for (int slot = 5; slot <= 10; ++slot) {
        const ActorRecord& a = Actors[static_cast<size_t>(slot)];
        if (a.state > 0 && a.maxHp > 0) {
            screen.monstersLeft = base::Clamp16(int64_t{screen.monstersLeft} + 1);   // a 16-bit count
            AfterimageOn[static_cast<size_t>(slot)] = 0;
        }
    }
    WorldTint = 0;
    TransitionFrames = 0;
    if (GrabHolder > 0) {
        PlayerState.clear();
        GrabHolder = 0;
        ActorZ[1] = 0;
        ActorJumpZ[1] = 0;
    }
    if (StoryFlags[kChaseFlag] == 1) {
        StoryFlags[kChaseCountFlag] = std::min(StoryFlags[kChaseCountFlag] + 1, kChaseCountCap);
    }
}

void PlaceLeaderAfterWarp(int mode) {
    EnterScreen(mode);
    if (mode == 3) ActorY[1] = ArrivalFromBelow();
    if (CurrentScreen().sceneryKind == 3) {
        ActorY[1] = 280;
        ActorZ[1] = 0;
    }
}

void DrawNoticeBanner() {
    BossBannerTimer += 1;
    if (BossBannerTimer < 12) {
        BossBannerX += 55;
    } else if (BossBannerTimer > 100) {
        BossBannerX += 40;
    }
    DrawTextureEx(kCaptionSheetSlot, 0, 113, 256, 144, 2.0f, 2.0f, 0, 0, 0.0f, BossBannerX, 208, 0xFFFF0000u);
}

void CountDayPhaseKill() {
    DayPhaseKillCount += 1;
    if (DayPhaseKillCount > kDayPhaseKills) {
        DayPhaseKillCount = 0;
        AdvanceDayPhase();
    }
}

void ResetScreenEdgesState() {
    BossBannerTimer = 0;
    BossBannerX = 0;
    DayPhaseKillCount = 0;
}

}  // namespace game
