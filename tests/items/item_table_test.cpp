// The item table: its build, the catalogue rows and the effective stats.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>

#include "items/item_table.h"
#include "party/character_setup.h"
#include "party/party_records.h"
#include "party/actors.h"
#include "support/game_fixture.h"

using namespace game;

namespace {

// Checks the item table from its build to the stats a wearer gets from it. Records are addressed
// by category and entry, entry 0 being the category's caption, and this accessor returns the live
// record, so tests write stock or upgrades through it and read results from the same place.
// BuildItemTable runs before each test and fills the catalogue values and texts. Effective stats
// stay 0 until RecalcItemStats works them out from base values, stock and upgrades, and it has to
// run again after any of these change. SetupActiveCharacter then carries equipped items over to
// the character and its actor.
ItemRecord& Item(int category, int entry) { return Items[static_cast<size_t>(category)][static_cast<size_t>(entry)]; }

class ItemTableTest : public testsupport::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        BuildItemTable();
    }
};

TEST_F(ItemTableTest, BuildFillsTheCatalogueAndLeavesTheGapsEmpty) {
    // Only the name is tested here. An unnamed entry may still hold numbers, as (3, 6) does with
    // its placeholder values.
    struct Row { int c, e; bool named; } rows[] = {
        {1, 8, false}, {1, 9, false}, {1, 13, false}, {5, 5, false}, {5, 8, false}, {3, 6, false},
        {1, 30, true}, {2, 30, true}, {9, 30, true}, {12, 4, true}, {12, 5, false}, {10, 1, false},
        {11, 1, false}, {13, 14, false}, {14, 18, false}, {15, 3, false}, {16, 14, false},
        {19, 8, true}, {18, 20, true}, {17, 30, true}, {20, 1, false}, {13, 30, true}, {14, 30, true},
    };
    for (const Row& r : rows) EXPECT_EQ(!Item(r.c, r.e).name.empty(), r.named) << r.c << "," << r.e;
    int named = 0;
    for (int c = 1; c <= 20; ++c)
        for (int e = 1; e <= 30; ++e) named += Item(c, e).name.empty() ? 0 : 1;
    // A loose floor out of 600 possible entries, enough to catch a build that stops early without
    // fixing the exact count.
    EXPECT_GT(named, 300);
    for (int c = 1; c <= 9; ++c) EXPECT_EQ(Item(c, 0).pictureCode, "W012") << c;
    EXPECT_EQ(Item(10, 0).name, "針");
    EXPECT_EQ(Item(11, 0).name, "杖");
    EXPECT_EQ(Item(19, 2).name, "レモン");
    EXPECT_EQ(Item(18, 22).name, "クローディアの奥義書");
    EXPECT_EQ(Item(19, 0).name, Item(17, 0).name);
}

