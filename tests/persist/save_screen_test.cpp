// The save and load screen through the real start-up and main loop with scripted keys, and a
// game saved, the program ended and started again, and the save loaded back.
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "base/glyph_text.h"
#include "items/item_table.h"
#include "media/sound.h"
#include "media/textures.h"
#include "persist/game_state_file.h"
#include "persist/save_screen.h"
#include "persist/save_slots.h"
#include "persist/config.h"
#include "platform/file_faults.h"
#include "platform/files.h"
#include "shell/main_loop.h"
#include "shell/title.h"
#include "shell/front_end_fixture.h"
#include "support/drawn_pixels.h"
#include "support/stderr_watch.h"

namespace {

using namespace game;
using namespace frontend;

constexpr int kVkZ = 90;
constexpr int kGlyphSheetTag = 9;
constexpr int kPortraitSheetTag = 35;

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < text.size()) {
        const size_t end = text.find("\r\n", start);
        if (end == std::string::npos) break;
        lines.push_back(text.substr(start, end - start));
        start = end + 2;
    }
    return lines;
}

class SaveScreen : public FrontEnd {
protected:
    std::string Text(const std::string& gamePath) {
        const auto bytes = plat::ReadGameFile(gamePath, game::kLargestPlayerFile);
        return bytes ? std::string(bytes->begin(), bytes->end()) : std::string("<missing>");
    }
    // The plain files of a folder. A listing that fails fails the test: it is never taken for a
    // folder without files.
    std::vector<std::string> FilesOf(const std::string& folder) {
        std::optional<std::vector<std::string>> names = plat::ListPlainFiles(folder);
        if (!names) ADD_FAILURE() << folder << " cannot be listed: " << plat::LastFileFault();
        return names.value_or(std::vector<std::string>{});
    }
    std::vector<std::pair<std::string, std::string>> Contents(const std::string& folder) {
        std::vector<std::pair<std::string, std::string>> out;
        for (const std::string& name : FilesOf(folder)) out.emplace_back(name, Text(folder + "\\" + name));
        return out;
    }
    bool Played(int channel, const std::string& name) {
        const auto& names = SoundNames[static_cast<size_t>(channel)];
        return std::find(names.begin(), names.end(), name) != names.end();
    }
    // From the title: a new game on the first new-game row, a few frames of field play.
    void NewGameFromTitle() {
        StartAtTitle();
        ASSERT_EQ(TitleRow, 1);
        Tap(kVkEnter);
        testsupport::SkipNewGameOpening();
        Passes(5);
        ASSERT_EQ(GameState, kStateField);
    }
    // The field asks for the save screen in save mode, as the menu's save entry does.
    void OpenSaveScreenFromField() {
        SaveScreenMode = kSaveScreenSave;
        PendingState = kStateSaveScreen;
        Passes(32);
        ASSERT_EQ(GameState, kStateSaveScreen);
        ASSERT_EQ(FadeFrames, 0);
    }
    // From the title's load row into the load screen, its fade finished.
    void OpenLoadScreenFromTitle() {
        ASSERT_EQ(TitleRow, kTitleRowLoad);
        Tap(kVkEnter);
        Passes(32);
        ASSERT_EQ(GameState, kStateSaveScreen);
        ASSERT_EQ(SaveScreenMode, kSaveScreenLoad);
        ASSERT_EQ(FadeFrames, 0);
    }
    // The glyphs drawn on a slot's caption line (56 below its panel's corner, where the empty-slot
    // caption stands) while the panels were composed, read back into text through the glyph table.
    std::string CaptionOf(int slot) {
        const int sx = PanelSourceX[static_cast<size_t>(slot)];
        const int sy = PanelSourceY[static_cast<size_t>(slot)];
        std::string codes;
        for (const auto& d : recorder().draws()) {
            if (d.tag != kGlyphSheetTag || d.target != AreaTargetC || d.y != static_cast<float>(sy + 56)) continue;
            if (d.x < static_cast<float>(sx) || d.x >= static_cast<float>(sx + 256)) continue;
            const int column = d.src.left / 16 + 1;
            const int row = d.src.top / 16;
            const int code = column == 31 ? 961 + row : row * 30 + column;
            codes += std::to_string(1000 + code).substr(1);
        }
        return base::DecodeGlyphText(codes);
    }
    // The leader portraits drawn at a slot's panel (its corner a few pixels from the panel's
    // top-left corner) while the panels were composed.
    int PortraitsOn(int slot) {
        const auto sx = static_cast<float>(PanelSourceX[static_cast<size_t>(slot)]);
        const auto sy = static_cast<float>(PanelSourceY[static_cast<size_t>(slot)]);
        int portraits = 0;
        for (const auto& d : recorder().draws()) {
            if (d.tag == kPortraitSheetTag && d.target == AreaTargetC && d.x >= sx && d.x < sx + 64 && d.y >= sy - 8 &&
                d.y < sy + 8) {
                ++portraits;
            }
        }
        return portraits;
    }
    // Draws of the panels (render target AreaTargetC) onto the screen, as (x, y).
    std::vector<std::pair<float, float>> PanelDraws() {
        std::vector<std::pair<float, float>> at;
        for (const auto& d : recorder().draws()) {
            if (d.tag == kAreaTargetCTag && d.target == 0) at.emplace_back(d.x, d.y);
        }
        return at;
    }
};

