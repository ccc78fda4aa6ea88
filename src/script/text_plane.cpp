// script/text_plane.cpp: typed glyph-code text in the text plane.
#include "script/text_plane.h"

namespace game {

int PenX = 0;
int PenLine = 0;

void TypeGlyphCode(int, std::string_view) {}
void DrawGlyphToPlane(int, int) {}
void ClearTextPlane(int, int) {}
void DrawChoiceOptions(int) {}
void DrawTextPlane(int, int, int) {}

void ResetTextPlaneState() {
    PenX = 0;
    PenLine = 0;
}

}  // namespace game
