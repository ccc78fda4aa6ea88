// bench/busy_field_frame.h: the busy field frame the drawing and presenting benchmarks share: the
// test field screen with its cast and every emitter slot running one of three particle effects.
#pragma once
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <stdlib.h>
#include <cstdio>

#include "base/random.h"
#include "bench_effects.h"
#include "kit_techniques.h"
#include "media/device.h"
#include "media/particles.h"
#include "media/textures.h"
#include "persist/config.h"
#include "shell/field_frame.h"
#include "shell/main_loop.h"
#include "shell/reset.h"
#include "shell/test_field_screen.h"

namespace busyfield {

namespace fs = std::filesystem;

struct FieldEffect {
    const char* name;
    const char* header;
    const char* image;
};
constexpr FieldEffect kFieldEffects[] = {
    {"fsine", "1,0,100000,0, 1,2,40,30,1,1,0.005,999,0.05", "glow1.jpg"},
    {"fshower", "2,0,100000,-1, 1,-60,0.3,0.5,0.5,999,0.002,999,0.1", "spark1.png"},
    {"fburst", "3,0,100000,0, 1,12,1,0,360,1,999,0.01,0.05", "glow1.jpg"},
};

inline void WriteFieldEffects() {
    const fs::path ef = fs::path(benchfx::g_folder) / "data" / "stk" / "ef";
    fs::create_directories(ef);
    for (const FieldEffect& b : kFieldEffects) {
        std::ofstream out(ef / (std::string(b.name) + ".qlp"), std::ios::binary);
        out << b.header << "\r\n\"bench\",\"" << b.image << "\"\r\n";
        for (int f = 0; f < 6; ++f) out << "\"EY\"," << 32 * f << ",0,32,32,-16,-16,1,1,C0FFFFFF,8\r\n";
    }
}

// The test field screen with its cast and `emitters` emitter slots running (all of them unless
// told; 0 shows what the particles cost). False when a picture or an effect is missing.
inline bool SetUpField(int emitters = game::kEmitterLimit) {
    game::ResetAllGameState();
    game::LoadFixedTextures();
    game::CreateTextFont();
    base::SeedRandom(12345);
    if (game::Textures[16] == 0 || !fieldscreen::WriteTestPictures()) return false;
    fieldscreen::BuildTestFieldScreen(5);
    fieldscreen::PlaceTestCast();
    game::EffectLevel = 0;
    game::GameState = game::kStateField;
    game::FieldSubState = 0;
    for (int i = 0; i < emitters; ++i) {
        game::ParticleDepth = 220 + 15 * i;
        game::SpawnParticleEffect(0, kFieldEffects[i % std::size(kFieldEffects)].name, 300.0 + 30.0 * i,
                                  200.0 + 10.0 * i);
    }
    return emitters == 0 || game::Emitters[static_cast<size_t>(emitters)].state != 0;
}

// Links the kit's data\<name> folder into the benchmark's program folder.
inline void LinkKitFolder(const char* name) {
    const fs::path kit = fs::path(GAME_KIT_FOLDER) / "data" / name;
    if (fs::exists(kit) && !fs::exists(fs::path(benchfx::g_folder) / "data" / name)) {
        fs::create_directory_symlink(kit, fs::path(benchfx::g_folder) / "data" / name);
    }
}

// Makes the benchmark's own program folder (benchfx::g_folder) for the busy field frame: the kit's
// pictures, sounds, fonts and technique files (so the cast runs the motions the game gives it, the
// companion's among them) and the frame's particle effects. False when no folder could be made.
inline bool MakeBusyFieldFolder(const char* prefix) {
    std::string pattern = (fs::temp_directory_path() / (std::string(prefix) + "-XXXXXX")).string();
    if (mkdtemp(pattern.data()) == nullptr) return false;
    benchfx::g_folder = pattern;
    fs::create_directories(fs::path(benchfx::g_folder) / "data" / "bcag" / "cgb");
    LinkKitFolder("qlcg");
    LinkKitFolder("def");
    const fs::path fonts = fs::path(GAME_KIT_FOLDER) / "fonts";
    if (fs::exists(fonts)) fs::create_directory_symlink(fonts, fs::path(benchfx::g_folder) / "fonts");
    WriteFieldEffects();
    if (!benchkit::LinkKitTechniques(benchfx::g_folder)) {
        std::fprintf(stderr, "the kit's technique files are missing (build the content_kit target first)\n");
    }
    return true;
}

}  // namespace busyfield
