// tests/menus/menu_test_support.h: helpers of the menu tests: the sounds played, in order, and
// the draws of a texture at a place.
#pragma once
#include <string>
#include <vector>

#include "media/sound.h"
#include "platform/recorder.h"

namespace menutest {

// "channel name" for every sound played since the recorder was cleared, in order ("3 comm1").
inline std::vector<std::string> PlayedSounds(const plat::Recorder& recorder) {
    std::vector<std::string> played;
    for (const std::string& call : recorder.callsStartingWith("SoundPlay ")) {
        const int handle = std::stoi(call.substr(10));
        for (int i = 1; i < game::kSoundBufferCount; ++i) {
            if (game::SoundBuffers[static_cast<size_t>(i)] != handle) continue;
            const int channel = (i - 1) / 10;   // buffer 10 x channel + entry, entries 1..10
            std::string name = game::SoundNames[static_cast<size_t>(channel)][static_cast<size_t>(i - 10 * channel)];
            const size_t cut = name.rfind('\\');
            if (cut != std::string::npos) name = name.substr(cut + 1);
            played.push_back(std::to_string(channel) + " " + name);
            break;
        }
    }
    return played;
}

inline std::vector<plat::RecordedDraw> DrawsAt(const plat::Recorder& recorder, int tag, float x, float y) {
    std::vector<plat::RecordedDraw> found;
    for (const plat::RecordedDraw& d : recorder.draws()) {
        if (d.tag == tag && d.x == x && d.y == y) found.push_back(d);
    }
    return found;
}

inline bool SourceIs(const plat::RecordedDraw& d, int left, int top, int right, int bottom) {
    return !d.wholeTexture && d.src.left == left && d.src.top == top && d.src.right == right &&
           d.src.bottom == bottom;
}

}  // namespace menutest
