// Every file the front-end screens name is in the built content kit.
#include <gtest/gtest.h>

#include <string>

#include "platform/files.h"
#include "shell/staff_roll.h"
#include "shell/title.h"
#include "support/game_fixture.h"

namespace {

// Gathers game paths into one list and looks each up through the platform's file layer, without
// starting a screen.
class FrontEndKit : public testsupport::GameFixture {};

TEST_F(FrontEndKit, EveryNamedFileExists) {
    // Literal paths here must be updated by hand if a screen's file changes; the title picture
    // follows its constant.
    std::vector<std::string> files = {
        std::string(game::kTitlePicture),
        "\\data\\qlcg\\ef2\\endlas.qas",
        "\\data\\stk\\ef\\PRL7J.qlp",
        "\\data\\def\\comm1.qlw", "\\data\\def\\kira1.qlw", "\\data\\def\\kira2.qlw",
        "\\data\\def\\item.qlw", "\\data\\def\\z-in2.qlw",
        "\\data\\mus\\bouken.ogg", "\\data\\mus\\nikki.ogg",
    };
    // Pages count from 1, with kRollPages itself included.
    for (int page = 1; page <= game::kRollPages; ++page) files.push_back(game::RollPagePicture(page));
    // EXPECT lets the loop go on after a miss, so one run names every absent file.
    for (const std::string& f : files) EXPECT_EQ(plat::GameFileExists(f), plat::Found::Yes) << f;
}

}  // namespace
