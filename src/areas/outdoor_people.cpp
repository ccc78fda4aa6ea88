// areas/outdoor_people.cpp: the people of the coast and the wasteland.
#include "areas/outdoor_people.h"

#include <array>
#include <string_view>

#include "monsters/kind_table.h"

namespace game {

namespace {

// One row of the table; the order of geometry must match the indices 0 to 5 that
// WriteOutdoorPeopleKinds unpacks.
struct PersonKind {
    int kind;
    std::string_view name, code, subCode;
    std::array<int, 6> geometry;   // hitWidth, hitHeight, visualHeight, moveWidth, hitDepth, geometry6
};

inline constexpr PersonKind kPeople[] = {
    // kind  name           code    subCode  geometry
    {25, "ミティ",       "pmit", "pam", {30, 24, 44, 30, 20, 224}},
    {29, "クリスタル",   "crb",  "cry", {44, 28, 44, 32, 20, 224}},
    {30, "グラント",     "pgrb", "pam", {44, 28, 44, 32, 20, 224}},
};

}  // namespace

// Copies each row of kPeople into the monster table and gives all three the same weapon code,
// tint, armour and hover height.
void WriteOutdoorPeopleKinds() {
    for (const PersonKind& p : kPeople) {
        // The kind number is the index itself, so row 25 overwrites MonsterKinds[25], and the
        // table must reach at least index 30.
        MonsterKindRecord& k = MonsterKinds[static_cast<size_t>(p.kind)];
        k.name = p.name;
        k.code = p.code;
        k.subCode = p.subCode;
        k.weaponCode = "W000";
        k.armed = 0;
        k.hitWidth = p.geometry[0];
        k.hitHeight = p.geometry[1];
        k.visualHeight = p.geometry[2];
        k.moveWidth = p.geometry[3];
        k.hitDepth = p.geometry[4];
        k.geometry6 = p.geometry[5];
        k.tint = 0xFFFFFF;
        k.armor = 0;
        k.hoverHeight = -1;
    }
}

}  // namespace game