TEST_F(ItemTableTest, CatalogueRowsCarryTheirValues) {
    const ItemRecord& a = Item(3, 29);
    EXPECT_EQ(a.pictureCode, "WA19");
    EXPECT_EQ(a.attackBonus, 60);
    EXPECT_EQ(a.magicBonus, 40);
    EXPECT_EQ(a.criticalBonus, 50);
    EXPECT_EQ(a.defenseBonus, 3);
    EXPECT_EQ(a.price, 70000);
    // The f suffix matters: a plain 0.7 is a double and does not equal the float nearest to 0.7,
    // so the exact comparison would fail.
    EXPECT_EQ(Item(4, 3).factor2, 0.7f);
    EXPECT_EQ(Item(1, 10).moveFactor, 1.25f);
    EXPECT_EQ(Item(5, 22).price, 600000);
    // The parentheses around the array keep the commas inside its braces from splitting the
    // macro's arguments.
    EXPECT_EQ(Item(5, 9).statusChance, (std::array<int, 6>{0, 10, 0, 0, 0, 0}));
    EXPECT_EQ(Item(1, 28).statusChance, (std::array<int, 6>{0, 0, 3, 3, 0, 0}));
    EXPECT_EQ(Item(9, 29).iconX, 160);
    EXPECT_EQ(Item(9, 29).pictureCode, "WB00");
    EXPECT_EQ(Item(1, 5).iconX, 0);
    EXPECT_EQ(Item(1, 5).iconY, 32);
    EXPECT_EQ(Item(12, 2).iconX, 176);
    EXPECT_EQ(Item(12, 4).element, 6);
    EXPECT_EQ(Item(14, 5).iconY, 48);      // cell B rows 1..17 keep the category's cell
    EXPECT_EQ(Item(14, 27).iconX, 224);
    EXPECT_EQ(Item(14, 27).statusChance, (std::array<int, 6>{0, 50, 50, 50, 50, 0}));
    EXPECT_EQ(Item(13, 13).moveFactor, 1.03f);
    EXPECT_EQ(Item(16, 29).attackBonus, 0);
    EXPECT_EQ(Item(15, 1).criticalBonus, 3);
    // Every weapon stays inside the catalogue's ranges; only (3, 29) reaches attack 60.
    for (int c = 1; c <= 12; ++c) {
        for (int e = 1; e <= 30; ++e) {
            const ItemRecord& w = Item(c, e);
            // Nameless entries are passed over because their placeholder attack of 1 lies under
            // the lower limit of 5. (9, 29) is a named record outside the weapon rules; its texts
            // are checked apart too, with a single glyph and no descriptions.
            if (w.name.empty() || (c == 9 && e == 29)) continue;
            EXPECT_TRUE(w.attackBonus >= 5 && w.attackBonus <= 60) << c << "," << e;
            EXPECT_TRUE(w.magicBonus >= 3 && w.magicBonus <= 60) << c << "," << e;
            EXPECT_TRUE(w.criticalBonus >= 5 && w.criticalBonus <= 58) << c << "," << e;
            EXPECT_TRUE(w.moveFactor >= 0.8f && w.moveFactor <= 1.25f) << c << "," << e;
            EXPECT_TRUE(w.factor2 >= 0.7f && w.factor2 <= 1.2f) << c << "," << e;
            if (!(c == 3 && e == 29)) {
                EXPECT_LT(w.attackBonus, 60) << c << "," << e;
            }
        }
    }
}

// Reserved weapon entries hold a nameless record with the placeholder values; skipped entries
// are never written and stay zero.
TEST_F(ItemTableTest, ReservedWeaponEntriesHoldThePlaceholderRecord) {
    struct Row { int c, e; int attack, magic, critical, price; } reserved[] = {
        {3, 6, 1, 2, 3, 1000},  {3, 7, 1, 2, 3, 1000},  {3, 8, 1, 2, 3, 1000},  {3, 28, 1, 2, 3, 1000},
        {4, 7, 1, 2, 3, 1000},  {4, 28, 1, 2, 3, 1000}, {4, 29, 1, 2, 3, 1000}, {6, 11, 0, 0, 0, 5000},
        {6, 15, 1, 2, 3, 1000}, {9, 4, 1, 2, 3, 1000},  {9, 9, 1, 2, 3, 1000},  {9, 17, 1, 2, 3, 1000},
        {9, 21, 1, 2, 3, 1000}, {9, 22, 1, 2, 3, 1000}, {9, 23, 1, 2, 3, 1000}, {9, 24, 1, 2, 3, 1000},
        {9, 25, 1, 2, 3, 1000}, {9, 26, 1, 2, 3, 1000}, {9, 27, 1, 2, 3, 1000}, {9, 28, 1, 2, 3, 1000},
    };
    for (const Row& r : reserved) {
        // Adds the category and entry to any failure message from this pass, since the comparisons
        // below do not print them.
        SCOPED_TRACE(testing::Message() << r.c << "," << r.e);
        const ItemRecord& w = Item(r.c, r.e);
        EXPECT_TRUE(w.name.empty());
        EXPECT_EQ(w.attackBonus, r.attack);
        EXPECT_EQ(w.magicBonus, r.magic);
        EXPECT_EQ(w.criticalBonus, r.critical);
        EXPECT_EQ(w.price, r.price);
        EXPECT_EQ(w.moveFactor, 1.0f);
        EXPECT_EQ(w.factor2, 1.0f);
    }
    struct Skipped { int c, e; } skipped[] = {{1, 8}, {1, 13}, {2, 17}, {5, 27}, {6, 19}, {7, 21}, {8, 29}};
    for (const Skipped& s : skipped) {
        const ItemRecord& w = Item(s.c, s.e);
        EXPECT_TRUE(w.name.empty()) << s.c << "," << s.e;
        EXPECT_EQ(w.attackBonus + w.magicBonus + w.criticalBonus + w.price, 0) << s.c << "," << s.e;
    }
}

