// base/text_file.h: the one reader and writer of the game's text files, value by value:
// comma-separated values, strings in double quotes, #TRUE# / #FALSE#, "&H" hex numbers, one
// record per line; CRLF written, LF accepted; numbers converted without the locale.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace base {

// Reads values in order from the text of a file. The text is a stream of fields: blanks and line
// ends before a field are skipped; a field that begins with a double quote runs to the next
// double quote (the quotes are not part of it); any other field ends at the next comma or line
// end, a field read as a number also at a blank; the comma or line end after a field is taken
// with it. How the fields are spread over the lines plays no part. An empty field (",,") reads
// as "" or 0. Each Read* takes the next field; a field that cannot be read as what is asked, a
// number that does not fit, or the end of the text throws GameError.
class TextReader {
public:
    explicit TextReader(std::string text);
    bool AtEnd() const;          // no more values (only blanks and line ends are left)
    std::string ReadString();    // a quoted string, or the bare text of the field (outer blanks dropped)
    int32_t ReadInt16();         // a number in -32768..32767 (rounded halves to even)
    int32_t ReadInt32();         // a number in the 32-bit range (rounded halves to even)
    double ReadNumber();         // decimal or "&H" hex; #TRUE# reads as -1, #FALSE# as 0
    float ReadSingle();          // a number in the single-precision range
    bool ReadBool();             // #TRUE# / #FALSE# (also True / False, or a number: not 0 is true)
    // Everything up to the end of the current line, as is (Line Input); the line end is taken.
    std::string ReadLine();
    // Where the reader stands, and the line (from 1) of the first value at or after such a place,
    // for error reports.
    size_t Offset() const { return pos_; }
    int LineNumber(size_t offset) const;
private:
    std::string_view NextField(bool numeric, bool& quoted);
    double NextNumber();
    std::string text_;
    size_t pos_ = 0;
};

// Builds the text of a file. Write* appends values to the current record; EndRecord ends the line.
class TextWriter {
public:
    // "s"; a double quote inside would end the string early on reading, so it is written as '.
    void WriteString(std::string_view s);
    void WriteInt(int64_t v);
    void WriteNumber(double v);              // shortest form that reads back the same double
    void WriteSingle(float v);               // shortest form that reads back the same float
    void WriteBool(bool v);                  // #TRUE# / #FALSE#
    void WriteRaw(std::string_view s);       // an unquoted field as is
    void EndRecord();                        // CRLF
    void WriteLine(std::string_view s);      // a whole line as is (Print), then CRLF
    const std::string& Text() const { return text_; }
private:
    void Separate();
    std::string text_;
    bool inRecord_ = false;
};

// Parses one number field (outer blanks ignored): decimal (with sign, fraction, exponent "E" or
// "D") or "&H" hex. No value (empty, not a number, out of the double range) gives nullopt.
std::optional<double> ParseNumber(std::string_view field);

// The value of "&H" followed by these hex digits: one to four digits are a signed 16-bit number
// ("FFFF" is -1), five to eight digits a 32-bit number ("FFFFFFFF" is -1, "FF00FF" is 0xFF00FF).
// A trailing '&' makes any length a 32-bit number. Anything else gives nullopt.
std::optional<int32_t> ParseHex(std::string_view digits);

}  // namespace base
