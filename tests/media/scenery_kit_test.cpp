// Every file the field's scenery, steps and footsteps ask for is in the built content kit.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "media/step_effects.h"
#include "media_fixture.h"
#include "media/picture_loader.h"
#include "media/sound.h"
#include "platform/files.h"

namespace {

class SceneryKit : public mediatest::MediaTest {};

TEST_F(SceneryKit, EveryNamedFileExists) {
    const std::vector<std::string> files = {
        // particle effects of steps, flames, blasts and embers
        "\\data\\stk\\ef\\PRLsib.qlp", "\\data\\stk\\ef\\PRRkem1.qlp", "\\data\\stk\\ef\\PRRkem3.qlp",
        "\\data\\stk\\ef\\PRL7honoo1.qlp", "\\data\\stk\\ef\\PRRhhunka.qlp", "\\data\\stk\\ef\\PRRhhunka2.qlp",
        "\\data\\stk\\ef\\PRRhhunka3.qlp",
        // the ripple animations and the picture they are drawn from
        "\\data\\stk\\ef\\EFFmizu1.qlf", "\\data\\stk\\ef\\EFFmizu2.qlf", "\\data\\qlcg\\ef2\\normal1.qas",
        // sounds of water, footsteps and the level-up
        std::string(game::kWaterStepSound) + ".qlw", std::string(game::kFootstepSoundLight) + ".qlw",
        std::string(game::kFootstepSoundHeavy) + ".qlw", "\\data\\def\\lvup.qlw",
        // fixed pictures: sun, level-up label, rain and glow sheet, light shafts and flare
        "\\data\\qlcg\\ic2\\sunlight.qlt", "\\data\\qlcg\\ic2\\moziicon.qas", "\\data\\qlcg\\ef2\\light1.qlt",
    };
    for (const std::string& file : files) {
        const std::optional<std::vector<uint8_t>> bytes = plat::ReadGameFile(file, file.ends_with(".qlw") ? game::kLargestSoundFile : game::kLargestPictureFile);
        ASSERT_TRUE(bytes.has_value()) << file;
        EXPECT_FALSE(bytes->empty()) << file;
    }
}

}  // namespace
