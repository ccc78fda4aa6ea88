// persist/game_start.cpp: new game, continue, and clearing the working set.
#include "persist/game_start.h"

#include "field/map_sets.h"
#include "field/screen_entry.h"
#include "field/screens.h"
#include "party/actors.h"
#include "party/character_setup.h"
#include "party/defeat.h"
#include "party/party_records.h"
#include "persist/map_state.h"
#include "persist/save_slots.h"
#include "platform/files.h"
#include "shell/main_loop.h"

namespace game {

std::vector<int> NewGameModes;
int ContinueGameCalls = 0;

namespace {

constexpr int kFirstMapSet = 1;   // the camp
constexpr int kNewGameLeader = 8;

}  // namespace

void ClearWorkingMapFiles() { plat::DeletePlainFilesIn(kWorkingSetFolder); }

void StartNewGame(int mode) {
    NewGameModes.push_back(mode);
    ClearWorkingMapFiles();
    CurrentCharacter = kNewGameLeader;
    CompanionKind = 0;
    RevivesLeft = 1;
    BuildMapSet(kFirstMapSet);
    CurrentScreenX = 0;
    CurrentScreenY = mode == 1 ? 3 : 0;
    ActorX[1] = 560.0f;
    ActorY[1] = 280.0f;
    PendingState = kStateField;
    InitCharacters();
    InitCompanions();
    ResetBattleState();
    SetupActiveCharacter();
    LoadLeaderPictures();
    LoadLeaderWeaponSprite();
    SetupCompanion();
    LoadCompanionPictures();
    LoadCompanionWeaponSprite();
    EnterScreen(0);
}

void ContinueGame() {
    ++ContinueGameCalls;
    if (ContinueFlag == 0) ClearWorkingMapFiles();
    // The game-state file cannot be read yet: the continue fails the way an unreadable file
    // does, back to the title.
    PendingState = kStateTitle;
}

void ResetGameStartState() {
    NewGameModes.clear();
    ContinueGameCalls = 0;
}

}  // namespace game
