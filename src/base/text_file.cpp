// base/text_file.cpp: value-by-value text files (configuration, saves, technique and effect files).
#include "base/text_file.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "base/code_page.h"
#include "base/game_error.h"

namespace base {

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool IsLineEnd(char c) { return c == '\r' || c == '\n'; }

std::string_view Trim(std::string_view s) {
    while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
    return s;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        if (x >= 'a' && x <= 'z') x = static_cast<char>(x - 'a' + 'A');
        if (y >= 'a' && y <= 'z') y = static_cast<char>(y - 'a' + 'A');
        if (x != y) return false;
    }
    return true;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// A short quote of a field for error messages.
// A field of the file in a message: the file's text is code page 932, the message UTF-8.
std::string Quote(std::string_view field) {
    constexpr size_t kMaxCharacters = 40;
    return "\"" + Cp932ForMessage(field, kMaxCharacters) + "\"";
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Numbers

std::optional<int32_t> ParseHex(std::string_view digits) {
    bool wide = false;
    if (!digits.empty() && digits.back() == '&') {
        wide = true;
        digits.remove_suffix(1);
    }
    if (digits.empty() || digits.size() > 8) return std::nullopt;
    uint32_t value = 0;
    for (char c : digits) {
        const int d = HexDigit(c);
        if (d < 0) return std::nullopt;
        value = (value << 4) | static_cast<uint32_t>(d);
    }
    // Up to four digits are a 16-bit number: "FFFF" is -1, widened to 32 bits with its sign.
    if (!wide && digits.size() <= 4) return static_cast<int32_t>(static_cast<int16_t>(static_cast<uint16_t>(value)));
    return static_cast<int32_t>(value);
}

std::optional<double> ParseNumber(std::string_view field) {
    field = Trim(field);
    if (field.empty()) return std::nullopt;
    if (field[0] == '&') {
        if (field.size() < 2 || (field[1] != 'H' && field[1] != 'h')) return std::nullopt;
        const auto hex = ParseHex(field.substr(2));
        if (!hex) return std::nullopt;
        return static_cast<double>(*hex);
    }

    // Decimal: an optional sign, then digits or a point first (no "inf" or "nan"), an exponent
    // written with E or D. from_chars does not take a '+' sign or a 'D' exponent, so the field is
    // normalised into a copy first.
    std::string digits;
    digits.reserve(field.size());
    size_t i = 0;
    if (field[0] == '+' || field[0] == '-') {
        if (field[0] == '-') digits += '-';
        i = 1;
    }
    if (i >= field.size() || !((field[i] >= '0' && field[i] <= '9') || field[i] == '.')) return std::nullopt;
    for (; i < field.size(); ++i) {
        const char c = field[i];
        digits += (c == 'D' || c == 'd') ? 'e' : c;
    }
    double value = 0.0;
    const char* first = digits.data();
    const char* last = first + digits.size();
    const auto [ptr, ec] = std::from_chars(first, last, value, std::chars_format::general);
    if (ptr != last) return std::nullopt;
    if (ec == std::errc::result_out_of_range) {
        // Too small to hold is zero; too large to hold is no number.
        const size_t e = digits.find_first_of("eE");
        if (e != std::string::npos && e + 1 < digits.size() && digits[e + 1] == '-') return digits[0] == '-' ? -0.0 : 0.0;
        return std::nullopt;
    }
    if (ec != std::errc() || !std::isfinite(value)) return std::nullopt;
    return value;
}

// ---------------------------------------------------------------------------------------------
// Reader

TextReader::TextReader(std::string text) : text_(std::move(text)) {
    // A byte-order mark left by a text editor is not part of the first value.
    if (text_.size() >= 3 && text_.compare(0, 3, "\xEF\xBB\xBF") == 0) pos_ = 3;
}

int TextReader::LineNumber(size_t offset) const {
    size_t p = offset;
    while (p < text_.size() && (IsBlank(text_[p]) || IsLineEnd(text_[p]))) ++p;
    int line = 1;
    for (size_t i = 0; i < p && i < text_.size(); ++i) {
        if (text_[i] == '\n') ++line;
    }
    return line;
}

bool TextReader::AtEnd() const {
    for (size_t p = pos_; p < text_.size(); ++p) {
        if (!IsBlank(text_[p]) && !IsLineEnd(text_[p])) return false;
    }
    return true;
}

std::string_view TextReader::NextField(bool numeric, bool& quoted) {
    const size_t n = text_.size();
    while (pos_ < n && (IsBlank(text_[pos_]) || IsLineEnd(text_[pos_]))) ++pos_;
    if (pos_ >= n) throw GameError("read past the end of the file");

    std::string_view field;
    if (text_[pos_] == '"') {
        quoted = true;
        const size_t start = pos_ + 1;
        size_t close = text_.find('"', start);
        if (close == std::string::npos) close = n;  // an unclosed string runs to the end
        field = std::string_view(text_).substr(start, close - start);
        pos_ = close < n ? close + 1 : n;
    } else {
        quoted = false;
        const size_t start = pos_;
        while (pos_ < n && text_[pos_] != ',' && !IsLineEnd(text_[pos_]) && !(numeric && IsBlank(text_[pos_]))) ++pos_;
        size_t end = pos_;
        while (end > start && IsBlank(text_[end - 1])) --end;
        field = std::string_view(text_).substr(start, end - start);
    }

    // The separator after the field goes with it: blanks, then one comma or one line end.
    while (pos_ < n && IsBlank(text_[pos_])) ++pos_;
    if (pos_ < n && text_[pos_] == ',') {
        ++pos_;
    } else if (pos_ < n && text_[pos_] == '\r') {
        ++pos_;
        if (pos_ < n && text_[pos_] == '\n') ++pos_;
    } else if (pos_ < n && text_[pos_] == '\n') {
        ++pos_;
    }
    return field;
}

std::string TextReader::ReadString() {
    bool quoted = false;
    return std::string(NextField(false, quoted));
}

double TextReader::NextNumber() {
    bool quoted = false;
    const std::string_view field = Trim(NextField(true, quoted));
    if (field.empty()) return 0.0;
    if (!quoted) {
        if (EqualsIgnoringCase(field, "#TRUE#")) return -1.0;
        if (EqualsIgnoringCase(field, "#FALSE#")) return 0.0;
    }
    const auto value = ParseNumber(field);
    if (!value) throw GameError("not a number: " + Quote(field));
    return *value;
}

double TextReader::ReadNumber() { return NextNumber(); }

float TextReader::ReadSingle() {
    const double value = NextNumber();
    // Any value that rounds to a finite single is taken: the largest single is written as its
    // shortest text, which reads back a little above it. Only from halfway to the next power of
    // two (2^128 - 2^103) would the value round to infinity.
    constexpr double kFirstOverflowing = 0x1.ffffffp127;
    constexpr float kLargest = std::numeric_limits<float>::max();
    if (!(std::fabs(value) < kFirstOverflowing)) throw GameError("number does not fit a single-precision value");
    if (value > static_cast<double>(kLargest)) return kLargest;
    if (value < -static_cast<double>(kLargest)) return -kLargest;
    return static_cast<float>(value);
}

int32_t TextReader::ReadInt16() {
    const double rounded = std::nearbyint(NextNumber());
    if (!(rounded >= -32768.0 && rounded <= 32767.0)) throw GameError("number does not fit a 16-bit integer");
    return static_cast<int32_t>(rounded);
}

int32_t TextReader::ReadInt32() {
    const double rounded = std::nearbyint(NextNumber());
    if (!(rounded >= -2147483648.0 && rounded <= 2147483647.0)) throw GameError("number does not fit a 32-bit integer");
    return static_cast<int32_t>(rounded);
}

bool TextReader::ReadBool() {
    bool quoted = false;
    const std::string_view field = Trim(NextField(false, quoted));
    if (field.empty()) return false;
    if (EqualsIgnoringCase(field, "#TRUE#") || EqualsIgnoringCase(field, "True")) return true;
    if (EqualsIgnoringCase(field, "#FALSE#") || EqualsIgnoringCase(field, "False")) return false;
    const auto value = ParseNumber(field);
    if (!value) throw GameError("not a boolean: " + Quote(field));
    return *value != 0.0;
}

std::string TextReader::ReadLine() {
    const size_t n = text_.size();
    if (pos_ >= n) throw GameError("read past the end of the file");
    size_t end = pos_;
    while (end < n && !IsLineEnd(text_[end])) ++end;
    std::string line = text_.substr(pos_, end - pos_);
    pos_ = end;
    if (pos_ < n && text_[pos_] == '\r') ++pos_;
    if (pos_ < n && text_[pos_] == '\n') ++pos_;
    return line;
}

// ---------------------------------------------------------------------------------------------
// Writer

void TextWriter::Separate() {
    if (inRecord_) text_ += ',';
    inRecord_ = true;
}

void TextWriter::WriteString(std::string_view s) {
    Separate();
    text_ += '"';
    for (char c : s) text_ += (c == '"') ? '\'' : c;
    text_ += '"';
}

void TextWriter::WriteInt(int64_t v) {
    Separate();
    char buffer[24];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, v);
    text_.append(buffer, result.ptr);
}

void TextWriter::WriteNumber(double v) {
    Separate();
    // A value that is not finite could not be read back; it is stored as 0.
    if (!std::isfinite(v)) v = 0.0;
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, v);
    text_.append(buffer, result.ptr);
}

void TextWriter::WriteSingle(float v) {
    Separate();
    if (!std::isfinite(v)) v = 0.0f;
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, v);
    text_.append(buffer, result.ptr);
}

void TextWriter::WriteBool(bool v) {
    Separate();
    text_ += v ? "#TRUE#" : "#FALSE#";
}

void TextWriter::WriteRaw(std::string_view s) {
    Separate();
    text_ += s;
}

void TextWriter::EndRecord() {
    text_ += "\r\n";
    inRecord_ = false;
}

void TextWriter::WriteLine(std::string_view s) {
    if (inRecord_) EndRecord();
    text_ += s;
    text_ += "\r\n";
}

}  // namespace base
