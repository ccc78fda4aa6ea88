/*
 * Gives a game test its surroundings: a throwaway program folder, the headless platform working in
 * it, freshly reset game state and a recorder. SetUp builds the folder first because the platform
 * is pointed at it, and TearDown releases things in the opposite order. In between, a test drives
 * frames with RunFrames and compares the back buffer with a stored picture through MatchesGolden,
 * which reads that picture with LoadPngPixels.
 */
#include "support/game_fixture.h"

#include <SDL.h>
#include <SDL_image.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <thread>

#include "platform/display.h"
#include "platform/file_faults.h"
#include "platform/files.h"
#include "platform/platform.h"
#include "platform/sound.h"
#include "platform/system.h"
#include "shell/reset.h"

namespace fs = std::filesystem;

namespace testsupport {

namespace {

// Folders an installation has beside the program.
constexpr const char* kInstallFolders[] = {
    "QLT", "QLT/MAP", "QLT/MAP/dat-1", "QLT/MAP/dat1", "QLT/MAP/dat2", "QLT/MAP/dat3",
    "QLT/MAP/dat4", "QLT/MAP/dat5", "QLT/MAP/dat6", "templ/ic", "templ/ch", "templ/ef",
};

}  // namespace

TempProgramFolder::TempProgramFolder(bool copyData) {
    std::string pattern = (fs::temp_directory_path() / "gametest-XXXXXX").string();
    // mkdtemp replaces the six X characters in place, so it needs the writable string, which
    // afterwards holds the real folder name.
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot make a temporary folder");
    path_ = pattern;
    const fs::path kit = GAME_KIT_FOLDER;
    const fs::path root = path_;
    if (copyData) {
        // Another test program running at the same time can be writing a file of the kit; a copy
        // that meets a file as it vanishes is made again.
        for (int attempt = 1;; ++attempt) {
            try {
                fs::copy(kit / "data", root / "data", fs::copy_options::recursive);
                break;
            } catch (const fs::filesystem_error&) {
                // The fifth failure goes on to the caller, so a lasting error such as a missing
                // kit ends after four waits of 20 ms.
                if (attempt == 5) throw;
                // A half-made copy must go first: without an overwrite option, the next copy would
                // fail on files that are already there.
                fs::remove_all(root / "data");
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
            }
        }
    } else {
        // Writes through this link would land in the shared kit itself.
        fs::create_directory_symlink(kit / "data", root / "data");
    }
    if (fs::exists(kit / "fonts")) fs::create_directory_symlink(kit / "fonts", root / "fonts");
    for (const char* f : kInstallFolders) fs::create_directories(root / f);
}

TempProgramFolder::~TempProgramFolder() {
    // With an error code remove_all reports failure without throwing, which a destructor must not
    // do.
    std::error_code ec;
    fs::remove_all(path_, ec);   // removes the links, never what they point to
}

void GameFixture::SetUp() {
    folder_ = std::make_unique<TempProgramFolder>(options_.copyData);
    plat::SetProgramFolder(folder_->path());
    // A failed ASSERT leaves SetUp at once; GoogleTest then skips the test body but still runs
    // TearDown, so recorder_ may still be null there.
    ASSERT_TRUE(plat::InitPlatform(plat::Backend::Headless));
    if (options_.createDisplay) {
        ASSERT_TRUE(plat::CreateDisplay());
    }
    if (options_.initAudio) plat::InitAudio();
    game::ResetAllGameState();
    recorder_ = std::make_unique<plat::Recorder>();
}

void GameFixture::TearDown() {
    recorder_.reset();
    // The faults belong to the platform layer, not to this object, so they are cleared here lest
    // they reach the next test in the same process.
    plat::SetRenameFaults({});
    plat::SetWriteFault({});
    plat::SetReadFault({});
    plat::FailNextAtomicWriteBeforeRename(-1);
    plat::ShutdownPlatform();
    folder_.reset();
}

void GameFixture::RunFrames(int count, const std::function<void()>& frame) {
    for (int i = 0; i < count; ++i) {
        plat::PumpMessages();
        plat::BeginFrame();
        plat::ClearBackBuffer(0xFF000000u);
        if (frame) frame();
        plat::EndFrame();
        plat::Present();
        // The clock moves only after the frame is presented: the first frame still sees the
        // starting time, and four frames add 60 ms.
        plat::AdvanceVirtualClock(15);
    }
}

bool LoadPngPixels(const std::string& path, int& width, int& height, std::vector<uint32_t>& argb) {
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (loaded == nullptr) return false;
    SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    if (s == nullptr) return false;
    width = s->w;
    height = s->h;
    argb.resize(static_cast<size_t>(width) * height);
    SDL_LockSurface(s);
    for (int y = 0; y < height; ++y) {
        // The pitch is in bytes and can be larger than width * 4, so each row is found from its
        // own start.
        const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) + y * s->pitch);
        std::copy(row, row + width, argb.begin() + static_cast<ptrdiff_t>(y) * width);
    }
    SDL_UnlockSurface(s);
    SDL_FreeSurface(s);
    return true;
}

::testing::AssertionResult GameFixture::MatchesGolden(const std::string& name, int channelTolerance,
                                                      double allowedShare) {
    const std::string goldenPath = std::string(GAME_GOLDEN_FOLDER) + "/" + name + ".png";
    const std::string actualPath = name + ".actual.png";
    const char* update = std::getenv("GAME_UPDATE_GOLDEN");
    // In update mode nothing is compared; the current back buffer becomes the golden picture.
    if (update != nullptr && std::string(update) == "1") {
        if (!plat::SaveBackBufferPng(goldenPath)) return ::testing::AssertionFailure() << "cannot write " << goldenPath;
        return ::testing::AssertionSuccess();
    }
    int w = 0, h = 0;
    std::vector<uint32_t> golden;
    if (!LoadPngPixels(goldenPath, w, h, golden)) {
        plat::SaveBackBufferPng(actualPath);
        return ::testing::AssertionFailure() << "no golden picture " << goldenPath << " (actual written to " << actualPath
                                             << "; run with GAME_UPDATE_GOLDEN=1 to accept it)";
    }
    const std::vector<uint32_t> actual = plat::ReadBackBufferPixels();
    // The sizes must agree before the loop below, which uses one index for both pictures.
    if (w != plat::kBackBufferWidth || h != plat::kBackBufferHeight || actual.size() != golden.size()) {
        plat::SaveBackBufferPng(actualPath);
        return ::testing::AssertionFailure() << "golden " << name << " is " << w << "x" << h;
    }
    size_t differing = 0;
    for (size_t i = 0; i < actual.size(); ++i) {
        // Shifts 0, 8 and 16 cover blue, green and red; alpha is not compared.
        for (int shift = 0; shift < 24; shift += 8) {
            const int a = static_cast<int>((actual[i] >> shift) & 0xFF);
            const int g = static_cast<int>((golden[i] >> shift) & 0xFF);
            if (std::abs(a - g) > channelTolerance) {
                ++differing;
                // A pixel counts once, however many of its channels are off.
                break;
            }
        }
    }
    // With a share of 0.002 and 307,200 pixels the limit is 614.4, so 614 differing pixels pass
    // and 615 fail.
    if (static_cast<double>(differing) > allowedShare * static_cast<double>(actual.size())) {
        plat::SaveBackBufferPng(actualPath);
        return ::testing::AssertionFailure() << differing << " pixels differ from " << goldenPath << "; actual written to "
                                             << fs::absolute(actualPath).string();
    }
    return ::testing::AssertionSuccess();
}

}  // namespace testsupport
