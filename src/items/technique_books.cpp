// items/technique_books.cpp: the technique each book teaches, by area and character.
#include "items/technique_books.h"

#include <array>
#include <string_view>

#include "base/glyph_text.h"
#include "field/screens.h"
#include "items/item_table.h"
#include "party/actors.h"
#include "party/party_records.h"

namespace game {

namespace {

// Teaches a character the technique that a book holds in the current area. LearnFromTechniqueBook
// finds the row whose area equals AreaName, takes the character's cell from it, renames the book's
// item record and sets the learned flag. The book itself carries no technique, so the same entry
// can teach something else in another area. G turns a literal into the glyph text stored as a
// technique name.
template <base::FixedString Text>
constexpr std::string_view G() {
    return base::GlyphText<Text>();
}

struct BookCell {
    // Also the index into the character's learned array, so a new number must fit that array.
    int learned = 0;          // 0: the book teaches nothing here
    std::string_view name;    // the technique's name, given to the book
};

struct BookRow {
    std::string_view area;
    std::array<BookCell, 7> cells;   // characters 1..7
};

// In the row 海岸, character 5 reads cells[4] and gets number 3, while character 3 meets an empty
// cell and learns nothing. Numbers count per character, so the same number in two columns sets two
// separate flags. Each row needs all seven places in order, with {} for a character who learns
// nothing there.
constexpr BookRow kBookTable[] = {
    {"キャンプ", {{{3, G<"火の斬り">()}, {3, G<"火の魔法">()}, {}, {}, {}, {}, {}}}},
    {"海岸", {{{5, G<"風の斬り">()}, {11, G<"星の魔法">()}, {}, {}, {3, G<"火の刀技">()}, {6, G<"土の弓術">()}, {}}}},
    {"荒地", {{{}, {8, G<"闇の魔法">()}, {5, G<"風の斧撃">()}, {4, G<"水の突き">()}, {}, {}, {6, G<"土の爪撃">()}}}},
    {"魔法の森", {{{}, {9, G<"雷の魔法">()}, {}, {}, {11, G<"星の刀技">()}, {}, {}}}},
    {"北西の森", {{{}, {}, {}, {3, G<"火の斧撃">()}, {}, {}, {3, G<"火の爪撃">()}}}},
    {"北東の森", {{{}, {4, G<"水の魔法">()}, {8, G<"闇の斧撃">()}, {}, {}, {}, {}}}},
    {"南西の森", {{{}, {}, {}, {}, {5, G<"風の刀技">()}, {4, G<"水の弓術">()}, {4, G<"水の爪撃">()}}}},
    {"南東の森", {{{7, G<"光の斬り">()}, {6, G<"土の魔法">()}, {}, {}, {}, {}, {}}}},
    {"洞窟1", {{{}, {7, G<"光の魔法">()}, {}, {}, {}, {}, {}}}},
    {"洞窟2", {{{}, {}, {}, {6, G<"土の突き">()}, {}, {}, {}}}},
    {"洞窟3", {{{}, {}, {}, {}, {}, {}, {7, G<"光の爪撃">()}}}},
    {"洞窟4", {{{}, {}, {10, G<"氷の斧撃">()}, {}, {}, {}, {}}}},
    {"坑道", {{{4, G<"水の斬り">()}, {}, {3, G<"火の斧撃">()}, {}, {}, {}, {}}}},
    {"坑道2", {{{}, {12, G<"竜の魔法">()}, {7, G<"光の斧撃">()}, {}, {}, {}, {}}}},
    {"闇の間", {{{14, G<"魔の斬り">()}, {}, {13, G<"神の斧撃">()}, {}, {12, G<"竜の刀技">()}, {}, {}}}},
    {"光の塔2", {{{}, {}, {}, {}, {}, {12, G<"竜の弓術">()}, {}}}},
    {"光の塔4", {{{}, {}, {}, {}, {10, G<"氷の刀技">()}, {}, {}}}},
    {"光の塔6", {{{13, G<"神の斬り">()}, {}, {}, {}, {}, {}, {}}}},
    {"風の砦", {{{11, G<"星の斬り">()}, {}, {}, {7, G<"光の突き">()}, {9, G<"雷の刀技">()}, {8, G<"闇の弓術">()}, {5, G<"風の爪撃">()}}}},
    {"炎神殿", {{{10, G<"氷の斬り">()}, {}, {11, G<"星の斧撃">()}, {8, G<"闇の突き">()}, {6, G<"土の刀技">()}, {5, G<"風の弓術">()}, {8, G<"闇の爪撃">()}}}},
    {"水神殿", {{{8, G<"闇の斬り">()}, {}, {9, G<"雷の斧撃">()}, {}, {7, G<"光の刀技">()}, {7, G<"光の弓術">()}, {}}}},
    {"風神殿", {{{}, {}, {6, G<"土の斧撃">()}, {}, {}, {}, {}}}},
    {"風神殿2", {{{}, {}, {}, {9, G<"雷の突き">()}, {}, {}, {}}}},
    {"風神殿3", {{{9, G<"雷の斬り">()}, {}, {}, {}, {4, G<"水の刀技">()}, {}, {}}}},
    {"風神殿4", {{{}, {}, {}, {}, {}, {}, {9, G<"雷の爪撃">()}}}},
    {"風神殿5", {{{}, {10, G<"氷の魔法">()}, {}, {}, {}, {9, G<"雷の弓術">()}, {}}}},
    {"地神殿", {{{}, {}, {}, {}, {8, G<"闇の刀技">()}, {10, G<"氷の弓術">()}, {}}}},
    {"地神殿2", {{{}, {5, G<"風の魔法">()}, {}, {5, G<"水の斧撃">()}, {}, {11, G<"星の弓術">()}, {}}}},
    {"地神殿3", {{{}, {}, {4, G<"水の斧撃">()}, {}, {}, {}, {}}}},
    {"魔神殿", {{{12, G<"竜の斬り">()}, {13, G<"神の魔法">()}, {12, G<"竜の斧撃">()}, {10, G<"氷の突き">()}, {}, {13, G<"神の弓術">()}, {10, G<"氷の爪撃">()}}}},
};

}  // namespace

void LearnFromTechniqueBook(int& itemSlot, int& character) {
    // The pickup code passes entry - 19, which for entries up to 30 can reach 11; anything above 7
    // has no column and is ignored here.
    if (character < 1 || character > 7) return;
    if (itemSlot < 0 || itemSlot >= kActorSlots) return;
    for (const BookRow& row : kBookTable) {
        // Names are compared whole, so 坑道 and 坑道2 are different rows. An area without a row ends
        // the loop with nothing changed.
        if (row.area != AreaName) continue;
        const BookCell& cell = row.cells[static_cast<size_t>(character - 1)];
        // Leaves before the rename, so the book keeps the name it had.
        if (cell.learned == 0) return;
        const ActorRecord& book = Actors[static_cast<size_t>(itemSlot)];
        if (IsItemIndex(book.itemCategory, book.itemEntry)) {
            // The name goes into the shared item record, not the actor, and stays there until
            // another book of the same entry overwrites it.
            Items[static_cast<size_t>(book.itemCategory)][static_cast<size_t>(book.itemEntry)].name = cell.name;
        }
        // A flag, not a count: learning the technique again changes nothing. It is set even when
        // the book's index fails the check above.
        Characters[static_cast<size_t>(character)].learned[static_cast<size_t>(cell.learned)] = 1;
        return;
    }
}

}  // namespace game
