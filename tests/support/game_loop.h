// tests/support/game_loop.h: runs the real game headless: the start-up as the program does it,
// then the real main loop one pass at a time with scripted keys, then the program's ending.
#pragma once
#include <functional>
#include <initializer_list>
#include <utility>

#include "support/game_fixture.h"

namespace testsupport {

class GameLoopFixture : public GameFixture {
protected:
    explicit GameLoopFixture(FixtureOptions options = {}) : GameFixture(options) {}
    void TearDown() override;

    // The start-up up to the main loop (single instance, patches, configuration, device,
    // joystick, font, music, sound, Shoki). False when the program would end at once.
    bool StartGame();
    // One pass of the main loop with exactly these keys held. False once the loop is over.
    bool Pass(std::initializer_list<int> keys = {});
    // Up to `count` passes with the keys held; stops when the loop ends. Returns the passes run.
    int Passes(int count, std::initializer_list<int> keys = {});
    // What the program does after its last pass: the shut-down, the closing window and the
    // release of the DirectX objects. Returns the exit code the program ends with.
    int FinishGame();
    // Ends a started game and puts every module back to its start-of-program state, so that the
    // next StartGame starts afresh in the same program folder.
    void EndAndResetGame();

    bool started_ = false;
    bool finished_ = false;
};

// A new game opens with the camp's prologue event (a chain of scenes that moves the leader to
// other screens). A test of something else skips it: the event ends, its windows, picture and
// caption close, the fade of its first warp is over, and the leader stands again where a new game puts it, on the camp's first screen entered afresh, with
// the prologue's flags set as after it, so that the entry starts nothing and no one waits there.
// Does nothing when no event runs.
void SkipNewGameOpening();

// Watches the game's message pumps (each pump of the window messages is seen once). It counts
// them, and it can make the work of the pass that pumps next take longer on the virtual clock,
// as a slow frame would.
class PumpWatch {
public:
    PumpWatch();
    ~PumpWatch();
    PumpWatch(const PumpWatch&) = delete;
    PumpWatch& operator=(const PumpWatch&) = delete;

    int pumps() const { return pumps_; }
    // The next pump advances the virtual clock by ms (the pass then took that much longer).
    void SlowNextPump(int ms) { slowMs_ = ms; }
    // The next pump runs `work` first, as the top of a pass would (for a blocking Form_Load).
    void AtNextPump(std::function<void()> work) { atNextPump_ = std::move(work); }

    // Called by SDL for each event added to the queue.
    static int OnEvent(void* self, void* event);

private:
    int pumps_ = 0;
    int slowMs_ = 0;
    std::function<void()> atNextPump_;
};

// Asks to close the main window, as the close box does.
void RequestWindowClose();

}  // namespace testsupport
