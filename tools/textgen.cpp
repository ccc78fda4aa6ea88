// textgen: turns the message texts of content/texts/*.tsv into scene_texts.inc, the constexpr
// table behind base/scene_text.h. Usage: textgen <glyphs.txt> <scene_texts.inc> <texts.tsv>...
//
// A texts file holds one text a line: a key, a tab, the text (UTF-8). Blank lines and lines
// starting with '#' are skipped. In the text, "\n" is a line break and "\\" a backslash. A key
// written twice, a row without a tab, an empty key or text, or a character without a glyph cell
// stops the build with the file and line named. The output is rewritten only when its text
// changes, so unchanged texts rebuild nothing.
#include <algorithm>
#include <cstdio>
#include <map>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "generated_file.h"
#include "kit/glyph_sheet.h"

namespace {

struct Text {
    std::string utf8;    // with real line breaks
    std::string where;   // file:line, for messages
};

// Undoes the "\n" and "\\" escapes; false on any other escape.
bool Unescape(std::string_view in, std::string& out) {
    out.clear();
    for (std::size_t i = 0; i < in.size(); ++i) {
        if (in[i] != '\\') {
            out += in[i];
            continue;
        }
        if (i + 1 >= in.size()) return false;
        char next = in[++i];
        if (next == 'n') out += '\n';
        else if (next == '\\') out += '\\';
        else return false;
    }
    return true;
}

// A C++ string literal of `s` (UTF-8 bytes kept, quotes, backslashes and line breaks escaped).
std::string Literal(std::string_view s) {
    std::string out = "\"";
    for (char c : s) {
        if (c == '"') out += "\\\"";
        else if (c == '\\') out += "\\\\";
        else if (c == '\n') out += "\\n";
        else out += c;
    }
    return out + "\"";
}

// True when `cp` can be drawn: a line break, or a character with a glyph code.
bool HasCell(const std::vector<std::pair<char32_t, int>>& codes, char32_t cp) {
    if (cp == U'\n') return true;
    auto hit = std::lower_bound(codes.begin(), codes.end(), std::pair<char32_t, int>{cp, 0});
    return hit != codes.end() && hit->first == cp;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: textgen <glyphs.txt> <scene_texts.inc> <texts.tsv>...\n");
        return 2;
    }
    std::string sheetText;
    kit::GlyphSheet sheet;
    if (!gen::ReadWholeFile(argv[1], sheetText)) {
        std::fprintf(stderr, "textgen: cannot read %s\n", argv[1]);
        return 1;
    }
    if (auto error = kit::ParseGlyphSheet(sheetText, sheet)) {
        std::fprintf(stderr, "%s: %s\n", argv[1], error->c_str());
        return 1;
    }
    const std::vector<std::pair<char32_t, int>> cells = kit::GlyphCodesByCharacter(sheet);

    std::map<std::string, Text> texts;   // sorted by key, as the lookup needs
    bool failed = false;
    for (int f = 3; f < argc; ++f) {
        std::string file;
        if (!gen::ReadWholeFile(argv[f], file)) {
            std::fprintf(stderr, "textgen: cannot read %s\n", argv[f]);
            return 1;
        }
        std::istringstream lines(file);
        std::string line;
        for (int number = 1; std::getline(lines, line); ++number) {
            if (!line.empty() && line.back() == '\r') line.pop_back();
            if (line.empty() || line[0] == '#') continue;
            std::string where = std::string(argv[f]) + ":" + std::to_string(number);
            std::size_t tab = line.find('\t');
            std::string text;
            if (tab == std::string::npos || tab == 0 || tab + 1 >= line.size()) {
                std::fprintf(stderr, "%s: expected a key, a tab and a text\n", where.c_str());
                failed = true;
                continue;
            }
            std::string key = line.substr(0, tab);
            if (!Unescape(std::string_view(line).substr(tab + 1), text)) {
                std::fprintf(stderr, "%s: only \\n and \\\\ may follow a backslash\n", where.c_str());
                failed = true;
                continue;
            }
            auto cps = kit::DecodeUtf8(text);
            if (!cps) {
                std::fprintf(stderr, "%s: the text is not valid UTF-8\n", where.c_str());
                failed = true;
                continue;
            }
            for (char32_t cp : *cps) {
                if (!HasCell(cells, cp)) {
                    std::fprintf(stderr, "%s: '%s' has no cell in the glyph sheet (content/glyphs.txt)\n",
                                 where.c_str(), kit::EncodeUtf8(cp).c_str());
                    failed = true;
                }
            }
            auto [it, added] = texts.emplace(key, Text{text, where});
            if (!added) {
                std::fprintf(stderr, "%s: key '%s' is already written at %s\n", where.c_str(), key.c_str(),
                             it->second.where.c_str());
                failed = true;
            }
        }
    }
    if (failed) return 1;

    std::ostringstream out;
    out << "// Generated by textgen from content/texts/*.tsv: do not edit.\n"
           "// Every message text, sorted by key, in UTF-8 with real line breaks.\n"
           "#pragma once\n#include <string_view>\n\n"
           "namespace base::scene_texts {\n\n"
           "struct Entry {\n    std::string_view key;\n    std::string_view text;\n};\n\n"
        << "inline constexpr int kCount = " << texts.size() << ";\n"
        << "inline constexpr Entry kEntries[kCount > 0 ? kCount : 1] = {\n";
    for (auto& [key, text] : texts) out << "    {" << Literal(key) << ", " << Literal(text.utf8) << "},\n";
    if (texts.empty()) out << "    {\"\", \"\"},\n";
    out << "};\n\n}  // namespace base::scene_texts\n";
    std::string generated = out.str();

    return gen::WriteIfChanged("textgen", argv[2], generated) ? 0 : 1;
}