TEST_F(SaveScreen, SavingToSlotThreeThenLoadingItBackAfterARestartGivesTheSameGame) {
    NewGameFromTitle();
    OpenSaveScreenFromField();
    // No slot used yet: the cursor starts on the back row.
    EXPECT_EQ(SaveCursorRow, 4);
    for (int i = 0; i < 3; ++i) Tap(kVkDown);
    EXPECT_EQ(SaveCursorRow, 3);
    EXPECT_EQ(SaveCursorColumn, 1);
    Tap(kVkEnter);
    // Saved, and the screen entered again with the cursor on slot 3 and its summary.
    EXPECT_EQ(GameState, kStateSaveScreen);
    EXPECT_EQ(SaveSlot, 3);
    EXPECT_EQ(Text("\\QLT\\MAP\\cont.txt"), "3\r\n");
    EXPECT_EQ(FilesOf("\\QLT\\MAP\\dat3"), (std::vector<std::string>{"MP1.qlm", "data.qlm"}));
    EXPECT_EQ(SlotLeader[3], 8);
    EXPECT_EQ(SlotLeader[1], 0);
    EXPECT_EQ(SaveCursorRow, 3);
    Passes(32);
    EXPECT_TRUE(MatchesGolden("save_screen_save_mode"));
    const std::string saved = Text("\\QLT\\MAP\\dat3\\data.qlm");
    const auto savedFiles = Contents("\\QLT\\MAP\\dat3");

    // Cancel: back to the field.
    Tap(kVkEscape);
    Passes(32);
    EXPECT_EQ(GameState, kStateField);

    // The program ends and starts again; the title offers the load row and the screen slot 3.
    EndAndResetGame();
    StartAtTitle();
    EXPECT_EQ(SaveSlot, 3);
    OpenLoadScreenFromTitle();
    EXPECT_EQ(SaveCursorColumn, 1);
    EXPECT_EQ(SaveCursorRow, 3);
    EXPECT_TRUE(MatchesGolden("save_screen_load_mode"));
    Tap(kVkEnter);
    EXPECT_TRUE(Played(1, "\\data\\def\\lassta1") || Played(1, "\\data\\def\\lassta3"));
    Passes(32);
    ASSERT_EQ(GameState, kStateField);

    // Every line of the game state is the saved one, but for what a continue always sets (the
    // key item (15, 30) is owned once) and for the entry into the saved screen, which ages every
    // other map set's visit count by one.
    const std::vector<std::string> before = Lines(saved);
    const std::vector<std::string> after = Lines(BuildGameStateText());
    ASSERT_EQ(after.size(), before.size());
    const size_t keyItemLine = 1 + 14 * 31 + 30;
    for (size_t i = 0; i < before.size(); ++i) {
        if (i == keyItemLine) continue;
        if (i >= 626 && i <= 670) {
            const int mapSet = static_cast<int>(i) - 625;
            const int expected = mapSet == 1 ? 0 : std::stoi(before[i]) + 1;
            EXPECT_EQ(after[i], std::to_string(expected)) << "line " << i + 1;
            continue;
        }
        EXPECT_EQ(after[i], before[i]) << "line " << i + 1;
    }
    EXPECT_EQ(after[keyItemLine].substr(0, 2), "1,");
    EXPECT_EQ(Contents("\\QLT\\MAP\\dat-1"), savedFiles);
}

