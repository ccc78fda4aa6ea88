// kit/census.h: the picture census (content/census.tsv, written by tools/census_main.cpp from the
// running game): the rectangles the game cuts from each picture file, who cut them and what they
// show. The figure painters lay their sheets out by it.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "kit/cast.h"
#include "kit/kit.h"

namespace kit {

struct CensusCut {
    SheetCell rect;
    std::string who;    // who drew it: actor names, "leader", "<screen> slot <n>", comma-separated
    std::string what;   // what it shows: poses ("stand", "walk", "guard", ...), comma-separated; "-"
};

// The cuts of one picture file, by its file name with the extension ("figtial1.qas"); empty
// when the census has none (or there is no census in the content folder).
const std::vector<CensusCut>& CensusCutsOf(const BuildOptions& options, std::string_view fileName);

// Every file name of the census.
std::vector<std::string> CensusFiles(const BuildOptions& options);

}  // namespace kit
