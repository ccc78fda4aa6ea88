// story/shop_talk.cpp: the shopkeeper's talk, answer 3 of the shop choice. パミーナ speaks in the
// lower place of window 1 with her face on the left: an opening line, a few lines on how the
// story stands, then the item collection page shown over the dialogue with a remark on the
// share collected. Written line by line, as its length follows the story flags.
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "base/scene_text.h"
#include "menus/collection_page.h"
#include "script/event_script.h"
#include "shell/call_trace.h"
#include "story/scene_rows.h"
#include "story/story_scenes.h"
#include "story/story_tables.h"

namespace game {

namespace {

constexpr int kFlagFinalOpen = 7;
constexpr int kFlagForestStep = 9;
constexpr int kFlagFirstQuest = 10;    // 10..13: the four elemental quests
constexpr int kFlagEndingsSeen = 80;
constexpr int kQuestReported = 5;

constexpr std::string_view kFace = "pamF1";
constexpr int kWindowX = 70;
constexpr int kWindowY = 320;
constexpr int kFaceSide = 1;
constexpr std::string_view kClear = "998";

// One message of the talk: the key of its text (for the checks) and the text itself.
struct TalkRow {
    std::string_view key, text;
};
template <base::FixedString Key>
constexpr TalkRow Row() {
    return {Key.view(), base::SceneText<Key>()};
}

class Lines {
public:
    void Say(const TalkRow& row) {
        ++n_;
        ScriptSetLine(n_, 1, kFaceSide, std::string(kFace), kWindowX, kWindowY, std::string(kClear) + std::string(row.text));
    }
    void Put(int command, int c, std::string_view name, int a) {
        ++n_;
        ScriptSetLine(n_, command, c, std::string(name), a, 0, "");
    }
    int last() const { return n_; }

private:
    int n_ = 0;
};

constexpr TalkRow kOpen = Row<"shop.open">();
// The three lines of the quest topics 1..4; a quest not yet started (topic 0) repeats the last two.
struct QuestTalk {
    TalkRow first, second, third;
};
constexpr QuestTalk kQuestTalk[] = {
    {Row<"shop.quest1.1">(), Row<"shop.quest1.2">(), Row<"shop.quest1.3">()},
    {Row<"shop.quest2.1">(), Row<"shop.quest2.2">(), Row<"shop.quest2.3">()},
    {Row<"shop.quest3.1">(), Row<"shop.quest3.2">(), Row<"shop.quest3.3">()},
    {Row<"shop.quest4.1">(), Row<"shop.quest4.2">(), Row<"shop.quest4.3">()},
};
constexpr TalkRow kNoneFirst = Row<"shop.none.1">();
constexpr TalkRow kNoneLast = Row<"shop.none.2">();
constexpr TalkRow kReported[] = {Row<"shop.reported.1">(), Row<"shop.reported.2">()};
constexpr TalkRow kHall = Row<"shop.hall.1">();
constexpr TalkRow kFinal[] = {Row<"shop.final.1">(), Row<"shop.final.2">(), Row<"shop.final.3">()};
constexpr TalkRow kAfter[] = {Row<"shop.after.1">(), Row<"shop.after.2">()};
constexpr TalkRow kPageLead = Row<"shop.page.lead">();
constexpr TalkRow kPageLook = Row<"shop.page.look">();
// The remark on the share collected, by CollectionPercent: below 40, 60, 80, 100, and 100.
constexpr TalkRow kRemarks[] = {Row<"shop.remark.few">(), Row<"shop.remark.some">(), Row<"shop.remark.half">(),
                                Row<"shop.remark.most">(), Row<"shop.remark.all">()};
constexpr TalkRow kPageEnd = Row<"shop.page.end">();

bool QuestRunning(int quest) {
    const int v = StoryFlags[static_cast<size_t>(kFlagFirstQuest + quest)];
    return v >= 1 && v <= 4;
}

// The topic by the story's state; a later rule overrides an earlier one.
int ChooseTopic() {
    int topic = 0;
    for (int q = 0; q < 4; ++q) {
        if (QuestRunning(q)) topic = q + 1;
    }
    bool allReported = true;
    for (int q = 0; q < 4; ++q) allReported = allReported && StoryFlags[static_cast<size_t>(kFlagFirstQuest + q)] >= kQuestReported;
    if (topic == 0 && allReported) topic = 5;
    if (StoryFlags[kFlagForestStep] >= 5) topic = 6;
    if (StoryFlags[kFlagFinalOpen] >= 1) topic = 7;
    if (StoryFlags[kFlagEndingsSeen] >= 1) topic = 8;
    return topic;
}

void TalkOfTopic(Lines& lines, int topic) {
    switch (topic) {
        case 1:
        case 2:
        case 3:
        case 4: {
            const QuestTalk& t = kQuestTalk[topic - 1];
            lines.Say(t.first);
            lines.Say(t.second);
            lines.Say(t.third);
            break;
        }
        case 0: {
            lines.Say(kNoneFirst);
            bool noneStarted = true;
            for (int q = 0; q < 4; ++q) {
                if (StoryFlags[static_cast<size_t>(kFlagFirstQuest + q)] != 0) {
                    noneStarted = false;
                    continue;
                }
                lines.Say(kQuestTalk[q].second);
                lines.Say(kQuestTalk[q].third);
            }
            if (noneStarted) lines.Say(kNoneLast);
            break;
        }
        case 5:
            lines.Say(kReported[0]);
            lines.Say(kReported[1]);
            break;
        case 6: lines.Say(kHall); break;
        case 7:
            lines.Say(kFinal[0]);
            lines.Say(kFinal[1]);
            lines.Say(kFinal[2]);
            break;
        default:
            lines.Say(kAfter[0]);
            lines.Say(kAfter[1]);
            break;
    }
}

const TalkRow& RemarkOn(int percent) {
    if (percent < 40) return kRemarks[0];
    if (percent < 60) return kRemarks[1];
    if (percent < 80) return kRemarks[2];
    if (percent < 100) return kRemarks[3];
    return kRemarks[4];
}

}  // namespace

void ShopTalkScene() {
    TraceCall("ShopTalkScene");
    Lines lines;
    lines.Say(kOpen);
    CountItemCollection();
    TalkOfTopic(lines, ChooseTopic());
    lines.Say(kPageLead);
    lines.Put(-1, 0, "", 0);
    lines.Put(41, 0, "", 30);
    lines.Put(211, 0, "", 0);
    lines.Say(kPageLook);
    // The remark follows the count made above; the page counts again, leaving out the weapon
    // categories' placeholder, and may show another share.
    lines.Say(RemarkOn(CollectionPercent));
    lines.Put(212, 0, "", 0);
    lines.Say(kPageEnd);
    if (SceneLeader() == 1) lines.Put(7, 0, "tiakam1", 0);
    EndSceneScript("shop.talk", lines.last());
    RenderCollectionPage();
}

std::vector<SceneRow> ShopTalkRows() {
    std::vector<SceneRow> rows;
    int site = 0;
    // One message row of the procedure; rows that say one of several texts list each, on one line.
    auto add = [&](std::initializer_list<TalkRow> texts) {
        ++site;
        for (const TalkRow& t : texts) {
            SceneRow row;
            row.line = site;
            row.command = 1;
            row.c = kFaceSide;
            row.a = kWindowX;
            row.b = kWindowY;
            row.name = std::string(kFace);
            row.textKey = std::string(t.key);
            rows.push_back(std::move(row));
        }
    };
    add({kOpen});
    for (const QuestTalk& t : kQuestTalk) {
        add({t.first});
        add({t.second});
        add({t.third});
    }
    add({kNoneFirst});
    add({kQuestTalk[0].second, kQuestTalk[1].second, kQuestTalk[2].second, kQuestTalk[3].second});
    add({kQuestTalk[0].third, kQuestTalk[1].third, kQuestTalk[2].third, kQuestTalk[3].third});
    add({kNoneLast});
    for (const TalkRow& t : kReported) add({t});
    add({kHall});
    for (const TalkRow& t : kFinal) add({t});
    for (const TalkRow& t : kAfter) add({t});
    add({kPageLead});
    add({kPageLook});
    add({kRemarks[0], kRemarks[1], kRemarks[2], kRemarks[3], kRemarks[4]});
    add({kPageEnd});
    return rows;
}

}  // namespace game
