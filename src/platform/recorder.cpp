// platform/recorder.cpp: the log of calls into the platform layer while a Recorder exists.
#include "platform/recorder.h"
#include "platform/texture.h"

#include <cstdio>
#include <cstdlib>

namespace plat {

namespace {
bool g_recording = false;
std::vector<RecordedDraw> g_draws;
std::vector<RecordedCall> g_calls;
}  // namespace

Recorder::Recorder() {
    if (g_recording) {
        // Two recorders would silently share one log: a test written that way is wrong.
        std::fprintf(stderr, "plat::Recorder: a recorder already exists\n");
        std::abort();
    }
    g_draws.clear();
    g_calls.clear();
    g_recording = true;
}

Recorder::~Recorder() {
    g_recording = false;
    g_draws.clear();
    g_calls.clear();
}

const std::vector<RecordedDraw>& Recorder::draws() const { return g_draws; }

const std::vector<RecordedCall>& Recorder::calls() const { return g_calls; }

std::vector<std::string> Recorder::callsStartingWith(const std::string& prefix) const {
    std::vector<std::string> found;
    for (const RecordedCall& call : g_calls) {
        if (call.text.starts_with(prefix)) {
            found.push_back(call.text);
        }
    }
    return found;
}

void Recorder::clear() {
    g_draws.clear();
    g_calls.clear();
}

bool IsRecording() { return g_recording; }

std::function<void(const RecordedDraw&)> DrawWatcher;

void RecordDraw(const RecordedDraw& draw) {
    if (g_recording) {
        g_draws.push_back(draw);
        if (DrawWatcher) DrawWatcher(draw);
    }
}

void RecordCall(std::string text) {
    if (g_recording) {
        g_calls.push_back(RecordedCall{std::move(text)});
    }
}

// The render-target failure switch lives with the other test aids of the layer.
namespace {
bool g_failRenderTargets = false;
}  // namespace

void FailRenderTargets(bool fail) { g_failRenderTargets = fail; }
bool RenderTargetsFail() { return g_failRenderTargets; }

}  // namespace plat