// Glyphs of a glyph-code text (three digits each, no control codes), or -1 for anything else,
// so a plain text never passes for a coded one.
int Glyphs(const std::string& text) {
    // An empty text passes this test and gives 0, which callers read as no text. Length alone is
    // not enough: kana take three bytes each in UTF-8, so a plain Japanese text can also be a
    // multiple of three. "001002" gives 2 and "0012" gives -1.
    if (text.size() % 3 != 0) return -1;
    for (size_t i = 0; i < text.size(); i += 3) {
        // The digits are checked before std::stoi, which throws on a group such as "abc" and
        // quietly reads "12a" as 12.
        for (size_t k = i; k < i + 3; ++k)
            if (text[k] < '0' || text[k] > '9') return -1;
        const int code = std::stoi(text.substr(i, 3));
        // Codes 1 to 995 count as glyphs. In DrawCodedText 000 ends the text and 999 breaks the
        // line, so a text with either is not a plain run of glyphs.
        if (code == 0 || code >= 996) return -1;
    }
    return static_cast<int>(text.size() / 3);
}

// The catalogue fixes how many glyphs each text holds (0: empty) and quotes a few plain texts.
TEST_F(ItemTableTest, ItemTextsHaveTheirGlyphCountsAndQuotedWords) {
    struct Counted { int c, e; int name, description1, description2; } counted[] = {
        {1, 0, 1, 1, 0},   {2, 0, 2, 1, 0},   {3, 0, 1, 1, 0},   {4, 0, 2, 2, 0},   {5, 0, 1, 1, 0},
        {6, 0, 1, 1, 0},   {7, 0, 1, 1, 0},   {8, 0, 1, 1, 0},   {9, 0, 3, 2, 0},   {12, 0, 4, 4, 0},
        {9, 29, 1, 0, 0},  {13, 0, 5, 5, 0},  {14, 0, 1, 1, 0},  {15, 0, 6, 6, 0},  {16, 0, 6, 6, 0},
        {17, 0, 4, 6, 0},  {18, 0, 8, 8, 0},  {19, 0, 4, 4, 0},  {18, 11, 3, 10, 0}, {18, 14, 11, 12, 0},
        {18, 19, 6, 14, 4},
    };
    for (const Counted& t : counted) {
        SCOPED_TRACE(testing::Message() << t.c << "," << t.e);
        const ItemRecord& r = Item(t.c, t.e);
        EXPECT_EQ(Glyphs(r.name), t.name);
        EXPECT_EQ(Glyphs(r.description1), t.description1);
        EXPECT_EQ(Glyphs(r.description2), t.description2);
    }
    // Captions that share one text, and category 19 borrowing category 17's caption name.
    for (int c : {1, 3, 4, 5, 6, 7, 8, 12, 13, 14, 15, 18, 19}) EXPECT_EQ(Item(c, 0).name, Item(c, 0).description1) << c;
    EXPECT_EQ(Item(16, 0).name, Item(15, 0).name);
    EXPECT_EQ(Item(19, 0).name, Item(17, 0).name);

    // Second description lines: which rows carry one, and how long it is.
    auto secondLine = [](int c, int e) -> int {
        // Static, so the set is built once although the lambda runs for 540 entries.
        static const std::set<std::pair<int, int>> weapons = {{1, 2}, {1, 24}, {1, 25}, {2, 2}, {2, 3}, {5, 12}, {8, 14}};
        // Glyphs returns -1 or a count from 0 up, so -2 cannot be mistaken for a real result.
        if (c <= 12) return weapons.count({c, e}) ? -2 : 0;   // -2: any glyph-code text
        if (c == 13) return e == 22 ? -2 : 0;
        if (c == 14) return (e == 10 || e == 11 || e == 14 || e == 15 || e >= 21) ? -2 : 0;
        // Entry 14 lies between the two runs and has no second line.
        if (c == 16) return (e >= 10 && e <= 13) ? 17 : (e >= 15 && e <= 18) ? 18 : 0;
        if (c == 17) return (e == 1 || e == 2 || e == 7 || e == 8) ? 5 : 0;
        return e == 19 && c == 18 ? 4 : 0;
    };
    for (int c = 1; c <= 18; ++c) {
        for (int e = 1; e <= 30; ++e) {
            SCOPED_TRACE(testing::Message() << c << "," << e);
            const ItemRecord& r = Item(c, e);
            const int want = secondLine(c, e);
            if (want == -2) {
                // At least 1 rules out both an empty text, which gives 0, and a plain one, which
                // gives -1.
                EXPECT_GE(Glyphs(r.description2), 1);
            } else {
                EXPECT_EQ(Glyphs(r.description2), want);
            }
            // Weapon names hold 1 to 10 glyphs and their first line 4 to 16.
            if (c <= 12 && !r.name.empty() && !(c == 9 && e == 29)) {
                EXPECT_TRUE(Glyphs(r.name) >= 1 && Glyphs(r.name) <= 10);
                EXPECT_TRUE(Glyphs(r.description1) >= 4 && Glyphs(r.description1) <= 16);
            }
        }
    }

    // Glyphs gives -1 for these texts, so they are compared word for word instead.
    struct Plain { int c, e; const char* name; const char* description1; } plain[] = {
        {10, 0, "針", "すごい。エラー。"}, {11, 0, "杖", "すごい。エラー。"},
        {18, 20, "ティアルの奥義書", "すごい。エラー。"}, {18, 21, "モリンリの奥義書", "すごい。エラー。"},
        {18, 22, "クローディアの奥義書", "すごい。エラー。"}, {18, 23, "リヴァーの奥義書", "すごい。エラー。"},
        {18, 24, "リルの奥義書", "すごい。エラー。"}, {18, 25, "レスターの奥義書", "すごい。エラー。"},
        {18, 26, "オリビアの奥義書", "すごい。エラー。"}, {19, 1, "イチゴ", "少し回復。"},
        {19, 2, "レモン", "少し無敵になる。"}, {19, 3, "人形", "今のとこボツ。"}, {19, 4, "お金", "お金です。"},
        {19, 5, "黒水晶", "闇の神殿のワープ。"}, {19, 6, "記録帳", "データを保存します。"},
        {19, 7, "ライトキャンドル", "暗闇を解除。"}, {19, 8, "モンスターキャンドル", "モンスターを表示。"},
    };
    for (const Plain& p : plain) {
        EXPECT_EQ(Item(p.c, p.e).name, p.name) << p.c << "," << p.e;
        EXPECT_EQ(Item(p.c, p.e).description1, p.description1) << p.c << "," << p.e;
        EXPECT_TRUE(Item(p.c, p.e).description2.empty()) << p.c << "," << p.e;
    }
}

