// How much the running game holds, for journeys that must show that it does not grow.
#pragma once

#include "engine/reflect/Fields.h"

namespace Tarvish::Testing {

struct Footprint {
    int Nodes = 0;
    int GpuObjects = 0;
    int OpenFiles = 0;
    int HeapKiB = 0;
    FIELDS(Nodes, GpuObjects, OpenFiles, HeapKiB)

    static Footprint Now();
    /// Whether nothing has grown since then by more than the allowance says.
    bool IsWithin(const Footprint& earlier, const Footprint& allowance) const;
};

} // namespace Tarvish::Testing
