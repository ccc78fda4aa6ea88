#include "shell/field_frame.h"

#include "media/tint.h"

namespace game {

void RunFieldFrame() {
    if (FadeFrames > 0) FadeStep();
}

void ResetFieldFrameState() {}

}  // namespace game
