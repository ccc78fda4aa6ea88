// base/bounded_log.h: the logs of calls the game keeps for tests to read (dispatched area events,
// area calls, step effects). A real run goes on for hours, so a log keeps only its most recent
// entries: when it reaches kLogLimit, its older half is dropped.
#pragma once
#include <cstddef>
#include <utility>
#include <vector>

namespace base {

inline constexpr std::size_t kLogLimit = 4096;

template <typename T, typename Value>
void AppendToLog(std::vector<T>& log, Value&& value) {
    if (log.size() >= kLogLimit) {
        log.erase(log.begin(), log.begin() + static_cast<std::ptrdiff_t>(kLogLimit / 2));
    }
    log.emplace_back(std::forward<Value>(value));
}

}  // namespace base
