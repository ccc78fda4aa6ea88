/*
 * Fills entries of the shared MonsterKinds table with the fixed values of monster families. A
 * definition binds a Family to an entry, which checks the index first, and then writes names and
 * codes, the common defaults of Standard and the values that differ by variant, size or leader
 * level. Order matters: Standard overwrites fields such as armor, tint, moveFactor and
 * levelOffset, so special values for these must come after it. Fields left alone keep what the
 * entry held, which after ResetKindTableState is zero or empty, and 1.0 for kindFactor. Base hit
 * points and action range are stored unscaled here, so the definitions have to run before
 * ScaleKindsByDifficulty.
 */
#include "monsters/kind_definitions.h"

#include <array>
#include <string_view>

#include "base/game_error.h"
#include "field/monster_kinds.h"
#include "field/screens.h"
#include "monsters/kind_table.h"
#include "party/party_records.h"

namespace game {

namespace {

using Factors = std::array<float, 7>;
// Position i holds the factor of element i, 0 to 6, in the order MonsterKindSetElements receives
// them.
constexpr Factors kNeutral{1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f};

// One family template being written into its entry. The grouped values go through the field's
// setters; the rest is written directly.
struct Family {
    // The index is kept beside the reference because the setters address the entry by number while
    // direct writes go through k. Both must mean the same entry.
    int kind;
    MonsterKindRecord& k;

    // Checked runs in the initialiser list, so a bad index throws before the calling definition
    // has written any field of that entry.
    explicit Family(int entry) : kind(entry), k(Checked(entry)) {}

    // Accepts 0 to 35. Negatives must be refused before the cast below, since -1 turned into
    // size_t would be a huge index.
    static MonsterKindRecord& Checked(int entry) {
        if (entry < 0 || entry >= kMonsterKindCount) {
            throw base::GameError("monster kind out of range: " + std::to_string(entry));
        }
        return MonsterKinds[static_cast<size_t>(entry)];
    }