TEST_F(ItemTableTest, AddItemAdvancesTheCursor) {
    FillCategory = 20;
    // The cursor moves on before the record is written: starting from 0 fills entry 1, and
    // starting from 8 below fills entry 9.
    FillEntry = 0;
    AddItem(2, "x", "WS01", 1, 2, 3, 4, 5, 1.0f, 1.0f, 9, "d", "");
    EXPECT_EQ(Item(20, 1).name, "x");
    Item(20, 9).owned = 4;
    FillEntry = 8;
    AddItem(0, "y", "WB00", 0, 0, 0, 0, 0, 1.0f, 1.0f, 0, "", "");
    EXPECT_EQ(Item(20, 9).name, "y");
    EXPECT_EQ(Item(20, 9).owned, 4);   // game data is not the catalogue's
}

TEST_F(ItemTableTest, EffectiveStatsFollowStockAndUpgrades) {
    // Nothing has been recalculated yet, so a non-zero value here would spoil the checks below.
    // ASSERT stops at the first one instead of reporting up to 651.
    for (int c = 0; c <= 20; ++c)
        for (int e = 0; e <= 30; ++e) ASSERT_EQ(Item(c, e).effAttack, 0);
    Item(3, 29).shopStock = 1;
    Item(13, 18).shopStock = 5;    // base -2 at stock 5 stays -2
    Item(13, 24).shopStock = 13;   // base -1: -1 + trunc(-0.65) = -1
    Item(14, 9).shopStock = 13;    // base -1 attack
    Item(15, 1).shopStock = 10000;
    Item(1, 1).upgradeBonus = {4, 3, 2, 1};
    Item(1, 1).shopStock = -3;
    Item(19, 1).shopStock = 50;
    Item(1, 8).attackBonus = 20;   // no item there: stays 0
    Item(1, 8).shopStock = 20;
    RecalcItemStats();
    // One unit of stock adds 5 % of the base, cut towards zero: 60 gains 3, 40 gains 2, 50 gains 2
    // out of 2.5, and a defense of 3 gains nothing out of 0.15.
    EXPECT_EQ(Item(3, 29).effAttack, 63);
    EXPECT_EQ(Item(3, 29).effMagic, 42);
    EXPECT_EQ(Item(3, 29).effCritical, 52);
    EXPECT_EQ(Item(3, 29).effDefense, 3);
    EXPECT_EQ(Item(13, 18).effAttack, -2);
    // Stock 5 gave -0.5, cut to 0; stock 13 gives -1.3, cut to -1. The result is -2 - 1 = -3,
    // counted from the base and not from the earlier effective value.
    Item(13, 18).shopStock = 13;
    RecalcItemStats();
    EXPECT_EQ(Item(13, 18).effAttack, -3);
    // Stock 10000 adds 500 times the base, so a base of 1 becomes 501 and the critical bonus of 3
    // becomes 1503.
    EXPECT_EQ(Item(15, 1).effAttack, 501);
    EXPECT_EQ(Item(15, 1).effMagic, 1002);
    EXPECT_EQ(Item(15, 1).effCritical, 1503);
    EXPECT_EQ(Item(1, 1).effAttack, 14);
    EXPECT_EQ(Item(1, 1).effDefense, 1);
    EXPECT_EQ(Item(19, 1).effCritical, 0);
    // Had the entry been worked out, a base of 20 at stock 20 would give 40; the 0 shows that it
    // was left out.
    EXPECT_EQ(Item(1, 8).effAttack, 0);
    EXPECT_EQ(Item(1, 0).effAttack, 0);
}

