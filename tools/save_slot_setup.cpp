#include "save_slot_setup.h"

#include <algorithm>
#include <optional>
#include <cstdio>
#include <stdexcept>
#include <string>

#include "field/area_screens.h"
#include "field/level_up.h"
#include "field/map_registry.h"
#include "field/screens.h"
#include "items/item_table.h"
#include "menus/cast.h"
#include "party/actors.h"
#include "party/character_setup.h"
#include "party/party_records.h"
#include "persist/game_start.h"
#include "persist/game_state_file.h"
#include "script/event_script.h"
#include "shell/main_loop.h"

namespace savetool {

namespace {

// Reads one setting; with `apply` false it only checks it (its form, its numbers' ranges, the
// items it names) and changes nothing.
void ReadSetting(const std::string& setting, bool apply) {
    const char* s = setting.c_str();
    int level = 0, category = 0, entry = 0, count = 0, end = 0;
    int companion = 0, leader = 0;
    if (std::sscanf(s, "leader=%d%n", &leader, &end) == 1 && s[end] == '\0') {
        if (leader < 1 || leader > game::kPlayableCharacters) throw std::runtime_error(std::string("not a leader: ") + s);
        if (!apply) return;
        game::StoreActiveCharacter();
        game::CurrentCharacter = leader;
        game::SetupActiveCharacter();
        return;
    }
    if (std::sscanf(s, "weapon=%d.%d%n", &category, &entry, &end) == 2 && s[end] == '\0') {
        // Weapons are the item categories 1..12; the entry must name an item.
        if (category < 1 || category > 12 || entry < 1 ||
            entry >= static_cast<int>(game::Items[0].size()) ||
            game::Items[static_cast<size_t>(category)][static_cast<size_t>(entry)].name.empty())
            throw std::runtime_error(std::string("not a weapon: ") + s);
        if (!apply) return;
        game::ItemRecord& weapon = game::Items[static_cast<size_t>(category)][static_cast<size_t>(entry)];
        weapon.owned = std::max(weapon.owned, 1);
        game::StoreActiveCharacter();
        game::CharacterRecord& record = game::Characters[static_cast<size_t>(game::CurrentCharacter)];
        record.weaponCategory = category;
        record.weaponEntry = entry;
        game::SetupActiveCharacter();
        return;
    }
    if (std::sscanf(s, "outfit=%d.%d%n", &category, &entry, &end) == 2 && s[end] == '\0') {
        // What the leader wears in equipment cell B (category 14 holds the costumes), owned.
        if (category < 1 || category >= static_cast<int>(game::Items.size()) || entry < 1 ||
            entry >= static_cast<int>(game::Items[0].size()) ||
            game::Items[static_cast<size_t>(category)][static_cast<size_t>(entry)].name.empty())
            throw std::runtime_error(std::string("not an item: ") + s);
        if (!apply) return;
        game::ItemRecord& worn = game::Items[static_cast<size_t>(category)][static_cast<size_t>(entry)];
        worn.owned = std::max(worn.owned, 1);
        game::StoreActiveCharacter();
        game::CharacterRecord& record = game::Characters[static_cast<size_t>(game::CurrentCharacter)];
        record.equipBCategory = category;
        record.equipBEntry = entry;
        game::SetupActiveCharacter();
        return;
    }
    if (std::sscanf(s, "companion=%d%n", &companion, &end) == 1 && s[end] == '\0') {
        if (companion < 0 || companion > game::kCompanionKinds) throw std::runtime_error(std::string("not a companion: ") + s);
        if (!apply) return;
        game::CompanionKind = companion;
        return;
    }
    int castEntry = 0;
    if (std::sscanf(s, "cast=%d%n", &castEntry, &end) == 1 && s[end] == '\0') {
        if (castEntry < 1 || castEntry >= game::kCastEntries) throw std::runtime_error(std::string("not a cast entry: ") + s);
        if (!apply) return;
        game::Cast[static_cast<size_t>(castEntry)].status = 1;   // joined the party
        return;
    }
    long money = 0;
    if (std::sscanf(s, "money=%ld%n", &money, &end) == 1 && s[end] == '\0') {
        if (money < 0 || money > 2147483647L) throw std::runtime_error(std::string("not an amount of money: ") + s);
        if (!apply) return;
        game::Money = static_cast<int32_t>(money);
        return;
    }
    if (std::sscanf(s, "level=%d%n", &level, &end) == 1 && s[end] == '\0') {
        if (level < 1 || level > 99) throw std::runtime_error(std::string("not a level: ") + s);
        if (!apply) return;
        for (int n = 1; n < level; ++n) game::LevelUpLeader();
        game::LevelUpState = 0;
        return;
    }
    long shortfall = 0;
    if (std::sscanf(s, "exp=next-%ld%n", &shortfall, &end) == 1 && s[end] == '\0') {
        // How far the next level is depends on the level the settings before it give.
        if (shortfall < 1) throw std::runtime_error(std::string("not a shortfall of experience: ") + s);
        if (!apply) return;
        game::CharacterRecord& record = game::LeaderRecord();
        if (shortfall < 1 || shortfall > record.nextExp) throw std::runtime_error(std::string("not a shortfall of experience: ") + s);
        record.exp = static_cast<int32_t>(record.nextExp - shortfall);
        return;
    }
    if (std::sscanf(s, "%d.%d=%d%n", &category, &entry, &count, &end) == 3 && s[end] == '\0') {
        if (category < 0 || category >= static_cast<int>(game::Items.size()) || entry < 0 ||
            entry >= static_cast<int>(game::Items[0].size()) || count < 0 || count > 32767)
            throw std::runtime_error(std::string("not an item setting: ") + s);
        if (!apply) return;
        game::Items[static_cast<size_t>(category)][static_cast<size_t>(entry)].owned = count;
        return;
    }
    int flag = 0, value = 0;
    if (std::sscanf(s, "%d=%d%n", &flag, &value, &end) != 2 || s[end] != '\0' || flag < 0 ||
        flag >= static_cast<int>(game::StoryFlags.size()))
        throw std::runtime_error(std::string("not a story flag setting: ") + s);
    if (!apply) return;
    game::StoryFlags[static_cast<size_t>(flag)] = value;
}

}  // namespace

void ApplySaveSetting(const std::string& setting) { ReadSetting(setting, true); }

void CheckSaveSetting(const std::string& setting) { ReadSetting(setting, false); }

std::optional<int> ReadWholeNumber(const std::string& text, int lowest, int highest) {
    // Digits only, with an optional minus sign: "abc", "3x", " 3" and "" are no numbers.
    size_t digits = text.size() > 0 && text[0] == '-' ? 1 : 0;
    if (digits == text.size() || text.size() - digits > 9) return std::nullopt;
    for (size_t i = digits; i < text.size(); ++i) {
        if (text[i] < '0' || text[i] > '9') return std::nullopt;
    }
    const long value = std::stol(text);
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
    for (const std::string& setting : settings) CheckSaveSetting(setting);
}

void PlaceNewGame(const std::string& area, int screenX, int screenY, const std::vector<std::string>& settings) {
    // Everything is checked before the new game empties the working set.
    CheckPlaceArguments(area, screenX, screenY, settings);
    game::StartNewGame(0);
    game::AreaName = area;
    game::CurrentScreenX = screenX;
    game::CurrentScreenY = screenY;
    game::ActorX[1] = 560.0f;
    game::ActorY[1] = 280.0f;
    for (const std::string& setting : settings) ApplySaveSetting(setting);
    game::RebuildCurrentMapSet();
}

}  // namespace savetool

namespace savetool {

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
