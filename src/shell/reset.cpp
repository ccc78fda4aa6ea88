#include "shell/reset.h"

#include "base/random.h"
#include "field/monster_kinds.h"
#include "field/screens.h"
#include "items/item_table.h"
#include "media/coded_text.h"
#include "media/cursors.h"
#include "media/device.h"
#include "media/music.h"
#include "media/picture_loader.h"
#include "media/sound.h"
#include "media/textures.h"
#include "media/tint.h"
#include "menus/main_menu.h"
#include "menus/roster.h"
#include "monsters/kind_table.h"
#include "party/actors.h"
#include "persist/config.h"
#include "persist/patch.h"
#include "persist/save_screen.h"
#include "persist/save_slots.h"
#include "shell/config_screen.h"
#include "shell/field_frame.h"
#include "shell/game_over.h"
#include "shell/input.h"
#include "shell/main_loop.h"
#include "shell/screen_mode.h"
#include "shell/staff_roll.h"
#include "shell/startup.h"
#include "shell/title.h"
#include "shops/shop.h"
#include "shops/workshop.h"

namespace game {

void ResetAllGameState() {
    base::ResetRandomState();
    // Media layer.
    ResetDeviceState();
    ResetTextureState();
    ResetPictureLoaderState();
    ResetCursorState();
    ResetSoundState();
    ResetMusicState();
    ResetTintState();
    // Settings, patches and the picture folders.
    ResetConfigState();
    ResetPatchState();
    ResetSaveSlotsState();
    // Shell.
    ResetMainLoopState();
    ResetInputState();
    ResetScreenModeState();
    ResetStartupState();
    ResetTitleState();
    ResetConfigScreenState();
    ResetGameOverState();
    ResetStaffRollState();
    ResetFieldFrameState();
    // Screens of the other subsystems.
    ResetMainMenuState();
    ResetRosterState();
    ResetShopState();
    ResetWorkshopState();
    ResetSaveScreenState();
    ResetItemTableState();
    // Field, actors and monsters.
    ResetScreensState();
    ResetMonsterKindsState();
    ResetKindTableState();
    ResetActorsState();
}

}  // namespace game
