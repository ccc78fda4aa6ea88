/*
 * Puts the program's modules back to their starting values by calling one reset routine per module
 * in a fixed list. No state of its own is kept here; each called routine is responsible for the
 * variables of its own module. The list is written by hand and nothing registers itself, so a new
 * module with lasting state needs both its header among the includes and its call in the list. The
 * calls run straight through, without conditions, results or error handling. It only clears: entry
 * routines such as StartScreenModeChoice or StartStaffRoll must still run before their screens can
 * be used.
 */
#include "shell/reset.h"

#include "items/excavation.h"
#include "party/defeat.h"
#include "party/leader_drawing.h"
#include "persist/game_start.h"
#include "script/script_commands.h"
#include "script/script_steps.h"

#include "areas/area_calls.h"
#include "areas/dungeons.h"
#include "areas/forests.h"
#include "areas/outdoor.h"
#include "areas/shrines.h"
#include "areas/side_room.h"
#include "base/random.h"
#include "field/map_sets.h"
#include "field/monster_kinds.h"
#include "field/screen_edges.h"
#include "field/screen_entry.h"
#include "field/screens.h"
#include "items/field_items.h"
#include "items/item_table.h"
#include "media/coded_text.h"
#include "media/cursors.h"
#include "media/device.h"
#include "media/file_notices.h"
#include "media/prepared_files.h"
#include "media/music.h"
#include "media/picture_loader.h"
#include "media/sound.h"
#include "media/textures.h"
#include "media/tint.h"
#include "media/weather.h"
#include "menus/main_menu.h"
#include "menus/status_screen.h"
#include "menus/return_point.h"
#include "menus/roster.h"
#include "monsters/kind_table.h"
#include "monsters/spawning.h"
#include "party/actors.h"
#include "party/leader_input.h"
#include "persist/config.h"
#include "persist/patch.h"
#include "persist/save_screen.h"
#include "persist/save_slots.h"
#include "script/event_script.h"
#include "story/scene_rows.h"
#include "shell/config_screen.h"
#include "shell/field_frame.h"
#include "shell/field_state.h"
#include "shell/game_over.h"
#include "shell/input.h"
#include "shell/main_loop.h"
#include "shell/screen_mode.h"
#include "shell/staff_roll.h"
#include "shell/startup.h"
#include "shell/title.h"
#include "shops/shop.h"
#include "shops/workshop.h"
#include "combat/technique_start.h"
#include "field/area_exits.h"
#include "field/level_up.h"
#include "field/map_registry.h"
#include "field/shrine_checks.h"
#include "party/party_records.h"
#include "persist/game_state_file.h"
#include "persist/map_state.h"
#include "combat/effect_start.h"
#include "field/ambient_sprites.h"
#include "media/field_background.h"
#include "media/scenery_layers.h"
#include "media/step_effects.h"
#include "shell/actor_pass.h"
#include "shell/call_trace.h"
#include "shell/hud.h"
#include "party/leader_status.h"
#include "party/leader_modules.h"
#include "party/motion_step.h"
#include "monsters/attack_target.h"
#include "party/companion_update.h"
#include "party/companion_motion.h"
#include "monsters/monster_life.h"
#include "combat/hit_checks.h"
#include "combat/monster_attacks.h"
#include "combat/technique_loading.h"
#include "script/dialogue.h"
#include "menus/cast.h"
#include "menus/return_point.h"
#include "script/text_plane.h"
#include "items/screen_reward.h"
#include "menus/collection_page.h"
#include "menus/item_popup.h"

#include "party/character_setup.h"
#include "monsters/attack_target.h"
#include "monsters/monster_drawing.h"
#include "monsters/motion_step.h"
#include "monsters/spells.h"
#include "party/common_actions.h"
#include "party/companion.h"
#include "combat/effect_images.h"
#include "field/ground.h"
#include "field/jump.h"
#include "party/leader_action.h"
#include "field/monster_movement.h"
#include "field/movement.h"
#include "media/particles.h"
#include "field/screen_graphics.h"
#include "combat/technique_files.h"
#include "combat/technique_cache.h"
#include "field/warps.h"

