// tests/support/cache_rows.h: whether rows of the technique caches hold no motion, as a damaged or
// missing technique file leaves the rows it was to fill.
#pragma once
#include <gtest/gtest.h>

#include <cstddef>

#include "combat/technique_cache.h"
#include "combat/technique_files.h"
#include "combat/technique_opcodes.h"

namespace testsupport {

// The tags from which on a track record is a damaged file's own (its WY lines); no kit file uses
// them.
inline constexpr int kOwnTrackTag = 90;

// Whether every section of these rows (kind, rows from `first` below `end`, sub-rows) holds no
// step and no track record but a damaged file's own; otherwise the first one found.
inline ::testing::AssertionResult RowsHoldNoStep(int kind, int first, int end, int subRows = 1) {
    for (int row = first; row < end; ++row) {
        for (int sub = 0; sub < subRows; ++sub) {
            const game::CacheSection section = game::GetCacheSection(kind, row, sub);
            for (int k = 1; k <= section.bound; ++k) {
                const auto at = static_cast<size_t>(k);
                if (section.steps[at].opcode != game::kOpEmpty) {
                    return ::testing::AssertionFailure() << "kind " << kind << " row " << row << " sub-row " << sub
                                                         << " holds step " << k << " (opcode " << section.steps[at].opcode << ")";
                }
                if (section.track[at].duration != 0 && section.track[at].tag < kOwnTrackTag) {
                    return ::testing::AssertionFailure() << "kind " << kind << " row " << row << " sub-row " << sub
                                                         << " holds track record " << k << " (tag " << section.track[at].tag << ")";
                }
            }
        }
    }
    return ::testing::AssertionSuccess();
}

}  // namespace testsupport