// A save into a slot beside which a file of the player's holds a name the save needs
// ("dat3.old") is refused before anything is written, with a message naming it: the game does not
// end, the screen stays open (a beep), and another slot takes the save.
TEST_F(SaveScreen, ASaveRefusedForAFileInTheWayKeepsTheScreenOpenForAnotherSlot) {
    NewGameFromTitle();
    const std::string inTheWay = programFolder() + "/QLT/MAP/dat3.old";
    ASSERT_TRUE(plat::WriteGameFileAtomic("\\QLT\\MAP\\dat3.old", std::string_view("the player's notes")));
    OpenSaveScreenFromField();
    for (int i = 0; i < 3; ++i) Tap(kVkDown);
    ASSERT_EQ(SaveCursorRow, 3);
    SoundNames[1].fill("");
    testing::internal::CaptureStderr();
    Tap(kVkEnter);
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("The game was not saved in slot 3: the slot keeps the save it had, and play goes on."), std::string::npos)
        << said;
    EXPECT_NE(said.find(inTheWay), std::string::npos) << said;
    EXPECT_EQ(QuitRequest, 0);
    EXPECT_EQ(GameState, kStateSaveScreen);
    EXPECT_TRUE(Played(1, "\\data\\def\\beep1"));
    EXPECT_EQ(FilesOf("\\QLT\\MAP\\dat3"), std::vector<std::string>{});
    EXPECT_EQ(Text("\\QLT\\MAP\\cont.txt"), "<missing>");
    EXPECT_EQ(Text("\\QLT\\MAP\\dat3.old"), "the player's notes");
    // The next slot up takes the save.
    Tap(kVkUp);
    Tap(kVkEnter);
    EXPECT_EQ(QuitRequest, 0);
    EXPECT_EQ(SaveSlot, 2);
    EXPECT_EQ(FilesOf("\\QLT\\MAP\\dat2"), (std::vector<std::string>{"MP1.qlm", "data.qlm"}));
    EXPECT_EQ(Text("\\QLT\\MAP\\cont.txt"), "2\r\n");
}

// A save whose slot file (cont.txt) cannot be written, a folder standing in its place, is still
// a whole save: the screen goes on as after any save, and the player is told on stderr that the
// slot saved last could not be recorded, naming the file and why.
TEST_F(SaveScreen, ASaveWhoseSlotFileCannotBeWrittenIsKeptAndSaysSo) {
    NewGameFromTitle();
    ASSERT_TRUE(plat::MakeGameFolder("\\QLT\\MAP\\cont.txt"));
    OpenSaveScreenFromField();
    for (int i = 0; i < 2; ++i) Tap(kVkDown);
    ASSERT_EQ(SaveCursorRow, 2);
    testing::internal::CaptureStderr();
    Tap(kVkEnter);
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(GameState, kStateSaveScreen);
    EXPECT_EQ(SaveSlot, 2);
    EXPECT_EQ(FilesOf("\\QLT\\MAP\\dat2"), (std::vector<std::string>{"MP1.qlm", "data.qlm"}));
    EXPECT_NE(said.find("saved in slot 2"), std::string::npos) << said;
    EXPECT_NE(said.find(programFolder() + "/QLT/MAP/cont.txt"), std::string::npos) << said;
    EXPECT_NE(said.find("could not be written"), std::string::npos) << said;
    EXPECT_EQ(plat::GameFolderExists("\\QLT\\MAP\\cont.txt"), plat::Found::Yes);
}

