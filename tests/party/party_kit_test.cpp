// Every picture, sound, effect and particle file that the party's set-up, action layer, item use
// and drawing name is in the built kit and reads.
#include <gtest/gtest.h>

#include <string>

#include "combat/effect_images.h"
#include "media/picture_loader.h"
#include "party_fixture.h"
#include "media/sound.h"
#include "media/prepared_files.h"
#include "platform/files.h"

namespace {

using namespace game;

using PartyKitTest = partytest::PartyTest;

// EXPECT rather than ASSERT keeps the loop going after a failed load, so one run reports each
// missing picture by its set name.
TEST_F(PartyKitTest, FigureSheetsAndStatusPicturesOfEverySpriteSet) {
    for (const char* set : {"tial", "tiab", "tiac", "tiad", "mori", "crow", "live", "rill", "rilb", "rest", "oliv",
                            "last", "lasb", "lasc"}) {
        // The set name sits between a prefix and a suffix: "tial" gives figtial1.qas here and
        // ststial.qas below, without the 1.
        EXPECT_TRUE(LoadScrambledTexture(10, std::string("\\data\\qlcg\\ch2\\fig") + set + "1.qas")) << set;
        EXPECT_TRUE(LoadScrambledTexture(65, std::string("\\data\\qlcg\\ch2\\sts") + set + ".qas")) << set;
    }
}

TEST_F(PartyKitTest, SoundsEffectsAndParticles) {
    // "REN1" and "ren1" differ only in case, so both spellings have to resolve to a readable file.
    for (const char* sound : {"dam-sw1", "shogeki", "beep1", "power1", "REN1", "ren1"}) {
        EXPECT_TRUE(plat::ReadGameFile(std::string("\\data\\def\\") + sound + ".qlw", game::kLargestSoundFile).has_value()) << sound;
    }
    // Effects go through their own loader, whereas sounds and particles are only read as files,
    // with a size limit passed in.
    for (const char* effect : {"EFFdam1", "EFFKem2", "EFFheal1"}) {
        EXPECT_TRUE(LoadEffectAnimFile(1, effect)) << effect;
    }
    for (const char* particles : {"PRoli1", "PRS5"}) {
        EXPECT_TRUE(plat::ReadGameFile(std::string("\\data\\stk\\ef\\") + particles + ".qlp", game::kLargestTechniqueFile).has_value()) << particles;
    }
}

TEST_F(PartyKitTest, EachCharactersCachedTechniqueFiles) {
    for (const char* code : {"tia", "mor", "cro", "liv", "ril", "res", "oli", "las"}) {
        for (const char* suffix : {"waz10", "POSE", "wazJ"}) {
            // "tia" with "wazJ" gives \data\stk\tiawazJ.qln; eight codes and three suffixes make
            // 24 paths.
            const std::string path = std::string("\\data\\stk\\") + code + suffix + ".qln";
            EXPECT_TRUE(plat::ReadGameFile(path, game::kLargestTechniqueFile).has_value()) << path;
        }
    }
    // Checked outside the loops because waz11 is required here for "las" alone.
    EXPECT_TRUE(plat::ReadGameFile("\\data\\stk\\laswaz11.qln", game::kLargestTechniqueFile).has_value());
}

}  // namespace
