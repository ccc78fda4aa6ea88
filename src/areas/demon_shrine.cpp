// areas/demon_shrine.cpp: the demon shrine's event rules, on-entry actors, restock and the
// wraiths' scenes. The message texts are content/texts/demon_shrine.tsv.
#include "areas/demon_shrine.h"

#include <array>
#include <string>

#include "areas/area_calls.h"
#include "areas/elemental_shrines.h"
#include "base/bounded_log.h"
#include "base/scene_text.h"
#include "field/screens.h"
#include "items/excavation.h"
#include "items/item_table.h"
#include "menus/cast.h"
#include "monsters/spawning.h"
#include "party/actors.h"
#include "script/event_script.h"
#include "story/scene_rows.h"

namespace game {

namespace {

// Runs one area's rules by matching the current screen coordinates against fixed tables. On entry,
// the spawn function sets up either the dig site or a wraith in slot 8; later the event check
// turns a trigger number and the same screen into a scene. Four wraith scenes are constant tables
// handed to WriteScene, while the exchange is built line by line because its content depends on
// the visit count and the items held. The exchange also changes that shared state directly and
// ends by restocking the area.
struct ScreenXY { int x, y; };

bool OnScreen(int x, int y) { return CurrentScreenX == x && CurrentScreenY == y; }

// ---------------------------------------------------------------------------------------------
// The wraith and the restock

constexpr int kWraithSlot = 8;
constexpr int kWraithKind = 23;

struct WraithPlace { int sx, sy; int x, y; };
// These five screens must match those tested under kWraithSlot in DemonShrineEventCheck. A wraith
// added only here would appear, but its trigger would start no scene.
inline constexpr std::array<WraithPlace, 5> kWraiths = {{
    {8, 13, 700, 300}, {9, 8, 700, 350}, {12, 8, 500, 300}, {9, 10, 700, 300}, {13, 11, 500, 360},
}};
constexpr ScreenXY kDigSite = {9, 9};

inline constexpr std::array<ScreenXY, 6> kPotionRewards = {{{13, 12}, {6, 18}, {7, 16}, {7, 6}, {9, 6}, {13, 15}}};
// The last eleven entries are the screens of kBossRooms in the same order, so those rooms get a
// token as well as a reset countdown. None of these screens is in kPotionRewards.
inline constexpr std::array<ScreenXY, 16> kTokenRewards = {{
    {15, 10}, {11, 19}, {5, 13}, {15, 18}, {15, 1}, {13, 18}, {15, 13}, {1, 13}, {8, 17}, {2, 19}, {2, 8}, {3, 6},
    {10, 16}, {13, 16}, {3, 17}, {4, 19},
}};
// The element boss rooms and the mid-boss rooms.
inline constexpr std::array<ScreenXY, 11> kBossRooms = {{
    {13, 18}, {15, 13}, {1, 13}, {8, 17}, {2, 19}, {2, 8}, {3, 6}, {10, 16}, {13, 16}, {3, 17}, {4, 19},
}};
constexpr int kTokenCategory = 18, kTokenEntry = 14;

// ---------------------------------------------------------------------------------------------
// Scenes

constexpr SceneTables kEntrance{
    "demon.entrance",
    R"(
| slot | x | y | z | kind | facing | other |
)",
    R"(
1. The wraith greets the visitor: 1 M2 damF1 · 2 M2 damF1 · 3 M2 damF1 · 4 M2 damF1 · 5 M2 damF1
)",
};

constexpr SceneTables kEastWraith{
    "demon.east",
    R"(
| slot | x | y | z | kind | facing | other |
)",
    R"(
1. A word in the east: 1 M2 damF1
)",
};

constexpr SceneTables kUpperWraith{
    "demon.upper",
    R"(
| slot | x | y | z | kind | facing | other |
)",
    R"(
1. A word in the upper hall: 1 M2 damF1
)",
};

