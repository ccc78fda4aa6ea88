// tests/media/media_fixture.h: the game fixture with the media layer's stand-in modules reset
// too, and small helpers to look at recorded draws and file reads.
#pragma once
#include <string>
#include <vector>

#include "combat/effect_images.h"
#include "media/field_background.h"
#include "platform/recorder.h"
#include "support/game_fixture.h"

namespace mediatest {

class MediaTest : public testsupport::GameFixture {
protected:
    using testsupport::GameFixture::GameFixture;
    void SetUp() override {
        testsupport::GameFixture::SetUp();
        game::ResetEffectImagesState();
        game::ResetFieldBackgroundState();
    }

    // How many times the game read this file since the recorder was last cleared.
    int ReadsOf(const std::string& gamePath) {
        int n = 0;
        for (const std::string& call : recorder().callsStartingWith("FileRead ")) {
            if (call == "FileRead " + gamePath) ++n;
        }
        return n;
    }
    int FileReads() { return static_cast<int>(recorder().callsStartingWith("FileRead ").size()); }
};

}  // namespace mediatest
