// bench/picture_loads.cpp: the frames in which pictures and technique files come in, next to an
// ordinary field frame, headless with drawing, through the real main loop. The game is placed in
// an area (the leader of the save tool's example, character 2 at level 99) on a screen where a
// monster that casts can come:
//   entry            the frame that enters the screen, coming from a screen of other monsters
//                    (nothing of this screen resident);
//   field frame      the frames of play on the screen after it (its monsters walk and fight);
//   biggest sheet    the frame in which the monster with the biggest sheet of the screen's kinds
//                    first appears (its sheet no longer in the sheet cache);
//   spell object     the frame in which the spell object with the biggest sheet first appears.
// Each is played several rounds from a fresh placement; the table gives the median and the worst
// frame of each, and the last line `first appearance: worst X ms, field frame Y ms` the worst
// first-appearance frame against the median field frame. The row `sheet decode` is the decode
// alone of the bigger of the two sheets (bytes to ARGB pixels, as a worker thread does it), timed
// 20 times on this thread.
//
//   bench_picture_loads [rounds] [area] [screen x] [screen y]
//   bench_picture_loads [rounds] [area] boss
// Without a screen: the area's first screen (column by column) where a monster that casts a
// spell or throws an object can come; the dark hall unless told. With `boss`: the area's first
// screen with a boss.
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "base/random.h"
#include "base/scramble.h"
#include "combat/effect_images.h"
#include "field/screen_entry.h"
#include "field/screens.h"
#include "items/item_table.h"
#include "media/field_background.h"
#include "media/picture_loader.h"
#include "media/textures.h"
#include "media/tint.h"
#include "monsters/kind_table.h"
#include "monsters/spawning.h"
#include "monsters/spells.h"
#include "party/actors.h"
#include "platform/display.h"
#include "platform/files.h"
#include "platform/picture_limits.h"
#include "platform/platform.h"
#include "platform/system.h"
#include "platform/texture.h"
#include "save_slot_setup.h"
#include "script/dialogue.h"
#include "script/event_scene.h"
#include "script/event_script.h"
#include "script/script_commands.h"
#include "shell/field_state.h"
#include "shell/main_loop.h"
#include "shell/reset.h"
#include "shell/startup.h"
#include "program_folder.h"
#include "support/scene_show.h"

#if __has_include("media/prepared_files.h")
#include "media/prepared_files.h"
#include "monsters/screen_preparation.h"
#define PICTURES_PREPARED_AT_ENTRY 1
#endif

