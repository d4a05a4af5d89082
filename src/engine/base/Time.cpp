/*
 * Keeps the clocks as running totals that Advance moves together, with real time atomic for
 * readers on other threads.
 */
#include "engine/base/Time.h"

#include <algorithm>
#include <atomic>
#include <chrono>

namespace Tarvish::Time {
namespace {

double now = 0;
float delta = 0;
float realDelta = 0;
float timeScale = 1;
int frameCount = 0;
std::atomic<double> real = 0;

std::atomic<double>& UnixAtStart() {
    static std::atomic<double> start =
        std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
    return start;
}

} // namespace

double Now() {
    return now;
}

float Delta() {
    return delta;
}

float Scale() {
    return timeScale;
}

void SetScale(float scale) {
    timeScale = std::max(scale, 0.0f);
}

double Real() {
    return real;
}

float RealDelta() {
    return realDelta;
}

double Unix() {
    return UnixAtStart() + real;
}

void SetUnix(double seconds) {
    // Stores an offset, so Unix runs on from this moment as real time advances.
    UnixAtStart() = seconds - real;
}

int FrameCount() {
    return frameCount;
}

void Advance(double seconds) {
    realDelta = static_cast<float>(seconds);
    // The cap comes before the scale: 0.5 seconds at scale 2 moves game time by about 0.67, real
    // time by 0.5.
    delta = std::min(realDelta, MaxDelta) * timeScale;
    real += seconds;
    now += delta;
    ++frameCount;
}

} // namespace Tarvish::Time