namespace game {

// Runs every call in turn and returns nothing, so a caller cannot learn of a partial reset other
// than by an exception. There is no try block here: if one routine throws, the ones below it do
// not run and their modules keep their old values. A module left out of the list would carry its
// values from one use into the next, which shows up as results that depend on what ran before.
void ResetAllGameState() {
    base::ResetRandomState();
    // Media layer.
    ResetDeviceState();
    ResetTextureState();
    ResetPictureLoaderState();
    ResetPreparedFilesState();
    ResetFileNoticesState();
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
    // GameState, PendingState and QuitRequest are declared with this routine in main_loop.h. No
    // entry routine is called from this list, so choosing the first screen stays with Shoki,
    // through StartScreenModeChoice.
    ResetInputState();
    ResetScreenModeState();
    // Sets ScreenModeCursor to 0, which is neither option: 1 is full screen and 2 the window.
    // StartScreenModeChoice has to set the cursor before the screen takes input, since a confirm
    // at 0 would store no choice.
    ResetStartupState();
    // Clears ClosingWindowShown. ShowFormEND sets it to true and does not put it back, so without
    // this call a later run in the same process would start with the closing window marked as
    // shown.
    ResetTitleState();
    ResetConfigScreenState();
    ResetGameOverState();
    ResetStaffRollState();
    // Leaves RollPage at 0 and the figure's base x at 0.0, not the 1 and 210.0 that StartStaffRoll
    // gives them; the roll is therefore not ready to run after this call alone.
    ResetFieldFrameState();
    // Screens of the other subsystems.
    ResetMainMenuState();
    ResetStatusScreenState();
    ResetReturnPointState();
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
    // Field navigation, area modules and the services they stand on.
    ResetScreenEntryState();
    ResetScreenEdgesState();
    ResetMapSetsState();
    ResetAreaCallsState();
    ResetOutdoorState();
    ResetForestsState();
    ResetShrinesState();
    ResetDemonShrineMapState();
    ResetSideRoomState();
    ResetDungeonsState();
    ResetEventScriptState();
    ResetSceneRowsState();
    ResetSpawningState();
    ResetFieldStateState();
    ResetLeaderInputState();
    ResetWeatherState();
    ResetFieldItemsState();
    // Area exits, the map-set registry, warp items, kills and level-ups, map-state files.
    ResetAreaExitsState();
    ResetMapRegistryState();
    ResetShrineChecksState();
    ResetLevelUpState();
    ResetMapStateState();
    ResetGameStateFileState();
    ResetCastState();
    ResetReturnPointState();
    ResetPartyRecordsState();
    ResetTechniqueStartState();
    // Field scenery: camera and shake, scenery layers, drifting sprites, steps, effect starts.
    ResetFieldBackgroundState();
    ResetSceneryLayersState();
    ResetAmbientSpritesState();
    ResetStepEffectsState();
    ResetEffectStartState();
    // Field frame, actor pass, heads-up display and the stand-ins they call.
    ResetActorPassState();
    ResetHudState();
    ResetCallTraceState();
    ResetLeaderStatusState();
    ResetLeaderModulesState();
    // This is the motion step reset of the party side. The monsters have a separate one,
    // ResetMonsterMotionStepState, further down, and both are needed.
    ResetMotionStepState();
    ResetAttackTargetState();
    ResetCompanionUpdateState();
    ResetCompanionMotionState();
    ResetMonsterLifeState();
    ResetDamageState();
    ResetDamagePopupsState();
    ResetMonsterAttacksState();
    ResetTechniqueLoadingState();
    ResetDialogueState();
    ResetTextPlaneState();
    ResetEventSceneState();
    ResetScreenRewardState();
    ResetItemPopupState();
    ResetCollectionPageState();
    // Stand-ins the front-end screens call.
    ResetGameStartState();
    ResetDefeatState();
    ResetLeaderDrawingState();
    ResetExcavationState();
    ResetScriptStepsState();
    ResetScriptCommandsState();
    // Ground, movement, jumps, warps, particles and the stand-ins they stand on.
    ResetCharacterSetupState();
    ResetCommonActionsState();
    ResetCompanionState();
    ResetEffectImagesState();
    ResetGroundState();
    ResetJumpState();
    ResetLeaderActionState();
    ResetMonsterMovementState();
    ResetMovementState();
    ResetParticlesState();
    ResetScreenGraphicsState();
    ResetTechniqueFilesState();
    ResetTechniqueCacheState();
    ResetWarpsState();
    // Monster steps, drawing, targeting and spells.
    ResetMonsterMotionStepState();
    ResetMonsterDrawingState();
    // Runs a second time in this list, as ResetReturnPointState does too. A reset routine
    // therefore has to give the same result when repeated, and must not count its calls or toggle
    // anything.
    ResetAttackTargetState();
    ResetSpellsState();
}

}  // namespace game
