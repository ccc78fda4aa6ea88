// areas/miti_encounter.cpp: the meeting with ミティ as one table of rows. Each row says at which
// meetings it is written (by the count of earlier meetings), whether only on the coast, and for
// which leaders; the rows that hold are numbered from line 1 in table order. The wording of the
// messages is content/texts/miti.tsv.
#include "areas/miti_encounter.h"

#include <string>
#include <string_view>

#include "base/scene_text.h"
#include "field/screens.h"
#include "party/character_setup.h"
#include "script/event_script.h"

namespace game {

namespace {

// Which meetings a row belongs to, by the count of earlier meetings n.
enum Meeting : unsigned {
    kFirst = 1,    // n = 0
    kSecond = 2,   // n = 1
    kThird = 4,    // n = 2
    kLater = 8,    // n of 3 or more
    kEvery = 16,   // every n, a count damaged below 0 included
};

// Leaders 1..8 as bits; 0 is every leader, an id outside 1..8 included.
constexpr unsigned Leader(int id) { return 1u << id; }
constexpr unsigned kAnyLeader = 0;

struct MitiRow {
    unsigned meetings;
    bool coastOnly;
    unsigned leaders;
    int command;
    std::string_view name;   // face of a message, track of the music
    int a, b, c;
    std::string_view text;   // glyph codes of a message
};

constexpr int kMessage1 = 1, kMessage2 = 2, kClose1 = -1, kClose2 = -2, kMusic = 5, kFadeIn = 12,
              kFadeOut = 13, kWait = 41, kRemoveActor = 220;

// Window 1 at the top with the face on the left; window 2 at the bottom with the face on the right.
constexpr MitiRow Top(unsigned meetings, bool coastOnly, unsigned leaders, std::string_view face, std::string_view text) {
    return {meetings, coastOnly, leaders, kMessage1, face, 50, 40, 1, text};
}
constexpr MitiRow Low(unsigned meetings, unsigned leaders, std::string_view face, std::string_view text) {
    return {meetings, false, leaders, kMessage2, face, 70, 320, 2, text};
}
constexpr MitiRow Plain(unsigned meetings, unsigned leaders, int command, int a = 0, int c = 0) {
    return {meetings, false, leaders, command, "", a, 0, c, ""};
}

template <base::FixedString Key>
constexpr std::string_view T() { return base::SceneText<Key>(); }

constexpr bool kCoast = true;
constexpr bool kAnywhere = false;
constexpr std::string_view kMiti = "mitF1";

inline constexpr MitiRow kMitiRows[] = {
    {kEvery, kAnywhere, kAnyLeader, kMusic, "ALICE", 0, 0, 0, ""},
    // The first meeting: her greeting and the leader's answer.
    Top(kFirst, kAnywhere, Leader(1), kMiti, T<"miti.greet1">()),
    Low(kFirst, Leader(1), "tiaF4", T<"miti.reply1">()),
    Top(kFirst, kAnywhere, Leader(2), kMiti, T<"miti.greet2">()),
    Low(kFirst, Leader(2), "morF2", T<"miti.reply2">()),
    Top(kFirst, kAnywhere, Leader(3), kMiti, T<"miti.greet3">()),
    Low(kFirst, Leader(3), "croF2", T<"miti.reply3">()),
    Top(kFirst, kAnywhere, Leader(4), kMiti, T<"miti.greet2">()),
    Low(kFirst, Leader(4), "livF4", T<"miti.reply4">()),
    Top(kFirst, kAnywhere, Leader(5), kMiti, T<"miti.greet3">()),
    Low(kFirst, Leader(5), "rilF1", T<"miti.reply5">()),
    Top(kFirst, kAnywhere, Leader(6), kMiti, T<"miti.greet2">()),
    Low(kFirst, Leader(6), "resF2", T<"miti.reply6">()),
    Top(kFirst, kAnywhere, Leader(7), kMiti, T<"miti.greet7">()),
    Low(kFirst, Leader(7), "oliF2", T<"miti.reply7">()),
    Top(kFirst, kAnywhere, Leader(8), kMiti, T<"miti.greet3">()),
    // What she tells: about herself the first time, a word of recognition later.
    Top(kFirst, kAnywhere, kAnyLeader, kMiti, T<"miti.about1">()),
    Top(kFirst, kAnywhere, kAnyLeader, kMiti, T<"miti.about2">()),
    Top(kSecond, kAnywhere, kAnyLeader, kMiti, T<"miti.again1">()),
    Top(kThird, kAnywhere, kAnyLeader, kMiti, T<"miti.again2">()),
    Top(kLater, kAnywhere, kAnyLeader, kMiti, T<"miti.again3">()),
    Top(kLater, kAnywhere, kAnyLeader, kMiti, T<"miti.again4">()),
    // The sea: only on the coast.
    Top(kFirst | kSecond | kThird | kLater, kCoast, kAnyLeader, kMiti, T<"miti.sea1">()),
    Top(kFirst | kSecond | kThird | kLater, kCoast, kAnyLeader, kMiti, T<"miti.sea2">()),
    // Her goodbye: everywhere at the first and later meetings, on the coast only at the others.
    Top(kFirst | kLater, kAnywhere, kAnyLeader, kMiti, T<"miti.goodbye">()),
    Top(kSecond | kThird, kCoast, kAnyLeader, kMiti, T<"miti.goodbye">()),
    // The screen goes dark; TIAL has a word in the dark after the first meeting.
    Plain(kEvery, kAnyLeader, kClose1),
    Plain(kEvery, kAnyLeader, kClose2),
    Plain(kEvery, kAnyLeader, kFadeOut),
    Low(kFirst, Leader(1), "tiaF4", T<"miti.dark1">()),
    Plain(kFirst, kAnyLeader, kClose2),
    // She leaves while it is dark.
    Plain(kEvery, kAnyLeader, kWait, 60),
    Plain(kEvery, kAnyLeader, kRemoveActor, 0, kMitiSlot),
    Plain(kEvery, kAnyLeader, kFadeIn),
    Plain(kEvery, kAnyLeader, kWait, 30),
    // The leader's word after her, at the first meeting.
    Low(kFirst, Leader(1), "tiaF4", T<"miti.part1">()),
    Low(kFirst, Leader(2), "morF2", T<"miti.part2">()),
    Low(kFirst, Leader(3), "croF2", T<"miti.part3">()),
    Low(kFirst, Leader(4), "livF3", T<"miti.part4">()),
    Low(kFirst, Leader(5), "rilF1", T<"miti.part5">()),
    Low(kFirst, Leader(6), "resF2", T<"miti.part6">()),
    Low(kFirst, Leader(7), "oliF2", T<"miti.part7">()),
};

unsigned MeetingOf(int n) {
    if (n < 0) return kEvery;
    if (n == 0) return kFirst | kEvery;
    if (n == 1) return kSecond | kEvery;
    if (n == 2) return kThird | kEvery;
    return kLater | kEvery;
}

bool LeaderMatches(unsigned leaders) {
    if (leaders == kAnyLeader) return true;
    if (CurrentCharacter < 1 || CurrentCharacter > 8) return false;
    return (leaders & Leader(CurrentCharacter)) != 0;
}

}  // namespace

int MitiEncounterScene() {
    const int n = StoryFlags[kFlagMitiMeetings];
    const unsigned meeting = MeetingOf(n);
    const bool coast = AreaName == "海岸";
    int line = 0;
    for (const MitiRow& row : kMitiRows) {
        if ((row.meetings & meeting) == 0) continue;
        if (row.coastOnly && !coast) continue;
        if (!LeaderMatches(row.leaders)) continue;
        // A message opens its window on a clean part ("998") before its own text.
        const std::string text = row.text.empty() ? std::string() : "998" + std::string(row.text);
        ScriptSetLine(++line, row.command, row.c, std::string(row.name), row.a, row.b, text);
    }
    const int end = line + 1;
    ScriptLines[static_cast<size_t>(end)].command = 0;
    // A save can hold any 16-bit count: the meeting is counted up to the limit, never past it.
    StoryFlags[kFlagMitiMeetings] = n >= 32767 ? 32767 : n + 1;
    return end;
}

}  // namespace game