constexpr SceneTables kLowerWraith{
    "demon.lower",
    R"(
| slot | x | y | z | kind | facing | other |
)",
    R"(
1. The wraith below the dig site: 1 M2 damF1 · 2 M2 damF1 · 3 M2 damF1
)",
};

// Script commands of the exchange.
constexpr int kCmdMessage2 = 2;
constexpr int kCmdCloseWindow2 = -2;
constexpr int kCmdWait = 41;
constexpr int kCmdFadeOut = 13;
constexpr int kCmdFadeIn = 12;
constexpr int kCmdWarp = 51;
constexpr int kCmdGiveItem = 65;

constexpr int kVisitFlag = 81;
constexpr int kExchangeCount = 10;
constexpr int kHiredEntry = 8;

struct Gift { int category, entry; };
// The gifts of visits 2, 3 and 4.
inline constexpr std::array<Gift, 3> kVisitGifts = {{{13, 13}, {13, 26}, {9, 20}}};
constexpr Gift kExchangeGift = {15, 15};

constexpr int kClosingWait = 60;
// This is also the entrance wraith's screen in kWraiths.
constexpr ScreenXY kArrival = {8, 13};

// Writes the exchange one line after the other.
class ExchangeLines {
public:
    void Message(std::string_view glyphs) {
        Line(kCmdMessage2, 2, "damF1", 70, 320, "998" + std::string(glyphs));
    }
    // The counter rises before the write, so the first line is number 1 and last() is the number
    // of the line just written.
    void Line(int command, int c, const std::string& name, int a, int b, const std::string& text = "") {
        ++line_;
        ScriptSetLine(line_, command, c, name, a, b, text);
    }
    int last() const { return line_; }

private:
    int line_ = 0;
};

}  // namespace

const SceneTables& DemonShrineEntranceTables() { return kEntrance; }
const SceneTables& DemonShrineEastWraithTables() { return kEastWraith; }
const SceneTables& DemonShrineUpperWraithTables() { return kUpperWraith; }
const SceneTables& DemonShrineLowerWraithTables() { return kLowerWraith; }

void DemonShrineSceneEntrance() { WriteScene(kEntrance); }
void DemonShrineSceneEastWraith() { WriteScene(kEastWraith); }
void DemonShrineSceneUpperWraith() { WriteScene(kUpperWraith); }
void DemonShrineSceneLowerWraith() { WriteScene(kLowerWraith); }

void DemonShrineSceneExchange() {
    // The visit count stops at its 16-bit limit instead of ending the game.
    RaiseStoryFlag(kVisitFlag);
    // Read after the raise, so the first visit sees 1 rather than 0.
    const int visit = StoryFlags[kVisitFlag];

    ExchangeLines s;
    s.Message(base::SceneText<"demon.exchange.greeting">());

    ItemRecord& tokens = Items[kTokenCategory][kTokenEntry];
    // At most one trade happens per visit: with 23 tokens, 13 stay and one gift line is written.
    // With 9 or fewer, nothing is taken and the trade message is left out.
    if (tokens.owned >= kExchangeCount) {
        tokens.owned -= kExchangeCount;
        s.Line(kCmdGiveItem, 1, "", kExchangeGift.category, kExchangeGift.entry);
        s.Message(base::SceneText<"demon.exchange.traded">());
    }

    if (visit == 1) {
        s.Message(base::SceneText<"demon.exchange.first">());
        // The eighth member becomes hireable; one already hired stays in the party.
        CastRecord& member = Cast[kHiredEntry];
        if (member.status == kCastUnavailable) member.status = kCastForHire;
    } else if (visit >= 2 && visit <= 4) {
        // Visit 2 gives index 0, item (13, 13), and visit 4 gives index 2, item (9, 20). The range
        // test above keeps the index inside the array, so its upper bound must change along with
        // the number of gifts.
        const Gift& gift = kVisitGifts[static_cast<size_t>(visit - 2)];
        s.Line(kCmdGiveItem, 1, "", gift.category, gift.entry);
        s.Message(base::SceneText<"demon.exchange.gift">());
    } else {
        s.Message(base::SceneText<"demon.exchange.later">());
    }

    s.Message(base::SceneText<"demon.exchange.farewell">());
    // The order matters: the warp comes after the fade out and its wait, and before the fade in,
    // so the change of screen is hidden.
    s.Line(kCmdCloseWindow2, 0, "", 0, 0);
    s.Line(kCmdWait, 0, "", kClosingWait, 0);
    s.Line(kCmdFadeOut, 0, "", 0, 0);
    s.Line(kCmdWait, 0, "", kClosingWait, 0);
    s.Line(kCmdWarp, 0, "", kArrival.x, kArrival.y);
    s.Line(kCmdFadeIn, 0, "", 0, 0);
    // Needs the final line number, so any further line has to be added before this call.
    EndSceneScript("demon.exchange", s.last());

    // Runs on each exchange visit, whether or not tokens were traded.
    DemonShrineRestock();
}

