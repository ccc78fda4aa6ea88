// base/list_scroll.h: one cursor step of a list that shows `rows` entries at a time, as every menu,
// shop and workshop list of the game scrolls. `cursor` counts rows from the first entry shown
// (`top`, both from 1); past either end of the list the cursor goes round to the other end.
#pragma once

namespace base {

inline void ScrollListDown(int& cursor, int& top, int rows, int count) {
    ++cursor;
    if (cursor > count) cursor = 1;
    if (cursor <= rows) return;
    if (top + rows > count) {
        cursor = 1;
        top = 1;
    } else {
        cursor = rows;
        ++top;
    }
}

inline void ScrollListUp(int& cursor, int& top, int rows, int count) {
    --cursor;
    if (cursor >= 1) return;
    if (top > 1) {
        cursor = 1;
        --top;
        return;
    }
    cursor = count;
    if (count > rows) {
        cursor = rows;
        top = count - rows + 1;
    }
}

}  // namespace base
