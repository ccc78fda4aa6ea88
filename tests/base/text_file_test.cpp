// The value-by-value text reader and writer.
#include <gtest/gtest.h>

#include <limits>

#include <cmath>
#include <string>

#include "base/game_error.h"
#include "base/text_file.h"

using namespace base;

namespace {

// The configuration file with its default settings, byte for byte.
const std::string kDefaultConfig =
    "60\r\n-4000\r\n-1000\r\n#FALSE#\r\n0\r\n3,5,0,2,1\r\n0\r\n1\r\n#FALSE#\r\n4\r\n0\r\n";

// Eleven items but fifteen values, because the five buttons are a single item of the configuration
// and share one line of the file.
struct ConfigValues {
    int32_t music, effect, voice;
    bool frameSkip;
    int32_t effectLevel, buttons[5], screenMode, difficulty;
    bool toggle9;
    int32_t awakening, instantItem;
};

// Reads the eleven items in the configuration's order and widths.
ConfigValues ReadConfig(const std::string& text) {
    // The reader has no names to go by, so the order of these calls is the format: one value too
    // few or too many shifts everything behind it.
    TextReader r(text);
    ConfigValues v{};
    // The first three are read as 32-bit numbers and the later numbers as 16-bit ones. So 40000 is
    // accepted here but throws at effectLevel.
    v.music = r.ReadInt32();
    v.effect = r.ReadInt32();
    v.voice = r.ReadInt32();
    v.frameSkip = r.ReadBool();
    v.effectLevel = r.ReadInt16();
    for (int32_t& b : v.buttons) b = r.ReadInt16();
    v.screenMode = r.ReadInt16();
    v.difficulty = r.ReadInt16();
    v.toggle9 = r.ReadBool();
    v.awakening = r.ReadInt16();
    v.instantItem = r.ReadInt16();
    return v;
}

}  // namespace

// Values written within one record are joined by commas, and EndRecord puts the CRLF. That is why
// the five buttons share one EndRecord while every other item has its own.
TEST(TextFile, ConfigurationFileWrittenByteForByte) {
    TextWriter w;
    w.WriteInt(60); w.EndRecord();
    w.WriteInt(-4000); w.EndRecord();
    w.WriteInt(-1000); w.EndRecord();
    w.WriteBool(false); w.EndRecord();
    w.WriteInt(0); w.EndRecord();
    for (int b : {3, 5, 0, 2, 1}) w.WriteInt(b);
    w.EndRecord();
    for (int x : {0, 1}) { w.WriteInt(x); w.EndRecord(); }
    w.WriteBool(false); w.EndRecord();
    for (int x : {4, 0}) { w.WriteInt(x); w.EndRecord(); }
    EXPECT_EQ(w.Text(), kDefaultConfig);
}

TEST(TextFile, ConfigurationReadsTheSameHoweverTheFieldsAreSpread) {
    const ConfigValues lines = ReadConfig(kDefaultConfig);
    EXPECT_EQ(lines.music, 60);
    EXPECT_EQ(lines.effect, -4000);
    EXPECT_EQ(lines.voice, -1000);
    EXPECT_FALSE(lines.frameSkip);
    EXPECT_EQ(lines.buttons[0], 3);
    EXPECT_EQ(lines.buttons[4], 1);
    EXPECT_EQ(lines.difficulty, 1);
    EXPECT_EQ(lines.awakening, 4);

    // The same fifteen values on a single line, with bare line feeds, and with stray blanks and no
    // final line end. They hold #TRUE# where the default has #FALSE#, so a value left at its
    // initial false would be noticed.
    for (const std::string& text : {std::string("60,-4000,-1000,#TRUE#,0,3,5,0,2,1,0,1,#FALSE#,4,0\r\n"),
                                    std::string("60\n-4000\n-1000\n#TRUE#\n0\n3,5,0,2,1\n0\n1\n#FALSE#\n4\n0\n"),
                                    std::string("60 \r\n -4000\r\n-1000\r\n #TRUE# \r\n0\r\n3 , 5,0,2,1\r\n0\r\n1\r\n#FALSE#\r\n4\r\n0")}) {
        const ConfigValues v = ReadConfig(text);
        EXPECT_EQ(v.music, 60) << text;
        EXPECT_EQ(v.voice, -1000) << text;
        EXPECT_TRUE(v.frameSkip) << text;
        EXPECT_EQ(v.buttons[1], 5) << text;
        EXPECT_EQ(v.buttons[3], 2) << text;
        EXPECT_EQ(v.instantItem, 0) << text;
    }
}

