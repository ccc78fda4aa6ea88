// Counting and cutting strings by code points.
#include <gtest/gtest.h>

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
