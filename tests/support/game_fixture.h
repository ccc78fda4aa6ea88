// tests/support/game_fixture.h: a test that needs the game gets a temporary program folder with
// the built content kit, all game state reset, the headless platform up and the call recorder on.
#pragma once
#include <gtest/gtest.h>
#include <functional>
#include <memory>
#include <string>
#include "platform/recorder.h"
#include "support/stored_picture.h"

namespace testsupport {

struct FixtureOptions {
    // Copy the kit's data folder instead of linking it: for tests that write into data\.
    bool copyData = false;
    bool createDisplay = true;
    bool initAudio = true;
};

// Makes a fresh program folder: data\ and fonts\ from the built kit, and the installation's
// QLT\ folders. Removed again by the destructor.
class TempProgramFolder {
public:
    explicit TempProgramFolder(bool copyData = false);
    ~TempProgramFolder();
    TempProgramFolder(const TempProgramFolder&) = delete;
    TempProgramFolder& operator=(const TempProgramFolder&) = delete;
    const std::string& path() const { return path_; }
    // Real path of a file given by a relative path with '/'.
    std::string file(const std::string& relative) const { return path_ + "/" + relative; }
private:
    std::string path_;
};

class GameFixture : public ::testing::Test {
protected:
    explicit GameFixture(FixtureOptions options = {}) : options_(options) {}
    void SetUp() override;
    void TearDown() override;

    // Runs frames headless: pump messages, begin the frame, clear to black, call `frame`, end,
    // present, then advance the virtual clock by 15 ms.
    void RunFrames(int count, const std::function<void()>& frame);

    // Compares the back buffer with tests/golden/<name>.png within a per-channel tolerance and a
    // share of pixels allowed to differ. On failure the actual picture is written to the test's
    // working folder as <name>.actual.png. With GAME_UPDATE_GOLDEN=1 the golden file is written.
    ::testing::AssertionResult MatchesGolden(const std::string& name, int channelTolerance = 8,
                                             double allowedShare = 0.002);

    const std::string& programFolder() const { return folder_->path(); }
    plat::Recorder& recorder() { return *recorder_; }

private:
    FixtureOptions options_;
    std::unique_ptr<TempProgramFolder> folder_;
    std::unique_ptr<plat::Recorder> recorder_;
};

// Loads a PNG file as ARGB pixels; false when it cannot be read.
bool LoadPngPixels(const std::string& path, int& width, int& height, std::vector<uint32_t>& argb);

}  // namespace testsupport
