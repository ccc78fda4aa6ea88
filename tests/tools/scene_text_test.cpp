// The message texts: compile-time lookup by key, run-time lookup, and the generator's refusals of
// a broken texts file (a key written twice, a character without a glyph, a bad escape, no tab).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

#include "base/scene_text.h"

namespace {

// A newline inside a text becomes "999" between the separately encoded lines, so "はい\nいいえ" must
// equal the codes of はい, then 999, then the codes of いいえ. The UTF-8 form keeps the newline itself.
TEST(SceneText, KeysGiveTheirTextsInGlyphCodes) {
    EXPECT_EQ(base::SceneText<"test.greeting">(), *base::EncodeGlyphText("こんにちは"));
    EXPECT_EQ(base::SceneTextUtf8<"test.two_lines">(), "はい\nいいえ");
    EXPECT_EQ(base::SceneText<"test.two_lines">(), *base::EncodeGlyphText("はい") + "999" + *base::EncodeGlyphText("いいえ"));
    EXPECT_EQ(base::FindSceneText("test.greeting"), *base::EncodeGlyphText("こんにちは"));
    EXPECT_FALSE(base::FindSceneText("test.no_such_key").has_value());
    EXPECT_FALSE(base::FindSceneText("").has_value());
}

TEST(SceneText, TableIsSortedWithUniqueKeysAndEveryTextEncodes) {
    auto all = base::AllSceneTexts();
    // Stops here on an empty table, since both loops below would pass without checking anything.
    ASSERT_FALSE(all.empty());
    // Strictly less catches a repeated key as well as one out of order.
    for (std::size_t i = 1; i < all.size(); ++i) EXPECT_LT(all[i - 1].key, all[i].key);
    for (auto& entry : all) EXPECT_TRUE(base::EncodeGlyphText(entry.text).has_value()) << entry.key;
}

// Runs the generator on one texts file; returns its exit status and what it printed.
struct GenResult {
    int status = -1;
    std::string output, generated;
};

GenResult RunTextgen(const std::string& rows) {
    namespace fs = std::filesystem;
    // The process id keeps test processes running side by side apart. Calls within one process
    // share this folder, so the removal at the end is what keeps an earlier run's out.inc from
    // being read as new output.
    fs::path dir = fs::temp_directory_path() / ("textgen_test_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    { std::ofstream(dir / "texts.tsv", std::ios::binary) << rows; }
    // 2>&1 has to follow the redirection to log.txt, or stderr would not reach the log, where the
    // refusal messages are looked for.
    std::string command = std::string("'") + TEXTGEN_PATH + "' '" + GLYPH_TABLE_SOURCE + "' '" +
                          (dir / "out.inc").string() + "' '" + (dir / "texts.tsv").string() + "' > '" +
                          (dir / "log.txt").string() + "' 2>&1";
    GenResult result;
    int raw = std::system(command.c_str());
    // std::system returns a wait status, not the exit code, so it is unpacked first. A generator
    // ended by a signal counts as -1.
    result.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    std::ifstream log(dir / "log.txt");
    result.output.assign(std::istreambuf_iterator<char>(log), {});
    std::ifstream inc(dir / "out.inc");
    result.generated.assign(std::istreambuf_iterator<char>(inc), {});
    fs::remove_all(dir);
    return result;
}

TEST(SceneTextGenerator, WritesSortedRowsAndEscapes) {
    // The rows are given as b, then a, so the position check at the end proves sorting. In the
    // file, \\n is a backslash and an n, and it must come out as that same escape.
    auto result = RunTextgen("# comment\n\nb.key\tいいえ\na.key\tはい\\nいいえ\n");
    ASSERT_EQ(result.status, 0) << result.output;
    auto a = result.generated.find("{\"a.key\", \"はい\\nいいえ\"}");
    auto b = result.generated.find("{\"b.key\", \"いいえ\"}");
    ASSERT_NE(a, std::string::npos) << result.generated;
    ASSERT_NE(b, std::string::npos);
    EXPECT_LT(a, b);
}

TEST(SceneTextGenerator, RefusesBrokenFilesNamingTheLine) {
    struct Case {
        const char* rows;
        const char* message;
    } cases[] = {
        {"a.key\tはい\na.key\tいいえ\n", "texts.tsv:2: key 'a.key' is already written"},
        {"a.key\tはい\nb.key\t\xE2\x98\x83\n", "texts.tsv:2: '\xE2\x98\x83' has no cell"},
        {"a.key\tはい\\tいいえ\n", "texts.tsv:1: only \\n and \\\\ may follow a backslash"},
        {"a.key はい\n", "texts.tsv:1: expected a key, a tab and a text"},
        {"a.key\t\n", "texts.tsv:1: expected a key, a tab and a text"},
    };
    for (auto& c : cases) {
        auto result = RunTextgen(c.rows);
        EXPECT_NE(result.status, 0) << c.rows;
        // A non-zero status could also come from a crash or a generator that failed to start, so
        // the message pins down the reason and the line, counted from 1.
        EXPECT_NE(result.output.find(c.message), std::string::npos) << result.output;
    }
}

}  // namespace
