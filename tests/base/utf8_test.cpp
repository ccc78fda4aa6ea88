// Counting and cutting strings by code points, and text shown in messages.
#include <gtest/gtest.h>

#include <string>

#include "base/code_page.h"
#include "base/utf8.h"

using namespace base;

TEST(Utf8, LengthCountsCodePoints) {
    EXPECT_EQ(Utf8Length(""), 0);
    EXPECT_EQ(Utf8Length("abc"), 3);
    EXPECT_EQ(Utf8Length("キャンプ"), 4);
    EXPECT_EQ(Utf8Length("森の奥A1"), 5);
    EXPECT_EQ(Utf8Length("\xF0\x9F\x98\x80x"), 2);  // a four-byte code point
    // Invalid bytes count one each: a stray continuation, a cut sequence, an overlong form.
    EXPECT_EQ(Utf8Length("\x80"), 1);
    EXPECT_EQ(Utf8Length("a\xE3\x82"), 3);
    EXPECT_EQ(Utf8Length("\xC0\xAF"), 2);
    EXPECT_EQ(Utf8Length("\xED\xA0\x80"), 3);  // a surrogate is no code point
}

TEST(Utf8, LeftMidRightOnJapanese) {
    const std::string s = "ティアと森の奥";
    struct Case { std::string got, want; } cases[] = {
        {Utf8Left(s, 3), "ティア"},
        {Utf8Left(s, 0), ""},
        {Utf8Left(s, -2), ""},
        {Utf8Left(s, 50), s},
        {Utf8Mid(s, 4), "と森の奥"},
        {Utf8Mid(s, 4, 2), "と森"},
        {Utf8Mid(s, 1, 1), "テ"},
        {Utf8Mid(s, 7, 5), "奥"},
        {Utf8Mid(s, 8), ""},
        {Utf8Mid(s, 2, 0), ""},
        {Utf8Mid(s, 0, 2), "ティ"},
        {Utf8Right(s, 2), "の奥"},
        {Utf8Right(s, 0), ""},
        {Utf8Right(s, 99), s},
        {Utf8Left("ab\x80" "cd", 4), "ab\x80" "c"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.got, c.want);
}

TEST(Utf8, DecodeEncodeRoundTrip) {
    const std::string s = "aé森\xF0\x9F\x98\x80";
    const auto cps = Utf8Decode(s);
    ASSERT_EQ(cps.size(), 4u);
    EXPECT_EQ(cps[0], U'a');
    EXPECT_EQ(cps[1], U'é');
    EXPECT_EQ(cps[2], U'森');
    EXPECT_EQ(cps[3], char32_t{0x1F600});
    EXPECT_EQ(Utf8Encode(cps), s);
    // Invalid input decodes to replacement characters; invalid code points encode as one.
    EXPECT_EQ(Utf8Decode("\xFF" "a"), (std::vector<char32_t>{0xFFFD, U'a'}));
    EXPECT_EQ(Utf8Encode(char32_t{0xD800}), "\xEF\xBF\xBD");
    EXPECT_EQ(Utf8Encode(char32_t{0x110000}), "\xEF\xBF\xBD");
}

TEST(Utf8, PrintableLinesKeepTextAndShowWhatIsNot) {
    using std::string_literals::operator""s;
    struct Case { std::string in, want; } cases[] = {
        {"北東の森 (0, 5)", "北東の森 (0, 5)"},
        {"ab\0cd"s, "ab\\0cd"},
        {"one\ntwo\r\nthree", "one two  three"},
        {"tab\tbell\x07" "del\x7F", "tab\tbell\\x07del\\x7F"},
        // Bytes that are not UTF-8: a code page 932 name, a cut sequence, an overlong form.
        {"\x96\x6B\x93\x8C", "\\x96k\\x93\\x8C"},
        {"\xE6\xA3", "\\xE6\\xA3"},
        {"\xC0\xAF", "\\xC0\\xAF"},
        {"\xEF\xBF\xBD", "\xEF\xBF\xBD"},   // a replacement character that was in the text
    };
    for (const Case& c : cases) EXPECT_EQ(PrintableLine(c.in), c.want) << c.in;
}

TEST(Utf8, NamesInMessagesShowTheirFirstCharactersThenAnEllipsis) {
    const std::string full(kMessageNameCharacters, 'x');
    struct Case { std::string in; size_t max; std::string want; } cases[] = {
        {"short", 60, "short"},
        {full, kMessageNameCharacters, full},
        {full + "y", kMessageNameCharacters, full + "..."},
        {"ジャガー", 3, "ジャガ..."},                    // characters are counted, not bytes
        {std::string("a\xFF" "bc", 4), 2, "a\\xFF..."},   // a byte that is no UTF-8 counts as one
        {std::string("a\nb", 3), 2, "a ..."},
    };
    for (const Case& c : cases) EXPECT_EQ(PrintableLine(c.in, c.max), c.want) << c.in;
    EXPECT_EQ(NameForMessage(std::string(100000, 'n')), std::string(kMessageNameCharacters, 'n') + "...");
    EXPECT_EQ(NameForMessage(full), full);
}

TEST(CodePage, FileTextInAMessageIsUtf8CutByCharacters) {
    using std::string_literals::operator""s;
    const std::string forest = *Utf8ToCp932("北東の森");
    struct Case { std::string in; size_t max; std::string want; } cases[] = {
        {forest, 40, "北東の森"},
        {forest, 3, "北東の..."},   // never half a character
        {"a\0"s + forest, 40, "a\\0北東の森"},
        {"x\xFF" "y", 40, "x\\xFFy"},
        {"\x81", 40, "\\x81"},       // a lead byte without its trail
        {std::string(50, 'z'), 40, std::string(40, 'z') + "..."},
        {*Utf8ToCp932("ｶﾅ"), 40, "ｶﾅ"},   // single-byte characters of the code page
    };
    for (const Case& c : cases) EXPECT_EQ(Cp932ForMessage(c.in, c.max), c.want) << c.want;
}
