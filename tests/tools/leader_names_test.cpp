// One name per leader: the status screen and the roster (the new game's names), the camp's scenes
// (its kind table), the kit's cast and every text the kit writes call each of the eight leaders
// by the same name, and no text calls one by a look-alike of that name.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "areas/camp_map.h"
#include "base/glyph_text.h"
#include "base/scene_text.h"
#include "kit/cast.h"
#include "monsters/kind_table.h"
#include "persist/new_game_tables.h"

namespace {

using namespace game;

// The characters of a UTF-8 text, one string each.
std::vector<std::string> Characters(const std::string& text) {
    std::vector<std::string> out;
    for (size_t i = 0; i < text.size();) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        const size_t n = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
        out.push_back(text.substr(i, n));
        i += n;
    }
    return out;
}

bool IsKatakana(const std::string& ch) {
    // U+30A1..U+30FC: the katakana and the long vowel mark.
    if (ch.size() != 3) return false;
    const unsigned v = (static_cast<unsigned char>(ch[0]) & 0x0Fu) << 12 | (static_cast<unsigned char>(ch[1]) & 0x3Fu) << 6 |
                       (static_cast<unsigned char>(ch[2]) & 0x3Fu);
    return v >= 0x30A1 && v <= 0x30FC;
}

// The runs of two or more katakana in a text: the words that can be names.
std::vector<std::vector<std::string>> KatakanaWords(const std::string& text) {
    std::vector<std::vector<std::string>> words(1);
    for (const std::string& ch : Characters(text)) {
        if (IsKatakana(ch)) {
            words.back().push_back(ch);
        } else if (!words.back().empty()) {
            words.emplace_back();
        }
    }
    words.erase(std::remove_if(words.begin(), words.end(), [](const auto& w) { return w.size() < 2; }), words.end());
    return words;
}

// A word that a reader would take for another spelling of `name`: not the name itself, but
// beginning with its first two characters, or with its first one, about as long and sharing half
// of its characters (ラスティ for ラステス, モーリス for モリンリ).
bool LooksLikeAnotherSpelling(const std::vector<std::string>& word, const std::vector<std::string>& name) {
    if (word == name) return false;
    if (word.size() >= 2 && name.size() >= 2 && word[0] == name[0] && word[1] == name[1]) return true;
    if (word[0] != name[0] || word.size() + 1 < name.size() || name.size() + 1 < word.size()) return false;
    std::vector<std::string> rest = name;
    size_t shared = 0;
    for (const std::string& ch : word) {
        const auto at = std::find(rest.begin(), rest.end(), ch);
        if (at != rest.end()) {
            ++shared;
            rest.erase(at);
        }
    }
    return 2 * shared >= std::max(word.size(), name.size());
}

struct Leader { int character, campKind; };
constexpr Leader kLeaders[] = {{1, 20}, {2, 21}, {3, 24}, {4, 23}, {5, 26}, {6, 22}, {7, 27}, {8, 28}};

TEST(LeaderNames, TheStatusScreenTheRosterTheCampAndTheCastGiveEachLeaderOneName) {
    CampMonsterKinds();
    for (const Leader& l : kLeaders) {
        SCOPED_TRACE(l.character);
        const std::string name = base::DecodeGlyphText(InitialCharacterName(l.character));
        EXPECT_EQ(name, MonsterKinds[static_cast<size_t>(l.campKind)].name);
        ASSERT_NE(kit::LeaderPerson(l.character), nullptr);
        EXPECT_EQ(name, kit::LeaderPerson(l.character)->name);
        for (const InitialCastRow& row : InitialCastRows()) {
            if (row.memberKind == 0 && row.memberId == l.character && row.entry <= 9) {
                EXPECT_EQ(base::DecodeGlyphText(row.name), name) << "roster entry " << row.entry;
            }
        }
    }
}

TEST(LeaderNames, NoTextCallsALeaderByALookAlikeName) {
    std::vector<std::pair<std::string, std::string>> texts;   // where, text
    for (const auto& entry : base::AllSceneTexts()) texts.emplace_back(std::string(entry.key), std::string(entry.text));
    for (const InitialCastRow& row : InitialCastRows()) {
        texts.emplace_back("roster " + std::to_string(row.entry), base::DecodeGlyphText(row.name));
        for (std::string_view t : row.texts) {
            if (t != kTextNotWritten) texts.emplace_back("roster " + std::to_string(row.entry), base::DecodeGlyphText(t));
        }
    }
    for (const kit::Person& p : kit::Cast()) texts.emplace_back("cast " + std::string(p.code), std::string(p.name));
    ASSERT_GT(texts.size(), 500u);
    size_t namesSeen = 0;
    for (const Leader& l : kLeaders) {
        const std::vector<std::string> name = Characters(base::DecodeGlyphText(InitialCharacterName(l.character)));
        for (const auto& [where, text] : texts) {
            for (const auto& word : KatakanaWords(text)) {
                namesSeen += word == name ? 1 : 0;
                EXPECT_FALSE(LooksLikeAnotherSpelling(word, name)) << where << ": " << text;
            }
        }
    }
    EXPECT_GT(namesSeen, 50u);
}

}  // namespace
