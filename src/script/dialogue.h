// script/dialogue.h: the frames of a running scene: a full-screen event picture, and the script's
// message windows, typed text, waits, captions and choices.
//
// Stand-in until the script engine arrives: the calls are traced; the event-picture frame carries
// a running fade on as every screen does.
#pragma once

namespace game {

// One frame while an event picture is shown (EventPictureMode not 0), instead of the field.
void DrawEventScene();
// One frame of the running script while EventRunning is 1.
void UpdateDialogue();

void ResetDialogueState();

}  // namespace game
