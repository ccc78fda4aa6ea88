// platform/recorder.h: a log of the calls the game makes into the platform layer, with their
// exact arguments, so that a test can say "drew source (16,0)-(32,16) of slot 9 at (23,0)".
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>
#include "platform/sprite.h"

namespace plat {

struct RecordedDraw {
    int tag = 0;                  // the texture's tag (the game's slot number)
    TextureHandle texture = 0;
    TextureHandle target = 0;     // render target drawn into; 0 = back buffer
    bool wholeTexture = true;
    SourceRect src;
    float scaleX = 1, scaleY = 1, centreX = 0, centreY = 0, rotation = 0, x = 0, y = 0;
    uint32_t colour = 0;
    Blend blend = Blend::Normal;
};

// Every other call is one line: its name and arguments, e.g. "MusicSetVolume 1 67",
// "SoundPlay 3 once", "SoundVolume 3 -1333", "FileWrite QLT\config.ine".
struct RecordedCall {
    std::string text;
};

// While a Recorder exists, calls are logged. Only one may exist at a time.
class Recorder {
public:
    Recorder();
    ~Recorder();
    Recorder(const Recorder&) = delete;
    Recorder& operator=(const Recorder&) = delete;

    const std::vector<RecordedDraw>& draws() const;
    const std::vector<RecordedCall>& calls() const;
    // Calls whose text starts with the prefix.
    std::vector<std::string> callsStartingWith(const std::string& prefix) const;
    void clear();
};

// Told of each draw as it is recorded (empty: nobody), for a tool that notes the program's state
// at the moment of the draw rather than after the frame.
extern std::function<void(const RecordedDraw&)> DrawWatcher;

// The layer's own logging points (used inside src/platform).
bool IsRecording();
void RecordDraw(const RecordedDraw& draw);
void RecordCall(std::string text);

}  // namespace plat
