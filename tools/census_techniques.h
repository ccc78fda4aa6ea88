// tools/census_techniques.h: the cells a kind's technique files show. A monster or scripted person
// draws its body with the cell each HY step of its running technique names, on the kind's own
// sheet; reading every technique file of a kind lists every cell it can ever cut, even those a
// recorded play did not happen to show.
#pragma once
#include <map>
#include <string>
#include <vector>

namespace census {

// A kind as an area's kind table names it: its name, its technique code and its sheet code.
struct KindCodes {
    std::string name;
    std::string code;
    std::string subCode;
};

struct TechniqueCell {
    std::string file;    // the technique file's name without folder and extension
    std::string what;    // the pose the technique stands for: stand, walk, act, hurt, fall
    int x = 0, y = 0, w = 0, h = 0;
};

// The HY cells of one technique text (the keyword and operand reading the game's loaders use;
// section headings, track records and attack definitions are stepped over). An unreadable tail
// ends the list where it is.
std::vector<TechniqueCell> TechniqueCells(const std::string& text);

// What a technique of a kind stands for, by the suffix after the kind's code: the stance (kam),
// the moves (ido), the hurt (dam), the fall (dow), the getting up (huk), the one pose (POSE);
// anything else is an action.
std::string TechniquePose(const std::string& suffix);

// Every HY cell of every technique file in `techniqueFolder` that belongs to one of `kinds` (its
// name starts with the kind's code, and with no longer code of another kind), by kind.
std::map<std::string, std::vector<TechniqueCell>> KindTechniqueCells(const std::string& techniqueFolder,
                                                                     const std::vector<KindCodes>& kinds);

}  // namespace census
