// tests/menus/menu_panel_fixture.h: the panels' tests: the game fixture with the fixed pictures
// loaded, and helpers that pick the recorded draws that went into one panel texture.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "media/textures.h"
#include "platform/recorder.h"
#include "shell/field_test_support.h"

namespace menutest {

class MenuPanelTest : public fieldframetest::FieldFrameTest {
protected:
    // The draws of a slot (its tag) into a target (0 the back buffer).
    std::vector<plat::RecordedDraw> Into(plat::TextureHandle target, int tag) {
        std::vector<plat::RecordedDraw> out;
        for (const plat::RecordedDraw& d : recorder().draws()) {
            if (d.target == target && d.tag == tag) out.push_back(d);
        }
        return out;
    }
    // The draws of a slot into a target at a place.
    std::vector<plat::RecordedDraw> IntoAt(plat::TextureHandle target, int tag, float x, float y) {
        std::vector<plat::RecordedDraw> out;
        for (const plat::RecordedDraw& d : Into(target, tag)) {
            if (d.x == x && d.y == y) out.push_back(d);
        }
        return out;
    }
    // The one draw of a slot into a target at a place; a failure when there is not exactly one.
    plat::RecordedDraw OneInto(plat::TextureHandle target, int tag, float x, float y) {
        const std::vector<plat::RecordedDraw> found = IntoAt(target, tag, x, y);
        EXPECT_EQ(found.size(), 1u) << "draws of slot " << tag << " at (" << x << ", " << y << ")";
        return found.empty() ? plat::RecordedDraw{} : found[0];
    }
    // Draws of glyphs (slot 9) into a target on a line y, as their source rectangles.
    std::vector<plat::SourceRect> GlyphsOnLine(plat::TextureHandle target, float y) {
        std::vector<plat::SourceRect> out;
        for (const plat::RecordedDraw& d : Into(target, 9)) {
            if (d.y == y) out.push_back(d.src);
        }
        return out;
    }
};

inline bool SameRects(const std::vector<plat::SourceRect>& a, const std::vector<plat::SourceRect>& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (a[i].left != b[i].left || a[i].top != b[i].top) return false;
    }
    return true;
}

}  // namespace menutest
