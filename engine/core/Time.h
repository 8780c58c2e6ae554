// Frame time as components see it. Scaled time stops under time scale 0 (modal panels);
// unscaled time always runs and drives the interface.
#pragma once

#include <cstdint>

namespace engine {

struct Time {
    float deltaTime = 0;         // scaled seconds of the last frame
    float unscaledDeltaTime = 0; // real seconds of the last frame (fixed 1/60 headless)
    float timeScale = 1;
    double time = 0;               // scaled seconds since start
    double unscaledTime = 0;       // unscaled seconds since start
    double timeSinceLevelLoad = 0; // scaled seconds since the active scene was loaded
    int64_t frameCount = 0; // number of the current frame (1 for the first); between frames, the last one
    int targetFrameRate = 60;
    // False where frames are not real time (headless runs, tests: fixed 1/60 s frames as fast as
    // the machine goes). Work handed over from other threads then waits for a fixed frame, so a
    // run shows the same frames on any machine.
    bool realTimeFrames = true;

    void advance(float unscaledSeconds) {
        unscaledDeltaTime = unscaledSeconds;
        deltaTime = unscaledSeconds * timeScale;
        time += deltaTime;
        unscaledTime += unscaledSeconds;
        timeSinceLevelLoad += deltaTime;
    }
};

} // namespace engine
