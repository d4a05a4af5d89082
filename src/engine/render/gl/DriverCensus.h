// For tools/variant-census: tells a census of the driver's compiled variants, when one is loaded beside the game, what
// the game drew whenever the driver compiled something for it. Without one it costs a pointer's test a draw.
#pragma once

#include <string>

namespace Tarvish::DriverCensus {

/// Whether a census is loaded.
bool IsTaken();

/// Around one call into the driver: should the driver have compiled during it, the description is noted.
class Watch {
public:
    Watch();
    /// Only if the driver compiled since the watch began; `describe` is called only then.
    template <class Describe>
    void Note(const Describe& describe) const {
        if (Compiled()) NoteLine(describe());
    }

private:
    bool Compiled() const;
    static void NoteLine(const std::string& line);
    unsigned _before;
};

/// Noted whatever the driver did, as a program let go.
void Note(const std::string& line);

/// The vertex arrays bound now, as "attribute=size x type / stride @ offset" each: what the driver compiles its vertex
/// stage for. An attribute that the mesh lacks is read from its constant and not listed.
std::string DescribeVertexLayout();

/// The draw that is bound now as the driver sees it: program, target, vertex layout and textures.
std::string DescribeBoundDraw();

} // namespace Tarvish::DriverCensus
