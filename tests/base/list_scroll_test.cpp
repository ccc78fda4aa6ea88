// A list shown a few rows at a time: the cursor moves inside the shown rows, the shown part scrolls
// at its edges, and past either end of the list both go round to the other end.
#include "base/list_scroll.h"

#include <gtest/gtest.h>

namespace {

struct Step {
    const char* what;
    int cursor, top, rows, count;
    bool down;
    int wantCursor, wantTop;
};

TEST(ListScroll, EachStepMovesTheCursorOrScrollsOrGoesRound) {
    const Step steps[] = {
        {"down inside the shown rows", 2, 1, 5, 12, true, 3, 1},
        {"down from the last shown row scrolls", 5, 3, 5, 12, true, 5, 4},
        {"down from the list's last entry goes to the top", 5, 8, 5, 12, true, 1, 1},
        {"down in a list shorter than its rows goes round", 3, 1, 5, 3, true, 1, 1},
        {"up inside the shown rows", 3, 4, 5, 12, false, 2, 4},
        {"up from the first shown row scrolls", 1, 4, 5, 12, false, 1, 3},
        {"up from the first entry shows the list's end", 1, 1, 5, 12, false, 5, 8},
        {"up in a list shorter than its rows goes to its last entry", 1, 1, 5, 3, false, 3, 1},
    };
    for (const Step& s : steps) {
        int cursor = s.cursor, top = s.top;
        if (s.down) {
            base::ScrollListDown(cursor, top, s.rows, s.count);
        } else {
            base::ScrollListUp(cursor, top, s.rows, s.count);
        }
        EXPECT_EQ(cursor, s.wantCursor) << s.what;
        EXPECT_EQ(top, s.wantTop) << s.what;
    }
}

TEST(ListScroll, AWholeTurnDownAndUpVisitsEveryEntryOnce) {
    constexpr int kRows = 4, kCount = 11;
    int cursor = 1, top = 1;
    for (int entry = 2; entry <= kCount; ++entry) {
        base::ScrollListDown(cursor, top, kRows, kCount);
        EXPECT_EQ(top + cursor - 1, entry);
        EXPECT_LE(cursor, kRows);
    }
    base::ScrollListDown(cursor, top, kRows, kCount);
    EXPECT_EQ(top + cursor - 1, 1);
    for (int entry = kCount; entry >= 1; --entry) {
        base::ScrollListUp(cursor, top, kRows, kCount);
        EXPECT_EQ(top + cursor - 1, entry);
        EXPECT_GE(cursor, 1);
    }
}

}  // namespace
