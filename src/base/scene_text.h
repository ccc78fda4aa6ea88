// base/scene_text.h: the message texts of scenes and talks, kept as content (content/texts/*.tsv,
// one "key<TAB>text" a line) rather than in code. The build turns them into a sorted constexpr
// table; code names a text by its key:
//
//     constexpr std::string_view hello = base::SceneText<"camp.notice.greeting">();   // glyph codes
//
// A key missing from the texts (a call to SceneTextKeyMissing in the error names the problem) or
// a character without a glyph cell stops the build. Scene tables that hold keys as data look them
// up at run time with FindSceneText; a test checks that every key they name exists.
#pragma once
#include <algorithm>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "base/glyph_text.h"
#include "scene_texts.inc"

namespace base {

namespace scene_text_detail {

// Not constexpr: reaching it while looking a key up at compile time is the build error.
inline void SceneTextKeyMissing() {}

// The index of `key` in the sorted table, or -1.
constexpr int FindIndex(std::string_view key) {
    const auto* first = scene_texts::kEntries;
    const auto* last = scene_texts::kEntries + scene_texts::kCount;
    const auto* hit = std::lower_bound(first, last, key,
                                       [](const scene_texts::Entry& e, std::string_view k) { return e.key < k; });
    return (hit != last && hit->key == key) ? static_cast<int>(hit - first) : -1;
}

template <FixedString Key>
consteval int IndexAtCompileTime() {
    int index = FindIndex(Key.view());
    if (index < 0) SceneTextKeyMissing();
    return index;
}

template <FixedString Key>
constexpr std::string_view TextOfKey() {
    return scene_texts::kEntries[IndexAtCompileTime<Key>()].text;
}

template <FixedString Key>
inline constexpr auto kEncodedText = glyph_detail::EncodeAtCompileTime<&TextOfKey<Key>>();

}  // namespace scene_text_detail

// The glyph-code string of the text under `Key`, encoded at compile time.
template <FixedString Key>
constexpr std::string_view SceneText() {
    return {scene_text_detail::kEncodedText<Key>.data(), scene_text_detail::kEncodedText<Key>.size() - 1};
}

// The UTF-8 text under `Key` (for tests and tools).
template <FixedString Key>
constexpr std::string_view SceneTextUtf8() {
    return scene_text_detail::TextOfKey<Key>();
}

// Run-time lookup for keys held as data: the glyph-code string, or nothing for an unknown key.
inline std::optional<std::string> FindSceneText(std::string_view key) {
    int index = scene_text_detail::FindIndex(key);
    if (index < 0) return std::nullopt;
    return EncodeGlyphText(scene_texts::kEntries[index].text);
}

// Every text, in key order: for checks that walk them all (window fit, keys named by tables).
constexpr std::span<const scene_texts::Entry> AllSceneTexts() {
    return {scene_texts::kEntries, static_cast<std::size_t>(scene_texts::kCount)};
}

}  // namespace base