TEST_F(SaveScreen, TheCursorMovesAsTheKeysSayWithItsSoundsAndHeldRepeats) {
    StartAtTitle();
    TitleRow = kTitleRowLoad;   // no save yet: the load screen opens on the back row
    OpenLoadScreenFromTitle();
    EXPECT_EQ(SaveCursorRow, 4);
    recorder().clear();
    Pass();
    // Six panels at their places, the arrow beside the back label.
    EXPECT_EQ(PanelDraws(), (std::vector<std::pair<float, float>>{
                                {40, 35}, {40, 168}, {40, 301}, {335, 35}, {335, 168}, {335, 301}}));
    EXPECT_EQ(CursorDraws(), (std::vector<std::pair<float, float>>{{265, 440}}));
    struct Step { int key; int column, row; } steps[] = {
        {kVkDown, 1, 1}, {kVkUp, 1, 4}, {kVkUp, 1, 3}, {kVkRight, 2, 3}, {kVkRight, 2, 3},
        {kVkDown, 2, 4}, {kVkLeft, 1, 4}, {kVkDown, 1, 1},
    };
    for (const Step& s : steps) {
        SoundNames[2].fill("");
        Tap(s.key);
        EXPECT_EQ(SaveCursorColumn, s.column) << s.key;
        EXPECT_EQ(SaveCursorRow, s.row) << s.key;
        EXPECT_TRUE(Played(2, "\\data\\def\\comm1"));
        EXPECT_EQ(Played(2, "\\data\\def\\kira2"), s.key == kVkLeft || s.key == kVkRight);
    }
    // On a slot: the frame around its panel and the arrow at its left middle.
    recorder().clear();
    Pass();
    EXPECT_EQ(CursorDraws(), (std::vector<std::pair<float, float>>{{40, 99}}));
    // Held down for 45 frames: moves on frames 1, 22 and 43.
    int moves = 0;
    int row = SaveCursorRow;
    for (int f = 0; f < 45; ++f) {
        Pass({kVkDown});
        moves += SaveCursorRow != row;
        row = SaveCursorRow;
    }
    EXPECT_EQ(moves, 3);
}

// On every slot and on the back row the arrow stands beside what it points at: no arrow pixel on
// a glyph of the slots' captions, numbers and labels or of the back word, with one slot saved
// (its summary drawn) and the others empty (their まだデータなし caption).
TEST_F(SaveScreen, TheArrowCoversNoGlyphOfTheSlotsOrTheBackWord) {
    const testsupport::KitPicture cursor = testsupport::ReadKitPicture("data\\qlcg\\ic2\\cur.qas");
    const testsupport::KitPicture glyphs = testsupport::ReadKitPicture("data\\qlcg\\ic2\\font1.qas");
    const testsupport::KitPicture words = testsupport::ReadKitPicture("data\\qlcg\\ic2\\moziicon.qas");
    const testsupport::KitPicture icons = testsupport::ReadKitPicture("data\\qlcg\\ic2\\icon.qas");
    const testsupport::KitPicture labels = testsupport::ReadKitPicture("data\\qlcg\\ic2\\stsicon.qas");
    ASSERT_GT(cursor.width, 0);
    ASSERT_GT(glyphs.width, 0);
    ASSERT_GT(words.width, 0);
    ASSERT_GT(icons.width, 0);
    ASSERT_GT(labels.width, 0);
    NewGameFromTitle();
    OpenSaveScreenFromField();
    for (int i = 0; i < 3; ++i) Tap(kVkDown);
    Tap(kVkEnter);   // slot 3 saved: its panel shows the summary
    Passes(32);
    ASSERT_EQ(SlotLeader[3], 8);
    for (int slot = 1; slot <= 7; ++slot) {
        SCOPED_TRACE(slot);
        SaveCursorColumn = slot <= 3 || slot == 7 ? 1 : 2;
        SaveCursorRow = slot == 7 ? 4 : (slot - 1) % 3 + 1;
        CursorPulse = 0;
        recorder().clear();
        RenderSlotPanels();
        Pass();
        std::set<std::pair<int, int>> arrow, text;
        for (const plat::RecordedDraw& d : recorder().draws()) {
            if (d.tag == kCursorSheetTag && d.target == 0) {
                const auto drawn = testsupport::Footprint(d, [&](int x, int y) { return cursor.Seen(x, y, 96); });
                arrow.insert(drawn.begin(), drawn.end());
            }
            if (d.tag == 60 && d.target == 0) {
                const auto drawn = testsupport::Footprint(d, [&](int x, int y) { return words.Seen(x, y, 96); });
                text.insert(drawn.begin(), drawn.end());
            }
        }
        struct Sheet { int tag; const testsupport::KitPicture* picture; };
        for (const Sheet& sheet : {Sheet{9, &glyphs}, Sheet{64, &icons}, Sheet{61, &labels}}) {
            const auto drawn = testsupport::PanelFootprint(recorder().draws(), sheet.tag, AreaTargetC,
                                                           [&](int x, int y) { return sheet.picture->Seen(x, y, 96); });
            text.insert(drawn.begin(), drawn.end());
        }
        ASSERT_FALSE(arrow.empty());
        ASSERT_GT(text.size(), 1000u);
        EXPECT_EQ(testsupport::Overlap(arrow, text), 0);
        for (const auto& [x, y] : arrow) {
            EXPECT_TRUE(x >= 0 && x < 640 && y >= 0 && y < 480) << x << "," << y;
            if (!(x >= 0 && x < 640 && y >= 0 && y < 480)) break;
        }
    }
}

