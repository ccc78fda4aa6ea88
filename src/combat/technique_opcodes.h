// combat/technique_opcodes.h: the keywords of technique files and the step opcodes they become.
// The leader's, the companion's and the monsters' step interpreters all switch on these
// constants; the loaders read files through the keyword table below.
#pragma once
#include <string_view>

namespace game {

// Step opcodes. 0 is an empty step. Two keywords share 3 (END, WAZAEND), 11 (EFF, EFP) and 207
// (ZOKCHAN, MUTEKIPLAYER); UMA stores 200 or 201.
inline constexpr int kOpEmpty = 0;
inline constexpr int kOpHY = 1;          // show a sprite cell for `duration` frames
inline constexpr int kOpRET = 2;         // back to step 1
inline constexpr int kOpEND = 3;         // end of the motion (END, WAZAEND)
inline constexpr int kOpHAN = 5;
inline constexpr int kOpVOI = 9;         // voice text1
inline constexpr int kOpWAV = 10;        // sound text1
inline constexpr int kOpEFF = 11;        // effect text1 (EFF, EFP)
inline constexpr int kOpEFFTO = 12;
inline constexpr int kOpTOK = 13;
inline constexpr int kOpMOVC = 15;       // scripted movement, kind 1
inline constexpr int kOpMOVB = 16;       // scripted movement, kind 2
inline constexpr int kOpMOVA = 17;       // leader: kind 1 at a speed; others: a jump near the target
inline constexpr int kOpMOVEND = 18;
inline constexpr int kOpZAN = 19;        // afterimage trail on, length operand3
inline constexpr int kOpZANEND = 20;
inline constexpr int kOpDAM = 25;        // next attack definition: the hit window opens
inline constexpr int kOpSCR = 26;
inline constexpr int kOpCHAIN = 32;      // load technique text1
inline constexpr int kOpSTOP = 33;
inline constexpr int kOpSINI = 42;
inline constexpr int kOpERASE = 43;
inline constexpr int kOpZISIN = 44;      // screen shake for operand5 frames
inline constexpr int kOpTAOSU = 45;
inline constexpr int kOpMUKIDAM = 46;
inline constexpr int kOpREN = 50;        // follow-up point
inline constexpr int kOpITM = 51;        // quick item use (cached poses only)
inline constexpr int kOpTAB = 123;
inline constexpr int kOpCHECK = 130;
inline constexpr int kOpUMA = 200;       // summon around the boss
inline constexpr int kOpUMA2 = 201;      // summon at a random place
inline constexpr int kOpUMB = 202;
inline constexpr int kOpZOKU = 203;
inline constexpr int kOpWPNLT = 204;
inline constexpr int kOpUMZ = 205;
inline constexpr int kOpHEAL = 206;
inline constexpr int kOpZOKCHAN = 207;   // also MUTEKIPLAYER
inline constexpr int kOpREGE = 208;
inline constexpr int kOpMUTEKI = 209;
inline constexpr int kOpDOKU = 210;
inline constexpr int kOpMAHI = 211;
inline constexpr int kOpKIZETU = 212;
inline constexpr int kOpDARK = 213;
inline constexpr int kOpSTM = 214;
inline constexpr int kOpARMOR = 215;
inline constexpr int kOpCURE = 220;
inline constexpr int kOpSHOWEP = 225;
inline constexpr int kOpSHOWEP2 = 226;
inline constexpr int kOpSHOWEP3 = 227;
inline constexpr int kOpSHOWEP4 = 228;
inline constexpr int kOpSTEAL = 232;
inline constexpr int kOpSTEALG = 233;
inline constexpr int kOpUNLOCK = 248;
inline constexpr int kOpLOCK = 249;
inline constexpr int kOpLOCK2 = 250;
inline constexpr int kOpMUKI = 300;
inline constexpr int kOpWARP = 301;

// What a loader does with a keyword beyond reading its operands.
enum class KeywordRule {
    None,      // store the opcode
    Hy,        // halve operand7 for a low leader; resolve the random durations 999 and 998
    Voi,       // choose one of the three voice names
    Movc,      // resolve the target sentinels of MOVC
    Movb,      // ... of MOVB
    Mova,      // ... of MOVA
    Dam,       // sixteen operands into the next attack definition
    Wy,        // six operands into the next second-track record; no step
    Ren,       // a step for actors 0..4 only
    Itm,       // a step in the caches only
    Uma,       // 200 or 201, one chance in two
};

// Operand layout of a keyword, one letter per item in reading order: '1'..'7' operand1..operand7,
// 'd' duration, 'a' 'b' 'c' text1..text3, 'v' value, 'x' an item read and dropped.
struct TechniqueKeyword {
    std::string_view keyword;
    int opcode;
    std::string_view operands;
    KeywordRule rule;
};

inline constexpr TechniqueKeyword kTechniqueKeywords[] = {
    // keyword        opcode        operands       rule
    {"HY",            kOpHY,        "341256d7v",   KeywordRule::Hy},
    {"RET",           kOpRET,       "34",          KeywordRule::None},
    {"END",           kOpEND,       "",            KeywordRule::None},
    {"WAZAEND",       kOpEND,       "x",           KeywordRule::None},
    {"HAN",           kOpHAN,       "",            KeywordRule::None},
    {"VOI",           kOpVOI,       "abc",         KeywordRule::Voi},
    {"WAV",           kOpWAV,       "a",           KeywordRule::None},
    {"EFF",           kOpEFF,       "a56dv",       KeywordRule::None},
    {"EFP",           kOpEFF,       "a56dv",       KeywordRule::None},
    {"EFFTO",         kOpEFFTO,     "a56v734d12",  KeywordRule::None},
    {"TOK",           kOpTOK,       "d15v",        KeywordRule::None},
    {"MOVC",          kOpMOVC,      "d342",        KeywordRule::Movc},
    {"MOVB",          kOpMOVB,      "d342",        KeywordRule::Movb},
    {"MOVA",          kOpMOVA,      "d34",         KeywordRule::Mova},
    {"MOVEND",        kOpMOVEND,    "",            KeywordRule::None},
    {"ZAN",           kOpZAN,       "3",           KeywordRule::None},
    {"ZANEND",        kOpZANEND,    "",            KeywordRule::None},
    {"DAM",           kOpDAM,       "",            KeywordRule::Dam},
    {"SCR",           kOpSCR,       "d34",         KeywordRule::None},
    {"CHAIN",         kOpCHAIN,     "a",           KeywordRule::None},
    {"STOP",          kOpSTOP,      "",            KeywordRule::None},
    {"SINI",          kOpSINI,      "",            KeywordRule::None},
    {"ERASE",         kOpERASE,     "d",           KeywordRule::None},
    {"ZISIN",         kOpZISIN,     "5",           KeywordRule::None},
    {"TAOSU",         kOpTAOSU,     "",            KeywordRule::None},
    {"MUKIDAM",       kOpMUKIDAM,   "",            KeywordRule::None},
    {"REN",           kOpREN,       "",            KeywordRule::Ren},
    {"ITM",           kOpITM,       "",            KeywordRule::Itm},
    {"TAB",           kOpTAB,       "",            KeywordRule::None},
    {"CHECK",         kOpCHECK,     "",            KeywordRule::None},
    {"UMA",           kOpUMA,       "",            KeywordRule::Uma},
    {"UMB",           kOpUMB,       "",            KeywordRule::None},
    {"ZOKU",          kOpZOKU,      "",            KeywordRule::None},
    {"WPNLT",         kOpWPNLT,     "d",           KeywordRule::None},
    {"UMZ",           kOpUMZ,       "",            KeywordRule::None},
    {"HEAL",          kOpHEAL,      "",            KeywordRule::None},
    {"ZOKCHAN",       kOpZOKCHAN,   "",            KeywordRule::None},
    {"MUTEKIPLAYER",  kOpZOKCHAN,   "d",           KeywordRule::None},
    {"REGE",          kOpREGE,      "d",           KeywordRule::None},
    {"MUTEKI",        kOpMUTEKI,    "d",           KeywordRule::None},
    {"DOKU",          kOpDOKU,      "d",           KeywordRule::None},
    {"MAHI",          kOpMAHI,      "d5",          KeywordRule::None},
    {"KIZETU",        kOpKIZETU,    "d5",          KeywordRule::None},
    {"DARK",          kOpDARK,      "d5",          KeywordRule::None},
    {"STM",           kOpSTM,       "5",           KeywordRule::None},
    {"ARMOR",         kOpARMOR,     "d",           KeywordRule::None},
    {"CURE",          kOpCURE,      "",            KeywordRule::None},
    {"SHOWEP",        kOpSHOWEP,    "",            KeywordRule::None},
    {"SHOWEP2",       kOpSHOWEP2,   "",            KeywordRule::None},
    {"SHOWEP3",       kOpSHOWEP3,   "",            KeywordRule::None},
    {"SHOWEP4",       kOpSHOWEP4,   "",            KeywordRule::None},
    {"STEAL",         kOpSTEAL,     "",            KeywordRule::None},
    {"STEALG",        kOpSTEALG,    "",            KeywordRule::None},
    {"UNLOCK",        kOpUNLOCK,    "",            KeywordRule::None},
    {"LOCK",          kOpLOCK,      "563",         KeywordRule::None},
    {"LOCK2",         kOpLOCK2,     "563",         KeywordRule::None},
    {"MUKI",          kOpMUKI,      "",            KeywordRule::None},
    {"WARP",          kOpWARP,      "",            KeywordRule::None},
    {"WY",            kOpEmpty,     "",            KeywordRule::Wy},
};

// The row of a keyword (compared exactly, letter case included), or nullptr for any other item.
constexpr const TechniqueKeyword* FindTechniqueKeyword(std::string_view item) {
    for (const TechniqueKeyword& k : kTechniqueKeywords) {
        if (k.keyword == item) return &k;
    }
    return nullptr;
}

}  // namespace game
