// Shows, once a second, how much memory the game has taken from the system and uses, and what the device has.
#pragma once

#include "engine/scene/Component.h"

#include <cstdint>
#include <istream>
#include <string>

namespace Tarvish {
class UILabel;
}

namespace Tarvish::Development {

/// The device's memory in kilobytes, as the system reports it.
struct DeviceMemory {
    std::int32_t memtotal = 0, memfree = 0, active = 0, inactive = 0, cached = 0, swapcached = 0, swaptotal = 0,
                 swapfree = 0;
};

/// The game's own memory, in bytes: the heap that its allocator holds and the part of it in use, and all that the
/// system keeps in memory for it. Address space, which a sanitizer reserves by terabytes, counts for nothing.
struct ProcessMemory {
    double Heap = 0;
    double HeapUsed = 0;
    double Resident = 0;

    static ProcessMemory Read();
};

class MemoryInfo : public Component {
    COMPONENT(MemoryInfo, Component)

public:
    using meminf = DeviceMemory;
    static inline meminf minf;

    /// Reads the device's memory; false, keeping the last figures, without the system's file.
    static bool GetMemInfo(const std::string& path = "/proc/meminfo");
    /// Each line, in lower case and without blanks, feeds every figure whose test it passes, later lines winning.
    static void ReadMemInfo(std::istream& lines, meminf& into);
    /// The first run of digits in the line.
    static std::int32_t mVal(const std::string& line);
    /// What the overlay says: the heap, its use, the memory reserved for the game and what of the heap lies unused.
    static std::string Describe(const ProcessMemory& memory, const DeviceMemory& device);

private:
    void OnUpdate() override;

    Link<UILabel> _memoryLabel;
    double _prevUpdateTime = 0;
};

} // namespace Tarvish::Development