// The tests are separate ifs, but no two can hold for one trigger on one screen, so a call starts
// at most one scene. If none matches, such as trigger 5 on (8,13), EventNotFired becomes -1; a
// match leaves it untouched.
void DemonShrineEventCheck(int trigger) {
    base::AppendToLog(AreaCalls, "DemonShrineEventCheck " + std::to_string(trigger));
    int fired = 0;
    if (OnScreen(kDigSite.x, kDigSite.y) && trigger == 5) {
        DigCrystalScene();
        fired = 1;
    }
    if (OnScreen(kDigSite.x, kDigSite.y) && trigger == 6) {
        DiggerTalkScene();
        fired = 1;
    }
    // The wraith's trigger number is its actor slot, so the spawn code and this test share one
    // constant.
    if (trigger == kWraithSlot) {
        if (OnScreen(8, 13)) {
            DemonShrineSceneEntrance();
            fired = 1;
        }
        if (OnScreen(13, 11)) {
            DemonShrineSceneEastWraith();
            fired = 1;
        }
        if (OnScreen(9, 8)) {
            DemonShrineSceneUpperWraith();
            fired = 1;
        }
        if (OnScreen(9, 10)) {
            DemonShrineSceneLowerWraith();
            fired = 1;
        }
        if (OnScreen(12, 8)) {
            DemonShrineSceneExchange();
            fired = 1;
        }
    }
    if (fired == 0) EventNotFired = -1;
}

// The dig site is not in kWraiths, so returning early skips no wraith. On a screen in neither
// place, nothing is spawned.
void DemonShrineSpawnActors() {
    base::AppendToLog(AreaCalls, std::string("DemonShrineSpawnActors"));
    if (OnScreen(kDigSite.x, kDigSite.y)) {
        SpawnDigSite();
        return;
    }
    for (const WraithPlace& w : kWraiths) {
        if (!OnScreen(w.sx, w.sy)) continue;
        ActorX[kWraithSlot] = static_cast<float>(w.x);
        ActorY[kWraithSlot] = static_cast<float>(w.y);
        SetupScriptedActor(kWraithSlot, kWraithKind);
        // Set after the setup call, so the height is 0 whatever the setup leaves there.
        ActorZ[kWraithSlot] = 0;
        return;
    }
}

void DemonShrineRestock() {
    for (const ScreenXY& s : kPotionRewards) ScreenPutReward2(s.x, s.y);
    for (const ScreenXY& s : kTokenRewards) ScreenPutRewardItem(s.x, s.y, kTokenCategory, kTokenEntry);
    // Clearing the countdown comes last, so the zero stands even on screens that the token loop
    // has just handled.
    for (const ScreenXY& s : kBossRooms) Screens[s.x][s.y].respawnCountdown = 0;
}

}  // namespace game