TEST(TextFile, BrokenConfigurationsThrow) {
    // Ten lines: the last read meets the end of the text.
    const std::string tenLines = kDefaultConfig.substr(0, kDefaultConfig.size() - 3);
    // Cutting three characters removes the last "0" and its CRLF. What remains ends cleanly after
    // the tenth item, and the read of instantItem finds nothing.
    EXPECT_THROW(ReadConfig(tenLines), GameError);
    // Four buttons on line 6: later items shift by one and the last read meets the end.
    EXPECT_THROW(ReadConfig("60\r\n-4000\r\n-1000\r\n#FALSE#\r\n0\r\n3,5,0,2\r\n0\r\n1\r\n#FALSE#\r\n4\r\n0\r\n"), GameError);
    // 40000 does not fit the 16-bit item on line 5.
    EXPECT_THROW(ReadConfig("60\r\n-4000\r\n-1000\r\n#FALSE#\r\n40000\r\n3,5,0,2,1\r\n0\r\n1\r\n#FALSE#\r\n4\r\n0\r\n"), GameError);
    // A word where a boolean belongs.
    EXPECT_THROW(ReadConfig("60\r\n-4000\r\n-1000\r\nmaybe\r\n0\r\n3,5,0,2,1\r\n0\r\n1\r\n#FALSE#\r\n4\r\n0\r\n"), GameError);
    // A 32-bit item may hold values a 16-bit one may not.
    EXPECT_EQ(ReadConfig("40000\r\n-4000\r\n-1000\r\n#FALSE#\r\n0\r\n3,5,0,2,1\r\n0\r\n1\r\n#FALSE#\r\n4\r\n0\r\n").music, 40000);
}

// Where a fits column is false the value beside it is unused and the read must throw. Fractions
// are rounded to even before the range is tested, so 32767.5 becomes 32768 and fits 32 bits but
// not 16. Hex of up to four digits is a signed 16-bit number: &HFFFF is -1, while a closing &
// makes it 65535.
TEST(TextFile, NumberFields) {
    struct Case { const char* text; double number; bool fits16; int32_t as16; bool fits32; int32_t as32; } cases[] = {
        {"0", 0, true, 0, true, 0},
        {"-4000", -4000, true, -4000, true, -4000},
        {"+17", 17, true, 17, true, 17},
        {"1.5", 1.5, true, 2, true, 2},
        {"2.5", 2.5, true, 2, true, 2},
        {"-0.5", -0.5, true, 0, true, 0},
        {".25", 0.25, true, 0, true, 0},
        {"1E+3", 1000, true, 1000, true, 1000},
        {"2.5D2", 250, true, 250, true, 250},
        {"1e-400", 0, true, 0, true, 0},
        {"32767", 32767, true, 32767, true, 32767},
        {"32767.5", 32767.5, false, 0, true, 32768},
        {"-32768", -32768, true, -32768, true, -32768},
        {"-32769", -32769, false, 0, true, -32769},
        {"40000", 40000, false, 0, true, 40000},
        {"&HFFFF", -1, true, -1, true, -1},
        {"&h7fff", 32767, true, 32767, true, 32767},
        {"&H8000", -32768, true, -32768, true, -32768},
        {"&HFFFF&", 65535, false, 0, true, 65535},
        {"&H10000", 65536, false, 0, true, 65536},
        {"&HFF00FF", 0xFF00FF, false, 0, true, 0xFF00FF},
        {"&HFFFFFFFF", -1, true, -1, true, -1},
        {"&H80000000", -2147483648.0, false, 0, true, INT32_MIN},
        {"2147483648", 2147483648.0, false, 0, false, 0},
        {"#TRUE#", -1, true, -1, true, -1},
        {"#FALSE#", 0, true, 0, true, 0},
        {"\"12\"", 12, true, 12, true, 12},
        {",", 0, true, 0, true, 0},  // an empty field
    };
    for (const auto& c : cases) {
        const std::string text = std::string(c.text) + "\r\n";
        // Each read gets a fresh reader, since reading takes the field away and the next call
        // would meet the end of the text.
        EXPECT_EQ(TextReader(text).ReadNumber(), c.number) << c.text;
        if (c.fits16) EXPECT_EQ(TextReader(text).ReadInt16(), c.as16) << c.text;
        else EXPECT_THROW(TextReader(text).ReadInt16(), GameError) << c.text;
        if (c.fits32) EXPECT_EQ(TextReader(text).ReadInt32(), c.as32) << c.text;
        else EXPECT_THROW(TextReader(text).ReadInt32(), GameError) << c.text;
    }
    // The whole field must be a number: "12abc" is refused rather than read as 12. Too large a
    // value such as 1e999 is refused too, whereas 1e-400 in the table above simply becomes 0. The
    // reader throws where ParseNumber returns no value.
    for (const char* bad : {"abc", "12abc", "1.2.3", "&HXYZ", "&H123456789", "&Q1", "inf", "nan", "-", "1e999", "\"x\""}) {
        EXPECT_THROW(TextReader(bad).ReadNumber(), GameError) << bad;
        EXPECT_FALSE(ParseNumber(bad).has_value()) << bad;
    }
}

