// areas/notice_scene.cpp: the notice scene.
#include "areas/notice_scene.h"

#include <string_view>

#include "base/glyph_text.h"
#include "script/event_script.h"

namespace game {

namespace {

constexpr std::string_view kOpening = base::GlyphText<"ここには こう書いてある。「">();
constexpr std::string_view kClosing = base::GlyphText<"」">();

}  // namespace

void ShowNoticeScene(const std::string& fragment) {
    std::string text(kOpening);
    text += fragment;
    text += kClosing;
    ScriptSetLine(1, 2, 2, "damF1", 70, 320, text);   // window 2 at (70, 320), face on the right
    ScriptSetLine(2, -2, 0, "", 0, 0, "");            // close window 2
    ScriptLines[3].command = 0;                       // the end; the line's other fields stay
}

}  // namespace game
