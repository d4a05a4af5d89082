// How much the running game holds, for journeys that must show that it does not grow.
#pragma once

#include "engine/reflect/Fields.h"

#include <vector>

namespace Tarvish::Testing {

struct Footprint {
    int Nodes = 0;
    /// What the game holds on the graphics side, but for what the content that it has met keeps (below).
    int GpuObjects = 0;
    int OpenFiles = 0;
    /// The heap that the program holds, but for what the graphics driver's own code allocated and the waiting pictures.
    int HeapKiB = 0;
    /// The live subscribers of the events that outlive every scene: a handler added again on each visit shows here.
    int Handlers = 0;
    /// What the graphics driver's own code holds of the heap. It is shown, but not held to a bound: it follows what
    /// GpuObjects counts, and swings with the timing of the drawing.
    int DriverHeapKiB = 0;
    /// The content met so far: the models read, the GL objects that their meshes hold from when each is first drawn,
    /// and the shader programs linked. None can outgrow the content: a model is read once a file and kept, its meshes
    /// make their objects once, and a shader, read once a file, links one program for each pass and way of drawing
    /// that it meets (and lets go of them while no material holds it, so that they also come and go with the timing
    /// of the drawing, the title's film on each return to it). Random play meets more of it in a late round as in an
    /// early one, a body of the creator's drawn at last or a way of drawing met, so these are shown apart from
    /// GpuObjects and held to no bound.
    int Models = 0;
    int ModelGpuObjects = 0;
    int Programs = 0;
    /// The pictures of the content decoded ahead of their first draw, which are let go of if it does not come soon:
    /// shown, and left out of HeapKiB, since how many wait at a moment follows the timing of the drawing.
    int WaitingPicturesKiB = 0;
    FIELDS(Nodes, GpuObjects, OpenFiles, HeapKiB, Handlers, DriverHeapKiB, Models, ModelGpuObjects, Programs,
           WaitingPicturesKiB)

    static Footprint Now();
    /// For each figure, the lower quartile of its growth a round; none for four rounds or fewer, which are too few to
    /// tell. A leak shows at every step, while a picture that is met for the first time, and kept, shows at one. The
    /// heap's growth is taken between every two rounds, near or far apart: a leak grows it the same between any two,
    /// while its swings, and a cache that fills and is trimmed again, shrink with the distance.
    static Footprint UsualGrowth(const std::vector<Footprint>& history);
    bool IsWithin(const Footprint& allowance) const;
};

} // namespace Tarvish::Testing