// The count of digits sets the width, leading zeros included: "8000" is the 16-bit -32768, but
// "0000FFFF" is 65535. A sign is not a digit, so "-1" gives no value.
TEST(TextFile, HexDigitsWithoutPrefix) {
    EXPECT_EQ(ParseHex("FFFFFFFF"), -1);
    EXPECT_EQ(ParseHex("FF0000FF"), static_cast<int32_t>(0xFF0000FFu));
    EXPECT_EQ(ParseHex("8000"), -32768);
    EXPECT_EQ(ParseHex("0000FFFF"), 0xFFFF);  // eight digits: a 32-bit number
    EXPECT_EQ(ParseHex("1"), 1);
    EXPECT_FALSE(ParseHex("").has_value());
    EXPECT_FALSE(ParseHex("12G").has_value());
    EXPECT_FALSE(ParseHex("-1").has_value());
}

TEST(TextFile, FieldsOfAStream) {
    // Quoted strings keep commas, blanks and line ends; bare text loses its outer blanks; a
    // number ends at a blank; an empty field is "" or 0; CRLF and LF both end lines.
    TextReader r("\"a, b\",  bare text  ,\"\",12 34\r\n"
                 ",\"ｘ\r\nｙ\",-7\n"
                 "#TRUE#,#false#,0,-1,2,\"True\"\r\n"
                 "\"森の奥\",,5\r\n");
    EXPECT_EQ(r.ReadString(), "a, b");
    EXPECT_EQ(r.ReadString(), "bare text");
    EXPECT_EQ(r.ReadString(), "");
    EXPECT_EQ(r.ReadInt16(), 12);
    EXPECT_EQ(r.ReadInt16(), 34);
    EXPECT_EQ(r.ReadInt16(), 0);  // the empty field before the quoted string
    EXPECT_EQ(r.ReadString(), "ｘ\r\nｙ");
    EXPECT_EQ(r.ReadInt32(), -7);
    // The six fields in turn are #TRUE#, #false#, 0, -1, 2 and a quoted True. Case doesn't matter,
    // and every number but 0 counts as true.
    EXPECT_TRUE(r.ReadBool());
    EXPECT_FALSE(r.ReadBool());
    EXPECT_FALSE(r.ReadBool());
    EXPECT_TRUE(r.ReadBool());
    EXPECT_TRUE(r.ReadBool());
    EXPECT_TRUE(r.ReadBool());
    EXPECT_EQ(r.ReadString(), "森の奥");
    EXPECT_EQ(r.ReadString(), "");
    // The empty field has been read as "" but the 5 behind it is still waiting, so the end is not
    // reached yet.
    EXPECT_FALSE(r.AtEnd());
    EXPECT_EQ(r.ReadInt16(), 5);
    EXPECT_TRUE(r.AtEnd());
    EXPECT_THROW(r.ReadString(), GameError);
}

// AtEnd must look past blank lines, or a loop that reads until the end would try one more value
// and throw. A byte order mark at the start holds no value either.
TEST(TextFile, TrailingBlankLinesHoldNoValues) {
    TextReader r("1,2\r\n\r\n  \n");
    EXPECT_EQ(r.ReadInt16(), 1);
    EXPECT_FALSE(r.AtEnd());
    EXPECT_EQ(r.ReadInt16(), 2);
    EXPECT_TRUE(r.AtEnd());
    EXPECT_THROW(r.ReadInt16(), GameError);
    EXPECT_TRUE(TextReader("").AtEnd());
    EXPECT_TRUE(TextReader("\xEF\xBB\xBF\r\n").AtEnd());
    // The literal is split because a hex escape takes every hex digit that follows, and 42 would
    // become part of \xBF.
    EXPECT_EQ(TextReader("\xEF\xBB\xBF" "42").ReadInt16(), 42);
}