// The slots' words (the empty-slot caption, a saved slot's area) lie on the backdrop band's even
// ground, never on its frame.
TEST_F(SaveScreen, TheSlotsWordsLieOnTheBackdropGround) {
    const testsupport::KitPicture glyphs = testsupport::ReadKitPicture("data\\qlcg\\ic2\\font1.qas");
    const testsupport::KitPicture backdrop = testsupport::ReadKitPicture("data\\qlcg\\ic2\\stsback.qas");
    ASSERT_GT(glyphs.width, 0);
    ASSERT_GT(backdrop.width, 0);
    NewGameFromTitle();
    OpenSaveScreenFromField();
    Tap(kVkDown);
    Tap(kVkEnter);   // slot 1 saved; the other five stay empty
    Passes(32);
    ASSERT_NE(SlotLeader[1], 0);
    recorder().clear();
    RenderSlotPanels();
    const testsupport::GlyphsOverBackdrop seen = testsupport::GlyphPixelsOnBackdropFrame(recorder().draws(), glyphs, backdrop);
    EXPECT_GT(seen.onBackdrop, 500);
    EXPECT_EQ(seen.onFrame, 0);
}

// What each state of a slot's folder shows on its panel and what confirming it in load mode does.
// A slot never saved into (no folder, or no data.qlm in it) says "まだデータなし" and only beeps; one
// whose data.qlm is there but cannot be read says "データが壊れています", and confirming it closes
// the screen, names the slot and the file in the failed-load message, leaves the working set as it
// was and comes back to the title. A good file shows its summary, with its leader's portrait, and
// loads.
TEST_F(SaveScreen, EachSlotStateShowsItsCaptionAndConfirmingItInLoadModeActsOnIt) {
    enum class Shows { Empty, Damaged, Saved };
    struct SlotCase {
        const char* state;
        std::function<void(const std::string& folder, const std::string& good)> make;   // game path of the slot folder
        Shows shows;
        const char* said;   // in the failed-load message, after the file
    };
    const std::string kData = "\\data.qlm";
    const std::vector<SlotCase> cases = {
        {"no folder", [](const std::string& folder, const std::string&) { ASSERT_TRUE(plat::RemoveGameFolder(folder)); },
         Shows::Empty, ""},
        {"folder without data file",
         [](const std::string& folder, const std::string&) {
             ASSERT_TRUE(plat::WriteGameFileAtomic(folder + "\\MP1.qlm", std::string_view("0\r\n0\r\n1\r\n")));
         },
         Shows::Empty, ""},
        {"empty file",
         [&](const std::string& folder, const std::string&) {
             ASSERT_TRUE(plat::WriteGameFileAtomic(folder + kData, std::string_view("")));
         },
         Shows::Damaged, "data.qlm, line 1"},
        {"truncated file",
         [&](const std::string& folder, const std::string& good) {
             ASSERT_TRUE(plat::WriteGameFileAtomic(folder + kData, good.substr(0, good.size() / 2)));
         },
         Shows::Damaged, "data.qlm, line"},
        {"garbage file",
         [&](const std::string& folder, const std::string&) {
             ASSERT_TRUE(plat::WriteGameFileAtomic(folder + kData, std::string("\x00\x01\xff garbage\r\n", 13)));
         },
         Shows::Damaged, "data.qlm, line 1"},
        {"a folder named data.qlm",
         [&](const std::string& folder, const std::string&) { ASSERT_TRUE(plat::MakeGameFolder(folder + kData)); },
         Shows::Damaged, "cannot be read: a folder stands in place of the file"},
        {"a link named data.qlm that leads nowhere",
         [&](const std::string& folder, const std::string&) {
             const std::string real = *plat::ResolveGamePath(folder);
             std::filesystem::create_symlink(real + "/gone.qlm", real + "/data.qlm");
         },
         Shows::Damaged, "cannot be read: a link that leads nowhere"},
        {"good file",
         [&](const std::string& folder, const std::string& good) {
             ASSERT_TRUE(plat::WriteGameFileAtomic(folder + kData, good));
         },
         Shows::Saved, ""},
    };

    // A good save to copy from.
    StartAtTitle();
    Tap(kVkEnter);
    Passes(5);
    SaveToSlot(6);
    const std::string good = Text("\\QLT\\MAP\\dat6\\data.qlm");
    ASSERT_GT(good.size(), 1000u);

    // Six slots a round; the good file, which ends a round in the field, comes last.
    for (size_t first = 0; first < cases.size(); first += kSaveSlots) {
        const size_t count = std::min(cases.size() - first, static_cast<size_t>(kSaveSlots));
        EndAndResetGame();
        StartAtTitle();
        for (int slot = 1; slot <= kSaveSlots; ++slot) ASSERT_TRUE(plat::RemoveGameFolder(SlotFolderPath(slot)));
        for (size_t i = 0; i < count; ++i) {
            const std::string folder = SlotFolderPath(static_cast<int>(i) + 1);
            ASSERT_TRUE(plat::MakeGameFolder(folder));
            cases[first + i].make(folder, good);
        }
        const auto working = Contents("\\QLT\\MAP\\dat-1");
        TitleRow = kTitleRowLoad;
        recorder().clear();
        OpenLoadScreenFromTitle();
        for (size_t i = 0; i < count; ++i) {
            const SlotCase& c = cases[first + i];
            const int slot = static_cast<int>(i) + 1;
            SCOPED_TRACE(c.state);
            const char* caption = c.shows == Shows::Empty ? "まだデータなし" : c.shows == Shows::Damaged ? "データが壊れています" : "";
            EXPECT_EQ(CaptionOf(slot), caption);
            // Only a saved slot's panel shows its leader's portrait; an empty or damaged one has
            // no leader to show.
            EXPECT_EQ(PortraitsOn(slot), c.shows == Shows::Saved ? 1 : 0);
            EXPECT_EQ(SlotLeader[static_cast<size_t>(slot)] != 0, c.shows == Shows::Saved);
            EXPECT_EQ(SlotDamaged[static_cast<size_t>(slot)], c.shows == Shows::Damaged);
        }
        for (size_t i = 0; i < count; ++i) {
            const SlotCase& c = cases[first + i];
            const int slot = static_cast<int>(i) + 1;
            SCOPED_TRACE(c.state);
            if (GameState != kStateSaveScreen) {
                TitleRow = kTitleRowLoad;
                OpenLoadScreenFromTitle();
            }
            SaveCursorColumn = 1 + (slot - 1) / 3;
            SaveCursorRow = (slot - 1) % 3 + 1;
            SoundNames[1].fill("");
            testsupport::StderrWatch watch;
            Tap(kVkZ);
            const bool beeped = Played(1, "\\data\\def\\beep1");
            Passes(32);
            const std::string said = watch.Take();
            switch (c.shows) {
            case Shows::Empty:
                EXPECT_TRUE(beeped);
                EXPECT_EQ(GameState, kStateSaveScreen);
                EXPECT_EQ(FadeFrames, 0);
                EXPECT_EQ(said.find("could not be loaded"), std::string::npos) << said;
                break;
            case Shows::Damaged: {
                EXPECT_TRUE(beeped);
                EXPECT_EQ(GameState, kStateTitle);
                EXPECT_EQ(QuitRequest, 0);
                const std::string file = programFolder() + "/QLT/MAP/dat" + std::to_string(slot) + "/data.qlm";
                const size_t named = said.find("The saved game in slot " + std::to_string(slot) + " could not be loaded.");
                EXPECT_NE(named, std::string::npos) << said;
                EXPECT_NE(said.find(file, named), std::string::npos) << said;
                EXPECT_NE(said.find(c.said, said.find(file)), std::string::npos) << said;
                EXPECT_EQ(Contents("\\QLT\\MAP\\dat-1"), working);
                Passes(40);
                ASSERT_EQ(FadeFrames, 0);
                break;
            }
            case Shows::Saved:
                EXPECT_FALSE(beeped);
                EXPECT_EQ(GameState, kStateField);
                EXPECT_EQ(said.find("could not be loaded"), std::string::npos) << said;
                break;
            }
        }
    }
}