namespace {

using namespace game;
namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// One pass of the main loop, the leader kept standing (it is not what is measured).
bool Pass() {
    Actors[1].hp = Actors[1].maxHp;
    Invulnerable[1] = 100;
    return RendPass();
}

template <typename Work>
double TimedMs(Work&& work) {
    const auto start = Clock::now();
    work();
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// The restored bytes of a kind's sheet (empty when it has none).
std::vector<uint8_t> SheetBytes(int kind) {
    const MonsterKindRecord& k = MonsterKinds[static_cast<size_t>(kind)];
    if (kind == 0 || k.subCode.empty() || k.subCode == "non") return {};
    std::optional<std::vector<uint8_t>> bytes = plat::ReadGameFile("data\\qlcg\\ch2\\" + k.subCode + "1.qas", kLargestPictureFile);
    if (!bytes) return {};
    base::ToggleScramble(*bytes);
    return std::move(*bytes);
}

// The pixels of a kind's sheet, from its file's header (0 when it has none).
int64_t SheetPixels(int kind) {
    const std::optional<plat::PictureSize> size = plat::ReadPictureSize(SheetBytes(kind));
    return size ? int64_t{size->width} * size->height : 0;
}

// The kind with the biggest sheet among `kinds` (0 when none has a sheet).
int BiggestSheetKind(const std::vector<int>& kinds) {
    int best = 0;
    int64_t bestPixels = 0;
    for (int kind : kinds) {
        const int64_t pixels = SheetPixels(kind);
        if (pixels > bestPixels) {
            best = kind;
            bestPixels = pixels;
        }
    }
    return best;
}

// True when a technique file of the kind's code casts a spell or throws, shoots or places an object
// (the keywords UMZ and SHOWEP..SHOWEP4).
bool Casts(int kind) {
    const std::string& code = MonsterKinds[static_cast<size_t>(kind)].code;
    if (code.empty()) return false;
    for (const std::string& file : plat::ListPlainFiles("data\\stk").value_or(std::vector<std::string>{})) {
        if (file.rfind(code, 0) != 0) continue;
        const std::optional<std::vector<uint8_t>> bytes = plat::ReadGameFile("data\\stk\\" + file, kLargestTechniqueFile);
        const std::string text = bytes ? std::string(bytes->begin(), bytes->end()) : std::string();
        if (text.find("UMZ") != std::string::npos || text.find("SHOWEP") != std::string::npos) return true;
    }
    return false;
}

bool Named(int kind) { return kind > 0 && kind < kMonsterKindCount && !MonsterKinds[static_cast<size_t>(kind)].name.empty(); }

// The sheets and effect pictures of the caches go, as after a screen of other monsters: the
// caches' entries are emptied and their pictures released (a picture made ready for the screen
// stays ready: that is the point of making it ready).
void ForgetCachedPictures() {
    for (int slot = 20; slot <= 27; ++slot) StoreTexture(slot, 0);
    for (int slot = 29 + kFirstMonsterSlot; slot <= 29 + kLastMonsterSlot; ++slot) StoreTexture(slot, 0);
    for (int entry = kFixedEffectImages + 1; entry <= kEffectImageEntries; ++entry) {
        StoreTexture(kEffectTextureBase + entry, 0);
        EffectTextureNames[static_cast<size_t>(entry)].clear();
        EffectTextureSlots[static_cast<size_t>(entry)] = 0;
    }
    SheetCacheNames.fill(std::string());
    SheetCacheAges.fill(0);
    for (EffectAnimRecord& d : EffectAnims) d.key.clear();
}

// What the screen before made ready goes too.
void ForgetPreparedPictures() {
#ifdef PICTURES_PREPARED_AT_ENTRY
    ReleasePreparedPictures();
    PrepareGameFiles({});
#endif
}

void EmptyMonsterSlots() {
    for (int slot = kFirstMonsterSlot; slot <= kLastMonsterSlot; ++slot) Actors[static_cast<size_t>(slot)].state = 0;
}

struct Row {
    const char* name;
    std::vector<double> ms;
    double Median() const {
        if (ms.empty()) return 0;
        std::vector<double> v = ms;
        std::sort(v.begin(), v.end());
        return v[v.size() / 2];
    }
    double Worst() const { return ms.empty() ? 0 : *std::max_element(ms.begin(), ms.end()); }
};

// The new game placed on the screen, its opening scene ended and the screen entered afresh.
bool Place(const std::string& area, int x, int y) {
    ResetAllGameState();
    int exitCode = 0;
    if (!FormLoadSetUp(&exitCode)) return false;
    base::SeedRandom(20261215);
    savetool::PlaceNewGame(area, x, y, {"leader=2", "level=99", "2=2", "3=1", "8=6"});
    Pass();
    for (int tries = 0; tries < 3 && EventRunning == 1; ++tries) {
        testsupport::EndEventAndEnterScreen(x, y, 1);
        FreezeFlag = 0;
        Pass();
    }
    return GameState == kStateField && AreaName == area;
}

}  // namespace

int main(int argc, char** argv) {
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    const std::string area = argc > 2 ? argv[2] : "闇の間";
    int screenX = argc > 4 ? std::atoi(argv[3]) : -1;
    int screenY = argc > 4 ? std::atoi(argv[4]) : -1;
    const bool bossScreen = argc == 4 && std::string(argv[3]) == "boss";
    const std::string folder = benchsupport::MakeProgramFolder("pictureloads");
    plat::SetProgramFolder(folder);
    if (folder.empty() || !plat::InitPlatform(plat::Backend::Headless) || !plat::CreateDisplay()) {
        std::fprintf(stderr, "cannot start the headless platform\n");
        return 1;
    }
    Row entry{"entry", {}}, field{"field frame", {}}, biggest{"biggest sheet", {}}, spell{"spell object", {}};
    Row decode{"sheet decode", {}};
    int decodedKind = 0;
    std::string biggestName, spellName, kindsText;
    size_t preparedPictures = 0, preparedFiles = 0;
    if (screenX < 0) {
        // The first screen of the area (column by column) where a monster that casts can come.
        if (!Place(area, 1, 1)) {
            std::fprintf(stderr, "the game could not be placed in %s\n", area.c_str());
            return 1;
        }
        for (int x = 0; x < kScreenGridSize && screenX < 0; ++x) {
            for (int y = 0; y < kScreenGridSize && screenX < 0; ++y) {
                const ScreenRecord& s = Screens[static_cast<size_t>(x)][static_cast<size_t>(y)];
                if (bossScreen) {
                    if (Named(s.bossKind)) {
                        screenX = x;
                        screenY = y;
                    }
                    continue;
                }
                for (int e = 1; e <= std::min(s.spawnEntries, kSpawnEntries - 1) && screenX < 0; ++e) {
                    const int kind = s.spawnKind[static_cast<size_t>(e)];
                    if (Named(kind) && Casts(kind)) {
                        screenX = x;
                        screenY = y;
                    }
                }
            }
        }
        RendEnding();
        FormLoadFinish();
        if (screenX < 0) {
            std::fprintf(stderr, bossScreen ? "no screen of %s has a boss\n" : "no screen of %s brings a monster that casts\n",
                         area.c_str());
            return 1;
        }
    }
    for (int round = 0; round < rounds; ++round) {
        if (!Place(area, screenX, screenY)) {
            std::fprintf(stderr, "the game could not be placed on %s %d,%d\n", area.c_str(), screenX, screenY);
            return 1;
        }
        plat::SetBackBufferDrawing(true);
        const ScreenRecord& screen = CurrentScreen();
        std::vector<int> screenKinds;
        for (int e = 1; e <= std::min(screen.spawnEntries, kSpawnEntries - 1); ++e) {
            if (Named(screen.spawnKind[static_cast<size_t>(e)])) screenKinds.push_back(screen.spawnKind[static_cast<size_t>(e)]);
        }
        if (Named(screen.bossKind)) screenKinds.push_back(screen.bossKind);
        // The objects the casters among them bring.
        bool casts = false;
        for (int kind : screenKinds) casts = casts || Casts(kind);
        std::vector<int> spellKinds;
        for (int kind : {kSpellKind, kDeaSummonKind, kOrbKind, kShotKind, kPlacedObjectKind, kThrownKind}) {
            if (casts && Named(kind)) spellKinds.push_back(kind);
        }
        kindsText.clear();
        for (int kind : screenKinds) kindsText += " " + MonsterKinds[static_cast<size_t>(kind)].code;
#ifdef PICTURES_PREPARED_AT_ENTRY
        kindsText += "; with their casts and summons:";
        for (int kind : PlanScreenPreparation().kinds) kindsText += " " + MonsterKinds[static_cast<size_t>(kind)].code;
#endif
        const int bigKind = BiggestSheetKind(screenKinds);
        const int spellKind = BiggestSheetKind(spellKinds);
        biggestName = bigKind != 0 ? MonsterKinds[static_cast<size_t>(bigKind)].code + " (" +
                                         MonsterKinds[static_cast<size_t>(bigKind)].subCode + "1)" : "-";
        spellName = spellKind != 0 ? MonsterKinds[static_cast<size_t>(spellKind)].code + " (" +
                                         MonsterKinds[static_cast<size_t>(spellKind)].subCode + "1)" : "-";

        // The entry, from a screen whose monsters were others.
        EmptyMonsterSlots();
        ForgetCachedPictures();
        ForgetPreparedPictures();
        entry.ms.push_back(TimedMs([] {
            EnterScreen(1);
            Pass();
        }));
#ifdef PICTURES_PREPARED_AT_ENTRY
        preparedPictures = PreparedPicturePaths().size();
        preparedFiles = PreparedFilePaths().size();
#endif
        // Play on the screen: its monsters come and fight.
        for (int f = 0; f < 30; ++f) Pass();
        for (int f = 0; f < 60; ++f) field.ms.push_back(TimedMs(Pass));

        CurrentScreen().monstersLeft = 100;
        auto firstAppearance = [&](int kind, Row& row) {
            if (kind == 0) return;
            EmptyMonsterSlots();
            ForgetCachedPictures();
            Pass();
            row.ms.push_back(TimedMs([kind] {
                MonsterSpawn(6, kind);
                Pass();
            }));
        };
        decodedKind = SheetPixels(spellKind) > SheetPixels(bigKind) ? spellKind : bigKind;
        firstAppearance(spellKind, spell);
        firstAppearance(bigKind, biggest);
        RendEnding();
        FormLoadFinish();
    }
    const std::vector<uint8_t> sheet = SheetBytes(decodedKind);
    for (int i = 0; i < 20 && !sheet.empty(); ++i) {
        bool decoded = false;
        decode.ms.push_back(TimedMs([&] { decoded = plat::DecodePictureOffThread(sheet, plat::kPictureColourKey).has_value(); }));
        if (!decoded) {
            std::fprintf(stderr, "the sheet is not of the fast decoder's form: no decode timed\n");
            decode.ms.clear();
            break;
        }
    }
    std::printf("%s %d,%d, %d rounds; the screen's kinds:%s\nbiggest sheet %s, spell object %s", area.c_str(), screenX,
                screenY, rounds, kindsText.c_str(), biggestName.c_str(), spellName.c_str());
#ifdef PICTURES_PREPARED_AT_ENTRY
    std::printf("; made ready at the entry: %zu pictures, %zu files", preparedPictures, preparedFiles);
#else
    (void)preparedPictures;
    (void)preparedFiles;
#endif
    std::printf("\n%-14s %10s %10s\n", "frame", "median ms", "worst ms");
    for (const Row* row : {&entry, &field, &biggest, &spell, &decode}) {
        std::printf("%-14s %10.2f %10.2f\n", row->name, row->Median(), row->Worst());
    }
    std::printf("first appearance: worst %.1f ms, field frame %.1f ms\n", std::max(biggest.Worst(), spell.Worst()),
                field.Median());
    plat::ShutdownPlatform();
    std::error_code ec;
    fs::remove_all(folder, ec);
    return 0;
}
