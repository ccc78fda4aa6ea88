// items/excavation.cpp: the dig sites, their loot tables, the finds and the scenes at the site.
#include "items/excavation.h"

#include <string_view>

#include "base/glyph_text.h"
#include "base/numbers.h"
#include "base/random.h"
#include "field/screens.h"
#include "items/item_table.h"
#include "menus/finds_panel.h"
#include "monsters/spawning.h"
#include "party/actors.h"
#include "party/character_setup.h"
#include "script/event_script.h"

namespace game {

std::string DigArea;
int DigCount = 0;
int KillCounter = 0;
int DigTableCount = 0;
std::array<DigRecord, kDigRows + 1> DigTable{};
// Row i here belongs to row i of DigTable, and CollectDigFinds takes the item from DigTable.
// Pending finds must therefore be collected before the table is replaced.
std::array<DigRecord, kDigRows + 1> DigFinds{};

namespace {

struct DigRow {
    int category;
    int entry;
    int weight;
};

// Weights are relative, not percentages: the rows of 北西の森 add up to 100, those of 魔神殿 to 222.
// DigTick sums the table itself, so a weight can change without adjusting the others.
struct DigSite {
    std::string_view area;
    DigRow rows[kDigRows];
};

// The loot table of each dig site, compared with the area name in this order.
constexpr DigSite kDigSites[] = {
    {"北西の森", {{17, 1, 15}, {17, 2, 5}, {17, 3, 15}, {17, 4, 10}, {17, 9, 15}, {17, 11, 15}, {17, 12, 15}, {17, 17, 4}, {17, 18, 1}, {14, 1, 5}}},
    {"北東の森", {{17, 1, 15}, {17, 2, 5}, {17, 3, 15}, {17, 4, 10}, {17, 5, 10}, {17, 6, 5}, {17, 9, 15}, {17, 12, 20}, {1, 2, 5}, {17, 17, 5}}},
    {"南西の森", {{17, 1, 15}, {17, 2, 5}, {17, 3, 15}, {17, 4, 15}, {17, 5, 7}, {17, 6, 6}, {17, 8, 6}, {17, 9, 15}, {17, 12, 12}, {14, 2, 5}}},
    {"南東の森", {{17, 1, 15}, {17, 2, 5}, {17, 3, 15}, {17, 4, 10}, {17, 5, 7}, {17, 6, 5}, {17, 8, 5}, {17, 9, 15}, {17, 10, 5}, {17, 11, 20}}},
    {"坑道", {{17, 1, 20}, {17, 3, 20}, {17, 4, 10}, {17, 9, 15}, {17, 11, 10}, {17, 12, 10}, {17, 24, 5}, {17, 17, 7}, {17, 18, 2}, {6, 12, 1}}},
    {"坑道2", {{17, 12, 40}, {17, 21, 5}, {17, 22, 5}, {17, 23, 5}, {17, 24, 5}, {17, 17, 20}, {17, 18, 10}, {17, 19, 3}, {17, 20, 6}, {17, 30, 1}}},
    {"海岸", {{17, 1, 35}, {17, 2, 10}, {17, 3, 20}, {17, 4, 10}, {17, 8, 5}, {17, 13, 5}, {17, 22, 5}, {1, 4, 2}, {13, 1, 5}, {13, 17, 2}}},
    {"荒地", {{17, 1, 10}, {17, 3, 15}, {17, 4, 15}, {17, 9, 15}, {17, 10, 20}, {17, 11, 15}, {17, 21, 7}, {17, 27, 1}, {17, 28, 1}, {17, 29, 1}}},
    {"風の砦", {{17, 1, 30}, {17, 2, 10}, {17, 3, 20}, {17, 4, 15}, {17, 8, 5}, {17, 23, 5}, {17, 17, 5}, {17, 18, 2}, {17, 19, 1}, {14, 2, 7}}},
    {"炎神殿", {{4, 30, 5}, {6, 30, 5}, {9, 30, 5}, {17, 3, 20}, {17, 6, 20}, {17, 11, 20}, {17, 21, 10}, {17, 17, 10}, {17, 18, 3}, {17, 19, 2}}},
    {"水神殿", {{2, 30, 5}, {7, 30, 5}, {17, 1, 30}, {17, 2, 10}, {17, 4, 20}, {17, 13, 8}, {17, 22, 7}, {17, 17, 10}, {17, 18, 3}, {17, 20, 2}}},
    {"風神殿2", {{3, 30, 5}, {8, 30, 5}, {17, 3, 25}, {17, 4, 20}, {15, 1, 15}, {17, 23, 10}, {17, 17, 10}, {17, 18, 5}, {17, 19, 2}, {17, 20, 3}}},
    {"地神殿", {{1, 30, 5}, {5, 30, 5}, {17, 3, 20}, {17, 9, 20}, {17, 11, 20}, {17, 12, 15}, {17, 24, 7}, {17, 17, 5}, {17, 18, 2}, {17, 20, 1}}},
    {"魔法の森", {{1, 30, 3}, {2, 30, 3}, {3, 30, 3}, {4, 30, 3}, {5, 30, 3}, {6, 30, 3}, {7, 30, 3}, {8, 30, 3}, {9, 30, 3}, {17, 3, 73}}},
    {"闇の間", {{17, 1, 20}, {17, 6, 10}, {17, 11, 10}, {17, 12, 15}, {17, 26, 10}, {17, 17, 15}, {17, 18, 7}, {17, 19, 4}, {17, 20, 7}, {17, 30, 2}}},
    {"魔神殿", {{2, 28, 1}, {17, 1, 40}, {17, 2, 25}, {15, 1, 25}, {15, 4, 25}, {15, 8, 15}, {17, 17, 30}, {17, 18, 25}, {17, 19, 16}, {17, 20, 20}}},
    {"光の塔5", {{7, 15, 1}, {17, 1, 60}, {17, 25, 30}, {17, 17, 50}, {17, 18, 20}, {17, 19, 11}, {17, 20, 20}, {17, 27, 3}, {17, 28, 3}, {17, 29, 3}}},
};

// The crystal and the digger share one position but use separate slots; SpawnDigSite sets up one
// or the other, never both in one call.
constexpr int kCrystalSlot = 5;
constexpr int kDiggerSlot = 6;
constexpr int kCrystalKind = 29;
constexpr int kDiggerKind = 30;
constexpr float kSiteX = 550.0f;
constexpr float kSiteY = 250.0f;
constexpr int kDiggerStoryFlag = 20;     // digging is offered from value 3 on
constexpr int kExplanationFlag = 14;     // 1 once the dig explanation was shown
constexpr int kDiggerFriendLeader = 3;   // this leader is greeted as an old friend

// Command numbers that SceneWriter passes to ScriptSetLine.
constexpr int kCmdEnd = 0;
constexpr int kCmdMessage1 = 1;
constexpr int kCmdCloseWindow1 = -1;
constexpr int kCmdFadeOut = 13;
constexpr int kCmdChoiceDig = 27;
constexpr int kCmdWait = 41;
constexpr int kCmdReenterScreen = 202;
constexpr int kCmdPanelOn = 211;
constexpr int kCmdPanelOff = 212;

constexpr const char* kNarratorFace = "damF1";
constexpr const char* kDiggerFace = "graF1";

// A message text: the window's part is cleared first, so a pending choice draws its options.
template <base::FixedString Text>
std::string Say() {
    return "998" + std::string(base::GlyphText<Text>());
}

// Writes the scene's lines one after another from a starting line.
class SceneWriter {
public:
    explicit SceneWriter(int firstLine) : line_(firstLine) {}
    void Message(const char* face, const std::string& text) {
        // The line number advances with each write, so the order of calls is the order of the
        // scene.
        ScriptSetLine(line_++, kCmdMessage1, 2, face, 70, 320, text);
    }
    void Command(int command, int a = 0) { ScriptSetLine(line_++, command, 0, "", a, 0, ""); }
    // Must be the last call of a scene, since it marks where the queued lines stop.
    void End() { Command(kCmdEnd); }

private:
    int line_;
};

// The digger's greeting for every leader but his old friend.
std::string GreetingForOthers() { return Say<"やあ、来てくれたか。">(); }
std::string DiggerGreeting() {
    if (CurrentCharacter == kDiggerFriendLeader) return Say<"おお、あんたか！\n元気そうでなによりだ。">();
    return GreetingForOthers();
}
std::string FindsShownLine() { return Say<"これだけ見つかったぞ。\n持っていってくれ。">(); }
std::string ClosingLine() { return Say<"また来てくれよ。\n魔物を倒してくれれば\nそのぶん掘り進められる。">(); }

}  // namespace

// The count is raised before the write, so the first row lands in index 1 and index 0 stays
// unused.
void AddDigRow(int category, int entry, int weight) {
    // Row 10 is the last element of DigTable; without this test an eleventh row would be written
    // past its end.
    if (DigTableCount >= kDigRows) return;   // every table has exactly ten rows
    DigTableCount += 1;
    DigTable[static_cast<size_t>(DigTableCount)] = DigRecord{category, entry, weight, 0};
}

void BuildDigTable(const std::string& area) {
    // Restarting the count makes AddDigRow overwrite the old rows from row 1 on.
    DigTableCount = 0;
    for (const DigSite& site : kDigSites) {
        if (site.area != area) continue;
        for (const DigRow& row : site.rows) AddDigRow(row.category, row.entry, row.weight);
        return;
    }
}

void SpawnDigSite() {
    ScreenRecord& screen = CurrentScreen();
    // The reference changes the screen's own record, so both monster limits stay 0 after this call
    // returns.
    screen.maxMonsters = 0;
    screen.initialMonsters = 0;
    // This also holds when nobody digs and DigArea is empty, so a named area then shows the
    // crystal.
    if (DigArea != AreaName) {
        ActorX[kCrystalSlot] = kSiteX;
        ActorY[kCrystalSlot] = kSiteY;
        SetupScriptedActor(kCrystalSlot, kCrystalKind);
        Actors[kCrystalSlot].facing = 0;
        ActorZ[kCrystalSlot] = 0.0f;
        return;
    }
    ActorX[kDiggerSlot] = kSiteX;
    ActorY[kDiggerSlot] = kSiteY;
    SetupScriptedActor(kDiggerSlot, kDiggerKind);
    Actors[kDiggerSlot].facing = 0;
    ActorZ[kDiggerSlot] = 0.0f;
    // The digger turns only when the leader stands to the right of x 550: a leader at 600 gives
    // facing 1, one at 500 or exactly 550 leaves 0.
    if (ActorX[kDiggerSlot] < ActorX[1]) Actors[kDiggerSlot].facing = 1;
}

// Draws a row by running sum: the weights are added from row 1 until the sum passes the random
// number, so a row is hit in proportion to its weight.
void DigTick() {
    if (DigArea.empty()) return;
    int total = 0;
    for (int i = 1; i <= kDigRows; ++i) total += DigTable[static_cast<size_t>(i)].weight;
    const int r = base::Floor(static_cast<double>(total) * base::RandomUnit());
    int sum = 0;
    int row = 0;
    for (int i = 1; i <= kDigRows; ++i) {
        sum += DigTable[static_cast<size_t>(i)].weight;
        // With weights 15, 5, 15, a draw of 17 fails against 15 and passes against 20, so row 2 is
        // found. A row of weight 0 leaves the sum unchanged and can't be hit.
        if (r < sum) {
            row = i;
            break;
        }
    }
    if (row == 0) return;   // every weight is 0
    // At the limit only this total stops; the drawn row below still gains its find.
    DigCount = DigCount >= kDigCountLimit ? kDigCountLimit : DigCount + 1;
    DigRecord& find = DigFinds[static_cast<size_t>(row)];
    // Widened to 64 bits so that adding one can't overflow before the clamp.
    find.count = base::Clamp16(int64_t{find.count} + 1);
    find.category = DigTable[static_cast<size_t>(row)].category;
    find.entry = DigTable[static_cast<size_t>(row)].entry;
}

void CollectDigFinds() {
    // The panel has to be rendered first, because the loop below sets the counts to zero.
    RenderFindsPanel();
    for (int i = 1; i <= kDigRows; ++i) {
        const DigRecord& row = DigTable[static_cast<size_t>(i)];
        DigRecord& find = DigFinds[static_cast<size_t>(i)];
        // Guards the lookup in Items. A row that names no valid item adds nothing to the stock,
        // and its count is still cleared.
        if (IsItemIndex(row.category, row.entry)) {
            int& owned = Items[static_cast<size_t>(row.category)][static_cast<size_t>(row.entry)].owned;
            owned = base::Clamp16(int64_t{owned} + find.count);
        }
        find.count = 0;
    }
    // Cleared together with the row counts, because the scenes test DigCount alone to decide
    // whether there is something to hand over.
    DigCount = 0;
}

// Offers the dig choice only once the story flag has reached 3; before that it queues two plain
// messages and ends.
void DigCrystalScene() {
    SceneWriter s(1);
    if (StoryFlags[kDiggerStoryFlag] < 3) {
        s.Message(kNarratorFace, Say<"大きな水晶が\nかすかに光っている。">());
        s.Message(kNarratorFace, Say<"今は何も起こらないようだ。">());
        s.End();
        return;
    }
    // The explanation comes before the notice about digging elsewhere, so the first visit shows
    // only the explanation, even if another area is being dug.
    if (StoryFlags[kExplanationFlag] == 0) {
        StoryFlags[kExplanationFlag] = 1;
        s.Message(kNarratorFace, Say<"発掘の水晶だ。\nここで発掘を始められる。">());
        s.Message(kNarratorFace, Say<"発掘している間は\n魔物を８体倒すたびに\n何かが見つかる。">());
        s.Message(kNarratorFace, Say<"見つけた物は\n発掘屋に話しかければ\n受け取れる。">());
    } else if (!DigArea.empty()) {
        s.Message(kNarratorFace, Say<"今はほかの場所で\n発掘をしている。">());
    }
    // The choice is queued ahead of its question because the message that follows is the one that
    // draws the pending options.
    s.Command(kCmdChoiceDig);
    s.Message(kNarratorFace, Say<"ここで発掘を始めますか？">());
    s.End();
}

// Greets, hands over what was found and says goodbye. The digging area and its table stay as they
// are, so digging goes on here.
void DiggerTalkScene() {
    SceneWriter s(1);
    s.Message(kDiggerFace, DiggerGreeting());
    if (DigCount < 1) {
        s.Message(kDiggerFace, Say<"まだ何も見つかっていないな。">());
    } else {
        // The stock is credited while the lines are being queued, before the player sees them. The
        // panel rendered in this call is what the two panel commands then show and hide.
        CollectDigFinds();
        s.Command(kCmdPanelOn);
        s.Message(kDiggerFace, FindsShownLine());
        s.Command(kCmdPanelOff);
    }
    s.Message(kDiggerFace, ClosingLine());
    s.End();
}

void StartDigging() {
    // From here until BuildDigTable runs, DigArea names the new site while DigTable still holds
    // the rows of the old one.
    DigArea = AreaName;
    SceneWriter s(ScriptPos + 1);
    s.Command(kCmdCloseWindow1);
    s.Command(kCmdWait, 30);
    s.Command(kCmdFadeOut);
    s.Command(kCmdWait, 60);
    s.Command(kCmdReenterScreen, 60);
    if (DigCount > 0) {
        // The finds of the previous site are credited under its table before it is replaced.
        CollectDigFinds();
        // This hand-over uses the common greeting for every leader, the old friend included.
        s.Message(kDiggerFace, GreetingForOthers());
        s.Command(kCmdPanelOn);
        s.Message(kDiggerFace, FindsShownLine());
        s.Command(kCmdPanelOff);
    }
    // With the old finds credited and cleared, the rows can now change their meaning.
    BuildDigTable(DigArea);
    s.Message(kDiggerFace, Say<"よし、ここを掘ってみよう。">());
    s.Message(kDiggerFace, ClosingLine());
    s.End();
}

// Clears the digging data only. The flag for the explanation lives in StoryFlags and isn't touched
// here.
void ResetExcavationState() {
    DigArea.clear();
    DigCount = 0;
    KillCounter = 0;
    DigTableCount = 0;
    DigTable.fill(DigRecord{});
    DigFinds.fill(DigRecord{});
}

}  // namespace game
