// field/screen_entry.cpp: entering a screen, and the lighting and ambient-loop rules it uses.
#include "field/screen_entry.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string_view>

#include "areas/dungeons.h"
#include "areas/outdoor.h"
#include "combat/effect_images.h"
#include "field/ground.h"
#include "field/map_registry.h"
#include "field/map_sets.h"
#include "field/screen_graphics.h"
#include "field/screens.h"
#include "items/field_items.h"
#include "items/item_table.h"
#include "media/field_background.h"
#include "media/music.h"
#include "media/particles.h"
#include "media/sound.h"
#include "media/tint.h"
#include "media/weather.h"
#include "monsters/screen_preparation.h"
#include "monsters/spawning.h"
#include "party/actors.h"
#include "party/leader_action.h"
#include "persist/config.h"
#include "script/event_script.h"
#include "shell/field_state.h"

namespace game {

int ScreenEntryFrame = 0;
std::array<int, 2> AreaLabelCell{};
std::array<int, 2> FloorLabelCell{};
std::string ScreenTitle;
std::string LastBannerTitle;
int TitleBannerTimer = 0;
int SkipEntryObject = 0;

namespace {

struct TintPair {
    int32_t worldTint;
    int32_t worldTint2;
};

// ---- Lighting ------------------------------------------------------------------------------

// Under the open sky, by TimeOfDay 1..4 (0 or less reads as 1).
inline constexpr std::array<TintPair, 5> kOutdoorTints = {{
    {0xFFFFFF, 0xFFFFFF},   // 0 (as 1)
    {0xFFFFFF, 0xFFFFFF},   // 1 day
    {0xFFBB77, 0xFFDD99},   // 2 evening
    {0x224488, 0xAAAAFF},   // 3 night
    {0xFFDD99, 0xFFEEBB},   // 4 morning
}};
// A screen titled 森 turns amber at evening and morning.
inline constexpr std::string_view kAmberTitle = "森";
inline constexpr TintPair kAmberTint = {0xAA7744, 0xAA7744};

// Indoors, before any rule matches.
inline constexpr TintPair kIndoorTint = {0x776699, 0x9988CC};

// Indoors under a skylight (scenery kinds 20 and 21), by TimeOfDay 1..4 (0 or less reads as 1).
inline constexpr std::array<TintPair, 5> kSkylightTints = {{
    {0xEEEEEE, 0xEEEEEE},   // 0 (as 1)
    {0xEEEEEE, 0xEEEEEE},   // 1
    {0xEECC99, 0xEEDDAA},   // 2
    {0xAACCEE, 0xAADDEE},   // 3
    {0xEEDDBB, 0xEEDDBB},   // 4
}};

enum class IndoorLight { Fixed, Skylight, ShrineFlags, TowerDark };

// Indoor rules, applied in order; each one that matches overrides the pair of the earlier ones.
// A rule matches scenery kind `kindA` or `kindB`, and the area when one is given.
struct IndoorRule {
    int kindA, kindB;
    std::string_view area;
    IndoorLight light;
    TintPair pair;
};

inline constexpr std::array<IndoorRule, 14> kIndoorRules = {{
    //  kinds    area         light                     pair
    {20, 21,     "",          IndoorLight::Skylight,    {0, 0}},                   //  1
    {1,  1,      "",          IndoorLight::Fixed,       {0xFFFFFF, 0xFFFFFF}},     //  2
    {2,  2,      "",          IndoorLight::Fixed,       {0xDD77BB, 0xEE99CC}},     //  3
    {22, 22,     "",          IndoorLight::Fixed,       {0xCCCCDD, 0xCCCCDD}},     //  4
    {23, 23,     "",          IndoorLight::Fixed,       {0xCCCCCC, 0xDDDDDD}},     //  5
    {23, 23,     "坑道2",     IndoorLight::Fixed,       {0x666666, 0xAAAAAA}},     //  6
    {24, 24,     "",          IndoorLight::Fixed,       {0xCCCCCC, 0xDDDDDD}},     //  7
    {24, 24,     "地神殿2",   IndoorLight::Fixed,       {0xAAAAAA, 0xCCCCCC}},     //  8
    {24, 24,     "地神殿3",   IndoorLight::Fixed,       {0x888888, 0xBBBBBB}},     //  9
    {25, 26,     "",          IndoorLight::Fixed,       {0xFFDDDD, 0xFFDDDD}},     // 10
    {27, 28,     "",          IndoorLight::ShrineFlags, {0, 0}},                   // 11
    {29, 29,     "",          IndoorLight::Fixed,       {0xFFFFFF, 0xFFFFFF}},     // 12
    {30, 30,     "",          IndoorLight::Fixed,       {0xFFFFFF, 0xFFFFCC}},     // 13
    {29, 29,     "",          IndoorLight::TowerDark,   {0x111111, 0x666666}},     // 14
}};

// The shrine rooms (scenery kinds 27 and 28) are lit by story flags 121, 122 and 123: each flag
// at 1 adds its colour. Any value other than 0 or 1 matches no row and keeps the earlier pair.
struct ShrineLight {
    int f1, f2, f3;
    TintPair pair;
};

inline constexpr TintPair kShrineUnlit27 = {0x999999, 0xCCCCCC};
inline constexpr TintPair kShrineUnlit28 = {0x444444, 0x666666};
inline constexpr std::array<ShrineLight, 7> kShrineLights = {{
    // 121 122 123   pair
    {1, 0, 0, {0x2222BB, 0x6666DD}},
    {0, 1, 0, {0xBB2222, 0xDD6666}},
    {1, 1, 0, {0xBB22BB, 0xDD66DD}},
    {0, 0, 1, {0x22BB22, 0x66DD66}},
    {1, 0, 1, {0x22BBBB, 0x66DDDD}},
    {0, 1, 1, {0xBBBB22, 0xDDDD66}},
    {1, 1, 1, {0xBBBBBB, 0xDDDDDD}},
}};

// The pair by TimeOfDay from a table of phases 1..4; another phase keeps `current`.
TintPair ByTimeOfDay(const std::array<TintPair, 5>& table, TintPair current) {
    if (TimeOfDay <= 1) return table[1];
    if (TimeOfDay <= 4) return table[static_cast<size_t>(TimeOfDay)];
    return current;
}

TintPair ShrineFlagLight(int kind, TintPair current) {
    const int f1 = StoryFlags[121], f2 = StoryFlags[122], f3 = StoryFlags[123];
    if (f1 == 0 && f2 == 0 && f3 == 0) return kind == 27 ? kShrineUnlit27 : kShrineUnlit28;
    for (const ShrineLight& row : kShrineLights) {
        if (row.f1 == f1 && row.f2 == f2 && row.f3 == f3) return row.pair;
    }
    return current;
}

TintPair IndoorLighting(const ScreenRecord& screen) {
    const int k = screen.sceneryKind;
    TintPair pair = kIndoorTint;
    for (const IndoorRule& rule : kIndoorRules) {
        if (k != rule.kindA && k != rule.kindB) continue;
        if (!rule.area.empty() && AreaName != rule.area) continue;
        switch (rule.light) {
            case IndoorLight::Fixed: pair = rule.pair; break;
            case IndoorLight::Skylight: pair = ByTimeOfDay(kSkylightTints, pair); break;
            case IndoorLight::ShrineFlags: pair = ShrineFlagLight(k, pair); break;
            case IndoorLight::TowerDark:
                if (TowerFloorFlagB == -1) pair = rule.pair;
                break;
        }
    }
    return pair;
}

// ---- Ambient loops --------------------------------------------------------------------------

enum class Ambient {
    Forest,       // birds, or the night's magic hum when clear
    Mahou,        // se-mahou
    Coast,        // surf by row and time of day
    Umi,          // se-umi
    Wind,         // se-wind
    Kane,         // se-kane
    WindShrine,   // se-wind on scenery kind 3, else se-kane
    Stop,         // silence
};

struct AmbientRow {
    std::string_view area;
    Ambient loop;
};

// Every area with a loop; any other name leaves the loop that plays.
inline constexpr std::array<AmbientRow, 31> kAmbientRows = {{
    {"安らぎの森",  Ambient::Forest},
    {"北東の森",    Ambient::Forest},
    {"南西の森",    Ambient::Forest},
    {"南東の森",    Ambient::Forest},
    {"北西の森",    Ambient::Forest},
    {"キャンプ",    Ambient::Forest},
    {"地神殿外庭",  Ambient::Mahou},
    {"海岸",        Ambient::Coast},
    {"洞窟1",       Ambient::Umi},
    {"洞窟2",       Ambient::Umi},
    {"洞窟3",       Ambient::Umi},
    {"洞窟4",       Ambient::Umi},
    {"荒地",        Ambient::Wind},
    {"闇の間",      Ambient::Wind},
    {"魔法の森",    Ambient::Mahou},
    {"風の砦",      Ambient::Mahou},
    {"炎神殿",      Ambient::Kane},
    {"地神殿",      Ambient::Kane},
    {"地神殿2",     Ambient::Kane},
    {"地神殿3",     Ambient::Kane},
    {"水神殿",      Ambient::Kane},
    {"風神殿",      Ambient::WindShrine},
    {"風神殿2",     Ambient::WindShrine},
    {"風神殿3",     Ambient::WindShrine},
    {"風神殿4",     Ambient::WindShrine},
    {"風神殿5",     Ambient::WindShrine},
    {"風神殿6",     Ambient::WindShrine},
    {"光の塔",      Ambient::Kane},
    {"魔神殿",      Ambient::Kane},
    {"坑道",        Ambient::Stop},
    {"坑道2",       Ambient::Stop},
}};

inline constexpr std::string_view kLoopMori = "\\data\\def\\se-mori.qlw";
inline constexpr std::string_view kLoopMahou = "\\data\\def\\se-mahou.qlw";
inline constexpr std::string_view kLoopUmi = "\\data\\def\\se-umi.qlw";
inline constexpr std::string_view kLoopUmi2 = "\\data\\def\\se-umi2.qlw";
inline constexpr std::string_view kLoopUmi3 = "\\data\\def\\se-umi3.qlw";
inline constexpr std::string_view kLoopWind = "\\data\\def\\se-wind.qlw";
inline constexpr std::string_view kLoopKane = "\\data\\def\\se-kane.qlw";

std::string_view AmbientPath(Ambient loop) {
    switch (loop) {
        case Ambient::Forest:
            if (WeatherKind > 0) return kLoopMori;
            return TimeOfDay == 3 ? kLoopMahou : kLoopMori;
        case Ambient::Mahou: return kLoopMahou;
        case Ambient::Coast:
            if (CurrentScreenY <= 2) return TimeOfDay == 3 ? kLoopUmi : kLoopUmi2;
            return TimeOfDay == 3 ? std::string_view() : kLoopUmi3;
        case Ambient::Umi: return kLoopUmi;
        case Ambient::Wind: return kLoopWind;
        case Ambient::Kane: return kLoopKane;
        case Ambient::WindShrine: return CurrentScreen().sceneryKind == 3 ? kLoopWind : kLoopKane;
        case Ambient::Stop: return {};
    }
    return {};
}

// ---- The placed item ------------------------------------------------------------------------

// Cell of an item's icon on the item sheet, by category 0..20; `keep` leaves the actor's cell as
// it was.
struct ItemIconCell {
    bool keep;
    int left, top;
};

inline constexpr std::array<ItemIconCell, kItemCategoryCount> kItemIconCells = {{
    //  keep    left  top      category
    {true,     0,    0},    //  0 (never placed)
    {false,    0,  128},    //  1
    {false,   32,  128},    //  2
    {false,   64,  128},    //  3
    {false,   96,  128},    //  4
    {false,  128,  128},    //  5
    {false,  160,  128},    //  6
    {false,  192,    0},    //  7
    {false,  192,    0},    //  8
    {false,  224,    0},    //  9
    {false,  224,    0},    // 10
    {false,  224,    0},    // 11
    {false,  192,  128},    // 12
    {true,     0,    0},    // 13
    {true,     0,    0},    // 14
    {false,   32,   32},    // 15
    {false,   32,   32},    // 16
    {false,   32,   32},    // 17
    {false,   32,   32},    // 18
    {false,   32,   32},    // 19
    {false,   32,   32},    // 20
}};

constexpr int kPlacedItemSlot = 6;

void PutPlacedItem(const ScreenRecord& screen) {
    const int c = screen.objectCategory;
    const int i = screen.objectEntry;
    // Only items of the table: a category or entry out of range (a damaged state file) places
    // nothing rather than reading outside the table.
    if (c < 1 || c >= kItemCategoryCount || i < 0 || i >= kItemEntryCount) return;
    if (Items[static_cast<size_t>(c)][static_cast<size_t>(i)].name.empty()) return;
    if (screen.rewardOnClear != 0) return;

    ActorRecord& item = Actors[kPlacedItemSlot];
    item.state = kFieldItemState;
    const int x = screen.objectX;
    const int y = screen.objectY;
    ActorX[kPlacedItemSlot] = static_cast<float>(x < 0 || x > 1000 ? 512 : x);
    ActorY[kPlacedItemSlot] = static_cast<float>(y < 0 || y > 500 ? 280 : y);
    // The item starts on the ground under its new spot and falls from there as field items do.
    FloorHeight[kPlacedItemSlot] = FloorHeightAtOffset(kPlacedItemSlot, 0, 0);
    ActorZ[kPlacedItemSlot] = static_cast<float>(-FloorHeight[kPlacedItemSlot]);
    ActorJumpZ[kPlacedItemSlot] = 0;
    item.itemCategory = c;
    item.itemEntry = i;
    ItemSpin[kPlacedItemSlot] = 0.0f;
    ItemDriftX[kPlacedItemSlot] = 0.0f;
    ItemFallSpeed[kPlacedItemSlot] = 100.0f;
    item.maxHp = 0;
    item.moveFactor = 0.0f;
    const ItemIconCell& cell = kItemIconCells[static_cast<size_t>(c)];
    if (!cell.keep) {
        item.hitWidth = cell.left;
        item.hitHeight = cell.top;
    }
}

}  // namespace

void ScreenSetLighting() {
    FadeFromColor = WorldTint;
    const ScreenRecord& screen = CurrentScreen();
    TintPair pair = {WorldTint, WorldTint2};
    if (screen.lightMode == 1 || screen.lightMode == 3) {
        pair = ByTimeOfDay(kOutdoorTints, pair);
        if (screen.title == kAmberTitle && (TimeOfDay == 2 || TimeOfDay == 4)) pair = kAmberTint;
    } else {
        pair = IndoorLighting(screen);
    }
    WorldTint = pair.worldTint;
    WorldTint2 = pair.worldTint2;
    FadeToColor = WorldTint;
    FadeToColor2 = WorldTint2;
}

void ScreenSetAmbient(int on) {
    if (on == 0) {
        PlayLoopSound("");
        return;
    }
    for (const AmbientRow& row : kAmbientRows) {
        if (row.area.empty() || row.area != AreaName) continue;
        PlayLoopSound(AmbientPath(row.loop));
        return;
    }
}

void EnterScreen(int mode) {
    CampTalkPending = 0;
    ScreenEntryFrame = 1;

    // The old screen's monsters, figures, items and props go; the party stays.
    for (int a = 5; a <= 15; ++a) {
        Actors[static_cast<size_t>(a)].state = 0;
        ActorMoveMode[static_cast<size_t>(a)] = 0;
        for (int b = 1; b <= 10; ++b) EffectInstances[static_cast<size_t>(a)][static_cast<size_t>(b)].phase = 0;
    }
    const int particles = EffectLevel != 0 ? 60 : 300;
    for (int e = 1; e <= kEmitterLimit; ++e) {
        EmitterRecord& emitter = Emitters[static_cast<size_t>(e)];
        for (int p = 1; p <= particles; ++p) emitter.particles[static_cast<size_t>(p)].active = 0;
        emitter.state = 0;
    }

    ScreenRecord& screen = CurrentScreen();
    AreaLabelCell = {screen.areaLabelCellX, screen.areaLabelCellY};
    FloorLabelCell = {screen.floorLabelCellX, screen.floorLabelCellY};
    ScreenTitle = screen.title;
    screen.visited = 1;
    if (ScreenTitle != LastBannerTitle) TitleBannerTimer = kTitleBannerFrames;
    LastBannerTitle = ScreenTitle;

    if (mode == 0) PlayMusic(screen.music);
    ScreenSetAmbient(1);
    ScreenLoadGraphics();
    // Everything the screen's monsters, spells and summons will show is read now, while the
    // screen comes in, rather than in the frame one of them first appears.
    PrepareScreenMonsters();

    BossPhase = screen.bossMark == -1 ? 2 : 0;
    SlowMotion = 0;
    FreezeFlag = 0;
    SetupScreenMonsters();
    DispatchAreaSpawn();
    if (BossPhase > 0) BossIconSelect();
    AgeMapSetVisits();

    ScreenSetLighting();
    StartFade(FadeFromColor, FadeToColor);
    if (mode == 0 && screen.eventOnEntry == 1) DispatchAreaEvent(0);

    if (SkipEntryObject != 0) {
        SkipEntryObject = 0;
    } else {
        PutPlacedItem(CurrentScreen());
    }

    // A leader on the ground stands on the new floor; one in the air keeps its height.
    CheckGround(1);
    if (PlayerAirborne == 0) {
        ActorZ[1] = static_cast<float>(-FloorHeight[1]);
        ActorJumpZ[1] = 0;
    }
    for (int k = 1; k <= 10; ++k) {
        SlideX[static_cast<size_t>(k)] = 0;
        SlideY[static_cast<size_t>(k)] = 0;
    }
}

void ResetScreenEntryState() {
    ScreenEntryFrame = 0;
    AreaLabelCell = {};
    FloorLabelCell = {};
    ScreenTitle.clear();
    LastBannerTitle.clear();
    TitleBannerTimer = 0;
    SkipEntryObject = 0;
}

}  // namespace game