// A slot folder an earlier failure left moved aside is put back when the screen reads it, and
// shows its save. One that cannot come back is shown damaged, and confirming it names the slot and
// the folder set aside: the save there is never taken for an empty slot.
TEST_F(SaveScreen, ASlotSetAsideComesBackOrIsShownDamaged) {
    StartAtTitle();
    Tap(kVkEnter);
    Passes(5);
    SaveToSlot(4);
    EndAndResetGame();
    StartAtTitle();
    ASSERT_TRUE(plat::RenameGameFolder(SlotFolderPath(4), SlotFolderPath(4) + ".old"));
    TitleRow = kTitleRowLoad;
    OpenLoadScreenFromTitle();
    EXPECT_EQ(SlotLeader[4], 8);
    EXPECT_EQ(plat::GameFileExists("\\QLT\\MAP\\dat4\\data.qlm"), plat::Found::Yes);

    Tap(kVkEscape);
    Passes(40);
    ASSERT_EQ(GameState, kStateTitle);
    ASSERT_TRUE(plat::RenameGameFolder(SlotFolderPath(4), SlotFolderPath(4) + ".old"));
    plat::SetRenameFaults({EACCES, EACCES, 0});
    testsupport::StderrWatch watch;
    TitleRow = kTitleRowLoad;
    recorder().clear();
    OpenLoadScreenFromTitle();
    EXPECT_EQ(SlotLeader[4], 0);
    EXPECT_TRUE(SlotDamaged[4]);
    EXPECT_EQ(CaptionOf(4), "データが壊れています");
    SaveCursorColumn = 2;
    SaveCursorRow = 1;
    Tap(kVkZ);
    Passes(32);
    plat::SetRenameFaults({});
    const std::string said = watch.Take();
    EXPECT_EQ(GameState, kStateTitle);
    const size_t named = said.find("The saved game in slot 4 could not be loaded.");
    EXPECT_NE(named, std::string::npos) << said;
    EXPECT_NE(said.find("set aside", named), std::string::npos) << said;
    EXPECT_EQ(plat::GameFileExists("\\QLT\\MAP\\dat4.old\\data.qlm"), plat::Found::Yes);
}

