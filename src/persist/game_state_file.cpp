// persist/game_state_file.cpp: data.qlm (stand-in layout, see the header).
#include "persist/game_state_file.h"

#include <string>

#include "base/game_error.h"
#include "base/text_file.h"
#include "field/map_registry.h"
#include "field/screen_edges.h"
#include "field/screens.h"
#include "media/tint.h"
#include "party/actors.h"
#include "persist/map_state.h"
#include "platform/files.h"

namespace game {

int32_t Money = 0;
int32_t Points = 0;
int PlayFrames = 0, PlaySeconds = 0, PlayMinutes = 0, PlayHours = 0;

namespace {

bool IsStateFolder(std::string_view folder) {
    if (folder == "dat-1") return true;
    return folder.size() == 4 && folder.substr(0, 3) == "dat" && folder[3] >= '1' && folder[3] <= '6';
}

}  // namespace

std::string GameStateFilePath(std::string_view folder) {
    return "\\QLT\\MAP\\" + std::string(folder) + "\\data.qlm";
}

// Lines written so far: the play clock; Money, Points; the area, screen and the leader's
// position; the day-phase kill count, TimeOfDay, DayCount; then MapSetVisitAge 1..45, one a line.
void WriteGameStateFile(std::string_view folder) {
    if (!IsStateFolder(folder)) throw base::GameError("no game-state folder " + std::string(folder));
    base::TextWriter out;
    out.WriteInt(PlayHours);
    out.WriteInt(PlayMinutes);
    out.WriteInt(PlaySeconds);
    out.EndRecord();
    out.WriteInt(Money);
    out.WriteInt(Points);
    out.EndRecord();
    out.WriteString(AreaName);
    out.WriteInt(CurrentScreenX);
    out.WriteInt(CurrentScreenY);
    out.WriteSingle(ActorX[1]);
    out.WriteSingle(ActorY[1]);
    out.EndRecord();
    out.WriteInt(DayPhaseKillCount);
    out.WriteInt(TimeOfDay);
    out.WriteInt(DayCount);
    out.EndRecord();
    for (int i = 1; i <= kMapSetCount; ++i) {
        out.WriteInt(MapSetVisitAge[static_cast<size_t>(i)]);
        out.EndRecord();
    }
    const std::string path = GameStateFilePath(folder);
    if (!plat::WriteGameFileAtomic(path, out.Text())) FailPlayerDataWrite(path);
}

void ResetGameStateFileState() {
    Money = 0;
    Points = 0;
    PlayFrames = PlaySeconds = PlayMinutes = PlayHours = 0;
}

}  // namespace game
