// shell/field_frame.h: game state 1, field play, one frame. For now it continues a running fade
// and draws nothing.
#pragma once

namespace game {

void RunFieldFrame();

void ResetFieldFrameState();

}  // namespace game