// In save mode a damaged slot is one the player may save over, seeing it damaged: the new save
// replaces the file and the panel then shows its summary.
TEST_F(SaveScreen, ADamagedSlotCanBeSavedOver) {
    NewGameFromTitle();
    ASSERT_TRUE(plat::WriteGameFileAtomic("\\QLT\\MAP\\dat1\\data.qlm", std::string_view("3\r\n")));
    recorder().clear();
    OpenSaveScreenFromField();
    EXPECT_EQ(CaptionOf(1), "データが壊れています");
    Tap(kVkDown);
    ASSERT_EQ(SaveCursorRow, 1);
    Tap(kVkEnter);
    EXPECT_EQ(QuitRequest, 0);
    EXPECT_EQ(SaveSlot, 1);
    EXPECT_EQ(SlotLeader[1], 8);
    EXPECT_FALSE(SlotDamaged[1]);
    EXPECT_EQ(Text("\\QLT\\MAP\\cont.txt"), "1\r\n");
}

// Confirm and cancel together on a used slot in load mode: the cancel wins, back to the title.
TEST_F(SaveScreen, ConfirmAndCancelTogetherOnAUsedSlotGoBackToTheTitle) {
    StartAtTitle();
    Tap(kVkEnter);
    Passes(5);
    SaveToSlot(2);
    ASSERT_TRUE(plat::WriteGameFileAtomic("\\QLT\\MAP\\cont.txt", std::string_view("2\r\n")));
    EndAndResetGame();
    StartAtTitle();
    OpenLoadScreenFromTitle();
    EXPECT_EQ(SlotLeader[2], 8);
    EXPECT_EQ(SaveCursorRow, 2);
    Pass({kVkEnter, kVkEscape});
    Passes(32);
    EXPECT_EQ(GameState, kStateTitle);
}

}  // namespace
