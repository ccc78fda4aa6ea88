// persist/game_start.cpp: new game, continue, and clearing the working set.
#include "persist/game_start.h"

#include <algorithm>
#include <cstddef>
#include <exception>
#include <string_view>
#include <utility>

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
#include "persist/save_files.h"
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

namespace {

constexpr std::string_view kGameStateName = "data.qlm";

// Where a name of the working set goes in the emptying: data.qlm first (0), then the map states
// in their order (1..45), then any other name (a plain file of the player's). The names are
// matched as the resolver matches them, ignoring letter case.
int EmptyingRank(std::string_view name) {
    if (plat::EqualIgnoringCase(name, kGameStateName)) return 0;
    for (int n = 1; n <= kSavedMapSets; ++n) {
        if (plat::EqualIgnoringCase(name, save_files::MapStateFileName(n))) return n;
    }
    return kSavedMapSets + 1;
}

std::string NameList(const std::vector<std::string>& names) {
    std::string list;
    for (const std::string& name : names) list += (list.empty() ? "" : ", ") + name;
    return list;
}

}  // namespace

WorkingSetEmptying ClearWorkingMapFiles() {
    WorkingSetEmptying emptying;
    const std::string working(kWorkingSetFolder);
    // The fault is read before the path is resolved for the message.
    auto failed = [&emptying](std::string_view gamePath, std::string_view at = {}) {
        const std::string why = plat::LastFileFault();
        emptying.fault = save_files::Shown(gamePath);
        if (!at.empty()) emptying.fault.append("/").append(at);
        emptying.fault.append(": ").append(why);
        return emptying;
    };
    // A working set the player keeps elsewhere and links in may hold files of the player's own:
    // only the game's files there are deleted, known by their exact names.
    const plat::Found linked = plat::GamePathPassesLink(working);
    if (linked == plat::Found::Unknown) return failed(working);
    const bool exact = linked == plat::Found::Yes;
    std::vector<std::string> names;   // what goes, in the order it goes
    const std::string folderThere = "a folder stands in place of the file";
    if (exact) {
        std::vector<std::string> own = {std::string(kGameStateName)};
        for (int n = 1; n <= kSavedMapSets; ++n) own.push_back(save_files::MapStateFileName(n));
        for (const std::string& name : own) {
            const plat::NameKind kind = plat::GameNameKind(working + "\\" + name);
            if (kind == plat::NameKind::Unknown) return failed(working, name);
            if (kind == plat::NameKind::Folder) {
                emptying.fault = save_files::Shown(working) + "/" + name + ": " + folderThere;
                return emptying;
            }
            if (kind == plat::NameKind::Other) names.push_back(name);
        }
    } else {
        const auto entries = plat::ListFolderEntries(working);
        if (!entries) return failed(working);
        std::vector<std::pair<int, std::string>> ranked;   // each name that goes, by its place in the order
        for (const plat::FolderEntry& entry : *entries) {
            const int rank = EmptyingRank(entry.name);
            const bool gameName = rank <= kSavedMapSets;
            if (gameName && entry.kind == plat::EntryKind::Folder) {
                emptying.fault = save_files::Shown(working) + "/" + entry.name + ": " + folderThere;
                return emptying;
            }
            if (gameName || entry.kind == plat::EntryKind::File) ranked.emplace_back(rank, entry.name);
        }
        std::sort(ranked.begin(), ranked.end());
        for (auto& entry : ranked) names.push_back(std::move(entry.second));
    }
    for (size_t i = 0; i < names.size(); ++i) {
        const plat::Deletion deletion =
            exact ? plat::DeleteGameEntry(working + "\\" + names[i]) : plat::DeleteFolderEntry(working, names[i]);
        if (deletion == plat::Deletion::Failed) {
            emptying.left.assign(names.begin() + static_cast<std::ptrdiff_t>(i), names.end());
            return failed(working, names[i]);
        }
        if (deletion == plat::Deletion::Done) emptying.deleted.push_back(names[i]);
    }
    return emptying;
}

std::string EmptyingWords(const WorkingSetEmptying& emptying, std::string_view joint) {
    std::string words = emptying.fault + std::string(joint);
    if (emptying.deleted.empty()) return words + "Its files are kept as they are.";
    words += "Deleted: " + NameList(emptying.deleted) + "." + std::string(joint) + "Left: " + NameList(emptying.left) + ".";
    // data.qlm goes first: once it is gone, nothing is left to continue as a whole game.
    const bool gameStateLeft = std::any_of(emptying.left.begin(), emptying.left.end(),
                                           [](const std::string& name) { return EmptyingRank(name) == 0; });
    if (!gameStateLeft) words += std::string(joint) + "The working set holds no saved game now: it cannot be continued.";
    return words;
}

bool StartNewGame(int mode) {
    NewGameModes.push_back(mode);
    // A new game never runs on the old game's map states: a working set that cannot be emptied
    // keeps the title, and the box says what it holds.
    if (const WorkingSetEmptying emptying = ClearWorkingMapFiles(); !emptying.Emptied()) {
        base::ReportError(
            base::GameError("the working set could not be emptied for a new game: " + EmptyingWords(emptying, "; ")));
        plat::ShowMessageBox("A new game cannot start: the working set could not be emptied.\n" + EmptyingWords(emptying, "\n"),
                             kMainWindowCaption, plat::MessageIcon::Critical);
        return false;
    }
    BeginNewGameState(mode);
    return true;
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
