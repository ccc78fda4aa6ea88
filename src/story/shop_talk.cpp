// story/shop_talk.cpp: the shopkeeper's talk, answer 3 of the shop choice. パミーナ speaks in the
// lower place of window 1 with her face on the left: an opening line, a few lines on how the
// story stands, then the item collection page shown over the dialogue with a remark on the
// share collected. Written line by line, as its length follows the story flags.
#include <string>
#include <string_view>

#include "base/scene_text.h"
#include "menus/collection_page.h"
#include "script/event_script.h"
#include "shell/call_trace.h"
#include "story/scene_rows.h"
#include "story/story_scenes.h"

namespace game {

namespace {

constexpr int kFlagFinalOpen = 7;
constexpr int kFlagForestStep = 9;
constexpr int kFlagFirstQuest = 10;    // 10..13: the four elemental quests
constexpr int kFlagEndingsSeen = 80;
constexpr int kQuestReported = 5;

constexpr std::string_view kFace = "pamF1";
constexpr std::string_view kClear = "998";

class Lines {
public:
    void Say(std::string_view text) {
        ++n_;
        ScriptSetLine(n_, 1, 1, std::string(kFace), 70, 320, std::string(kClear) + std::string(text));
    }
    void Put(int command, int c, std::string_view name, int a) {
        ++n_;
        ScriptSetLine(n_, command, c, std::string(name), a, 0, "");
    }
    int last() const { return n_; }

private:
    int n_ = 0;
};

// The three lines of the quest topics 1..4; a quest not yet started (topic 0) repeats the last two.
struct QuestTalk {
    std::string_view first, second, third;
};
constexpr QuestTalk kQuestTalk[] = {
    {base::SceneText<"shop.quest1.1">(), base::SceneText<"shop.quest1.2">(), base::SceneText<"shop.quest1.3">()},
    {base::SceneText<"shop.quest2.1">(), base::SceneText<"shop.quest2.2">(), base::SceneText<"shop.quest2.3">()},
    {base::SceneText<"shop.quest3.1">(), base::SceneText<"shop.quest3.2">(), base::SceneText<"shop.quest3.3">()},
    {base::SceneText<"shop.quest4.1">(), base::SceneText<"shop.quest4.2">(), base::SceneText<"shop.quest4.3">()},
};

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
            lines.Say(base::SceneText<"shop.none.1">());
            bool noneStarted = true;
            for (int q = 0; q < 4; ++q) {
                if (StoryFlags[static_cast<size_t>(kFlagFirstQuest + q)] != 0) {
                    noneStarted = false;
                    continue;
                }
                lines.Say(kQuestTalk[q].second);
                lines.Say(kQuestTalk[q].third);
            }
            if (noneStarted) lines.Say(base::SceneText<"shop.none.2">());
            break;
        }
        case 5:
            lines.Say(base::SceneText<"shop.reported.1">());
            lines.Say(base::SceneText<"shop.reported.2">());
            break;
        case 6: lines.Say(base::SceneText<"shop.hall.1">()); break;
        case 7:
            lines.Say(base::SceneText<"shop.final.1">());
            lines.Say(base::SceneText<"shop.final.2">());
            lines.Say(base::SceneText<"shop.final.3">());
            break;
        default:
            lines.Say(base::SceneText<"shop.after.1">());
            lines.Say(base::SceneText<"shop.after.2">());
            break;
    }
}

std::string_view RemarkOn(int percent) {
    if (percent < 40) return base::SceneText<"shop.remark.few">();
    if (percent < 60) return base::SceneText<"shop.remark.some">();
    if (percent < 80) return base::SceneText<"shop.remark.half">();
    if (percent < 100) return base::SceneText<"shop.remark.most">();
    return base::SceneText<"shop.remark.all">();
}

}  // namespace

void ShopTalkScene() {
    TraceCall("ShopTalkScene");
    Lines lines;
    lines.Say(base::SceneText<"shop.open">());
    CountItemCollection();
    TalkOfTopic(lines, ChooseTopic());
    lines.Say(base::SceneText<"shop.page.lead">());
    lines.Put(-1, 0, "", 0);
    lines.Put(41, 0, "", 30);
    lines.Put(211, 0, "", 0);
    lines.Say(base::SceneText<"shop.page.look">());
    // The remark follows the count made above; the page counts again, leaving out the weapon
    // categories' placeholder, and may show another share.
    lines.Say(RemarkOn(CollectionPercent));
    lines.Put(212, 0, "", 0);
    lines.Say(base::SceneText<"shop.page.end">());
    if (SceneLeader() == 1) lines.Put(7, 0, "tiakam1", 0);
    EndSceneScript("shop.talk", lines.last());
    RenderCollectionPage();
}

}  // namespace game
