// story/miti_scene.cpp: ミティ at the camp. The scene is written line by line: how many lines
// it has depends on the requests met, and its list lines are built from the item names. Every
// request met is settled when the scene is queued (the items taken, the request rolled anew),
// before the player has seen the list, which therefore shows the requests as they were.
#include "story/miti_scene.h"

#include <string>
#include <string_view>

#include "base/random.h"
#include "base/scene_text.h"
#include "field/screens.h"
#include "items/item_table.h"
#include "party/character_setup.h"
#include "persist/game_state_file.h"
#include "script/event_script.h"
#include "shell/call_trace.h"
#include "story/camp_story_scenes.h"
#include "story/scene_rows.h"

namespace game {

namespace {

constexpr int kFlagMitiMet = 65;        // meetings elsewhere 0..4; 5 once met at the camp
constexpr int kFlagRequestsMet = 70;    // requests met, counted modulo 20
constexpr int kMetElsewhere = 4;
constexpr int kMetAtCamp = 5;
constexpr int kRequestSlots = 4;

constexpr std::string_view kFace = "mitF1";
constexpr int kX = 70;
constexpr int kY = 320;
constexpr std::string_view kClear = "998";     // a text from the top left of a clean window
constexpr std::string_view kNewLine = "999";
constexpr std::string_view kFastTyping = "996";
constexpr std::string_view kGoOn = "997";      // the next line runs as soon as this one is typed
// The count is written as one digit glyph. The sheet keeps the digits in a row of their own (the
// full-width 0..9 stand one after another), so count n is the code of 0 plus n.
constexpr int kCountGlyphBase = base::glyph_detail::FindGlyphCode(U'０');
static_assert(kCountGlyphBase > 0 && base::glyph_detail::FindGlyphCode(U'９') == kCountGlyphBase + 9);

// The bonus for every fifth request met: (count of requests met, entry of category 13).
struct Bonus {
    int met, entry;
};
constexpr Bonus kBonuses[] = {{5, 29}, {10, 28}, {15, 27}, {20, 30}};
constexpr int kBonusCycle = 20;

// Writes script lines from line 1 on.
class Lines {
public:
    void Put(int command, int c, std::string_view name, int a, int b, const std::string& text) {
        ++n_;
        ScriptSetLine(n_, command, c, std::string(name), a, b, text);
    }
    void Say(std::string_view text, int side) { Put(2, side, kFace, kX, kY, std::string(kClear) + std::string(text)); }
    int last() const { return n_; }

private:
    int n_ = 0;
};

ItemRecord& RequestedItem(int k) {
    const size_t s = static_cast<size_t>(k);
    return Items[static_cast<size_t>(ItemRequestCategory[s])][static_cast<size_t>(ItemRequestIndex[s])];
}

// Three-digit glyph code.
std::string Code(int n) {
    std::string s = std::to_string(n);
    return std::string(3 - s.size(), '0') + s;
}

void Greet(Lines& lines) {
    if (StoryFlags[kFlagMitiMet] == kMetElsewhere) {
        lines.Say(base::SceneText<"miti.first.1">(), 1);
        lines.Say(base::SceneText<"miti.first.2">(), 1);
        const int leader = SceneLeader();
        if (leader == 2 || leader == 4 || leader == 6) {
            lines.Say(base::SceneText<"miti.first.3a">(), 1);
        } else if (leader != 7) {
            lines.Say(base::SceneText<"miti.first.3b">(), 1);
        }
        StoryFlags[kFlagMitiMet] = kMetAtCamp;
        for (int k = 1; k <= kRequestSlots; ++k) RollItemRequest(k);
    } else {
        lines.Say(base::SceneText<"miti.again">(), 1);
    }
}

// One request met, settled at once; its lines pay for it.
void Settle(Lines& lines, int k) {
    const size_t s = static_cast<size_t>(k);
    StoryFlags[kFlagRequestsMet] += 1;
    lines.Put(200, 10, "", 0, 0, "");
    lines.Say(std::string(base::SceneText<"miti.deliver.lead">()) + RequestedItem(k).name +
                  std::string(base::SceneText<"miti.deliver.tail">()),
              1);
    const int count = 1 + base::RandomDraw(2);
    const int material = 27 + base::RandomDraw(3);
    lines.Put(65, count, "", 17, material, "");
    lines.Say(base::SceneText<"miti.reward.material">(), 1);
    lines.Put(65, 1, "", 18, 19, "");
    lines.Say(base::SceneText<"miti.reward.book">(), 1);
    RequestedItem(k).owned -= ItemRequestCount[s];
    if (ItemRequestDone[s] < 1) ItemRequestDone[s] = 1;
    RollItemRequest(k);
    lines.Put(-2, 0, "", 0, 0, "");
    for (const Bonus& bonus : kBonuses) {
        if (StoryFlags[kFlagRequestsMet] != bonus.met) continue;
        lines.Say(base::SceneText<"miti.bonus.1">(), 2);
        lines.Put(65, 1, "", 13, bonus.entry, "");
        lines.Say(base::SceneText<"miti.bonus.2">(), 2);
        if (bonus.met == kBonusCycle) StoryFlags[kFlagRequestsMet] = 0;
    }
}

}  // namespace

bool IsItemRequestValid(int k) {
    if (k < 1 || k > kRequestSlots) return false;
    const size_t s = static_cast<size_t>(k);
    const int category = ItemRequestCategory[s];
    return (category == 13 || category == 17) && ItemRequestIndex[s] >= 0 && ItemRequestIndex[s] < kItemEntryCount &&
           ItemRequestCount[s] >= 1 && ItemRequestCount[s] <= 9;
}

void MendItemRequests(bool keepUnrolled) {
    for (int k = 1; k <= kRequestSlots; ++k) {
        const size_t s = static_cast<size_t>(k);
        const bool unrolled = ItemRequestCategory[s] == 0 && ItemRequestIndex[s] == 0 && ItemRequestCount[s] == 0;
        if (keepUnrolled && unrolled) continue;
        if (!IsItemRequestValid(k)) RollItemRequest(k);
    }
}

std::string ItemRequestLine(int k) {
    const size_t s = static_cast<size_t>(k);
    // The line opens a clean window, steps down a line and types quickly. It is queued after a
    // line that ends in 997, and such a line starts typing one code in: the clear is passed over,
    // so each request stands on its own line below the introduction and the requests before it.
    std::string text = std::string(kClear) + std::string(kNewLine) + std::string(kFastTyping) +
                       std::string(base::SceneText<"miti.request.lead">()) + RequestedItem(k).name +
                       std::string(base::SceneText<"miti.request.times">()) +
                       Code(kCountGlyphBase + ItemRequestCount[s]);
    if (k < kRequestSlots) text += kGoOn;
    return text;
}

void CampSceneMiti() {
    TraceCall("CampSceneMiti");
    Lines lines;
    lines.Put(5, 0, "ALICE", 0, 0, "");
    Greet(lines);
    // A list from an edited save is put right before the scene reads items with it.
    MendItemRequests(false);
    lines.Say(std::string(base::SceneText<"miti.list">()) + std::string(kGoOn), 1);
    for (int k = 1; k <= kRequestSlots; ++k) lines.Put(2, 1, kFace, kX, kY, ItemRequestLine(k));
    lines.Put(-2, 0, "", 0, 0, "");
    lines.Put(41, 0, "", 20, 0, "");
    // The count of requests met runs 0..19; a value from an edited save starts again at 0.
    int& met = StoryFlags[kFlagRequestsMet];
    if (met < 0 || met >= kBonusCycle) met = 0;
    for (int k = 1; k <= kRequestSlots; ++k) {
        const size_t s = static_cast<size_t>(k);
        if (RequestedItem(k).owned >= ItemRequestCount[s]) Settle(lines, k);
    }
    lines.Put(-2, 0, "", 0, 0, "");
    lines.Say(base::SceneText<"miti.bye">(), 1);
    EndSceneScript("miti", lines.last());
}

}  // namespace game
