// persist/game_state_file.cpp: writing, reading and checking data.qlm.
//
// One routine lists every value of the file in its order (VisitGameState); the writer, the
// reader that checks a file and the step that puts checked values into the game all walk that
// same list, so the three can never disagree about the layout.
#include "persist/game_state_file.h"

#include <string>

#include "base/code_page.h"
#include "base/game_error.h"
#include "base/numbers.h"
#include "base/text_file.h"
#include "base/utf8.h"
#include "field/area_screens.h"
#include "field/map_registry.h"
#include "field/screen_edges.h"
#include "field/screen_graphics.h"
#include "field/screens.h"
#include "items/excavation.h"
#include "items/item_table.h"
#include "media/tint.h"
#include "menus/cast.h"
#include "menus/return_point.h"
#include "party/actors.h"
#include "party/party_records.h"
#include "persist/config.h"
#include "persist/map_state.h"
#include "persist/save_slots.h"
#include "platform/files.h"
#include "script/event_script.h"
#include "script/script_commands.h"
#include "story/miti_scene.h"

namespace game {

int32_t Money = 0;
int32_t Points = 0;
int PlayFrames = 0, PlaySeconds = 0, PlayMinutes = 0, PlayHours = 0;
std::array<int, 5> ItemRequestDone{};
std::array<int, 5> ItemRequestExtraA{};
std::array<int, 5> ItemRequestExtraB{};

namespace {

constexpr int kInt16Min = -32768;
constexpr int kInt16Max = 32767;
constexpr int kSavedCharacters = 10;
constexpr int kSavedCompanions = 20;
constexpr int kSavedCastEntries = 50;
constexpr int kSavedTechniques = 20;
constexpr int kSavedDigRows = 10;
constexpr int kRequests = 4;

bool IsStateFolder(std::string_view folder) {
    if (folder == "dat-1") return true;
    return folder.size() == 4 && folder.substr(0, 3) == "dat" && folder[3] >= '1' && folder[3] <= '6';
}

// What a value may hold: any 16-bit number, or a smaller range where the value names a table
// entry that the game indexes with it.
struct Range { int low = kInt16Min; int high = kInt16Max; };
constexpr Range kAny16{};
constexpr Range kLeader{1, kPlayableCharacters};
constexpr Range kCompanion{0, kCompanionKinds};
constexpr Range kScreen{0, kScreenGridSize - 1};
constexpr Range kTimeOfDay{1, 4};
constexpr Range kCastStatus{0, 2};
constexpr Range kItemCategory{0, kItemCategoryCount - 1};
constexpr Range kItemEntry{0, kItemEntryCount - 1};
constexpr Range kTechniqueSlot{0, kSavedTechniques};

// Where a saved position may lie: on the screen's ground grid, whose cells are 10 pixels wide.
// Anything else (a huge value, an infinity, not a number) is no place the field can hold.
struct Place { float low; float high; };
constexpr Place kFieldAcross{0.0f, static_cast<float>(kHeightGridColumns * 10)};
constexpr Place kFieldDepth{0.0f, static_cast<float>(kHeightGridRows * 10)};
// The return point is where the return warp puts the leader: the same ground grid.
constexpr Range kReturnAcross{0, kHeightGridColumns * 10};
constexpr Range kReturnDepth{0, kHeightGridRows * 10};

enum class AreaRule { Known, Any };

// The whole file, value by value, in order. `io` is the writer, the checker or the applier.
template <class Io>
void VisitGameState(Io& io) {
    io.Int16(PlayHours);
    io.Int16(PlayMinutes);
    io.Int16(PlaySeconds);
    io.End();
    for (int c = 1; c <= 20; ++c) {
        for (int e = 0; e <= 30; ++e) {
            ItemRecord& item = Items[static_cast<size_t>(c)][static_cast<size_t>(e)];
            io.Int16(item.owned);
            io.Int16(item.shopStock);
            for (int& bonus : item.upgradeBonus) io.Int16(bonus);
            io.End();
        }
    }
    io.Int32(Money);
    io.Int32(Points);
    io.End();
    io.Area(AreaName, AreaRule::Known);
    io.Int16(CurrentScreenX, kScreen);
    io.Int16(CurrentScreenY, kScreen);
    io.ScreenOfArea(AreaRule::Known);
    io.Single(ActorX[1], kFieldAcross);
    io.Single(ActorY[1], kFieldDepth);
    io.End();
    io.Area(ReturnArea, AreaRule::Any);
    io.Int16(ReturnScreenX, kScreen);
    io.Int16(ReturnScreenY, kScreen);
    io.ScreenOfArea(AreaRule::Any);
    io.Int16(ReturnX, kReturnAcross);
    io.Int16(ReturnY, kReturnDepth);
    io.End();
    io.Int16(CurrentCharacter, kLeader);
    io.Int16(CompanionKind, kCompanion);
    io.Int16(PoisonFlag[1]);
    io.End();
    io.Int16(DayPhaseKillCount);
    io.Int16(TimeOfDay, kTimeOfDay);
    io.Int16(DayCount);
    io.End();
    for (int i = 1; i <= kMapSetCount; ++i) {
        io.Int16(MapSetVisitAge[static_cast<size_t>(i)]);
        io.End();
    }
    for (int i = 1; i < kProgressValueCount; ++i) {
        io.Int16(ProgressValues[static_cast<size_t>(i)]);
        io.End();
    }
    for (int i = 1; i < kStoryFlagCount; ++i) {
        io.Int16(StoryFlags[static_cast<size_t>(i)]);
        io.End();
    }
    for (int i = 1; i <= kSavedCastEntries; ++i) {
        io.Int16(Cast[static_cast<size_t>(i)].status, kCastStatus);
        io.End();
    }
    for (int id = 1; id <= kSavedCharacters; ++id) {
        CharacterRecord& c = Characters[static_cast<size_t>(id)];
        io.Int16(c.level);
        io.Int32(c.exp);
        io.Int32(c.nextExp);
        io.End();
        io.Int16(c.weaponCategory, kItemCategory);
        io.Int16(c.weaponEntry, kItemEntry);
        io.Int16(c.equipACategory, kItemCategory);
        io.Int16(c.equipAEntry, kItemEntry);
        io.Int16(c.equipBCategory, kItemCategory);
        io.Int16(c.equipBEntry, kItemEntry);
        io.End();
        io.Int32(c.maxHp);
        io.Int32(c.hp);
        io.Int32(c.kills);
        io.End();
        io.Int16(c.baseAttack);
        io.Int16(c.baseMagic);
        io.Int16(c.baseCritical);
        io.Int16(c.baseDefense);
        io.Int16(c.baseGuardMax);
        io.End();
        io.Int16(c.chargeMax);
        for (int s = 1; s <= 5; ++s) io.Int16(c.techniqueSlot[static_cast<size_t>(s)], kTechniqueSlot);
        io.End();
        for (int j = 1; j <= kSavedTechniques; ++j) {
            const size_t t = static_cast<size_t>(j);
            io.Int16(c.learned[t]);
            io.Int16(c.techniqueValue[t]);
            io.Int16(c.techniqueUses[t]);
            io.Int16(c.techniqueLevel[t]);
            io.End();
        }
        io.Int16(c.bestComboHits);
        io.Int32(c.bestComboDamage);
        io.End();
    }
    for (int kind = 1; kind <= kSavedCompanions; ++kind) {
        CompanionRecord& p = Companions[static_cast<size_t>(kind)];
        io.Int16(p.level);
        io.Int32(p.exp);
        io.Int32(p.nextExp);
        io.End();
        io.Int16(p.weaponCategory, kItemCategory);
        io.Int16(p.weaponEntry, kItemEntry);
        io.End();
        io.Int16(p.attack);
        io.Int16(p.magic);
        io.Int16(p.critical);
        io.Int32(p.kills);
        io.End();
        for (int k = 1; k <= 5; ++k) {
            io.Int16(p.techniqueLearned[static_cast<size_t>(k)]);
            io.End();
        }
    }
    for (int i = 1; i <= kRequests; ++i) {
        const size_t r = static_cast<size_t>(i);
        // Any value is read; a request that cannot be used is rolled anew once the game is in.
        io.Int16(ItemRequestCategory[r]);
        io.Int16(ItemRequestIndex[r]);
        io.Int16(ItemRequestCount[r]);
        io.Int16(ItemRequestDone[r]);
        io.Int16(ItemRequestExtraA[r]);
        io.Int16(ItemRequestExtraB[r]);
        io.End();
    }
    io.Area(DigArea, AreaRule::Any);
    io.Int16(KillCounter);
    io.Int16(DigCount);
    io.End();
    for (int i = 1; i <= kSavedDigRows; ++i) {
        DigRecord& row = DigFinds[static_cast<size_t>(i)];
        io.Int16(row.count);
        io.Int16(row.category, kItemCategory);
        io.Int16(row.entry, kItemEntry);
        io.End();
    }
}

class Writer {
public:
    void Int16(const int& v, Range = kAny16) { out_.WriteInt(base::Clamp16(v)); }
    void Int32(const int32_t& v) { out_.WriteInt(v); }
    void Single(const float& v, Place) { out_.WriteSingle(v); }
    void Area(const std::string& s, AreaRule) {
        const std::optional<std::string> stored = base::Utf8ToCp932(s);
        if (!stored) throw base::GameError("the name \"" + base::PrintableLine(s) + "\" cannot be stored in a save");
        out_.WriteString(*stored);
    }
    void ScreenOfArea(AreaRule) {}
    void End() { out_.EndRecord(); }
    std::string Take() { return out_.Text(); }
private:
    base::TextWriter out_;
};

// Reads every value and checks it; the game is not touched.
class Checker {
public:
    explicit Checker(std::string_view text) : in_(std::string(text)) {}
    void Int16(const int&, Range range = kAny16) {
        const int32_t v = Read([this] { return in_.ReadInt16(); });
        if (v < range.low || v > range.high) Fail("value " + std::to_string(v) + " out of its range");
        state_.values.emplace_back(v);
    }
    void Int32(const int32_t&) { state_.values.emplace_back(Read([this] { return in_.ReadInt32(); })); }
    void Single(const float&, Place place) {
        const float v = Read([this] { return in_.ReadSingle(); });
        // Written so that a value that is not a number fails too.
        if (!(v >= place.low && v <= place.high)) Fail("a position off the field");
        state_.values.emplace_back(v);
    }
    void Area(const std::string&, AreaRule rule) {
        const std::string stored = Read([this] { return in_.ReadString(); });
        const std::optional<std::string> name = base::Cp932ToUtf8(stored);
        if (!name) Fail("an area name that is not text");
        // A bare field may hold a double quote, which a save cannot hold inside its quotes: the
        // name would come back changed after the next save.
        if (name->find('"') != std::string::npos) Fail("an area name holding a double quote");
        if (rule == AreaRule::Known && GetMapSetOfArea(*name) == 0) Fail("an unknown area \"" + base::PrintableLine(*name) + "\"");
        state_.values.emplace_back(*name);
    }
    // The area and the screen just read: the screen must be one of the area's, or the leader would
    // stand (or the return warp lead) into a void. A return point in an unknown area is let
    // through: its warp leads to the camp.
    void ScreenOfArea(AreaRule rule) {
        const size_t n = state_.values.size();
        const std::string& area = std::get<std::string>(state_.values[n - 3]);
        const int x = std::get<int32_t>(state_.values[n - 2]);
        const int y = std::get<int32_t>(state_.values[n - 1]);
        if (rule == AreaRule::Any && GetMapSetOfArea(area) == 0) return;
        if (!IsScreenOfArea(area, x, y)) {
            Fail("the screen (" + std::to_string(x) + ", " + std::to_string(y) + ") is not one of the screens of \"" +
                 base::PrintableLine(area) + "\" (" + AreaScreensSpan(area) + ")");
        }
    }
    void End() { ++line_; }
    ParsedGameState Take() { return std::move(state_); }
private:
    template <class F>
    auto Read(F read) -> decltype(read()) {
        try {
            return read();
        } catch (const base::GameError& e) {
            Fail(e.what());
        }
    }
    [[noreturn]] void Fail(const std::string& what) {
        throw base::GameError("data.qlm, line " + std::to_string(line_) + ": " + what);
    }
    base::TextReader in_;
    ParsedGameState state_;
    int line_ = 1;
};

// Puts checked values into the game, in the same order.
class Applier {
public:
    explicit Applier(const ParsedGameState& state) : state_(state) {}
    void Int16(int& v, Range = kAny16) { v = std::get<int32_t>(Next()); }
    void Int32(int32_t& v) { v = std::get<int32_t>(Next()); }
    void Single(float& v, Place) { v = std::get<float>(Next()); }
    void Area(std::string& s, AreaRule) { s = std::get<std::string>(Next()); }
    void ScreenOfArea(AreaRule) {}
    void End() {}
private:
    const std::variant<int32_t, float, std::string>& Next() {
        if (next_ >= state_.values.size()) throw base::GameError("the game state read is incomplete");
        return state_.values[next_++];
    }
    const ParsedGameState& state_;
    size_t next_ = 0;
};

}  // namespace

std::string GameStateFilePath(std::string_view folder) {
    return "\\QLT\\MAP\\" + std::string(folder) + "\\data.qlm";
}

std::string BuildGameStateText() {
    Writer writer;
    VisitGameState(writer);
    return writer.Take();
}

void WriteGameStateFile(std::string_view folder) {
    if (!IsStateFolder(folder)) throw base::GameError("no game-state folder " + std::string(folder));
    const std::string text = BuildGameStateText();
    const std::string path = GameStateFilePath(folder);
    // A slot folder is made at its first save; the working set, made at start-up, is written as
    // it stands: one removed while the game runs is a write that fails.
    if (folder != "dat-1") plat::MakeGameFolder("\\QLT\\MAP\\" + std::string(folder));
    if (!plat::WriteGameFileAtomic(path, text)) FailPlayerDataWrite(path, plat::LastFileFault());
}

ParsedGameState ParseGameState(std::string_view text) {
    Checker checker(text);
    VisitGameState(checker);
    ParsedGameState state = checker.Take();
    state.text = std::string(text);
    return state;
}

ParsedGameState ReadGameStateOf(std::string_view folder) {
    if (!IsStateFolder(folder)) throw base::GameError("no game-state folder " + std::string(folder));
    const std::string path = GameStateFilePath(folder);
    const std::string shown = plat::ResolveGamePath(path).value_or(path);
    const auto bytes = plat::ReadGameFile(path, kLargestPlayerFile);
    if (!bytes) {
        // Nothing under the name is a folder never saved into; something there that cannot be
        // read (no plain file, no permission, a link that leads nowhere, far too large a file, a
        // name the system fails to look at) is a save gone bad.
        if (plat::LastReadFailure() == plat::ReadFailure::NothingThere) {
            throw GameStateFileError(shown, "no saved game in " + std::string(folder));
        }
        throw GameStateFileError(shown, "data.qlm in " + std::string(folder) + " cannot be read: " + plat::LastFileFault());
    }
    try {
        return ParseGameState(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()));
    } catch (const base::GameError& e) {
        throw GameStateFileError(shown, e.what());
    }
}

void ApplyGameState(const ParsedGameState& state) {
    Applier applier(state);
    VisitGameState(applier);
    MendItemRequests(true);
}

void ReadGameStateFile(int slot) {
    SaveToLoad save = CheckSaveToLoad(slot);
    CopySlotToWorkingSet(save);
    ApplyGameState(save.state);
}

void ResetGameStateFileState() {
    Money = 0;
    Points = 0;
    PlayFrames = PlaySeconds = PlayMinutes = PlayHours = 0;
    ItemRequestDone.fill(0);
    ItemRequestExtraA.fill(0);
    ItemRequestExtraB.fill(0);
}

}  // namespace game
