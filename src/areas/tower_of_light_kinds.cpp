// areas/tower_of_light_kinds.cpp: the tower's monster kinds, shared by its seven floors, and its
// one event rule and on-entry actor: the dig site in room (1,1) of the fifth floor.
#include <array>
#include <string>

#include "areas/area_calls.h"
#include "areas/dungeon_kinds.h"
#include "areas/dungeons.h"
#include "areas/forest_common.h"
#include "base/bounded_log.h"
#include "field/monster_kinds.h"
#include "field/screens.h"
#include "items/excavation.h"
#include "monsters/kind_definitions.h"
#include "monsters/kind_table.h"
#include "script/event_script.h"

namespace game {

namespace {

// Fills the monster table for the tower's floors and answers the field engine's calls about the
// fifth floor's dig site. The constant rows come first; TowerOfLightMonsterKinds writes them into
// MonsterKinds along with the shared family definers, patches single fields and scales the result
// last, so the order of its steps matters. The event check and the on-entry actor both ask
// OnDigSite, which reads AreaName and the current screen, so they agree on the room. Neither of
// them touches the kind table.
constexpr std::array<float, 7> kUndead{1, 1, 1, 1, 1, 0.4f, 1.5f};
constexpr std::array<int, 5> kNoResist{0, 0, 0, 0, 0};
constexpr std::array<int, 5> kImmune{100, 100, 100, 100, 100};
// The two body arrays are shared: this one by kinds 4, 5 and 6, kTallBody by 7, 8, 15, 16 and 34,
// so a change reaches all of them. Kind 17 spells out its own because its last number is 184
// instead of 64.
constexpr std::array<int, 6> kSkullBody{64, 35, 80, 25, 22, 64};
constexpr std::array<int, 6> kTallBody{44, 28, 144, 32, 24, 144};
constexpr int32_t kPaleRed = Rgb(255, 136, 136);
constexpr int kGuardAboveLevel30 = 18;

using D = KindDropRow;

// Kinds written field by field, in the order the table fills them (9 and the rare kinds after
// the skull fighters; 21, 34 and 35 last). Kind 5's guard rate follows the leader's level and is
// set after its row.
inline const std::array<FieldKindRow, 14> kTowerFighters = {{
    // kind name code subCode weapon armed geometry tint
    //   ruleX ruleY range move levelOffset attackBonus exp points drop element
    //   armor evade guard hover kindFactor singlePose
    //   elements resistances base growth drops
    {4, "スカルファイター", "zskl", "zskl", "WK25", 1, kSkullBody, kPaleRed,
     1000, 0, 100, 1.0f, -1, 25, 5, 6, 70, 5,
     1, 10, 0, 0, std::nullopt, -1,
     kUndead, kNoResist, {18, 12, 10, 18, 220}, {40, 20, 25, 33, 50},
     {D{1, 5, 1, 40}, D{2, 4, 1, 40}, D{3, 5, 15, 20}, D{4, 4, 15, 20}}},
    {5, "スカルランサー", "zsll", "zsll", "WS11", 1, kSkullBody, kPaleRed,
     1000, 0, 100, 1.0f, -1, 25, 5, 6, 70, 5,
     1, 10, 0, 0, std::nullopt, -1,
     kUndead, kNoResist, {20, 10, 10, 15, 220}, {40, 20, 25, 33, 50},
     {D{1, 1, 1, 50}, D{3, 1, 18, 20}, D{4, 17, 25, 20}}},
    {6, "スカルソルジャー", "zssl", "zssl", "WA14", 1, kSkullBody, kPaleRed,
     1000, 0, 100, 0.85f, -1, 30, 6, 6, 60, 5,
     1, 50, 0, 0, std::nullopt, -1,
     kUndead, kNoResist, {20, 10, 10, 18, 220}, {40, 20, 25, 33, 50},
     {D{1, 3, 1, 50}, D{2, 2, 1, 40}, D{3, 3, 15, 20}, D{4, 2, 15, 30}}},
    {7, "リッチ", "zlic", "zlic", "WB000", 0, kTallBody, kTintWhite,
     1000, 0, 100, 1.1f, -3, 25, 6, 6, 70, 5,
     0, 0, 0, 0, std::nullopt, -1,
     kUndead, kNoResist, {15, 28, 10, 15, 250}, {25, 50, 25, 20, 50},
     {D{1, 14, 2, 28}, D{2, 6, 18, 23}, D{3, 17, 15, 20}, D{4, 17, 25, 18}, D{5, 6, 17, 20}}},
    {8, "アーマーリッチ", "zlic", "zlic", "WB000", 0, kTallBody, kTintWhite,
     1000, 0, 100, 1.1f, -3, 25, 7, 7, 100, 5,
     2, 0, 0, 0, std::nullopt, -1,
     kUndead, kNoResist, {15, 28, 10, 15, 250}, {25, 50, 25, 20, 50},
     {D{1, 9, 2, 25}, D{2, 13, 6, 23}, D{3, 9, 15, 20}, D{4, 17, 25, 20}, D{5, 6, 17, 20}}},
    {9, "ウィルオーウィスプ", "zwil", "zwil", "WB01", 0, {64, 35, 120, 25, 22, 100}, 0,
     1000, 0, 100, 1.0f, 3, 35, 20, 20, 600, 0,
     0, 0, 30, 50, std::nullopt, -1,
     {0.1f, 0.5f, 0.5f, 0.5f, 0.5f, 0.1f, 1.5f}, kImmune, {15, 40, 15, 30, 350}, {30, 15, 20, 30, 50},
     {D{2, 15, 2, 30}, D{3, 17, 25, 20}, D{4, 3, 27, 15}}},
    {15, "アヌビス", "zmin", "zminb", "WO03", 1, kTallBody, kTintWhite,
     1000, 0, 100, 0.5f, 5, 30, 13, 14, 300, 0,
     2, 0, 10, 0, std::nullopt, -1,
     {1, 1, 1, 1, 1, 1.25f, 0.5f}, {50, 90, 60, 0, 0}, {37, 30, 30, 32, 750}, {50, 25, 25, 40, 50},
     {D{1, 15, 2, 200}, D{2, 12, 1, 25}, D{3, 12, 3, 25}, D{4, 13, 23, 20}, D{5, 15, 14, 30}}},
    {16, "ウジャト", "zvge", "zvge", "WH14", 1, kTallBody, kTintWhite,
     1000, 0, 100, 0.8f, 10, 30, 14, 14, 300, 5,
     2, 20, 0, 10, std::nullopt, -1,
     {1, 1, 1, 1, 1, 0.5f, 1.25f}, {90, 75, 50, 0, 0}, {15, 35, 10, 34, 800}, {10, 20, 25, 20, 50},
     {D{1, 14, 15, 30}, D{2, 13, 19, 25}, D{3, 6, 23, 50}, D{4, 14, 8, 20}, D{5, 15, 14, 30}}},
    {17, "セクメト", "zsek", "zsek", "WA07", 1, {64, 35, 80, 25, 22, 184}, kTintWhite,
     1000, 0, 80, 0.7f, 5, 35, 14, 13, 500, 1,
     2, 10, 0, 0, std::nullopt, -1,
     {1, 0.5f, 1, 1, 1, 1, 1}, {50, 100, 100, 0, 0}, {25, 25, 10, 30, 600}, {40, 15, 25, 40, 50},
     {D{1, 3, 10, 25}, D{2, 14, 11, 30}, D{3, 13, 19, 25}, D{4, 8, 21, 12}, D{5, 15, 14, 30}}},
    {18, "ワイバーン", "zwyv", "zwyv", "WB00", 0, {120, 35, 80, 80, 35, 64}, kTintWhite,
     1000, 0, 70, 0.5f, 5, 30, 14, 14, 200, 3,
     2, 0, 0, 70, std::nullopt, std::nullopt,
     {1, 1, 1, 0.5f, 1.5f, 1, 1}, kImmune, {20, 15, 40, 25, 500}, {40, 15, 25, 40, 50},
     {D{1, 15, 2, 150}, D{2, 7, 13, 35}, D{3, 17, 16, 23}, D{4, 8, 15, 10}, D{5, 15, 14, 30}}},
    {19, "ゴールドドラゴン", "zwyv", "zwyc", "WB00", 0, {120, 35, 80, 65, 32, 64}, kTintWhite,
     1000, 0, 70, 0.4f, 5, 25, 12, 14, 250, 0,
     2, 0, 0, 80, std::nullopt, std::nullopt,
     {1, 0.25f, 1.5f, 1, 1, 1, 1}, kImmune, {30, 700, 20, 700, 350}, {40, 15, 25, 40, 50},
     {D{1, 15, 14, 30}, D{2, 16, 13, 20}, D{3, 17, 16, 22}, D{4, 8, 15, 10}}},
    {21, "セクメト武器", "zseb", "zseb", "WB00", 0, {120, 35, 80, 60, 25, 50}, kTintWhite,
     1000, 280, 70, 0.25f, 1, 25, 3, 3, 0, 3,
     0, 0, 0, 20, std::nullopt, std::nullopt,
     {1, 0.25f, 1.25f, 1, 1, 1, 1}, kImmune, {35, 1, 50, 1, 1}, {0, 0, 0, 0, 0},
     {D{1, 1, 2, 200}, D{2, 3, 10, 20}, D{3, 4, 10, 20}, D{4, 1, 10, 20}}},
    {34, "ネクロマンサー", "zhli", "zhlb", "WO00", 0, kTallBody, kTintWhite,
     1000, 0, 100, 0.5f, 5, 30, 10, 10, 300, 5,
     2, 0, 0, 0, std::nullopt, -1,
     {1, 1, 1, 1, 1, 1, 1}, {50, 90, 60, 0, 0}, {40, 30, 30, 32, 1000}, {50, 25, 25, 40, 50},
     {D{1, 15, 8, 500}, D{2, 17, 25, 100}, D{3, 13, 6, 20}, D{4, 14, 5, 8}, D{5, 15, 9, 100}}},
    {35, "光の玉", "zzok-L", "zwil", "WB00", 0, {30, 20, 400, 20, 15, 400}, kTintWhite,
     1000, 0, 70, 1.3f, 1, 30, 3, 3, 0, 5,
     0, 0, 0, -1, std::nullopt, std::nullopt,
     {0.25f, 0.25f, 0.25f, 0.25f, 0.25f, 0.25f, 0.25f}, kImmune, {35, 30, 50, 1, 1}, {0, 0, 0, 0, 0},
     {}},
}};

// The pedestal (22): a standing object without setters; the dig site's crystal and digger.
void WritePedestal() {
    // Written through a reference, field by field. Fields not named below, the guard rate for one,
    // keep what the table already held.
    MonsterKindRecord& k = MonsterKinds[22];
    k.name = "台座";
    k.code = "non";
    k.subCode = "non";
    k.weaponCode = "W000";
    k.armed = 0;
    SetKindGeometry(22, {100, 20, 1000, 100, 85, 1000});
    k.tint = kTintWhite;
    k.spawnRuleX = 0;
    k.spawnRuleY = 0;
    k.actionRange = 1000;
    k.moveFactor = 1.0f;
    k.levelOffset = 1;
    k.expBase = 0;
    k.pointsBase = 0;
    k.dropBase = 0;
    k.hoverHeight = -1;
}

constexpr std::array<int, 6> kSmallBody{44, 28, 44, 32, 20, 224};
// The wasteland also keeps its crystal in slot 29 and its digger in slot 30, and SpawnDigSite is
// called from both areas without a kind, so these numbers must stay alike.
inline constexpr std::array<ScriptedFigureRow, 2> kDigSite = {{
    {29, "クリスタル", "crb", "cry", "W000", 0, kSmallBody, FigureKind::Person},
    {30, "グラント", "pgrb", "pam", "W000", 0, kSmallBody, FigureKind::Person},
}};

// A skeleton is defined by its family's variant, then its five drops are laid over entries 1..5.
// D{2, 4, 1, 40} puts category 4, index 1, chance 40 into entry 2.
struct SkeletonRow { int variant, kind; const char* weapon; std::array<D, 5> drops; };
inline const std::array<SkeletonRow, 3> kSkeletons = {{
    {1, 1, "WK18", {D{1, 5, 1, 40}, D{2, 4, 1, 40}, D{3, 5, 18, 20}, D{4, 4, 6, 20}, D{5, 15, 1, 40}}},
    {2, 2, "WS23", {D{1, 1, 1, 40}, D{2, 1, 6, 20}, D{3, 1, 21, 20}, D{4, 17, 15, 25}, D{5, 15, 1, 40}}},
    {3, 3, "WA04", {D{1, 3, 1, 40}, D{2, 2, 1, 40}, D{3, 3, 5, 18}, D{4, 2, 19, 19}, D{5, 15, 1, 40}}},
}};

// Searches by kind number because the rows have gaps: kind 15 sits at index 6, right after kind 9.
const FieldKindRow& Fighter(int kind) {
    for (const FieldKindRow& r : kTowerFighters) {
        if (r.kind == kind) return r;
    }
    // A kind without a row falls back to the first one, kind 4.
    return kTowerFighters[0];
}

// The area name is needed as well as the cell, since the other floors share these entry points and
// their grids have a room (1,1) too.
bool OnDigSite() { return AreaName == "光の塔5" && CurrentScreenX == 1 && CurrentScreenY == 1; }

}  // namespace

void TowerOfLightMonsterKinds() {
    // Has to run first: after the definitions it would wipe the entry 1 just given to kinds such
    // as 1..9. Slots above 20 are not cleared.
    for (int k = 1; k <= 20; ++k) MonsterKindSetDrop(k, 1, 0, 0, 0);
    for (const SkeletonRow& s : kSkeletons) {
        // The family definer goes before the drops so that the row's values are the last ones
        // written.
        DefineKindSkeleton(s.variant, s.kind, s.weapon, 90);
        for (const D& d : s.drops) MonsterKindSetDrop(s.kind, d.entry, d.category, d.index, d.chance);
    }
    for (int kind : {4, 5, 6, 7, 8, 9}) WriteFieldKind(Fighter(kind));
    // Must follow WriteFieldKind, whose row carries a guard rate of 0. Level 30 gives 0 and level
    // 31 gives 18; the level is read only here, so a later gain counts when the kinds are next
    // written.
    MonsterKinds[5].guardRate = LeaderLevelPlus(0) > 30 ? kGuardAboveLevel30 : 0;
    // Kinds 10..14 come straight from the family definers, with no drops laid over them here.
    DefineKindGriffon(10, 1, 0, 1.0f, 440);
    DefineKindLeechSlime(12, 1, 1.0f, 4, 200);
    DefineKindLeechSlime(13, 1, 1.0f, 5, 200);
    DefineKindMummy(11, 1, 1, 220);
    DefineKindMummy(14, 2, 1, 250);
    for (int kind : {15, 16, 17, 18, 19, 21}) WriteFieldKind(Fighter(kind));
    WritePedestal();
    // Slot numbers belong to the area: the wasteland's bat is kind 14, which is a mummy here.
    DefineKindBat(24, 2, 30, 1);
    for (const ScriptedFigureRow& f : kDigSite) WriteScriptedFigure(f);
    // These two must be in place before the scaling, whose argument 35 is the last slot used; a
    // kind with a higher number would need a larger argument.
    for (int kind : {34, 35}) WriteFieldKind(Fighter(kind));
    // Runs on the freshly reset table: the slots the tower leaves out scale from their defaults,
    // so the chain of floor builds never compounds them.
    ScaleKindsByDifficulty(35);
}

void TowerOfLightEventCheck(int trigger) {
    base::AppendToLog(AreaCalls, "TowerOfLightEventCheck " + std::to_string(trigger));
    // Stays false in every other room and for triggers other than 5 and 6, such as entry (0).
    bool fired = false;
    if (OnDigSite()) {
        if (trigger == 5) {
            DigCrystalScene();
            fired = true;
        } else if (trigger == 6) {
            DiggerTalkScene();
            fired = true;
        }
    }
    // Written only when no scene ran, so whatever a scene leaves in EventNotFired is kept.
    if (!fired) EventNotFired = -1;
}

void TowerOfLightSpawnActors() {
    base::AppendToLog(AreaCalls, std::string("TowerOfLightSpawnActors"));
    // No story flag is checked, so the dig site is set up on every call made in that room;
    // elsewhere the call only leaves its log line.
    if (OnDigSite()) SpawnDigSite();
}

}  // namespace game