// Line reading doesn't interpret commas or quotes, and an empty line counts as a line. The last
// one needs no line end; after it the next read throws.
TEST(TextFile, LineInputTakesWholeLines) {
    TextReader r("first, with \"quotes\"\r\nsecond\n\r\nlast");
    EXPECT_EQ(r.ReadLine(), "first, with \"quotes\"");
    EXPECT_EQ(r.ReadLine(), "second");
    EXPECT_EQ(r.ReadLine(), "");
    EXPECT_EQ(r.ReadLine(), "last");
    EXPECT_THROW(r.ReadLine(), GameError);

    // Fields and lines mix: a field takes its line end, so the next line is whole.
    TextReader mixed("7,8\r\nwhole line\r\n9");
    EXPECT_EQ(mixed.ReadInt16(), 7);
    EXPECT_EQ(mixed.ReadInt16(), 8);
    EXPECT_EQ(mixed.ReadLine(), "whole line");
    EXPECT_EQ(mixed.ReadInt16(), 9);
}

// Numbers are written in the shortest form that reads back the same, so the single 1.05 doesn't
// show the extra digits it would have as a double. A double quote inside a string would end the
// field early; it is written as a single quote, and the text therefore comes back changed.
TEST(TextFile, WriterFormsAndRoundTrip) {
    TextWriter w;
    w.WriteString("北の森, 東");
    w.WriteInt(-32768);
    w.WriteInt(2147483647);
    w.WriteBool(true);
    w.WriteNumber(0.1);
    w.WriteSingle(1.05f);
    w.WriteSingle(-0.95f);
    w.EndRecord();
    w.WriteString("");
    w.WriteNumber(1e20);
    w.WriteNumber(-2.5);
    // Raw text goes out without quotes, which lets the reader take it as a hex number: &HFF00FF
    // has six digits and reads back as a positive 32-bit value.
    w.WriteRaw("&HFF00FF");
    w.EndRecord();
    w.WriteLine("HY,1,2");
    w.WriteString("say \"hi\"");
    w.EndRecord();
    EXPECT_EQ(w.Text(),
              "\"北の森, 東\",-32768,2147483647,#TRUE#,0.1,1.05,-0.95\r\n"
              "\"\",1e+20,-2.5,&HFF00FF\r\n"
              "HY,1,2\r\n"
              "\"say 'hi'\"\r\n");

    TextReader r(w.Text());
    EXPECT_EQ(r.ReadString(), "北の森, 東");
    EXPECT_EQ(r.ReadInt16(), -32768);
    EXPECT_EQ(r.ReadInt32(), 2147483647);
    EXPECT_TRUE(r.ReadBool());
    EXPECT_EQ(r.ReadNumber(), 0.1);
    EXPECT_EQ(r.ReadSingle(), 1.05f);
    EXPECT_EQ(r.ReadSingle(), -0.95f);
    EXPECT_EQ(r.ReadString(), "");
    EXPECT_EQ(r.ReadNumber(), 1e20);
    EXPECT_EQ(r.ReadNumber(), -2.5);
    EXPECT_EQ(r.ReadInt32(), 0xFF00FF);
    EXPECT_EQ(r.ReadLine(), "HY,1,2");
    EXPECT_EQ(r.ReadString(), "say 'hi'");
    EXPECT_TRUE(r.AtEnd());
}

TEST(TextFile, WriterNeverProducesUnreadableNumbers) {
    TextWriter w;
    // NaN and the infinities have no form that ReadNumber accepts, so a 0 is written in their
    // place and the fields behind them keep their positions.
    w.WriteNumber(std::nan(""));
    w.WriteNumber(HUGE_VAL);
    w.WriteSingle(-HUGE_VALF);
    w.WriteLine("tail");  // ends the open record first
    EXPECT_EQ(w.Text(), "0,0,0\r\ntail\r\n");
    // 1e39 is a fine double, but it is beyond the largest single, about 3.4028235e38, so
    // ReadSingle refuses it.
    EXPECT_THROW(TextReader("1e39").ReadSingle(), GameError);

    // The largest singles, written by the writer, read back as themselves; so does every text
    // that rounds to a finite single. From halfway to 2^128 on, a value no longer fits.
    TextWriter extremes;
    extremes.WriteSingle(std::numeric_limits<float>::max());
    extremes.WriteSingle(-std::numeric_limits<float>::max());
    extremes.WriteSingle(std::numeric_limits<float>::denorm_min());
    TextReader back(extremes.Text());
    EXPECT_EQ(back.ReadSingle(), std::numeric_limits<float>::max());
    EXPECT_EQ(back.ReadSingle(), -std::numeric_limits<float>::max());
    EXPECT_EQ(back.ReadSingle(), std::numeric_limits<float>::denorm_min());
    // This text is slightly above the largest single but nearer to it than to 2^128, so it rounds
    // down and is accepted. The next one, 3.4028235678e38, lies just past the halfway point and
    // must throw.
    EXPECT_EQ(TextReader("3.40282356e38").ReadSingle(), std::numeric_limits<float>::max());
    EXPECT_THROW(TextReader("3.4028235678e38").ReadSingle(), GameError);
}
