/*
 * Runs one stopwatch for the whole process and charges each stretch of work to the label in force.
 * Scopes keep their labels on a stack; opening or closing one, or a draw inside a by-draw scope,
 * goes through Mark, which settles the old label before the new one starts. The times per mesh are
 * kept apart from this: they read only the drawing thread's clock and ignore the labels.
 */
#include "engine/render/gl/PassTimer.h"

#include "engine/render/gl/GpuHandle.h"

#include <epoxy/gl.h>

#include <chrono>
#include <ctime>
#include <vector>

namespace Tarvish::PassTimer {
namespace {

using Clock = std::chrono::steady_clock;

double Milliseconds(clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

bool enabled = false, finishes = true;
std::vector<std::string> scopes;
bool innermostByDraw = false;
std::string current;
Clock::time_point since;
double processorSince = 0, threadSince = 0;
std::map<std::string, Spent> totals;
bool timingDraws = false;
std::map<const Mesh*, double> drawTimes;

/// Charges the work since the last mark to the label in force, and puts another in force.
void Mark(const std::string& next) {
    if (next == current) return;
    // The clocks are read only after the finish, or work still queued for the old label would be
    // charged to the next one.
    if (finishes && GpuHandle::HasContext()) glFinish();
    const Clock::time_point now = Clock::now();
    const double processor = Milliseconds(CLOCK_PROCESS_CPUTIME_ID), thread = Milliseconds(CLOCK_THREAD_CPUTIME_ID);
    if (!current.empty()) {
        Spent& spent = totals[current];
        spent.Wall += std::chrono::duration<double, std::milli>(now - since).count();
        spent.Processor += processor - processorSince;
        spent.DrawingThread += thread - threadSince;
    }
    current = next;
    since = now;
    processorSince = processor;
    threadSince = thread;
}

} // namespace

void SetEnabled(bool on, bool finishing) {
    enabled = on;
    finishes = finishing;
    scopes.clear();
    innermostByDraw = false;
    current.clear();
    totals.clear();
}

bool IsEnabled() {
    return enabled;
}

std::map<std::string, Spent> Take() {
    // A stretch still running is not in the result; it is charged to the fresh totals at the next
    // change of label.
    return std::exchange(totals, {});
}

Scope::Scope(std::string label, bool byDraw) : _active(enabled) {
    if (!_active) return;
    _outerByDraw = std::exchange(innermostByDraw, byDraw);
    scopes.push_back(std::move(label));
    Mark(scopes.back());
}

Scope::~Scope() {
    // Asks what was true at the opening, so a scope opened while timing was off pops no label of
    // another.
    if (!_active || scopes.empty()) return;
    scopes.pop_back();
    innermostByDraw = _outerByDraw;
    Mark(scopes.empty() ? std::string() : scopes.back());
}

void WillDraw(const std::string& what) {
    if (enabled && innermostByDraw && !scopes.empty()) Mark(scopes.back() + " " + what);
}

void SetTimingDraws(bool on) {
    timingDraws = on;
    drawTimes.clear();
}

std::map<const Mesh*, double> TakeDrawTimes() {
    return std::exchange(drawTimes, {});
}

DrawScope::DrawScope(const Mesh& mesh) : _mesh(timingDraws ? &mesh : nullptr) {
    if (_mesh) _since = Milliseconds(CLOCK_THREAD_CPUTIME_ID);
}

DrawScope::~DrawScope() {
    if (_mesh) drawTimes[_mesh] += Milliseconds(CLOCK_THREAD_CPUTIME_ID) - _since;
}

} // namespace Tarvish::PassTimer
