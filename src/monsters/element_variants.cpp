/*
 * Fits a monster to the screen it is placed on and picks the boss icon. The screen's deepLine
 * gives a variant from 1 to 6, which sets the element, the element factors, the look and two drop
 * entries; on a boss screen, drop columns 3 and 4 are then written for the listed bosses. The look
 * table is read both when a monster is changed and when the names a screen may need are collected,
 * so one edit serves both.
 */
#include <array>
#include <string_view>

#include "base/random.h"
#include "field/screens.h"
#include "monsters/spawning.h"
#include "party/actors.h"

namespace game {

namespace {

// Boss icon cells by the sub-code of the monster in slot 5.
struct IconRow {
    std::string_view subCode;
    int column, row;
};
constexpr IconRow kBossIcons[] = {
    {"zwyv", 1, 11}, {"zwyb", 2, 11}, {"zwyc", 7, 11}, {"zmin", 9, 9},  {"zvge", 9, 10}, {"zval", 2, 4},
    {"zdem", 8, 9},  {"zmil", 6, 11}, {"zeat", 10, 11}, {"zhli", 8, 11}, {"zhlb", 8, 11}, {"zang", 10, 9},
    {"zhip", 5, 11}, {"zbis", 4, 11}, {"zsek", 3, 11}, {"zsne", 7, 6},  {"zmib", 0, 12}, {"zdea", 1, 12},
    {"zgar", 2, 12},
};

// Weapon picture or sheet and the item entries of drop columns 3 and 4, per variant 1..6.
struct VariantLooks {
    std::string_view code;
    bool sheet;   // the look changes the sprite sheet instead of the weapon picture
    std::array<std::string_view, 6> look;
    std::array<int, 6> entry3;
    std::array<int, 6> entry4;
};
constexpr VariantLooks kVariantLooks[] = {
    {"zskl", false, {"WK10", "WK11", "WK20", "WK13", "WK25", "WK05"}, {11, 12, 13, 14, 15, 16}, {11, 12, 13, 14, 15, 16}},
    {"zsll", false, {"WS07", "WS08", "WS09", "WS10", "WS11", "WS19"}, {14, 15, 16, 17, 18, 19}, {21, 22, 23, 24, 25, 26}},
    {"zssl", false, {"WA10", "WA11", "WA12b", "WA13", "WA14", "WA15"}, {11, 12, 13, 14, 15, 16}, {11, 12, 13, 14, 15, 16}},
    {"zlic", true, {"zlif", "zlie", "zlig", "zlih", "zlic", "zlid"}, {11, 12, 13, 14, 15, 16}, {21, 22, 23, 24, 25, 26}},
};

// The boss drops of a boss screen: item entry when the rolled category is 1, and otherwise.
struct BossDrop {
    std::string_view code;
    bool bySubCode;
    int entryCategory1, entryOther;
};
// The wyvern is matched by sub-code, so a monster that shares its code but carries another
// sub-code gets no boss drop from this row.
constexpr BossDrop kBossDrops[] = {
    {"zsek", false, 24, 21}, {"zbis", false, 25, 22}, {"zwyv", true, 26, 23},
    {"zhip", false, 27, 24}, {"zvge", false, 28, 25}, {"zmin", false, 29, 26},
};

// The variant of the screen: deepLine -110..-160 give 1..6, -100 a random one, others none.
int ScreenVariant(int deepLine) {
    // Each call draws afresh, so monsters on the same screen can get different variants. The loop
    // below accepts exact values only: -130 gives 3, while -135 gives 0.
    if (deepLine == -100) return base::RandomDraw(6) + 1;
    for (int v = 1; v <= 6; ++v) {
        if (deepLine == -100 - 10 * v) return v;
    }
    return 0;
}

int BossDropRoll() {
    // The ranges are 1..5, 1..3 and 3..4. Mode 2 can never roll category 1, so its bosses always
    // take entryOther.
    switch (ElementVariantMode) {
        case 0: return base::RandomDraw(5) + 1;
        case 1: return base::RandomDraw(3) + 1;
        case 2: return base::RandomDraw(2) + 3;
        default: return 0;
    }
}

}  // namespace

void BossIconSelect() {
    // When no row matches, BossIcon keeps its earlier value.
    const std::string& sub = Actors[5].subCode;
    for (const IconRow& row : kBossIcons) {
        if (sub == row.subCode) {
            BossIcon = IconCell{row.column, row.row};
            return;
        }
    }
}

void ApplyDemonShrineVariant(int slot) {
    if (slot < kFirstMonsterSlot || slot > kLastMonsterSlot) return;
    ActorRecord& a = Actors[static_cast<size_t>(slot)];
    const ScreenRecord& screen = CurrentScreen();
    const int v = ScreenVariant(screen.deepLine);
    // An element set beforehand is kept, yet the factors, looks and drops below still follow the
    // screen's variant.
    if (a.element == 0) a.element = v;
    if (v != 0) {
        // Each variant halves its own element and raises its partner's by half: 1/2, 3/4, 5/6.
        const int partner = v % 2 == 1 ? v + 1 : v - 1;
        // Variant 3, for example, sets factor 3 to 0.5 and factor 4 to 1.5; variant 4 sets them
        // the other way round. The other factors stay as they were.
        a.elementFactor[static_cast<size_t>(v)] = 0.5f;
        a.elementFactor[static_cast<size_t>(partner)] = 1.5f;
        for (const VariantLooks& looks : kVariantLooks) {
            if (a.code != looks.code) continue;
            const size_t i = static_cast<size_t>(v - 1);
            if (looks.sheet) {
                // For the lich this also decides its spells, because LichThink chooses by
                // sub-code: variant 1 gives "zlif", which casts "wazF1". The code stays "zlic", so
                // this table still matches.
                a.subCode = std::string(looks.look[i]);
            } else {
                a.weaponCode = std::string(looks.look[i]);
            }
            a.dropB[3] = looks.entry3[i];
            a.dropB[4] = looks.entry4[i];
        }
    }
    if (screen.bossFight != 1) return;
    // Both draws are made before the table is searched, so they use up random numbers even for a
    // monster with no row.
    const int r3 = BossDropRoll();
    const int r4 = BossDropRoll();
    for (const BossDrop& drop : kBossDrops) {
        const std::string& key = drop.bySubCode ? a.subCode : a.code;
        if (key != drop.code) continue;
        a.dropA[3] = r3;
        a.dropB[3] = r3 == 1 ? drop.entryCategory1 : drop.entryOther;
        a.dropA[4] = r4;
        a.dropB[4] = r4 == 1 ? drop.entryCategory1 : drop.entryOther;
    }
}

void AddDemonShrineVariantLooks(std::string_view code, std::vector<std::string>& sheets,
                                std::vector<std::string>& weapons) {
    // At -100 the range is set by hand instead of through ScreenVariant, which would draw a single
    // variant; any of the six may appear later, so all six names are needed. With no variant, the
    // range 0 to -1 keeps the loop empty.
    const int deepLine = CurrentScreen().deepLine;
    int first = 0;
    int last = -1;
    if (deepLine == -100) {
        first = 1;
        last = 6;
    } else if (const int v = ScreenVariant(deepLine); v != 0) {
        first = v;
        last = v;
    }
    // Names are appended without looking for duplicates, so a second call with the same code adds
    // them again.
    for (const VariantLooks& looks : kVariantLooks) {
        if (code != looks.code) continue;
        for (int v = first; v <= last; ++v) {
            (looks.sheet ? sheets : weapons).push_back(std::string(looks.look[static_cast<size_t>(v - 1)]));
        }
    }
}

}  // namespace game
