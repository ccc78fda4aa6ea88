// tools/census_techniques.cpp: the cells a kind's technique files show (see census_techniques.h).
#include "census_techniques.h"

#include <cstdio>
#include <filesystem>

#include "base/game_error.h"
#include "base/text_file.h"
#include "combat/technique_files.h"
#include "combat/technique_opcodes.h"
#include "media/prepared_files.h"
#include "platform/files.h"

namespace census {

// Turns a folder of technique files into lists of sheet cells grouped by kind code.
// KindTechniqueCells matches each file to a kind, reads it within the size bound and passes the
// text to TechniqueCells, which parses it and returns cells with blank file and pose names. The
// caller then fills those in, taking the pose from TechniquePose and the part of the name after
// the kind's code.
std::vector<TechniqueCell> TechniqueCells(const std::string& text) {
    std::vector<TechniqueCell> cells;
    base::TextReader in(text);
    try {
        while (!in.AtEnd()) {
            const std::string item = in.ReadString();
            if (item == "#") {
                // Consumed here so that a heading spelled like a keyword is not taken for a step.
                in.ReadString();   // a section heading's name
                continue;
            }
            const game::TechniqueKeyword* k = game::FindTechniqueKeyword(item);
            // An unknown word is skipped alone, and reading picks up again at the next known
            // keyword.
            if (k == nullptr) continue;
            if (k->rule == game::KeywordRule::Wy) {
                game::ReadTrackRecord(in);
                continue;
            }
            if (k->rule == game::KeywordRule::Dam) {
                game::ReadAttackDefinition(in);
                continue;
            }
            game::ActionFrameRecord step;
            // Operands are read for every remaining keyword, not just HY, because this moves the
            // reader on to the next keyword.
            game::ReadStepOperands(in, *k, step);
            // A cell without a positive width and height covers nothing.
            if (k->opcode != game::kOpHY || step.operand1 <= 0 || step.operand2 <= 0) continue;
            // Size comes before position in the operands: 64, 128, 0, 256 becomes x 0, y 256, w
            // 64, h 128.
            cells.push_back({"", "", step.operand3, step.operand4, step.operand1, step.operand2});
        }
    } catch (const base::GameError&) {
        // A cut-short file: the game stops reading it there too.
    }
    return cells;
}

std::string TechniquePose(const std::string& suffix) {
    // Searching backwards from position 0 can match only at the very start, which makes this a
    // prefix test.
    auto starts = [&suffix](const char* head) { return suffix.rfind(head, 0) == 0; };
    if (starts("kam") || starts("POSE")) return "stand";
    if (starts("ido")) return "walk";
    if (starts("dam")) return "hurt";
    if (starts("dow")) return "fall";
    if (starts("huk")) return "get up";
    return "act";
}

std::map<std::string, std::vector<TechniqueCell>> KindTechniqueCells(const std::string& techniqueFolder,
                                                                     const std::vector<KindCodes>& kinds) {
    namespace fs = std::filesystem;
    std::map<std::string, std::vector<TechniqueCell>> byKind;
    std::error_code error;
    // With the error code, a folder that cannot be opened gives an empty range, and so an empty
    // map, instead of an exception.
    for (const fs::directory_entry& entry : fs::directory_iterator(techniqueFolder, error)) {
        if (!entry.is_regular_file() || entry.path().extension() != ".qln") continue;
        const std::string stem = entry.path().stem().string();
        // The kind whose code is the longest head of the file's name owns it.
        const KindCodes* owner = nullptr;
        for (const KindCodes& kind : kinds) {
            // An empty code is a prefix of every name and would claim files that belong to no
            // kind.
            if (kind.code.empty() || stem.rfind(kind.code, 0) != 0) continue;
            // With codes "ab" and "abc", the file "abckam1" goes to "abc", leaving "kam1", a
            // stand. Between equal codes the first listed stays.
            if (owner == nullptr || kind.code.size() > owner->code.size()) owner = &kind;
        }
        if (owner == nullptr) continue;
        // Read as the game reads a technique file, within its bound; one it cannot read is named.
        const auto bytes = plat::ReadFileByRealPath(entry.path().string(), game::kLargestTechniqueFile);
        if (!bytes) {
            std::fprintf(stderr, "picture_census: %s: %s\n", entry.path().c_str(), plat::LastFileFault().c_str());
            continue;
        }
        const std::string suffix = stem.substr(owner->code.size());
        for (TechniqueCell cell : TechniqueCells(std::string(bytes->begin(), bytes->end()))) {
            cell.file = stem;
            cell.what = TechniquePose(suffix);
            // Kinds that share a code share one entry, and a kind without cells gets none.
            byKind[owner->code].push_back(cell);
        }
    }
    return byKind;
}

}  // namespace census
