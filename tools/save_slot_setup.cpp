#include "save_slot_setup.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <tuple>

#include "areas/tower_of_light.h"
#include "field/area_screens.h"
#include "field/ground.h"
#include "field/level_up.h"
#include "field/map_registry.h"
#include "field/movement.h"
#include "field/screen_entry.h"
#include "field/screens.h"
#include "items/item_table.h"
#include "menus/cast.h"
#include "party/actors.h"
#include "party/character_setup.h"
#include "party/leader_update.h"
#include "party/party_records.h"
#include "persist/game_start.h"
#include "persist/game_state_file.h"
#include "persist/map_state.h"
#include "persist/save_slots.h"
#include "platform/files.h"
#include "script/event_script.h"
#include "shell/main_loop.h"

namespace savetool {

namespace {

// The weapon categories, and the category worn in equipment cell B.
constexpr int kLastWeaponCategory = 12;
constexpr int kOutfitCategory = 14;

// One setting read whole: what it sets and its numbers, every one within its range. The kinds in
// the order their settings are applied: each may depend on the ones before it (a level raises the
// leader chosen; the hit points and the experience are those of the level reached).
enum class SettingKind {
    Leader, Companion, Flag, Money, Cast, Item, Level, Weapon, Outfit, Technique, HitPoints, ShortOfNextLevel
};
struct Setting {
    SettingKind kind = SettingKind::Flag;
    int first = 0;    // the leader, the item's category, the technique, the amount, the flag, ...
    int second = 0;   // the item's entry, the flag's value, the count
    int third = 0;    // the count of an item setting
};

[[noreturn]] void Refuse(const std::string& what, const std::string& setting) {
    throw std::runtime_error(what + ": " + setting);
}

// An item of the catalogue: a category and entry in range whose item has a name.
bool NamesItem(int category, int entry) {
    return category >= 1 && category < static_cast<int>(game::Items.size()) && entry >= 1 &&
           entry < static_cast<int>(game::Items[0].size()) &&
           !game::Items[static_cast<size_t>(category)][static_cast<size_t>(entry)].name.empty();
}

// Reads one setting: its form, and each of its numbers as a whole decimal number within its
// range. Throws std::runtime_error naming the setting.
Setting ParseSetting(const std::string& setting) {
    const size_t equals = setting.find('=');
    if (equals == std::string::npos) Refuse("not a setting of a known form", setting);
    const std::string key = setting.substr(0, equals);
    const std::string value = setting.substr(equals + 1);
    auto number = [&](const std::string& text, int lowest, int highest, const char* what) {
        const std::optional<int> read = ReadWholeNumber(text, lowest, highest);
        if (!read) Refuse(what, setting);
        return *read;
    };
    // "<category>.<entry>" as two numbers.
    auto pair = [&](const std::string& text, const char* what) {
        const size_t dot = text.find('.');
        if (dot == std::string::npos) Refuse(what, setting);
        return std::make_pair(number(text.substr(0, dot), 0, 99999, what), number(text.substr(dot + 1), 0, 99999, what));
    };
    Setting out;
    if (key == "leader") {
        out.kind = SettingKind::Leader;
        out.first = number(value, 1, game::kPlayableCharacters, "not a leader");
    } else if (key == "weapon") {
        // Weapons are the item categories 1..12; the entry must name an item. Whether the leader
        // holds that kind is checked against the leader chosen (CheckAgainstLeader).
        out.kind = SettingKind::Weapon;
        std::tie(out.first, out.second) = pair(value, "not a weapon");
        if (out.first > kLastWeaponCategory || !NamesItem(out.first, out.second)) Refuse("not a weapon", setting);
    } else if (key == "outfit") {
        // Equipment cell B holds the items of its own category only, as the equip menu puts them.
        out.kind = SettingKind::Outfit;
        std::tie(out.first, out.second) = pair(value, "not an item");
        if (!NamesItem(out.first, out.second)) Refuse("not an item", setting);
        if (out.first != kOutfitCategory) {
            Refuse("not an item worn in equipment cell B (category " + std::to_string(kOutfitCategory) + ")", setting);
        }
    } else if (key == "technique") {
        out.kind = SettingKind::Technique;
        out.first = number(value, 1, game::kTechniques - 1, "not a technique entry");
    } else if (key == "companion") {
        out.kind = SettingKind::Companion;
        out.first = number(value, 0, game::kCompanionKinds, "not a companion");
    } else if (key == "cast") {
        out.kind = SettingKind::Cast;
        out.first = number(value, 1, game::kCastEntries - 1, "not a cast entry");
    } else if (key == "money") {
        out.kind = SettingKind::Money;
        out.first = number(value, 0, std::numeric_limits<int32_t>::max(), "not an amount of money");
    } else if (key == "level") {
        out.kind = SettingKind::Level;
        out.first = number(value, 1, 99, "not a level");
    } else if (key == "hp") {
        // The leader's hit points, 1 at least: a leader saved without any would be a defeat
        // waiting on the load.
        out.kind = SettingKind::HitPoints;
        out.first = number(value, 1, std::numeric_limits<int32_t>::max(), "not a number of hit points");
    } else if (key == "exp") {
        out.kind = SettingKind::ShortOfNextLevel;
        constexpr std::string_view kNext = "next-";
        if (value.compare(0, kNext.size(), kNext) != 0) Refuse("not a shortfall of experience", setting);
        out.first = number(value.substr(kNext.size()), 1, std::numeric_limits<int32_t>::max(), "not a shortfall of experience");
    } else if (key.find('.') != std::string::npos) {
        // An item owned that many times (counts are 16-bit in the save).
        out.kind = SettingKind::Item;
        const char* what = "not an item setting";
        std::tie(out.first, out.second) = pair(key, what);
        out.third = number(value, 0, 32767, what);
        // Only an item of the catalogue: a count kept for no item would be saved for nothing.
        if (!NamesItem(out.first, out.second)) Refuse("not an item of the catalogue", setting);
    } else if (!key.empty() && key.find_first_not_of("0123456789") == std::string::npos) {
        // A story flag and its value (flags are 16-bit in the save).
        out.kind = SettingKind::Flag;
        const char* what = "not a story flag setting";
        out.first = number(key, 0, static_cast<int>(game::StoryFlags.size()) - 1, what);
        out.second = number(value, -32768, 32767, what);
    } else {
        Refuse("not a setting of a known form", setting);
    }
    return out;
}

// The records of the playable characters as a new game begins them, read without touching the
// game's own.
std::array<game::CharacterRecord, game::kCharacterRecords> NewGameCharacters() {
    const auto kept = game::Characters;
    game::InitCharacters();
    const auto fresh = game::Characters;
    game::Characters = kept;
    return fresh;
}

// The checks that depend on the settings before: a technique the chosen leader has, experience
// short of the level the leader has reached. `records` and `leader` follow the settings as they
// would be applied.
void CheckAgainstLeader(const Setting& s, const std::string& setting,
                        std::array<game::CharacterRecord, game::kCharacterRecords>& records, int& leader) {
    game::CharacterRecord& record = records[static_cast<size_t>(leader)];
    switch (s.kind) {
    case SettingKind::Leader:
        leader = s.first;
        break;
    case SettingKind::Level:
        for (int n = 1; n < s.first; ++n) {
            record.nextExp = game::NextLevelThreshold(record.nextExp, record.level);
            record.level = std::min(record.level + 1, 32767);
        }
        break;
    case SettingKind::Technique:
        if (record.techniqueScript[static_cast<size_t>(s.first)].empty()) Refuse("not a technique of the leader", setting);
        break;
    case SettingKind::Weapon:
        // Each leader holds one kind of weapon (its record's category): another kind's would be
        // held by no move of its own.
        if (s.first != record.weaponCategory) {
            Refuse("not a weapon of leader " + std::to_string(leader) + "'s kind (category " +
                       std::to_string(record.weaponCategory) + ")",
                   setting);
        }
        break;
    case SettingKind::ShortOfNextLevel:
        if (s.first > record.nextExp) Refuse("not a shortfall of experience", setting);
        break;
    default:
        break;
    }
}

// Applies one read setting to the game begun by StartNewGame.
void Apply(const Setting& s, const std::string& setting) {
    switch (s.kind) {
    case SettingKind::Leader:
        game::StoreActiveCharacter();
        game::CurrentCharacter = s.first;
        game::SetupActiveCharacter();
        return;
    case SettingKind::Weapon: {
        game::ItemRecord& weapon = game::Items[static_cast<size_t>(s.first)][static_cast<size_t>(s.second)];
        weapon.owned = std::max(weapon.owned, 1);
        game::StoreActiveCharacter();
        game::CharacterRecord& record = game::Characters[static_cast<size_t>(game::CurrentCharacter)];
        record.weaponCategory = s.first;
        record.weaponEntry = s.second;
        game::SetupActiveCharacter();
        return;
    }
    case SettingKind::Outfit: {
        // What the leader wears in equipment cell B (category 14 holds the costumes), owned.
        game::ItemRecord& worn = game::Items[static_cast<size_t>(s.first)][static_cast<size_t>(s.second)];
        worn.owned = std::max(worn.owned, 1);
        game::StoreActiveCharacter();
        game::CharacterRecord& record = game::Characters[static_cast<size_t>(game::CurrentCharacter)];
        record.equipBCategory = s.first;
        record.equipBEntry = s.second;
        game::SetupActiveCharacter();
        return;
    }
    case SettingKind::Technique: {
        // The leader's technique of that entry of its list, learned and set into every charge
        // slot, so that any charge released plays it (to try one technique in a window).
        game::StoreActiveCharacter();
        game::CharacterRecord& record = game::Characters[static_cast<size_t>(game::CurrentCharacter)];
        if (record.techniqueScript[static_cast<size_t>(s.first)].empty()) Refuse("not a technique of the leader", setting);
        record.learned[static_cast<size_t>(s.first)] = 1;
        for (size_t slot = 1; slot < record.techniqueSlot.size(); ++slot) record.techniqueSlot[slot] = s.first;
        game::SetupActiveCharacter();
        return;
    }
    case SettingKind::Companion:
        game::CompanionKind = s.first;
        return;
    case SettingKind::Cast:
        game::Cast[static_cast<size_t>(s.first)].status = 1;   // joined the party
        return;
    case SettingKind::Money:
        game::Money = s.first;
        return;
    case SettingKind::Level:
        for (int n = 1; n < s.first; ++n) game::LevelUpLeader();
        game::LevelUpState = 0;
        return;
    case SettingKind::HitPoints: {
        game::StoreActiveCharacter();
        game::CharacterRecord& record = game::LeaderRecord();
        // The maximum the level-ups drew is known only once they are made: more is the maximum.
        record.hp = std::min(s.first, record.maxHp);
        game::SetupActiveCharacter();
        return;
    }
    case SettingKind::ShortOfNextLevel: {
        game::CharacterRecord& record = game::LeaderRecord();
        if (s.first > record.nextExp) Refuse("not a shortfall of experience", setting);
        record.exp = record.nextExp - s.first;
        return;
    }
    case SettingKind::Item:
        game::Items[static_cast<size_t>(s.first)][static_cast<size_t>(s.second)].owned = s.third;
        return;
    case SettingKind::Flag:
        game::StoryFlags[static_cast<size_t>(s.first)] = s.second;
        return;
    }
}

}  // namespace

void ApplySaveSetting(const std::string& setting) { Apply(ParseSetting(setting), setting); }

void CheckSaveSetting(const std::string& setting) { ParseSetting(setting); }

namespace {

// What a setting sets: two settings of one key would set one thing twice.
std::tuple<SettingKind, int, int> SettingKey(const Setting& s) {
    switch (s.kind) {
    case SettingKind::Cast: return {s.kind, s.first, 0};
    case SettingKind::Flag: return {s.kind, s.first, 0};
    case SettingKind::Item: return {s.kind, s.first, s.second};
    default: return {s.kind, 0, 0};
    }
}

}  // namespace

void CheckSaveSettings(const std::vector<std::string>& settings) {
    std::map<std::tuple<SettingKind, int, int>, std::string> given;
    for (const std::string& setting : settings) {
        const auto [earlier, fresh] = given.emplace(SettingKey(ParseSetting(setting)), setting);
        if (!fresh) Refuse("set twice (first by " + earlier->second + ")", setting);
    }
    auto records = NewGameCharacters();
    int leader = game::kNewGameLeader;
    for (const std::string& setting : OrderedSettings(settings)) {
        CheckAgainstLeader(ParseSetting(setting), setting, records, leader);
    }
}

std::vector<std::string> OrderedSettings(const std::vector<std::string>& settings) {
    std::vector<std::pair<SettingKind, std::string>> kinds;
    for (const std::string& setting : settings) kinds.emplace_back(ParseSetting(setting).kind, setting);
    std::stable_sort(kinds.begin(), kinds.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<std::string> ordered;
    for (auto& [kind, setting] : kinds) ordered.push_back(std::move(setting));
    return ordered;
}

std::optional<int> ReadWholeNumber(const std::string& text, int lowest, int highest) {
    // Digits only, with an optional minus sign: "abc", "3x", " 3" and "" are no numbers. The value
    // is taken whole: a number past the range is refused, never wrapped.
    const bool negative = !text.empty() && text[0] == '-';
    const size_t first = negative ? 1 : 0;
    if (first == text.size()) return std::nullopt;
    int64_t value = 0;
    for (size_t i = first; i < text.size(); ++i) {
        if (text[i] < '0' || text[i] > '9') return std::nullopt;
        value = value * 10 + (text[i] - '0');
        if (value > int64_t{1} << 40) return std::nullopt;   // far past any range an int holds
    }
    if (negative) value = -value;
    if (value < lowest || value > highest) return std::nullopt;
    return static_cast<int>(value);
}

void CheckPlaceArguments(const std::string& area, int screenX, int screenY, const std::vector<std::string>& settings) {
    if (game::GetMapSetOfArea(area) == 0) throw std::runtime_error("no area named " + area);
    // A screen the area does not have would be saved and then loaded into nothing (the load
    // refuses it).
    if (!game::IsScreenOfArea(area, screenX, screenY)) {
        throw std::runtime_error("the screen (" + std::to_string(screenX) + ", " + std::to_string(screenY) +
                                 ") is not one of the screens of " + area + " (" + game::AreaScreensSpan(area) + ")");
    }
    CheckSaveSettings(settings);
}

namespace {

// Where a new game puts its leader on its first screen.
constexpr float kNewGameX = 560.0f;
constexpr float kNewGameY = 280.0f;
// The leader is put well inside the screen's edges, so that it stands clear of every crossing.
constexpr int kPlaceLeft = 40, kPlaceRight = 980, kPlaceTop = 80, kPlaceBottom = 450;
// The places tried lie on a grid of this spacing. It is also the margin kept around the leader's
// footprint: a step, more than the leader walks (or dashes) in a frame.
constexpr int kPlaceStep = 10;
// The footprint's ground is read at points this far apart (half a height cell).
constexpr int kGroundSampling = 5;

// The floor of height `floor` holds the leader standing on it, on the screen entered: no wall of
// the mover, no pit of the floor probe, no floor or fall exit that takes it away at once and no
// damaging floor.
bool HoldsTheLeader(int floor) {
    return !game::IsWallCell(floor) && game::ProbeFloorKind(floor) == 1 && !game::FloorExitTakesLeader(floor) &&
           !game::FallExitTakesLeader(static_cast<float>(-floor)) &&
           !game::DamagingFloorHurtsLeader(static_cast<float>(-floor));
}

// Offsets -half..half, kGroundSampling apart, both ends among them.
std::vector<int> Samples(int half) {
    std::vector<int> offsets;
    for (int d = -half; d < half; d += kGroundSampling) offsets.push_back(d);
    offsets.push_back(half);
    return offsets;
}

// Every point of the leader's footprint at (x, y), a step's margin around it, stands on a floor
// that holds it, within a step up or down of the floor at (x, y): a step that way neither meets a
// wall, nor drops, nor climbs.
bool FootprintOnGround(float x, float y) {
    const int floor = game::StandingFloorAt(x, y);
    if (!HoldsTheLeader(floor)) return false;
    const game::ActorRecord& leader = game::Actors[1];
    const int halfWidth = leader.moveWidth + kPlaceStep;
    const int halfDepth = leader.hitDepth + kPlaceStep;
    for (const int dy : Samples(halfDepth)) {
        for (const int dx : Samples(halfWidth)) {
            const float px = x + static_cast<float>(dx), py = y + static_cast<float>(dy);
            // The cell under the point is walkable (no wall or pit among the cells around it: the
            // floor probe's reach never stands in for ground under the body), and its floor holds
            // the leader a step up or down at most.
            if (!game::IsWalkableCell(static_cast<int>(std::floor(px / 10.0f)), static_cast<int>(std::floor(py / 10.0f)))) {
                return false;
            }
            const int there = game::StandingFloorAt(px, py);
            if (!HoldsTheLeader(there) || there - floor >= game::kClimbableStep || floor - there >= game::kLeaderStepDown) {
                return false;
            }
        }
    }
    return true;
}

// A solid thing of the screen entered (a prop or figure: a body of slots 5..10 that is no monster)
// stands inside the leader's footprint at (x, y) or would stop one of its steps from there, in any
// of eight directions, by the mover's body test.
bool AThingInTheWay(float x, float y) {
    const float keptX = game::ActorX[1], keptY = game::ActorY[1], keptZ = game::ActorZ[1], keptJump = game::ActorJumpZ[1];
    game::ActorX[1] = x;
    game::ActorY[1] = y;
    game::ActorZ[1] = static_cast<float>(-game::StandingFloorAt(x, y));
    game::ActorJumpZ[1] = 0;
    const game::ActorRecord& leader = game::Actors[1];
    bool inTheWay = false;
    for (int k = 5; k <= 10 && !inTheWay; ++k) {
        const game::ActorRecord& thing = game::Actors[static_cast<size_t>(k)];
        if (thing.state <= 0 || thing.maxHp != 0) continue;
        const float kx = game::ActorX[static_cast<size_t>(k)], ky = game::ActorY[static_cast<size_t>(k)];
        inTheWay = std::fabs(kx - x) < static_cast<float>(thing.moveWidth + leader.moveWidth) &&
                   std::fabs(ky - y) < static_cast<float>(thing.hitDepth + leader.hitDepth);
        for (int sx = -1; sx <= 1 && !inTheWay; ++sx) {
            for (int sy = -1; sy <= 1 && !inTheWay; ++sy) {
                if (sx == 0 && sy == 0) continue;
                inTheWay = game::BodyStopsStep(1, k, static_cast<float>(sx * kPlaceStep), static_cast<float>(sy * kPlaceStep));
            }
        }
    }
    game::ActorX[1] = keptX;
    game::ActorY[1] = keptY;
    game::ActorZ[1] = keptZ;
    game::ActorJumpZ[1] = keptJump;
    return inTheWay;
}

// Why the screen entered holds the leader nowhere, for the refusal's message.
std::string NoGroundReason() {
    std::string reason = "the leader has no ground to stand on at " + game::AreaName + " (" +
                         std::to_string(game::CurrentScreenX) + ", " + std::to_string(game::CurrentScreenY) +
                         "): every place there is a wall, a pit, a floor that hurts or takes it away, or too narrow";
    if (game::AreaName == "炎神殿" && game::FloatEquipped == 0) reason += " (the float, outfit=14.20, holds a leader over the lava)";
    return reason;
}

}  // namespace

bool LeaderCanStandAt(float x, float y) { return FootprintOnGround(x, y) && !AThingInTheWay(x, y); }

std::optional<std::pair<float, float>> WalkableLeaderPlace() {
    if (LeaderCanStandAt(kNewGameX, kNewGameY)) return std::make_pair(kNewGameX, kNewGameY);
    // The nearest point of the grid inside the edges where the leader can stand.
    std::optional<std::pair<float, float>> best;
    float bestDistance = 0;
    for (int y = kPlaceTop; y <= kPlaceBottom; y += kPlaceStep) {
        for (int x = kPlaceLeft; x <= kPlaceRight; x += kPlaceStep) {
            const float dx = static_cast<float>(x) - kNewGameX;
            const float dy = static_cast<float>(y) - kNewGameY;
            const float distance = dx * dx + dy * dy;
            if ((best && distance >= bestDistance) || !LeaderCanStandAt(static_cast<float>(x), static_cast<float>(y))) continue;
            best = std::make_pair(static_cast<float>(x), static_cast<float>(y));
            bestDistance = distance;
        }
    }
    return best;
}

namespace {

// The game begun (its working set emptied or not) put at the place with the settings applied in
// their order, the leader where it can walk.
void SetUpPlace(const std::string& area, int screenX, int screenY, const std::vector<std::string>& settings) {
    game::AreaName = area;
    game::CurrentScreenX = screenX;
    game::CurrentScreenY = screenY;
    game::ActorX[1] = kNewGameX;
    game::ActorY[1] = kNewGameY;
    for (const std::string& setting : OrderedSettings(settings)) ApplySaveSetting(setting);
    game::RebuildCurrentMapSet();
    PutLeaderWhereItCanWalk();
}

}  // namespace

void PlaceNewGame(const std::string& area, int screenX, int screenY, const std::vector<std::string>& settings) {
    // Everything is checked before the new game empties the working set.
    CheckPlaceArguments(area, screenX, screenY, settings);
    // A working set the new game cannot empty stops the set-up before anything is saved: its
    // words say what the emptying did.
    const game::WorkingSetEmptying emptying = game::ClearWorkingMapFiles();
    if (!emptying.Emptied()) {
        throw std::runtime_error("a new game cannot start: the working set could not be emptied: " +
                                 game::EmptyingWords(emptying, "; "));
    }
    // The working set is empty: the new game begins as StartNewGame begins it, without emptying
    // it a second time.
    game::BeginNewGameState(0);
    SetUpPlace(area, screenX, screenY, settings);
}

void TryPlace(const std::string& area, int screenX, int screenY, const std::vector<std::string>& settings) {
    CheckPlaceArguments(area, screenX, screenY, settings);
    // The new game's entry of the camp saves the camp's map state, and every floor built reads
    // its own: they are kept in memory, read as from the working set the new game empties, so the
    // trial sees what PlaceNewGame will and writes no file.
    const game::MapStatesHeldInMemory held;
    game::BeginNewGameState(0);
    SetUpPlace(area, screenX, screenY, settings);
}

void PlaceGameStart() {
    PlaceNewGame(std::string(kGameStartArea), 0, 0, {});
    // The new game's entry of that screen has begun its opening, and its flag says so: a load
    // would skip the opening and stand the leader in a camp where nothing has begun. The story is
    // put back as a new game begins it, no flag set, so that the load plays the opening.
    for (size_t flag = 1; flag < game::StoryFlags.size(); ++flag) game::StoryFlags[flag] = 0;
}

bool ArrivalRoomDrawnAtEachBuild(const std::string& area) {
    const auto floors = game::TowerFloors();
    return std::any_of(floors.begin(), floors.end(), [&](const game::TowerFloor& f) { return f.areaName == area; });
}

void PutLeaderWhereItCanWalk() {
    // The screen is entered quietly, as a load enters it, to see its ground and the things put
    // down on it; then everything a save keeps goes back as it was, and the leader stands where
    // it can walk.
    // The map set is kept as built, not built again: a tower floor is laid out anew at each build.
    const std::string kept = game::BuildGameStateText();
    const auto keptScreens = game::Screens;
    game::EnterScreen(1);
    const std::optional<std::pair<float, float>> place = WalkableLeaderPlace();
    const std::string noGround = place ? std::string() : NoGroundReason();
    game::ApplyGameState(game::ParseGameState(kept));
    game::Screens = keptScreens;
    if (!place) throw std::runtime_error(noGround);
    game::ActorX[1] = place->first;
    game::ActorY[1] = place->second;
}

std::string SavedPlace() {
    if (ArrivalRoomDrawnAtEachBuild(game::AreaName)) return game::AreaName + " (the room the load draws)";
    return game::AreaName + " (" + std::to_string(game::CurrentScreenX) + ", " + std::to_string(game::CurrentScreenY) + ")";
}

std::string PlaceDifference(const std::string& area, int screenX, int screenY) {
    const std::string asked = area + " (" + std::to_string(screenX) + ", " + std::to_string(screenY) + ")";
    // The load lays such a floor out anew and puts the leader in the arrival room it draws then:
    // the room the save names is not kept, whichever it is.
    if (ArrivalRoomDrawnAtEachBuild(game::AreaName)) {
        return "not " + asked + " as asked: the load lays " + game::AreaName +
               " out anew and puts the leader in the arrival room it draws then, which no save can choose";
    }
    const bool sameArea = game::AreaName == area;
    const bool sameScreen = game::CurrentScreenX == screenX && game::CurrentScreenY == screenY;
    if (sameArea && sameScreen) return {};
    std::string line = "saved at " + SavedPlace() + ", not " + asked + " as asked:";
    if (!sameArea) line += " the map set of " + area + " is built and loaded as " + game::AreaName;
    if (!sameArea && !sameScreen) line += ";";
    if (!sameScreen) line += " its build puts the party on " + SavedPlace();
    return line;
}

}  // namespace savetool

namespace savetool {

std::string SaveProbeFault() {
    const std::string root(game::kSaveRootFolder);
    const std::string file = root + "\\" + std::string(kSaveProbeName);
    const std::string staged = file + ".new";
    const std::string folder = file + ".dir";
    auto shown = [](const std::string& gamePath) { return plat::ResolveGamePath(gamePath).value_or(gamePath); };
    // The step that failed, said whole: what failed on which name, then why in the system's words.
    auto failed = [](const std::string& step) {
        return "a save cannot be made in the save folder: " + step + ": " + plat::LastFileFault();
    };
    // The folders of a probe cut short: no one else makes folders of these names, and no other run
    // of the tool probes meanwhile (it holds the game's lock). The file is replaced by the write.
    for (const std::string& leftover : {staged, folder}) {
        if (plat::GameNameKind(leftover) == plat::NameKind::Folder && !plat::RemoveGameFolder(leftover)) {
            return failed("the folder " + shown(leftover) + " that an earlier run left could not be removed");
        }
    }
    if (!plat::WriteGameFileAtomic(file, std::string_view("check"))) {
        return failed("the file " + shown(file) + " could not be written");
    }
    plat::DeleteGameFile(file);
    if (!plat::MakeGameFolder(staged)) return failed("the folder " + shown(staged) + " could not be made");
    if (!plat::RenameGameFolder(staged, folder)) {
        const std::string fault = failed("the folder " + shown(staged) + " could not be renamed to " + shown(folder));
        plat::RemoveGameFolder(staged);
        return fault;
    }
    plat::RemoveGameFolder(folder);
    return {};
}

std::vector<std::string> ContinuedSettings(const StoryPoint& point, const std::vector<std::string>& settings) {
    std::vector<std::string> out = {"leader=" + std::to_string(point.leader), "companion=" + std::to_string(point.companion)};
    for (const auto& [flag, value] : point.flags) out.push_back(std::to_string(flag) + "=" + std::to_string(value));
    out.push_back("money=" + std::to_string(point.money));
    bool levelSet = false;
    for (const std::string& setting : settings) {
        const char* s = setting.c_str();
        int key = 0, value = 0, end = 0;
        auto disagree = [&](const std::string& have) {
            throw std::runtime_error("the setting " + setting + " disagrees with the story point (" + have + ")");
        };
        if (std::sscanf(s, "leader=%d%n", &value, &end) == 1 && s[end] == '\0') {
            if (value != point.leader) disagree("leader=" + std::to_string(point.leader));
            continue;
        }
        if (std::sscanf(s, "companion=%d%n", &value, &end) == 1 && s[end] == '\0') {
            if (value != point.companion) disagree("companion=" + std::to_string(point.companion));
            continue;
        }
        if (std::sscanf(s, "money=%d%n", &value, &end) == 1 && s[end] == '\0') continue;   // the point's money
        if (std::sscanf(s, "level=%d%n", &value, &end) == 1 && s[end] == '\0') {
            out.push_back("level=" + std::to_string(std::max(value, point.level)));
            levelSet = true;
            continue;
        }
        if (std::sscanf(s, "%d=%d%n", &key, &value, &end) == 2 && s[end] == '\0') {
            bool known = false;
            for (const auto& [flag, have] : point.flags) {
                if (flag != key) continue;
                known = true;
                if (have != value) disagree(std::to_string(flag) + "=" + std::to_string(have));
            }
            if (known) continue;
        }
        out.push_back(setting);
    }
    if (!levelSet && point.level > 1) out.push_back("level=" + std::to_string(point.level));
    return out;
}

}  // namespace savetool
