// For benchmarks: how long the device takes over each camera, each shader within it, and each screen pass.
// While on, the device is made to finish its work at every change of what is drawn, so the wall time between two such
// points belongs to what was drawn between them. That stalls the pipeline: the frame itself gets slower. Without the
// finishing, the wall time less the drawing thread's own is what that thread waited under each label, for the driver's
// threads or for the processor, and the frame runs as it would.
#pragma once

#include <map>
#include <string>

namespace Tarvish {
class Mesh;
}

namespace Tarvish::PassTimer {

void SetEnabled(bool enabled, bool finishing = true);
bool IsEnabled();
/// In milliseconds. The processor time of all threads is steadier than the clock on a busy machine; the drawing
/// thread's own is what it spent working.
struct Spent {
    double Wall = 0, Processor = 0, DrawingThread = 0;
};

/// What was spent under each label since the last call, which starts afresh.
std::map<std::string, Spent> Take();

/// Work inside is counted under the label, and not under the one outside. Inside a scope that is by draw, each stretch
/// of draws is counted under the label and what the device says of them.
class Scope {
public:
    explicit Scope(std::string label, bool byDraw = false);
    ~Scope();
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

private:
    bool _active, _outerByDraw = false;
};

/// From the device, before each draw.
void WillDraw(const std::string& what);

/// Apart from the rest, and without holding the device up: the processor time of the thread that draws, inside each
/// draw, by the mesh drawn. A software driver shades and sorts the vertices there, before its own threads take over.
void SetTimingDraws(bool on);
/// What was spent on each mesh since the last call, in milliseconds, which starts afresh.
std::map<const Mesh*, double> TakeDrawTimes();

/// From the device, around each draw.
class DrawScope {
public:
    explicit DrawScope(const Mesh& mesh);
    ~DrawScope();
    DrawScope(const DrawScope&) = delete;
    DrawScope& operator=(const DrawScope&) = delete;

private:
    const Mesh* _mesh;
    double _since = 0;
};

} // namespace Tarvish::PassTimer
