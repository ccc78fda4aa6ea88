// persist/map_state.cpp: writing and reading MP<n>.qlm.
//
// The file, one line per record, every value a 16-bit integer:
//   MapSetMaxX, MapSetMaxY, MinMonsterLevel
//   then for each row y = 0..MapSetMaxY and within it each column x = 0..MapSetMaxX, two lines:
//   visited, monstersLeft, respawnCountdown
//   objectCategory, objectEntry, objectX, objectY, rewardOnClear, objectExtra
#include "persist/map_state.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/game_error.h"
#include "base/numbers.h"
#include "base/text_file.h"
#include "field/map_registry.h"
#include "field/screens.h"
#include "monsters/kind_table.h"
#include "persist/config.h"
#include "platform/files.h"
#include "platform/system.h"
#include "shell/startup.h"

namespace game {

namespace {

// Only columns and rows 0..20 get the defaults; row and column 21 are left as they are.
constexpr int kDefaultedScreens = 21;
constexpr int kDefaultObjectX = 510;
constexpr int kDefaultObjectY = 280;
// Placed objects of this category (consumables and key items) are stored as no object.
constexpr int kUnsavedObjectCategory = 19;
// Item numbers the item table has: categories 0..20, entries 0..30.
constexpr int kMaxItemCategory = 20;
constexpr int kMaxItemEntry = 30;
constexpr int kValuesPerScreen = 9;

// The map states saved while a MapStatesHeldInMemory lives, by file path; none while none does.
std::optional<std::map<std::string, std::string>> HeldStates;
// The real path of the map state whose read the system failed last, while the screens hold only
// the defaults put before it; empty once an area's state is read again.
std::string UnreadMapState;
// How many MapStateFailuresSaidByCaller of each kind live.
std::array<int, 2> FailuresSaidByCaller{};
int& SaidByCaller(MapStateFailures kind) { return FailuresSaidByCaller[static_cast<size_t>(kind)]; }

// A map state the system failed to read: said in a message box (unless the caller says it), and
// thrown. Nothing is written from the screens until an area's state is read again.
[[noreturn]] void FailMapStateRead(const std::string& gamePath, std::string why) {
    const std::string shown = plat::ResolveGamePath(gamePath).value_or(gamePath);
    UnreadMapState = shown;
    if (SaidByCaller(MapStateFailures::Reads) == 0) {
        plat::ShowMessageBox("The game data could not be read: " + shown + "\n" + why +
                                 "\nThe game ends; the file is left as it is.",
                             kMainWindowCaption, plat::MessageIcon::Critical);
    }
    throw MapStateUnreadable(shown, shown.substr(shown.rfind('/') + 1) + " cannot be read: " + why);
}

// Loops over the saved screens never leave the grid, whatever the bounds say.
int LastColumn() { return std::clamp(MapSetMaxX, -1, kScreenGridSize - 1); }
int LastRow() { return std::clamp(MapSetMaxY, -1, kScreenGridSize - 1); }

void PutDefaults() {
    MinMonsterLevel = 0;
    for (int x = 0; x < kDefaultedScreens; ++x) {
        for (int y = 0; y < kDefaultedScreens; ++y) {
            ScreenRecord& s = Screens[x][y];
            s.objectCategory = 0;
            s.objectEntry = 0;
            s.objectExtra = 0;
            s.rewardOnClear = 0;
            s.respawnCountdown = 0;
            s.slideFloor = 0;
            s.objectX = kDefaultObjectX;
            s.objectY = kDefaultObjectY;
        }
    }
}

// The values of a file in order, up to the first that cannot be read (a short or damaged file
// keeps what was read before the break).
std::vector<int> ReadValues(std::string text) {
    std::vector<int> values;
    base::TextReader in(std::move(text));
    try {
        for (int i = 0; i < 3; ++i) values.push_back(in.ReadInt16());
        const int columns = values[0] + 1;
        const int rows = values[1] + 1;
        if (columns < 1 || rows < 1 || columns > kScreenGridSize || rows > kScreenGridSize) return values;
        const int wanted = 3 + columns * rows * kValuesPerScreen;
        while (static_cast<int>(values.size()) < wanted) values.push_back(in.ReadInt16());
    } catch (const base::GameError&) {
        // The read ends here; what came before stands.
    }
    return values;
}

// A file describes screens of the 22 x 22 grid and item numbers of the item table; anything else
// is not a map-state file this game wrote, and is treated as missing.
bool ValuesInRange(const std::vector<int>& values) {
    if (values.size() >= 1 && (values[0] < 0 || values[0] >= kScreenGridSize)) return false;
    if (values.size() >= 2 && (values[1] < 0 || values[1] >= kScreenGridSize)) return false;
    for (size_t i = 3; i < values.size(); ++i) {
        const size_t field = (i - 3) % kValuesPerScreen;
        if (field == 3 && (values[i] < 0 || values[i] > kMaxItemCategory)) return false;
        if (field == 4 && (values[i] < 0 || values[i] > kMaxItemEntry)) return false;
    }
    return true;
}

void ApplyValues(const std::vector<int>& values) {
    size_t next = 0;
    auto take = [&](int& target) {
        if (next >= values.size()) return false;
        target = values[next++];
        return true;
    };
    if (!take(MapSetMaxX) || !take(MapSetMaxY) || !take(MinMonsterLevel)) return;
    for (int y = 0; y <= MapSetMaxY; ++y) {
        for (int x = 0; x <= MapSetMaxX; ++x) {
            ScreenRecord& s = Screens[x][y];
            if (!take(s.visited) || !take(s.monstersLeft) || !take(s.respawnCountdown) ||
                !take(s.objectCategory) || !take(s.objectEntry) || !take(s.objectX) || !take(s.objectY) ||
                !take(s.rewardOnClear) || !take(s.objectExtra)) {
                return;
            }
        }
    }
}

// The map set a state file belongs to: the number after "MP". The floor builders load their
// state before they set AreaName, so the current area name would still be the area being left;
// any other name falls back to the current area.
int MapSetOfStateName(std::string_view name) {
    if (name.size() > 2 && name.substr(0, 2) == "MP") {
        int n = 0;
        const char* first = name.data() + 2;
        const char* last = name.data() + name.size();
        const auto [end, ec] = std::from_chars(first, last, n);
        if (ec == std::errc() && end == last && n >= 0 && n <= kMapSetCount) return n;
    }
    return GetMapSetOfArea();
}

}  // namespace

std::string MapStateFilePath(std::string_view name) {
    std::string path(kWorkingSetFolder);
    path += '\\';
    path += name;
    path += ".qlm";
    return path;
}

void LoadAreaMapState(std::string_view name) {
    PutDefaults();

    std::optional<std::string> text;
    if (HeldStates) {
        if (const auto held = HeldStates->find(MapStateFilePath(name)); held != HeldStates->end()) text = held->second;
    } else if (const std::optional<std::vector<uint8_t>> bytes = plat::ReadGameFile(MapStateFilePath(name), kLargestPlayerFile)) {
        text.emplace(bytes->begin(), bytes->end());
    } else if (plat::LastReadFailure() == plat::ReadFailure::SystemFailed) {
        // Not a missing or damaged file: the area may be as the player left it, and starting it
        // afresh would write that over it at the next exit or save.
        FailMapStateRead(MapStateFilePath(name), plat::LastFileFault());
    }
    UnreadMapState.clear();
    if (text) {
        const std::vector<int> values = ReadValues(std::move(*text));
        if (ValuesInRange(values)) ApplyValues(values);
    }

    // Time passes in a map set that was left: its short respawn countdowns run on by the number
    // of screen entries made elsewhere since.
    const int n = MapSetOfStateName(name);
    const int age = MapSetVisitAge[static_cast<size_t>(n)];
    for (int y = 0; y <= LastRow(); ++y) {
        for (int x = 0; x <= LastColumn(); ++x) {
            int& countdown = Screens[x][y].respawnCountdown;
            if (countdown < 300) countdown = std::max(countdown - age, 0);
        }
    }
    MapSetVisitAge[static_cast<size_t>(n)] = 0;
}

void SaveAreaMapState(std::string_view name) {
    const std::string path = MapStateFilePath(name);
    if (!UnreadMapState.empty()) {
        throw base::GameError("the map state " + path + " is not written: the screens hold no area since " + UnreadMapState +
                              " could not be read");
    }
    if (MapSetMaxX < 0 || MapSetMaxX >= kScreenGridSize || MapSetMaxY < 0 || MapSetMaxY >= kScreenGridSize) {
        throw base::GameError("map set bounds " + std::to_string(MapSetMaxX) + "," + std::to_string(MapSetMaxY) +
                              " lie outside the screen grid");
    }
    base::TextWriter out;
    // The reader takes 16-bit values only, and one it cannot take drops every later screen to its
    // defaults: a value out of that range is written at the nearest end of it.
    auto write = [&out](int value) { out.WriteInt(base::Clamp16(value)); };
    out.WriteInt(MapSetMaxX);
    out.WriteInt(MapSetMaxY);
    write(MinMonsterLevel);
    out.EndRecord();
    for (int y = 0; y <= MapSetMaxY; ++y) {
        for (int x = 0; x <= MapSetMaxX; ++x) {
            const ScreenRecord& s = Screens[x][y];
            write(s.visited);
            write(s.monstersLeft);
            write(s.respawnCountdown);
            out.EndRecord();
            const bool unsaved = s.objectCategory == kUnsavedObjectCategory;
            write(unsaved ? 0 : s.objectCategory);
            write(unsaved ? 0 : s.objectEntry);
            write(s.objectX);
            write(s.objectY);
            write(s.rewardOnClear);
            write(s.objectExtra);
            out.EndRecord();
        }
    }
    if (HeldStates) {
        (*HeldStates)[path] = out.Text();
        return;
    }
    if (!plat::WriteGameFileAtomic(path, out.Text())) {
        if (SaidByCaller(MapStateFailures::Writes) > 0) {
            const std::string why = plat::LastFileFault();
            throw MapStateUnwritable(plat::ResolveGamePath(path).value_or(path), why);
        }
        FailPlayerDataWrite(path, plat::LastFileFault());
    }
}

MapStatesHeldInMemory::MapStatesHeldInMemory() {
    if (HeldStates) throw base::GameError("map states are already held in memory");
    HeldStates.emplace();
}

MapStatesHeldInMemory::~MapStatesHeldInMemory() { HeldStates.reset(); }

MapStateFailuresSaidByCaller::MapStateFailuresSaidByCaller(MapStateFailures kind) : kind_(kind) { ++SaidByCaller(kind_); }

MapStateFailuresSaidByCaller::~MapStateFailuresSaidByCaller() { --SaidByCaller(kind_); }

void FailPlayerDataWrite(std::string_view gamePath, std::string why) {
    const std::string shown = plat::ResolveGamePath(gamePath).value_or(std::string(gamePath));
    // The reason on a line of its own: a message box does not wrap a long line.
    const std::string because = why.empty() ? std::string() : "\n" + why;
    plat::ShowMessageBox("The game data could not be written: " + shown + because, kMainWindowCaption,
                         plat::MessageIcon::Critical);
    throw base::GameError("could not write " + std::string(gamePath) + (why.empty() ? "" : " (" + why + ")"));
}

void ResetMapStateState() {
    HeldStates.reset();
    UnreadMapState.clear();
    FailuresSaidByCaller = {};
}

}  // namespace game
