// Files a damaged download or a hostile patch can put in the game folder, run against the real
// loaders in a child process whose address space and processor time are limited: a picture whose
// header claims 65535 x 65535, the title picture (a JPEG) with its frame claiming 8 times its
// height, a JPEG of the costliest frame the game takes, a progressive JPEG of 379 scans, a wave
// that would expand to most of a gigabyte, a particle effect drawn at 32 times its size, and
// picture and working-set folders that are links to a folder elsewhere. Each must be refused or
// bounded without the child running out of either.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "base/scramble.h"
#include "media/particles.h"
#include "media/prepared_files.h"
#include "media/sound.h"
#include "media/textures.h"
#include "media/picture_loader.h"
#include "media_fixture.h"
#include "persist/game_start.h"
#include "persist/patch.h"
#include "persist/save_slots.h"
#include "platform/call_memory.h"
#include "platform/jpeg_builders.h"
#include "platform/music.h"
#include "platform/sound.h"
#include "platform/picture_limits.h"
#include "platform/texture.h"
#include "support/sparse_file.h"

namespace {

namespace fs = std::filesystem;

// Address space the child may take beyond what it holds when it starts (the sanitizers reserve
// terabytes of it up front, which is never touched), and the processor time it may use.
constexpr uint64_t kExtraAddressSpace = 512ull << 20;
constexpr rlim_t kProcessorSeconds = 60;

uint64_t AddressSpaceInUse() {
    std::ifstream status("/proc/self/status");
    std::string key;
    while (status >> key) {
        if (key == "VmSize:") {
            uint64_t kb = 0;
            status >> kb;
            return kb * 1024;
        }
        status.ignore(1 << 16, '\n');
    }
    return 0;
}

// Runs `body` in a child under the limits; the child's exit status is body's result, or 128 + the
// signal that ended it.
int RunLimited(const std::function<int()>& body) {
    std::fflush(nullptr);
    const pid_t child = ::fork();
    if (child == 0) {
        const uint64_t limit = AddressSpaceInUse() + kExtraAddressSpace;
        const rlimit space{limit, limit};
        const rlimit cpu{kProcessorSeconds, kProcessorSeconds};
        if (::setrlimit(RLIMIT_AS, &space) != 0 || ::setrlimit(RLIMIT_CPU, &cpu) != 0) ::_exit(100);
        ::_exit(body());
    }
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

void WriteBytes(const std::string& path, const std::vector<uint8_t>& bytes) {
    fs::create_directories(fs::path(path).parent_path());
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                static_cast<std::streamsize>(bytes.size()));
}

void PutLe(std::vector<uint8_t>& out, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

// 55 bytes: a run-length true-colour TGA header claiming 65535 x 65535, then a few packets.
std::vector<uint8_t> HugeTga() {
    std::vector<uint8_t> b = {0, 0, 10, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 32, 8};
    while (b.size() < 55) b.insert(b.end(), {0xFF, 0x10, 0x20, 0x30, 0xFF});
    b.resize(55);
    return b;
}

// A mono 8-bit wave at 1000 Hz with 4 MB of samples: at the mix rate, 740 MB of 16-bit stereo.
std::vector<uint8_t> SlowWave() {
    const uint32_t samples = 4u << 20;
    std::vector<uint8_t> b = {'R', 'I', 'F', 'F'};
    PutLe(b, 36 + samples, 4);
    b.insert(b.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    PutLe(b, 16, 4);
    PutLe(b, 1, 2);
    PutLe(b, 1, 2);
    PutLe(b, 1000, 4);
    PutLe(b, 1000, 4);
    PutLe(b, 1, 2);
    PutLe(b, 8, 2);
    b.insert(b.end(), {'d', 'a', 't', 'a'});
    PutLe(b, samples, 4);
    b.resize(b.size() + samples, 0x90);
    return b;
}

// A spinning burst of ten particles a frame, each 64 x 64 at scale 32.
std::string ScaledUpEffect() {
    std::string text = "3,0,60,0, 1,36,3,0,360,10,999,0.1,0.05\r\n\"huge\",\"spark1.png\"\r\n";
    for (int f = 0; f < 5; ++f) text += "\"EY\",0,0,64,64,-32,-32,32,32,FFFFFFFF,20\r\n";
    return text;
}

class HostileFiles : public mediatest::MediaTest {
protected:
    HostileFiles() : MediaTest(testsupport::FixtureOptions{.copyData = true}) {}
};

TEST_F(HostileFiles, AreRefusedOrBoundedWithinTheLimits) {
    const std::string root = programFolder();
    const std::string outside = root + "-outside";
    fs::create_directories(outside);
    std::ofstream(outside + "/keep.qlm") << "not the game's to delete";

    std::vector<uint8_t> stored = HugeTga();
    base::ToggleScramble(stored);
    WriteBytes(root + "/data/qlcg/ic2/huge.qas", stored);
    std::ifstream titleFile(root + "/data/qlcg/ch2/title.qlt", std::ios::binary);
    std::vector<uint8_t> title((std::istreambuf_iterator<char>(titleFile)), {});
    base::ToggleScramble(title);
    const std::optional<plat::PictureSize> titleSize = plat::ReadPictureSize(title);
    ASSERT_TRUE(titleSize.has_value());
    ASSERT_LE(titleSize->height * 8, plat::kMaxPictureSide);
    title = jpegtest::WithFrameSize(title, static_cast<uint16_t>(titleSize->width), static_cast<uint16_t>(titleSize->height * 8));
    base::ToggleScramble(title);
    WriteBytes(root + "/data/qlcg/ch2/tall.qlt", title);
    // 4096 x 4096 in four full-size components, progressive: the decoder asks for 128 MB of
    // coefficient buffers before it reads a scan, the most any frame the game takes needs, which
    // its memory cap admits. The scans hold a 1024 x 1024 picture's data: enough for the bound on
    // coded bytes, and the decoder finds it ends.
    std::vector<uint8_t> deep =
        jpegtest::WithFrameSize(jpegtest::LibjpegEncode(1024, 1024, {.progressive = true, .cmyk = true}), 4096, 4096);
    ASSERT_TRUE(plat::JpegDataCanFill(deep));
    base::ToggleScramble(deep);
    WriteBytes(root + "/data/qlcg/ch2/deep.qlt", deep);
    // A whole picture, but in 379 scans: each scan passes over the whole picture.
    std::vector<uint8_t> scans = jpegtest::LibjpegEncode(64, 64, {.scanPerBit = true});
    {
        SDL_Surface* plain = IMG_Load_RW(SDL_RWFromConstMem(scans.data(), static_cast<int>(scans.size())), 1);
        ASSERT_NE(plain, nullptr) << "a whole picture, which SDL_image decodes: " << IMG_GetError();
        EXPECT_EQ(plain->w, 64);
        SDL_FreeSurface(plain);
    }
    base::ToggleScramble(scans);
    WriteBytes(root + "/data/qlcg/ch2/scans.qlt", scans);
    WriteBytes(root + "/data/def/slow.qlw", SlowWave());
    std::ofstream(root + "/data/stk/ef/PRhuge.qlp", std::ios::binary) << ScaledUpEffect();
    fs::remove_all(root + "/QLT/MAP/dat-1");
    fs::create_directory_symlink(outside, root + "/QLT/MAP/dat-1");
    fs::create_directories(root + "/templ");
    fs::remove_all(root + "/templ/ic");
    fs::create_directory_symlink(outside, root + "/templ/ic");
    ASSERT_TRUE(game::LoadScrambledTexture(50, "data\\qlcg\\ic2\\kaiwa3.qas"));
    const plat::TextureHandle before = game::Textures[50];

    // Each in a child of its own: 0 when it was refused or bounded, else the check that failed
    // (1), the sanitizer's exit status, or 128 + the signal that stopped the child.
    EXPECT_EQ(RunLimited([&] {
                  // Refused, and the slot keeps its picture.
                  return game::LoadScrambledTexture(50, "data\\qlcg\\ic2\\huge.qas") || game::Textures[50] != before;
              }),
              0)
        << "the huge picture";
    EXPECT_EQ(RunLimited([&] {
                  // Its data ends an eighth of the way down: refused, not filled with made-up rows.
                  return game::LoadScrambledTexture(50, "data\\qlcg\\ch2\\tall.qlt") || game::Textures[50] != before;
              }),
              0)
        << "the title picture claiming 8 times its height";
    EXPECT_EQ(RunLimited([&] {
                  // Within the decoder's memory cap, and refused when its data ends.
                  return game::LoadScrambledTexture(50, "data\\qlcg\\ch2\\deep.qlt") || game::Textures[50] != before ||
                         plat::LastPictureFault().find("its data ends before the 4096 x 4096 pixels") == std::string::npos;
              }),
              0)
        << "the costliest frame the game takes";
    EXPECT_EQ(RunLimited([&] {
                  // Refused at its 257th scan.
                  return game::LoadScrambledTexture(50, "data\\qlcg\\ch2\\scans.qlt") || game::Textures[50] != before ||
                         plat::LastPictureFault() != "it has more than 256 scans";
              }),
              0)
        << "the JPEG of 379 scans";
    EXPECT_EQ(RunLimited([&] {
                  // A buffer holding the first minute, which ends on time.
                  game::LoadSoundBuffer(13, "data\\def\\slow.qlw");
                  const plat::SoundHandle wave = game::SoundBuffers[13];
                  if (wave == 0 || !plat::PlaySoundBuffer(wave, false)) return 1;
                  std::vector<int16_t> out(2 * 44100);
                  for (int second = 0; second <= plat::kMaxWaveSeconds; ++second) plat::MixAudio(out.data(), 44100);
                  return plat::IsSoundBufferPlaying(wave) ? 1 : 0;
              }),
              0)
        << "the slow wave";
    EXPECT_EQ(RunLimited([&] {
                  // Twenty frames of it, drawn by the renderer.
                  game::SpawnParticleEffect(0, "PRhuge", 320, 240);
                  if (game::Emitters[1].state == 0) return 1;
                  recorder().clear();
                  for (int frame = 0; frame < 20; ++frame) game::UpdateAllParticleEffects();
                  // Drawn, and never beyond four times the frame's size.
                  bool drawn = false;
                  for (const plat::RecordedDraw& d : recorder().draws()) {
                      if (d.tag < 100 || d.tag > 109) continue;
                      drawn = true;
                      if (std::fabs(d.scaleX) > 4.0f || std::fabs(d.scaleY) > 4.0f) return 1;
                  }
                  return drawn ? 0 : 1;
              }),
              0)
        << "the scaled-up effect";
    EXPECT_EQ(RunLimited([&] {
                  // Emptying them leaves the folder they point to alone.
                  game::ClearWorkingMapFiles();
                  game::DeleteTempGraphics();
                  return fs::exists(outside + "/keep.qlm") ? 0 : 1;
              }),
              0)
        << "the linked folders";
    std::error_code ignored;
    fs::remove_all(outside, ignored);
}

// A data file of any kind far larger than the largest of its kind the game reads (a sparse
// gigabyte, which takes no room on the disk) is refused unread on every path that reads one: its
// load, its preparing ahead, its keeping for the run, and its install from a patch folder. The
// refusal takes none of the file's size in memory, only what the call takes for itself (the kit's
// 2.5 MB of sounds, where they are kept).
TEST_F(HostileFiles, ADataFileFarOverItsKindsBoundIsRefusedUnreadOnEveryPath) {
    constexpr uint64_t kMostForTheCall = uint64_t{32} << 20;
    const std::string root = programFolder();
    for (const char* file : {"data/qlcg/ch2/huge.qas", "data/def/huge.qlw", "data/mus/huge.ogg", "data/stk/huge.qln",
                             "data/stk/ef/huge.qlf", "PAC/chchange/patched.qas"}) {
        fs::create_directories(fs::path(root + "/" + file).parent_path());
        testsupport::MakeSparseFile(root + "/" + file, off_t{1} << 30);
    }
    struct Case {
        const char* what;
        std::function<std::string()> call;   // what came of the file: empty when it was refused
    } cases[] = {
        {"a picture loaded",
         [] { return game::LoadScrambledTexture(50, "data\\qlcg\\ch2\\huge.qas") ? "loaded" : ""; }},
        {"a picture prepared",
         [] {
             game::PreparePictures({"data\\qlcg\\ch2\\huge.qas"});
             return game::PreparedPicturePaths().empty() ? "" : "prepared";
         }},
        {"a sound loaded",
         [] {
             game::LoadSoundBuffer(13, "data\\def\\huge.qlw");
             return game::SoundBuffers[13] == 0 ? "" : "loaded";
         }},
        {"the sounds kept for the run",
         [] {
             game::KeepSoundEffectFiles();
             game::LoadSoundBuffer(13, "data\\def\\huge.qlw");
             return game::SoundBuffers[13] == 0 ? "" : "loaded";
         }},
        {"a track opened", [] { return plat::MusicOpen(1, "data\\mus\\huge.ogg") ? "opened" : ""; }},
        {"a technique file kept for a screen",
         [] {
             game::PrepareGameFiles({"data\\stk\\huge.qln"});
             return game::PreparedFilePaths().empty() ? "" : "kept";
         }},
        {"a technique file read to plan a screen",
         [] { return game::ReadGameFileToPrepare("data\\stk\\huge.qln") ? "read" : ""; }},
        {"an effect file read", [] { return game::ReadPreparedGameFile("data\\stk\\ef\\huge.qlf") ? "read" : ""; }},
        {"a picture installed from a patch folder",
         [&] {
             // A failed copy: nothing installed, and the patch folder stays whole.
             const bool refused = game::CopyPatchFolder("chchange") == -1 &&
                                  !fs::exists(root + "/data/qlcg/ch2/patched.qas") &&
                                  fs::exists(root + "/PAC/chchange/patched.qas");
             return refused ? "" : "installed";
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const iotest::CallMemory memory = iotest::MemoryOfCall(c.call);
        ASSERT_TRUE(memory.measured) << memory.failure;
        EXPECT_EQ(memory.note, "");
        EXPECT_LT(memory.addressSpace, kMostForTheCall);
        EXPECT_LT(memory.resident, kMostForTheCall);
    }
}

}  // namespace