    // The sheet argument lands in subCode. The record's strings copy the text, so the views need
    // to stay valid only during the call.
    void Strings(std::string_view name, std::string_view code, std::string_view sheet,
                 std::string_view weapon = "W000") {
        k.name = name;
        k.code = code;
        k.subCode = sheet;
        k.weaponCode = weapon;
    }
    // The values every definition writes unless its family says otherwise.
    void Standard(bool writesSinglePose = true) {
        // Geometry, rewards, stats, drops and kindFactor are not touched here, so they may be
        // written before or after this call. Anything assigned below is lost if it was set
        // earlier.
        k.armed = 0;
        k.tint = 0xFFFFFF;
        k.spawnRuleX = 1001;
        k.spawnRuleY = 0;
        k.actionRange = 100;
        k.moveFactor = 1.0f;
        k.attackBonus = 25;
        k.levelOffset = -3;
        k.presetElement = 0;
        k.armor = 0;
        k.evadeRate = 0;
        k.guardRate = 0;
        k.hoverHeight = 0;
        // With false the entry keeps its singlePose, which is 0 after a table reset instead of -1.
        if (writesSinglePose) k.singlePose = -1;
    }
    // Takes the sizes in the order in which the record declares them. They are all plain ints, so
    // a swapped pair still compiles.
    void Geometry(int hitWidth, int hitHeight, int visualHeight, int moveWidth, int hitDepth, int g6) {
        k.hitWidth = hitWidth;
        k.hitHeight = hitHeight;
        k.visualHeight = visualHeight;
        k.moveWidth = moveWidth;
        k.hitDepth = hitDepth;
        k.geometry6 = g6;
    }
    void Rewards(int exp, int drop, int points) {
        k.expBase = exp;
        k.dropBase = drop;
        k.pointsBase = points;
    }
    // The setter takes seven separate values, so the table is spread out by index.
    void Elements(const Factors& f) { MonsterKindSetElements(kind, f[0], f[1], f[2], f[3], f[4], f[5], f[6]); }
    void Resist(int poison, int paralysis, int faint, int darkness, int fifth) {
        MonsterKindSetResistances(kind, poison, paralysis, faint, darkness, fifth);
    }
    // Stats in the order attack, defence, magic, critical (the setter takes magic and critical
    // before defence).
    void Stats(int attack, int defense, int magic, int critical, int hp) {
        // The tank scorpion's Stats(18, 22, 5, 15, 240) is handed on as attack 18, magic 5,
        // critical 15, defence 22, hit points 240.
        MonsterKindSetBaseStats(kind, attack, magic, critical, defense, hp);
    }
    void Growth(int attack, int defense, int magic, int critical, int hp) {
        // Same reordering as in Stats, so the growth figures in this file also read attack,
        // defence, magic, critical, hit points.
        MonsterKindSetGrowth(kind, attack, magic, critical, defense, hp);
    }
    // The category comes before the item, and the chance is in thousandths: Drop(1, 15, 4, 40)
    // puts item 4 of category 15 into entry 1 at 40 in 1000, or 4 percent. Entries a definition
    // does not name keep their content.
    void Drop(int entry, int category, int item, int chance) { MonsterKindSetDrop(kind, entry, category, item, chance); }
};

// A neutral factor table with some elements changed.
Factors With(std::initializer_list<std::pair<int, float>> changes) {
    // Works on a copy, so kNeutral stays neutral. Indexes must lie in 0 to 6, and if an element is
    // listed twice the last factor wins. With({{5, 1.25f}, {6, 0.5f}}) gives five times 1.0, then
    // 1.25 and 0.5.
    Factors f = kNeutral;
    for (const auto& [element, factor] : changes) f[static_cast<size_t>(element)] = factor;
    return f;
}

// Read while a definition runs, so values that depend on it stay fixed in the table until the
// entry is defined again, even if the leader gains levels meanwhile.
int LeaderLevel() { return LeaderRecord().level; }

}  // namespace

// Maps the variant to a row v of the tables below before anything else is written. An unknown
// variant returns with the entry untouched.
void DefineKindScorpion(int kind, int variant, int /*ignored*/) {
    Family f(kind);
    int v = 0;   // 0: variants 0 and 1, 1: variant 2, 2: variant 3
    if (variant == 0 || variant == 1) {
        f.Strings("スコーピオン", "zscc", "zscc");
    } else if (variant == 2) {
        f.Strings("スコーピオンタンク", "zsco", "zsco");
        v = 1;
    } else if (variant == 3) {
        f.Strings("メタルスコーピオン", "zsco", "zscb");
        v = 2;
    } else {
        return;
    }
    // Row v is shared by these tables, so a new row has to be added to each of them. Variant 3
    // gives v = 2: 200 hit points, move factor 0.8, bonus 21, attack 18 and defence 25.
    constexpr int kHp[] = {200, 240, 200};
    constexpr float kMove[] = {0.9f, 0.8f, 0.8f};
    constexpr int kBonus[] = {25, 25, 21};
    constexpr int kStats[][4] = {{20, 15, 5, 15}, {18, 22, 5, 15}, {18, 25, 5, 15}};
    constexpr int kRewards[][3] = {{5, 5, 3}, {5, 8, 5}, {6, 8, 6}};
    f.Standard();
    f.Rewards(kRewards[v][0], kRewards[v][1], kRewards[v][2]);
    if (v == 0) {
        f.Geometry(50, 28, 64, 20, 17, 60);
    } else {
        f.Geometry(50, 28, 64, 30, 20, 80);
    }
    f.k.moveFactor = kMove[v];
    f.k.attackBonus = kBonus[v];
    // The row number doubles as the armour level: 0 for the plain scorpion, 1 for the tank, 2 for
    // the metal one.
    f.k.armor = v;
    // Row 0 spells out its whole table. The other two rows differ from it at element 3 (1.0
    // instead of 0.5), element 4 (0.5 instead of 0.2) and element 6 (1.0 instead of 0.5).
    f.Elements(v == 0 ? Factors{0.5f, 0.5f, 1.5f, 0.5f, 0.2f, 1.0f, 0.5f}
                      : With({{0, 0.5f}, {1, 0.5f}, {2, 1.5f}, {4, 0.5f}}));
    f.Resist(0, 0, 0, 0, 0);
    f.Stats(kStats[v][0], kStats[v][1], kStats[v][2], kStats[v][3], kHp[v]);
    f.Growth(25, 25, 15, 25, 50);
    if (v == 0) {
        f.Drop(1, 15, 4, 40);
        f.Drop(3, 8, 3, 30);
        f.Drop(5, 13, 8, 30);
    } else {
        f.Drop(1, 15, 5, 40);
        f.Drop(3, 8, 4, 30);
        f.Drop(5, 13, 9, 25);
    }
}

// The colour selects the tint and one extra drop. The armour level, kindFactor and hit points come
// straight from the caller.
void DefineKindLostBody(int kind, int colour, int armour, float scale, int hp) {
    Family f(kind);
    f.Strings("ロストボディ", "zlos", "zloa", "WB01");
    f.Standard();
    constexpr int32_t kTints[] = {0xFF8844, 0x4488CC, 0x66FF66};
    const bool known = colour >= 1 && colour <= 3;
    // Must follow Standard, which resets the tint to white. A colour outside 1 to 3 keeps that
    // white.
    if (known) f.k.tint = kTints[colour - 1];
    f.Geometry(64, 35, 120, 25, 22, 100);
    f.k.spawnRuleX = 1000;
    f.k.moveFactor = 0.5f;
    f.k.hoverHeight = 30;
    f.k.armor = armour;
    f.k.kindFactor = scale;
    f.Rewards(5, 60, 4);
    f.Elements(With({{0, 0.1f}, {5, 1.25f}, {6, 0.8f}}));
    f.Resist(0, 0, 0, 0, 0);
    f.Stats(15, 20, 25, 15, hp);
    f.Growth(30, 30, 15, 20, 50);
    f.Drop(1, 13, 5, 40);
    f.Drop(2, 16, 2, 20);
    // Colours 1, 2 and 3 give items 27, 28 and 29 of category 17. For another colour entry 4 is
    // left as it was.
    if (known) f.Drop(4, 17, 26 + colour, 30);
}

// The grade is both the armour level and a flat addition to stats and growth, hit points excepted.
// Grade 2 gives attack 24, defence 22 and attack growth 52.
void DefineKindSkullSnake(int kind, int grade, float scale, int hp) {
    Family f(kind);
    f.Strings("スカルスネーク", "zsne", "zsne", "Wb00");
    f.Standard();
    f.k.armor = grade;
    f.Geometry(50, 35, 64, 30, 34, 84);
    f.k.spawnRuleX = 1000;
    f.k.moveFactor = 0.75f;
    f.k.levelOffset = 0;
    f.k.presetElement = 4;
    f.k.kindFactor = scale;
    f.Rewards(5, 100, 6);
    f.Elements(With({{5, 1.25f}, {6, 0.5f}}));
    f.Resist(0, 0, 0, 0, 0);
    f.Stats(22 + grade, 20 + grade, 20 + grade, 20 + grade, hp);
    f.Growth(50 + grade, 30 + grade, 25 + grade, 25 + grade, 50);
    f.Drop(1, 13, 6, 40);
    f.Drop(3, 16, 3, 25);
}

// Variant 5 is the hard-shelled form, with its own sheet, defence 90 instead of 25, better rewards
// and an extra drop. The remaining variants differ from one another in tint alone.
void DefineKindLeechSlime(int kind, int armour, float scale, int variant, int hp) {
    Family f(kind);
    f.Strings("リーチスライム", "zhir", variant == 5 ? "zhirb" : "zhir");
    f.Standard();
    switch (variant) {
        case 0: case 1: case 5: f.k.tint = 0xFFFFFF; break;
        case 2: f.k.tint = 0xFF88FF; break;
        case 3: f.k.tint = 0x8888FF; break;
        // Takes variant 4 and also any number without a case of its own, so no variant is rejected
        // here.
        default: f.k.tint = 0xFFFF88; break;
    }
    f.Geometry(44, 28, 64, 12, 14, 64);
    f.k.armor = armour;
    f.k.kindFactor = scale;
    f.Elements(kNeutral);
    f.Resist(0, 0, 0, 0, 0);
    if (variant == 5) {
        f.Rewards(5, 25, 5);
        f.Stats(12, 90, 10, 20, hp);
    } else {
        f.Rewards(3, 25, 3);
        f.Stats(12, 25, 20, 20, hp);
    }
    f.Growth(25, 25, 25, 25, 50);
    f.Drop(1, 13, 1, 40);
    f.Drop(2, 15, 1, 20);
    if (variant == 5) f.Drop(4, 17, 20, 30);
}

// Variant 1 is an ordinary monster that uses hp and ignores attack. Variants 2 and 3 are the bomb
// forms, which use attack and ignore hp.
void DefineKindBat(int kind, int variant, int attack, int hp) {
    Family f(kind);
    if (variant == 1) {
        f.Strings("バット", "zkom", "zkomb", "WB00");
    } else if (variant == 2) {
        f.Strings("ボムバット", "zkom", "zkom", "WB00");
    } else if (variant == 3) {
        f.Strings("ボムビートル", "zkomb", "zkom", "WB00");
    } else {
        return;
    }
    // Variant 3 leaves singlePose as the entry held it; the other two set it to -1.
    f.Standard(variant != 3);
    f.Geometry(32, 20, 64, 12, 15, 184);
    f.k.moveFactor = 1.1f;
    f.k.levelOffset = 0;
    f.k.spawnRuleX = 1000;
    f.Resist(0, 0, 0, 0, 0);
    if (variant == 1) {
        f.k.presetElement = 6;
        f.k.hoverHeight = 7;
        f.Rewards(3, 0, 3);
        f.Elements(With({{5, 1.25f}, {6, 0.5f}}));
        f.Stats(22, 20, 20, 20, hp);
        f.Growth(50, 30, 25, 25, 50);
        f.Drop(2, 13, 2, 30);
        f.Drop(3, 16, 1, 20);
        return;
    }
    f.k.presetElement = 1;
    // Variant 2 hovers at 7 like the plain bat, while variant 3 stays on the ground.
    f.k.hoverHeight = variant == 2 ? 7 : 0;
    f.Rewards(0, 0, 0);
    f.Elements(kNeutral);
    // The bomb forms start from 1 hit point and the caller's attack. With zero growth and zero
    // rewards the other figures stay at nothing, and no drop entry is written for them.
    f.Stats(attack, 0, 0, 0, 1);
    f.Growth(0, 0, 0, 0, 0);
}

void DefineKindGriffon(int kind, int armour, int levelOffset, float scale, int hp) {
    Family f(kind);
    f.Strings("グリフォン", "zgri", "zgri");
    f.Standard();
    f.k.armor = armour;
    f.k.levelOffset = levelOffset;
    f.k.kindFactor = scale;
    // Replaces the 100 from Standard. The difficulty pass still scales it: at difficulty 0 the
    // factor 1.4 turns 110 into 154.
    f.k.actionRange = 110;
    f.k.moveFactor = 0.5f;
    f.Geometry(44, 35, 64, 12, 40, 64);
    f.k.attackBonus = 20;
    f.k.presetElement = 3;
    f.Rewards(10, 150, 8);
    f.Elements(With({{3, 0.5f}, {4, 1.25f}}));
    // A status lands when a roll of 0 to 99 exceeds the resistance, so 50 lets it through on 49 of
    // 100 rolls.
    f.Resist(50, 50, 50, 50, 50);
    f.Stats(25, 23, 15, 15, hp);
    f.Growth(25, 25, 25, 25, 50);
    f.Drop(2, 13, 10, 30);
    f.Drop(3, 16, 6, 20);
    f.Drop(4, 17, 12, 20);
    f.Drop(5, 14, 3, 10);
}

void DefineKindWoodGoblin(int kind, const std::string& weapon, int armour, int hp) {
    Family f(kind);
    f.Strings("ウッドゴブリン", "zwog", "zwog", weapon);
    f.Standard();
    f.k.armed = 1;
    f.k.armor = armour;
    f.Geometry(44, 28, 64, 12, 14, 64);
    f.k.attackBonus = 20;
    f.Rewards(4, 20, 4);
    f.Elements(kNeutral);
    f.Resist(0, 0, 0, 0, 0);
    f.Stats(23, 18, 10, 10, hp);
    f.Growth(25, 25, 25, 25, 50);
    f.Drop(1, 13, 3, 40);
}

void DefineKindKobold(int kind, const std::string& code, const std::string& weapon, int armour, int variant, int hp) {
    Family f(kind);
    f.Strings("コボルド", code, variant == 1 ? "zkob" : "zkoc", weapon);
    f.Standard();
    f.k.armed = 1;
    // Above leader level 14 the argument is ignored and the armour is exactly 1, which can also
    // lower it: armour 2 stays 2 at level 14 and becomes 1 at level 15.
    f.k.armor = LeaderLevel() > 14 ? 1 : armour;
    f.Geometry(44, 28, 64, 12, 14, 64);
    f.k.attackBonus = 27;
    f.Rewards(4, 20, 4);
    f.Elements(kNeutral);
    f.Resist(0, 0, 0, 0, 0);
    f.Stats(23, 18, 10, 10, hp);
    f.Growth(25, 25, 25, 25, 50);
    f.Drop(1, 13, 3, 40);
    f.Drop(5, 15, 2, 20);
}

void DefineKindGoblin(int kind, const std::string& sheet, const std::string& weapon, int armour, int hp) {
    Family f(kind);
    f.Strings("ゴブリン", "zgob", sheet, weapon);
    f.Standard();
    f.k.armed = 1;
    f.k.armor = armour;
    f.Geometry(64, 35, 80, 25, 22, 64);
    // Overrides the -3 of Standard.
    f.k.levelOffset = 3;
    f.k.attackBonus = 30;
    f.Rewards(4, 50, 4);
    f.Elements(kNeutral);
    f.Resist(0, 0, 0, 0, 0);
    f.Stats(20, 20, 15, 20, hp);
    f.Growth(50, 50, 25, 25, 50);
    f.Drop(4, 13, 7, 30);
    f.Drop(5, 16, 4, 20);
}

// Both variants share shape, elements, resistances and growth. They part afterwards in stats,
// bonus, guard and drops, and an unknown variant returns before any write.
void DefineKindCrabDemon(int kind, int variant, int armour, int hp) {
    Family f(kind);
    if (variant == 1) {
        f.Strings("クラブデーモン", "zgar", "zgar", "WB000");
    } else if (variant == 2) {
        f.Strings("グリーンアイ", "zgre", "zgre", "WB000");
    } else {
        return;
    }
    f.Standard();
    f.Geometry(44, 28, 144, 32, 24, 144);
    f.k.moveFactor = 0.6f;
    f.k.levelOffset = 2;
    f.k.presetElement = 6;
    f.k.armor = armour;
    f.Rewards(10, 100, 10);
    f.Elements(With({{5, 1.25f}, {6, 0.5f}}));
    f.Resist(50, 80, 80, 0, 0);
    f.Growth(25, 20, 50, 25, 50);
    if (variant == 1) {
        f.k.attackBonus = 35;
        f.Stats(35, 22, 25, 30, hp);
        f.Drop(1, 13, 10, 40);
        f.Drop(2, 16, 5, 25);
        f.Drop(3, 17, 14, 20);
        f.Drop(4, 14, 4, 10);
        // In these two areas entry 5 is not written, so it keeps whatever the entry held, which is
        // empty on a freshly reset table. AreaName must therefore already be current when the
        // definition runs.
        if (AreaName != "風神殿4" && AreaName != "風神殿2") f.Drop(5, 13, 12, 20);
        return;
    }
    // Guarding belongs to variant 2; variant 1 keeps the 0 from Standard.
    f.k.guardRate = 20;
    f.Stats(15, 22, 32, 10, hp);
    f.Drop(1, 13, 10, 40);
    f.Drop(2, 16, 5, 25);
    f.Drop(3, 17, 15, 20);
    f.Drop(5, 13, 12, 20);
}

// The variant changes the picture codes and nothing else. Any value but 1 takes the second set, so
// none is rejected.
void DefineKindMummy(int kind, int variant, int armour, int hp) {
    Family f(kind);
    if (variant == 1) {
        f.Strings("マミー", "zmum", "zmum", "WB00");
    } else {
        f.Strings("マミー", "zmub", "zmub", "WB00");
    }
    f.Standard();
    f.Geometry(64, 35, 80, 22, 20, 64);
    f.k.spawnRuleX = 1000;
    f.k.levelOffset = -1;
    f.k.presetElement = 5;
    f.k.guardRate = 20;
    f.k.armor = armour;
    f.Rewards(5, 70, 6);
    f.Elements(With({{5, 0.4f}, {6, 1.5f}}));
    f.Resist(0, 0, 0, 0, 0);
    f.Stats(18, 18, 12, 10, hp);
    f.Growth(40, 33, 20, 25, 50);
    f.Drop(1, 13, 8, 40);
    f.Drop(3, 16, 7, 20);
}

namespace {

// The harpy and the siren share their shape; the siren differs in a few values.
void WriteHarpyShape(Family& f, int armour, int evasion) {
    // Standard is called in here, so a caller must make its own changes to the default fields
    // after this helper returns.
    f.Standard();
    f.k.armor = armour;
    f.k.evadeRate = evasion;
    f.Geometry(44, 28, 144, 32, 24, 144);
    f.k.spawnRuleX = 1000;
    f.k.moveFactor = 1.1f;
    f.k.hoverHeight = 80;
}

}  // namespace

void DefineKindHarpy(int kind, int armour, int evasion, int hp) {
    Family f(kind);
    f.Strings("ハーピー", "zhar", "zhar", "WB000");
    WriteHarpyShape(f, armour, evasion);
    f.Rewards(5, 70, 6);
    f.Elements(With({{3, 0.5f}, {4, 1.5f}}));
    f.Resist(0, 0, 0, 0, 0);
    f.Stats(20, 18, 20, 30, hp);
    f.Growth(33, 33, 33, 33, 50);
    f.Drop(1, 13, 9, 40);
    f.Drop(2, 15, 3, 20);
    f.Drop(3, 16, 8, 20);
    // The chance rises with the armour level: armour 0 gives 40 in 1000, armour 2 gives 50.
    f.Drop(4, 17, 16, 5 * armour + 40);
}

// The last argument has no effect: base hit points are fixed at 200 below.
void DefineKindSiren(int kind, int armour, int evasion, int /*ignored*/) {
    Family f(kind);
    f.Strings("セイレーン", "zhar", "zharb", "WB000");
    WriteHarpyShape(f, armour, evasion);
    f.Rewards(6, 60, 5);
    f.Elements(With({{2, 0.5f}}));
    f.Resist(25, 10, 20, 0, 0);
    f.Stats(20, 20, 20, 30, 200);
    f.Growth(33, 33, 33, 33, 50);
    f.Drop(1, 13, 9, 40);
    f.Drop(3, 16, 8, 20);
    f.Drop(4, 17, 17, 5 * armour + 40);
}

void DefineKindJelly(int kind, int variant, int levelOffset, int hp) {
    Family f(kind);
    // Fallback codes for a variant outside 1 to 5. There is no fallback name, so such a call keeps
    // the entry's old name while the shared values are still written.
    f.k.code = "zjfh";
    f.k.subCode = "zjer";
    constexpr std::string_view kNames[] = {"スカイジェリー", "ブラッドジェリー", "ポイゾンジェリー", "アイスジェリー",
                                           "アイアンジェリー"};
    constexpr std::string_view kSheets[] = {"zjfk", "zjfi", "zjfh", "zjfj", "zjer"};
    const bool known = variant >= 1 && variant <= 5;
    if (known) {
        f.k.name = kNames[variant - 1];
        f.k.subCode = kSheets[variant - 1];
    }
    f.k.weaponCode = "W000";
    f.Standard();
    // Has to come after Standard, which would put armour back to 0 and the tint back to white.
    if (variant == 5) {
        f.k.armor = 2;
        f.k.tint = 0x999999;
    }
    f.k.levelOffset = levelOffset;
    f.Geometry(44, 28, 64, 12, 14, 64);
    f.Rewards(2, 20, 2);
    f.Elements(kNeutral);
    f.Resist(0, 0, 0, 0, 0);
    f.Stats(18, 15, 10, 10, hp);
    f.Growth(25, 25, 25, 25, 50);
    f.Drop(1, 13, 1, 40);
    f.Drop(2, 15, 1, 20);
    f.Drop(3, 16, 1, 15);
    // Variants 1 to 5 give items 2 to 6 of category 17.
    if (known) f.Drop(4, 17, 1 + variant, 20);
}

// Colour and size are independent: colour decides tint, reach, preset element and the fourth drop;
// size decides scale, geometry, stats, rewards and the first two drop chances.
void DefineKindAnt(int kind, int colour, int size, int hp) {
    Family f(kind);
    f.Strings("アント", "zant", "zant");
    f.Standard();
    constexpr int32_t kTints[] = {0x666666, 0x5555FF, 0xFFFF88, 0xFF4444};
    if (colour >= 1 && colour <= 4) f.k.tint = kTints[colour - 1];
    // Colour 2 keeps the standard reach of 100, the other colours are shortened to 70.
    f.k.actionRange = colour == 2 ? 100 : 70;
    if (colour == 3) f.k.presetElement = 4;
    if (colour == 4) f.k.presetElement = 1;
    f.k.levelOffset = 0;
    f.Elements(kNeutral);
    f.Resist(0, 0, 0, 0, 0);
    f.Growth(25, 25, 25, 25, 50);
    // Size s reads row s - 1 of the tables. Size 3 takes the last row: scale 1.0, bonus 30, attack
    // 22, and drop chances of 45 and 24 in 1000.
    if (size >= 1 && size <= 3) {
        constexpr float kScale[] = {0.5f, 0.75f, 1.0f};
        constexpr int kGeometry[][6] = {{30, 25, 44, 22, 20, 44}, {36, 28, 44, 25, 22, 44}, {44, 28, 44, 32, 24, 44}};
        constexpr int kBonus[] = {20, 25, 30};
        constexpr int kStats[][4] = {{20, 15, 16, 20}, {20, 18, 16, 20}, {22, 22, 16, 20}};
        constexpr int kRewards[][3] = {{1, 15, 1}, {1, 50, 2}, {2, 30, 2}};
        const size_t i = static_cast<size_t>(size - 1);
        f.k.kindFactor = kScale[i];
        f.Geometry(kGeometry[i][0], kGeometry[i][1], kGeometry[i][2], kGeometry[i][3], kGeometry[i][4], kGeometry[i][5]);
        f.k.attackBonus = kBonus[i];
        f.Stats(kStats[i][0], kStats[i][1], kStats[i][2], kStats[i][3], hp);
        f.Rewards(kRewards[i][0], kRewards[i][1], kRewards[i][2]);
        f.Drop(1, 13, 1, 15 * size);
        f.Drop(2, 15, 1, 8 * size);
    } else {
        // Another size sets just the scale. Geometry, stats, rewards and the first two drops keep
        // the entry's values, and hp goes unused.
        f.k.kindFactor = 1.2f;
    }
    if (colour == 3) f.Drop(4, 17, 5, 20);
    if (colour == 4) f.Drop(4, 17, 2, 20);
}

void DefineKindBigJelly(int kind, int variant, int hp) {
    Family f(kind);
    f.k.name = "ビッグジェリー";
    f.k.code = "zjfb";
    f.k.weaponCode = "W000";
    // Passing false leaves singlePose at the entry's value.
    f.Standard(false);
    f.Geometry(44, 28, 44, 16, 10, 24);
    f.k.moveFactor = 0.6f;
    f.k.armor = 2;
    f.k.presetElement = 2;
    f.Rewards(6, 30, 6);
    f.Elements(kNeutral);
    // A resistance of 100 can never be exceeded by a roll of 0 to 99, so paralysis, faint and
    // darkness do not land, while poison at 0 lands on 99 of 100 rolls.
    f.Resist(0, 100, 100, 100, 100);
    f.Growth(25, 25, 25, 25, 50);
    if (variant == 1) {
        f.k.subCode = "zjfb";
        f.Stats(20, 20, 12, 15, hp);
    } else if (variant == 2) {
        f.k.subCode = "zjfc";
        f.k.kindFactor = 1.2f;
        f.Stats(23, 23, 15, 18, hp);
    } else {
        // By this point the shared values have been written, so an unknown variant leaves a partly
        // filled entry without new stats, subCode or drops.
        return;
    }
    f.Drop(1, 13, 2, 40);
    f.Drop(3, 16, 2, 20);
}

void DefineKindHorse(int kind, int variant, int /*ignored*/, int hp) {
    Family f(kind);
    f.k.name = "ホース";
    f.k.weaponCode = "W000";
    if (variant == 1) {
        f.k.code = "zseab";
        f.k.subCode = "zseab";
    } else {
        f.k.code = "zsea";
        // Variants other than 1, 2 and 4 leave subCode as the entry held it.
        if (variant == 2 || variant == 4) f.k.subCode = "zseah";
    }
    f.Standard();
    f.Geometry(64, 48, 64, 32, 24, 64);
    f.k.attackBonus = 30;
    f.k.levelOffset = 0;
    f.Rewards(3, 30, 3);
    f.Elements(kNeutral);
    f.Resist(0, 100, 100, 100, 100);
    f.Growth(25, 25, 25, 25, 50);
    if (variant == 1) {
        f.k.tint = 0xFF7777;
        f.k.presetElement = 1;
        f.Stats(15, 12, 30, 10, hp);
    } else {
        if (variant == 2) f.k.presetElement = 2;
        // Variant 4 is the small green form at three quarters of the scale. It shares its stats
        // with the variants other than 1.
        if (variant == 4) {
            f.k.presetElement = 4;
            f.k.tint = 0x99FF99;
            f.k.kindFactor = 0.75f;
        }
        f.Stats(15, 15, 25, 10, hp);
    }
    f.Drop(1, 13, 4, 40);
}

void DefineKindMyrmecoleo(int kind, int variant, int tintSwitch, int hp) {
    Family f(kind);
    f.Strings("ミルメコレオ", "zmil", "zmil", "Wb00");
    f.Standard();
    // Variants 1 to 4 run from largest to smallest, with scales from 1.0 down to 0.6. Outside that
    // range armour stays 0 from Standard, while geometry and kindFactor keep the entry's values.
    if (variant >= 1 && variant <= 4) {
        constexpr int kGeometry[][6] = {
            {120, 35, 64, 62, 34, 64}, {100, 30, 64, 50, 30, 64}, {100, 30, 64, 45, 29, 60}, {100, 30, 64, 40, 27, 54}};
        constexpr int kArmour[] = {1, 1, 0, 0};
        constexpr float kScale[] = {1.0f, 0.8f, 0.75f, 0.6f};
        const size_t i = static_cast<size_t>(variant - 1);
        f.Geometry(kGeometry[i][0], kGeometry[i][1], kGeometry[i][2], kGeometry[i][3], kGeometry[i][4], kGeometry[i][5]);
        f.k.armor = kArmour[i];
        f.k.kindFactor = kScale[i];
    }
    // The test is for zero: 0 applies the bluish tint, any other value keeps white.
    if (tintSwitch == 0) f.k.tint = 0xCCCCFF;
    f.k.spawnRuleX = 1000;
    f.k.moveFactor = 0.5f;
    f.k.levelOffset = 0;
    f.k.presetElement = 4;
    f.Rewards(6, 100, 7);
    f.Elements(With({{1, 0.6f}, {4, 0.8f}}));
    f.Resist(0, 0, 0, 0, 0);
    f.Stats(22, 20, 20, 20, hp);
    f.Growth(50, 30, 25, 25, 50);
    f.Drop(1, 13, 11, 40);
    f.Drop(3, 16, 9, 20);
}

void DefineKindBee(int kind, int variant, int size, int hp) {
    Family f(kind);
    f.k.name = "ビー";
    f.k.code = "zbee";
    f.k.weaponCode = "W000";
    if (variant == 1) f.k.subCode = "zmos";
    if (variant == 2) f.k.subCode = "zbee";
    f.Standard();
    // Variant 1 stays on the ground and every other variant hovers at 60.
    f.k.hoverHeight = variant == 1 ? 0 : 60;
    f.Elements(kNeutral);
    f.Resist(0, 0, 0, 0, 0);
    f.Growth(25, 25, 25, 25, 50);
    if (size == 1) {
        f.k.kindFactor = 0.5f;
        f.Geometry(30, 22, 44, 22, 20, 44);
        f.Stats(17, 15, 16, 18, hp);
        f.k.attackBonus = 25;
        f.Rewards(2, 15, 2);
    } else if (size == 2) {
        f.k.kindFactor = 1.0f;
        f.Geometry(44, 28, 44, 32, 24, 44);
        f.Stats(20, 13, 14, 15, hp);
        f.k.attackBonus = 30;
        f.Rewards(3, 30, 3);
    }
    // The chances grow with size: size 2 gives 14, 10, 16 and 20 in 1000. These lines also run for
    // sizes other than 1 and 2, where geometry, stats and rewards were not written.
    f.Drop(1, 13, 1, 7 * size);
    f.Drop(2, 15, 1, 5 * size);
    f.Drop(3, 16, 1, 8 * size);
    f.Drop(4, 17, 3, 10 * size);
}

void DefineKindMosquito(int kind, int variant, int size, int /*ignored*/) {
    Family f(kind);
    const bool known = variant == 1 || variant == 2;
    if (variant == 1) f.Strings("モスキート", "zmos", "zmos");
    if (variant == 2) f.Strings("ホッパー", "zhop", "zhop");
    // The size values can precede Standard because it does not touch kindFactor, geometry or
    // rewards. They are also written for an unknown variant, which returns right after this block.
    if (size == 1) {
        f.k.kindFactor = 0.8f;
        f.Geometry(30, 22, 44, 22, 20, 44);
        f.Rewards(2, 15, 2);
    } else if (size == 2) {
        f.k.kindFactor = 1.0f;
        f.Rewards(3, 30, 3);
        if (variant == 1) {
            f.Geometry(32, 28, 64, 12, 14, 64);
        } else {
            f.Geometry(44, 28, 44, 32, 24, 44);
        }
    }
    if (!known) return;
    f.Standard();
    f.k.attackBonus = 22;
    f.Elements(kNeutral);
    f.Resist(0, 0, 0, 0, 0);
    f.Growth(25, 25, 25, 25, 50);
    if (variant == 1) {
        // Base hit points are fixed at 150 for both variants; the function's last argument is not
        // used.
        f.Stats(12, 12, 10, 10, 150);
        f.Drop(1, 13, 1, 30);
    } else {
        f.k.evadeRate = 15;
        f.Stats(15, 13, 14, 15, 150);
        f.Drop(1, 13, 1, 30);
        f.Drop(2, 15, 1, 15);
    }
}

// The last argument is added to a base and does not replace it: 50 gives the elk 300 hit points
// and the jaguars 250.
void DefineKindJaguar(int kind, int variant, int levelOffset, int extraHp) {
    Family f(kind);
    if (variant == 1) f.Strings("ジャガー", "zjab", "zjag");
    if (variant == 2) f.Strings("エルク", "zelk", "zelk");
    if (variant == 3 || variant == 4) f.Strings("ブラックジャガー", "zjab", "zjag");
    f.Standard();
    f.k.attackBonus = 22;
    f.k.levelOffset = levelOffset;
    f.Rewards(3, 40, 3);
    f.Elements(kNeutral);
    f.Resist(0, 0, 0, 0, 0);
    f.Growth(25, 25, 25, 25, 50);
    if (variant == 2) {
        f.k.armor = 1;
        f.k.moveFactor = 0.8f;
        f.Geometry(70, 35, 44, 32, 24, 44);
        // Raises the 3 points set by Rewards above, so it has to stay after that call.
        f.k.pointsBase = 4;
        f.Stats(18, 18, 10, 15, 250 + extraHp);
    } else if (variant == 1 || variant == 3 || variant == 4) {
        if (variant != 1) {
            f.k.tint = 0x555555;
            // Variants 3 and 4 differ in scale alone. Variants 1 and 2 do not write kindFactor and
            // keep the entry's value.
            f.k.kindFactor = variant == 3 ? 1.0f : 0.8f;
        }
        f.k.moveFactor = 0.9f;
        f.Geometry(64, 35, 44, 32, 24, 44);
        f.Stats(17, 17, 10, 30, 200 + extraHp);
    }
    f.Drop(1, 13, 5, 40);
    f.Drop(3, 16, 5, 20);
}

// Writes two entries and changes the caller's variable. Afterwards kind refers to the ball at 11,
// so a caller that still needs the cactus index must keep its own copy.
void DefineKindCactus(int& kind) {
    {
        Family f(kind);
        f.Strings("サボテン", "zsab", "zsab");
        f.Standard(false);
        const int level = LeaderLevel();
        // Leader levels up to 9 give armour 0, 10 to 15 give 1, and 16 or more give 2.
        f.k.armor = level > 15 ? 2 : level > 9 ? 1 : 0;
        f.k.moveFactor = 0.5f;
        f.Geometry(64, 35, 80, 25, 22, 64);
        f.k.attackBonus = 20;
        f.Rewards(3, 20, 2);
        f.Elements(kNeutral);
        f.Resist(0, 0, 0, 0, 0);
        f.Stats(15, 18, 15, 10, 250);
        f.Growth(25, 25, 25, 25, 50);
        f.Drop(1, 17, 6, 40);
        f.Drop(2, 17, 7, 30);
        f.Drop(3, 17, 8, 20);
        f.Drop(4, 17, 9, 10);
    }
    // Entry 11 is taken without regard to its content, so another kind defined there earlier is
    // overwritten. No drop is written for the ball.
    kind = 11;
    Family ball(kind);
    ball.Strings("サボテン玉", "zsac", "zsab");
    ball.Standard(false);
    ball.Geometry(44, 28, 64, 12, 14, 64);
    ball.k.moveFactor = 0.5f;
    ball.k.levelOffset = 3;
    ball.k.attackBonus = 20;
    ball.k.armor = 0;
    ball.Rewards(1, 1, 0);
    ball.Elements(kNeutral);
    ball.Resist(0, 0, 0, 0, 0);
    ball.Stats(10, 18, 10, 10, 100);
    ball.Growth(25, 25, 25, 25, 50);
}

namespace {

// The tame animals: one shape, stats and growth by animal.
struct TameAnimal {
    std::string_view name, code;
    // Attack, defence, magic, critical, as Stats expects. The growth array uses the same order
    // with hit points as its fifth value.
    int stats[4];
    int hp;
    int growth[5];
    int levelOffset;
    int hover;
};

// Returns the bound Family so that a caller can go on overriding values in the same entry. Callers
// with nothing to change drop the result, since the table has already been written.
Family WriteTameAnimal(int kind, const TameAnimal& t, bool writesSinglePose = true) {
    Family f(kind);
    f.Strings(t.name, t.code, t.code);
    f.Standard(writesSinglePose);
    f.Geometry(64, 48, 64, 32, 24, 64);
    f.k.attackBonus = 20;
    f.k.levelOffset = t.levelOffset;
    f.k.hoverHeight = t.hover;
    f.Rewards(3, 50, 3);
    f.Elements(kNeutral);
    f.Resist(0, 0, 0, 0, 0);
    f.Stats(t.stats[0], t.stats[1], t.stats[2], t.stats[3], t.hp);
    f.Growth(t.growth[0], t.growth[1], t.growth[2], t.growth[3], t.growth[4]);
    return f;
}

}  // namespace

void DefineKindDogLike(int kind) {
    WriteTameAnimal(kind, {"イヌッポイー", "zinu", {23, 15, 15, 15}, 200, {50, 33, 25, 25, 50}, -3, 0});
}

void DefineKindCatLike(int kind) {
    WriteTameAnimal(kind, {"ネコッポイー", "znek", {22, 15, 15, 30}, 200, {40, 33, 25, 50, 50}, -1, 0});
}

void DefineKindButterflyLike(int kind) {
    WriteTameAnimal(kind, {"チョウッポイー", "ztyo", {15, 12, 25, 20}, 150, {33, 25, 50, 25, 50}, -1, 50});
}

void DefineKindSheepLike(int kind) {
    WriteTameAnimal(kind, {"ヒツジッポイー", "zhit", {20, 20, 17, 10}, 200, {40, 50, 25, 25, 50}, -1, 0});
}

void DefineKindPigLike(int kind) {
    Family f = WriteTameAnimal(kind, {"ブタッポイー", "zbut", {20, 20, 15, 20}, 220, {50, 50, 25, 25, 50}, -3, 0});
    // Replaces the geometry shared by the tame animals, so it has to follow the helper.
    f.Geometry(64, 35, 80, 25, 22, 64);
}

void DefineKindDeerLike(int kind) {
    // The false leaves singlePose untouched, and the final growth value of 0 keeps hit points from
    // growing.
    Family f = WriteTameAnimal(kind, {"シカッポイー", "zsik", {23, 15, 15, 15}, 100, {50, 33, 25, 25, 0}, -3, 0}, false);
    f.k.spawnRuleX = 1000;
    f.k.armor = 2;
    // Full resistance and the low rewards replace the helper's values, so these calls must stay
    // after it.
    f.Resist(100, 100, 100, 100, 100);
    f.Rewards(0, 50, 0);
    // 200 in 1000 is a chance of one in five.
    f.Drop(1, 13, 4, 200);
    f.Drop(4, 17, 10, 30);
}

// The variant comes first and the kind second, the reverse of the other definitions. Both are
// ints, so swapped arguments still compile. An unknown variant returns before any write.
void DefineKindSkeleton(int variant, int kind, const std::string& weapon, int hp) {
    Family f(kind);
    if (variant == 1) {
        f.Strings("スカルファイター", "zskl", "zskl", weapon);
    } else if (variant == 2) {
        f.Strings("スカルランサー", "zsll", "zsll", weapon);
    } else if (variant == 3) {
        f.Strings("スカルソルジャー", "zssl", "zssl", weapon);
    } else {
        return;
    }
    f.Standard();
    f.k.armed = 1;
    f.Geometry(64, 35, 80, 25, 22, 64);
    f.k.spawnRuleX = 1000;
    f.k.levelOffset = -1;
    f.k.evadeRate = 20;
    f.Elements(With({{3, 0.5f}, {4, 1.5f}}));
    f.Resist(0, 0, 0, 0, 0);
    if (variant == 1) {
        f.Stats(20, 20, 15, 10, hp);
        f.Growth(40, 40, 15, 25, 10);
        f.Rewards(5, 50, 5);
    } else if (variant == 2) {
        f.Stats(22, 17, 13, 10, hp);
        f.Growth(40, 33, 20, 25, 10);
        f.Rewards(5, 50, 5);
        // Takes effect from leader level 31. Below that the guard rate remains 0 from Standard, as
        // it does for the other two variants at any level.
        if (LeaderLevel() > 30) f.k.guardRate = 18;
    } else {
        f.Stats(22, 20, 13, 10, hp);
        f.Growth(40, 33, 20, 25, 10);
        f.k.moveFactor = 0.9f;
        f.k.attackBonus = 30;
        f.Rewards(6, 60, 5);
    }
}

}  // namespace game
