// tests/story/scene_capture.h: what the scene tests share: the one dump a scene procedure's
// writer takes, and an expected script line.
#pragma once
#include <gtest/gtest.h>

#include <functional>

#include "story/scene_rows.h"

// Runs a scene procedure and returns the dump its writer took; the test fails unless it took
// exactly one.
inline game::SceneDump CaptureSceneDump(const std::function<void()>& procedure) {
    game::SceneDump taken;
    int dumps = 0;
    game::SetSceneDumpHook([&](const game::SceneDump& d) {
        taken = d;
        ++dumps;
    });
    procedure();
    game::SetSceneDumpHook(nullptr);
    EXPECT_EQ(dumps, 1);
    return taken;
}

// One expected line: command, c, name, a, b.
struct LineWant {
    int line, command, c;
    const char* name;
    int a, b;
};
