// How much the running game holds, for journeys that must show that it does not grow.
#pragma once

#include "engine/reflect/Fields.h"

#include <vector>

namespace Tarvish::Testing {

struct Footprint {
    int Nodes = 0;
    int GpuObjects = 0;
    int OpenFiles = 0;
    int HeapKiB = 0;
    /// The live subscribers of the events that outlive every scene: a handler added again on each visit shows here.
    int Handlers = 0;
    FIELDS(Nodes, GpuObjects, OpenFiles, HeapKiB, Handlers)

    static Footprint Now();
    /// For each figure, the lower quartile of its growth a round between every two rounds, near or far apart; none for
    /// four rounds or fewer, which are too few to tell. A leak grows the same between any two, while a shader or a
    /// picture that is met for the first time, and kept, shows only between rounds on either side of it, and a cache
    /// that fills and is trimmed again, or the heap's swings, shrink with the distance between the two.
    static Footprint UsualGrowth(const std::vector<Footprint>& history);
    bool IsWithin(const Footprint& allowance) const;
};

} // namespace Tarvish::Testing
