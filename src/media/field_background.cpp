// media/field_background.cpp: camera and frozen-frame state of the field.
#include "media/field_background.h"

namespace game {

double CameraX = 0;
int FreezeFlag = 0;

void ResetFieldBackgroundState() {
    CameraX = 0;
    FreezeFlag = 0;
}

}  // namespace game