TEST_F(ItemTableTest, EffectiveStatsSaturateInsteadOfWrapping) {
    Item(3, 29).shopStock = 32767;
    Item(13, 18).shopStock = 32767;
    RecalcItemStats();
    // The full sum is 60 + 98301 = 98361. Kept in 16 bits it would wrap to -32711, so it has to be
    // held at 32767.
    EXPECT_EQ(Item(3, 29).effAttack, 32767);
    EXPECT_EQ(Item(13, 18).effAttack, -3278);   // -2 + trunc(-3276.7)
    Item(13, 27).shopStock = 32767;
    // The upgrade alone already fills the range, so the limit must hold for the whole sum and not
    // just for the share from stock.
    Item(13, 27).upgradeBonus[0] = 32767;
    RecalcItemStats();
    EXPECT_EQ(Item(13, 27).effAttack, 32767);
}

TEST_F(ItemTableTest, CellItemsGiveTheWearerTheirPercentagesAndResistances) {
    InitCharacters();
    CurrentCharacter = 1;
    CharacterRecord& c = Characters[1];
    c.equipACategory = 13;
    c.equipAEntry = 12;
    c.equipBCategory = 14;
    c.equipBEntry = 27;
    SetupActiveCharacter();
    // (14, 27) gives 50 at indexes 1 to 4 and nothing at 5, which is why index 5 stays 0 below. A
    // total of 130 shows that resistances are not held to 100.
    for (int k = 1; k <= 4; ++k) EXPECT_EQ(c.statusResist[static_cast<size_t>(k)], 130) << k;
    EXPECT_EQ(c.statusResist[5], 0);
    // A change of equipment or base values reaches the actor only when SetupActiveCharacter runs
    // again.
    c.equipAEntry = 18;   // -2 % of each stat
    c.equipBEntry = 1;   // (14, 1): defense only
    c.baseAttack = 35;
    c.baseMagic = 25;
    SetupActiveCharacter();
    // 35 less 2 % is 34.3 and becomes 34; 25 less 2 % is 24.5 and becomes 25, so the result is
    // rounded and not cut.
    EXPECT_EQ(Actors[1].attack, 34);
    EXPECT_EQ(Actors[1].magic, 25);
}

}  // namespace
