/*
 * Turns a line of floor plan text into a list of screen records. ParseShrineRow cuts the row at
 * semicolons, reads the column before the colon and hands each blank-separated mark to Token,
 * which fills in the record. The helpers work on views into the caller's text and copy it only for
 * error messages, which quote the full row.
 */
#include "areas/shrine_rows.h"

#include <string>

#include "base/game_error.h"

namespace game {

namespace {

std::string_view Trim(std::string_view s) {
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    return s;
}

// Accepts digits only, so a sign or an inner blank throws. "12" is read as 1, then 1 * 10 + 2 =
// 12.
int Number(std::string_view s, std::string_view row) {
    if (s.empty()) throw base::GameError("shrine row: a number is missing in \"" + std::string(row) + "\"");
    int value = 0;
    for (char c : s) {
        if (c < '0' || c > '9') throw base::GameError("shrine row: bad number in \"" + std::string(row) + "\"");
        value = value * 10 + (c - '0');
    }
    return value;
}

// The null result also serves Token as the test for "not a side letter".
int* Side(ShrineScreenRow& r, char c) {
    switch (c) {
        case 'U': return &r.up;
        case 'L': return &r.left;
        case 'D': return &r.down;
        case 'R': return &r.right;
        default: return nullptr;
    }
}

void Token(ShrineScreenRow& r, std::string_view t, std::string_view row) {
    if (t == "closed" || t == "-") return;
    if (t == "+") { r.bonus = true; return; }
    if (t == "ice") { r.style = 1; return; }
    if (t == "wet") { r.style = 2; return; }
    if (t == "deep") { r.style = 3; return; }
    if (t.size() >= 2 && t[0] == 'e' && t[1] >= '0' && t[1] <= '9') { r.encounter = Number(t.substr(1), row); return; }
    if (t.size() >= 2 && t[0] == 'p' && t[1] >= '0' && t[1] <= '9') { r.pits = Number(t.substr(1), row); return; }
    // A side value is a single digit: "U4" sets up to 4, but "U10" falls through to the loop and
    // throws at the 1.
    if (t.size() == 2 && Side(r, t[0]) && t[1] >= '0' && t[1] <= '9') { *Side(r, t[0]) = t[1] - '0'; return; }
    // Several letters open several sides: "LD" sets left and down to 1.
    for (char c : t) {
        int* side = Side(r, c);
        if (!side) throw base::GameError("shrine row: unknown mark \"" + std::string(t) + "\" in \"" + std::string(row) + "\"");
        *side = 1;
    }
}

}  // namespace

std::vector<ShrineScreenRow> ParseShrineRow(std::string_view row) {
    std::vector<ShrineScreenRow> out;
    std::string_view rest = row;
    while (!rest.empty()) {
        const size_t end = rest.find(';');
        std::string_view entry = Trim(rest.substr(0, end));
        // Without the npos test, end + 1 would wrap to 0 and the last entry would be read forever.
        rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end + 1);
        if (entry.empty()) continue;
        const size_t colon = entry.find(':');
        if (colon == std::string_view::npos) throw base::GameError("shrine row: no column in \"" + std::string(row) + "\"");
        ShrineScreenRow r;
        r.x = Number(Trim(entry.substr(0, colon)), row);
        std::string_view marks = Trim(entry.substr(colon + 1));
        while (!marks.empty()) {
            const size_t blank = marks.find(' ');
            Token(r, marks.substr(0, blank), row);
            marks = blank == std::string_view::npos ? std::string_view{} : Trim(marks.substr(blank + 1));
        }
        out.push_back(r);
    }
    return out;
}

}  // namespace game
