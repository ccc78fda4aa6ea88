// persist/game_start.cpp: new game, continue, and clearing the working set.
#include "persist/game_start.h"

#include <exception>

#include "base/game_error.h"
#include "combat/technique_loading.h"
#include "field/map_registry.h"
#include "field/map_sets.h"
#include "field/screen_entry.h"
#include "field/screens.h"
#include "items/excavation.h"
#include "items/item_table.h"
#include "menus/return_point.h"
#include "party/actors.h"
#include "party/character_setup.h"
#include "party/defeat.h"
#include "party/party_records.h"
#include "persist/game_state_file.h"
#include "persist/map_state.h"
#include "persist/new_game_state.h"
#include "persist/save_slots.h"
#include "platform/files.h"
#include "platform/system.h"
#include "script/script_commands.h"
#include "shell/main_loop.h"
#include "shell/startup.h"

namespace game {

std::vector<int> NewGameModes;
int ContinueGameCalls = 0;

namespace {

constexpr int kFirstMapSet = 1;   // the camp
constexpr const char* kCampArea = "キャンプ";
constexpr const char* kDefaultContinueArea = "安らぎの森";

void ContinueSteps() {
    // An area's map state the system fails to read fails the load, said in the load's message.
    const MapStateFailuresSaidByCaller saidHere(MapStateFailures::Reads);
    // The saved game is read and checked first, once: a missing or damaged file (data.qlm, a
    // slot's map state) changes nothing, and what is loaded is what was checked.
    SaveToLoad save = CheckSaveToLoad(SaveSlot);

    // The battle reset comes before the saved values are put into the game, so what the file
    // holds of it (the leader's poison, its best-combo records) is what the continued game has.
    ResetInventoryAndFlags();
    ResetGameState();
    ResetBattleState();
    PendingState = kStateField;
    ClearLeaderFall();
    ProgressValues[1] = 0;
    CurrentScreenX = 3;
    CurrentScreenY = 3;
    AreaName = kDefaultContinueArea;
    ActorX[1] = 560.0f;
    ActorY[1] = 280.0f;
    ReturnArea = kDefaultContinueArea;
    ReturnScreenX = 3;
    ReturnScreenY = 3;
    ReturnX = 512;
    ReturnY = 280;
    // The slot's files go into the working set, then the values checked into the game: a copy
    // that fails changes neither.
    CopySlotToWorkingSet(save);
    ApplyGameState(save.state);
    RebuildCurrentMapSet();
    RecalcItemStats();
    for (int c = 1; c <= 18; ++c) {
        for (int e = 1; e <= 30; ++e) {
            ItemRecord& item = Items[static_cast<size_t>(c)][static_cast<size_t>(e)];
            if (item.name.empty()) item.owned = 0;
        }
    }
    Items[15][30].owned = 1;
    if (Items[14][10].shopStock == 0) Items[14][10].shopStock = 1;
    if (!DigArea.empty()) BuildDigTable(DigArea);
    SetupActiveCharacter();
    LoadLeaderPictures();
    LoadLeaderWeaponSprite();
    // The companion's hit points come from its record, as SetupCompanion copies them; the actor's
    // maxHp is no companion value (nothing sets it for slot 4) and is not read here.
    if (CompanionKind > 0) {
        SetupCompanion();
        LoadCompanionPictures();
        LoadCompanionWeaponSprite();
    }
    EnterScreen(0);
    // The companion stands as the roster starts one that joins: its code followed by "sta1".
    if (CompanionKind > 0) LoadActorTechnique(4, Actors[4].code + "sta1");
}

// A load refused: the player, who pressed a key and sees the title come back, is told which save
// could not be loaded and why, in the message box a failed save shows. A file of the save that
// failed (its data.qlm, a map state) is named itself; any other failure (a folder set aside, a
// copy) names the save's folder.
void SayLoadFailed(const std::exception& e) {
    const std::string folder = SaveSlot == -1 ? std::string(kWorkingSetFolder) : SlotFolderPath(SaveSlot);
    const auto* fileError = dynamic_cast<const GameStateFileError*>(&e);
    const std::string shown = fileError != nullptr ? fileError->file() : plat::ResolveGamePath(folder).value_or(folder);
    const std::string what = SaveSlot == -1 ? "The game could not be continued from the working set"
                                            : "The saved game in slot " + std::to_string(SaveSlot) + " could not be loaded";
    // One part a line: a message box does not wrap a long one.
    plat::ShowMessageBox(what + ".\n" + shown + "\n" + e.what(), kMainWindowCaption, plat::MessageIcon::Critical);
}

}  // namespace

std::string ClearWorkingMapFiles() {
    // The real path of a game path, for a message (the fault read before the path is resolved).
    auto failed = [](std::string_view gamePath) {
        const std::string why = plat::LastFileFault();
        return plat::ResolveGamePath(gamePath).value_or(std::string(gamePath)) + ": " + why;
    };
    // A working set the player keeps elsewhere and links in may hold files of the player's own:
    // only the game's files there are deleted.
    const plat::Found linked = plat::GamePathPassesLink(kWorkingSetFolder);
    if (linked == plat::Found::Unknown) return failed(kWorkingSetFolder);
    if (linked == plat::Found::No) return plat::DeletePlainFilesIn(kWorkingSetFolder) ? std::string() : failed(kWorkingSetFolder);
    std::vector<std::string> own = {GameStateFilePath("dat-1")};
    for (int n = 1; n <= kSavedMapSets; ++n) own.push_back(MapStateFilePath("MP" + std::to_string(n)));
    // Nothing there needs no deleting, and what is no plain file (a folder, a link) is left as
    // the plain working set's emptying leaves it; a name the system fails to look at, or a file it
    // fails to delete, is no emptied working set.
    for (const std::string& file : own) {
        if (plat::DeleteGameFile(file) == plat::Deletion::Failed) return failed(file);
    }
    return {};
}

void StartNewGame(int mode) {
    NewGameModes.push_back(mode);
    // A new game never runs on the old game's map states: a working set that cannot be emptied
    // keeps the title, and its files, as they are.
    if (const std::string why = ClearWorkingMapFiles(); !why.empty()) {
        base::ReportError(base::GameError("the working set could not be emptied for a new game: " + why));
        plat::ShowMessageBox("A new game cannot start: the working set could not be emptied.\n" + why +
                                 "\nIts files are kept as they are.",
                             kMainWindowCaption, plat::MessageIcon::Critical);
        return;
    }
    BeginNewGameState(mode);
}

void BeginNewGameState(int mode) {
    ResetInventoryAndFlags();
    ResetGameState();
    ClearLeaderFall();
    RecalcItemStats();
    CurrentCharacter = kNewGameLeader;
    CompanionKind = 0;
    BuildMapSet(kFirstMapSet);
    CurrentScreenX = 0;
    CurrentScreenY = mode == 1 ? 3 : 0;
    ActorX[1] = 560.0f;
    ActorY[1] = 280.0f;
    ReturnArea = kCampArea;
    ReturnScreenX = 2;
    ReturnScreenY = 3;
    ReturnX = 512;
    ReturnY = 280;
    ResetBattleState();
    PendingState = kStateField;
    SetupActiveCharacter();
    LoadLeaderPictures();
    LoadLeaderWeaponSprite();
    EnterScreen(0);
}

void ContinueGame() {
    ++ContinueGameCalls;
    try {
        ContinueSteps();
    } catch (const std::exception& e) {
        base::ReportError(e);
        SayLoadFailed(e);
        PendingState = kStateTitle;
    }
}

void ResetGameStartState() {
    NewGameModes.clear();
    ContinueGameCalls = 0;
}

}  // namespace game
