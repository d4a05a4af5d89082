/*
 * Checks the figures shown in the debugging overlays: frame rate, ping, byte counts and memory.
 * Each is computed by functions that take plain numbers or a stream, so the limits between one
 * unit or colour and the next can be tested exactly. The last test also reads the real process and
 * machine, and compares how the figures relate because their values differ from run to run.
 */
#include "devtools/overlays/FrameChecker.h"
#include "devtools/overlays/LatencyDisplay.h"
#include "devtools/overlays/MemoryInfo.h"
#include "devtools/overlays/PacketWatcherView.h"
#include "ui/toolkit/Palette.h"

#include <gtest/gtest.h>
#include <sstream>

namespace Tarvish::Testing {
namespace {

using namespace Development;

TEST(Overlays, TheFrameRateIsCutToWholeFramesAndIsNormalFromThirty) {
    // The rate is kept as whole hundredths: 59 frames in 2 seconds are 29.5, stored as 2950. The
    // text cuts instead of rounding, so 2999 still reads 29.
    EXPECT_EQ(FrameChecker::RateTimes100(59, 2.0), 2950);
    EXPECT_EQ(FrameChecker::Text(2950), "FPS: 29");
    EXPECT_EQ(FrameChecker::RateTimes100(60, 2.0), 3000);
    EXPECT_EQ(FrameChecker::Text(2999), "FPS: 29");
}

TEST(Overlays, PingsAreColouredByTheirMilliseconds) {
    // Unlike the frame rate, a ping is rounded: 200.4 ms becomes 200 and 200.6 becomes 201, which
    // is enough to change its colour. Good reaches to 200, the middle colour from 201 to 500, and
    // Danger starts at 501.
    const std::pair<double, int> pings[] = {{0.2004, 200}, {0.2006, 201}, {0.5, 500}, {0.501, 501}};
    for (const auto& [seconds, milliseconds] : pings) EXPECT_EQ(LatencyDisplay::Milliseconds(seconds), milliseconds);
    EXPECT_EQ(LatencyDisplay::ColorOf(200), Palette::Good);
    EXPECT_NE(LatencyDisplay::ColorOf(201), Palette::Good);
    EXPECT_EQ(LatencyDisplay::ColorOf(201), LatencyDisplay::ColorOf(500));
    EXPECT_EQ(LatencyDisplay::ColorOf(501), Palette::Danger);
}

TEST(Overlays, ByteCountsTakeTheNextUnitOnlyAbove1024) {
    // A size of exactly 1024 stays in its unit, while 1025 is divided and shows as 1.0 KB. GB is
    // the last unit, so 5 times 2 to the 40th is written as 5120.0 GB. The ull is needed because
    // shifting a plain int by 40 is undefined.
    const std::pair<double, const char*> sizes[] = {{1023, "1023.0 B"},
                                                    {1024, "1024.0 B"},
                                                    {1025, "1.0 KB"},
                                                    {3 << 20, "3.0 MB"},
                                                    {5.0 * (1ull << 40), "5120.0 GB"}};
    for (const auto& [size, text] : sizes) EXPECT_EQ(PacketWatcherView::Readable(size), text);
}

TEST(Overlays, TheDeviceMemoryTakesTheLastLineOfEachTest) {
    std::istringstream lines("MemTotal:  2048 kB\nMemFree: 512 kB\nActive: 300 kB\nInactive: 200 kB\n"
                             "Cached: 100 kB\nSwapCached: 7 kB\nSwapTotal: 9 kB\nSwapFree: 8 kB\n");
    MemoryInfo::meminf memory;
    MemoryInfo::ReadMemInfo(lines, memory);
    EXPECT_EQ(memory.memtotal, 2048);
    EXPECT_EQ(memory.memfree, 512);
    // "inactive" holds "active" too.
    EXPECT_EQ(memory.active, 200);
    EXPECT_EQ(memory.inactive, 200);
    // The SwapCached line comes later and its name holds "cached" too, yet it must not replace
    // this 100 with its 7.
    EXPECT_EQ(memory.cached, 100);
    EXPECT_EQ(memory.swapcached, 7);
    EXPECT_EQ(memory.swapfree, 8);
    EXPECT_FALSE(MemoryInfo::GetMemInfo("/nonexistent/meminfo"));
}

TEST(Overlays, TheGamesMemoryIsWhatItHoldsNotTheAddressSpaceItReserved) {
    std::istringstream lines("MemTotal: 2048 kB\nMemFree: 512 kB\n");
    MemoryInfo::meminf device;
    MemoryInfo::ReadMemInfo(lines, device);
    // The sizes are in bytes, so 3 << 20 is shown as 3.000 MB. The device's figures are printed as
    // they were read, in kB and without a unit.
    const ProcessMemory shown{.Heap = 3 << 20, .HeapUsed = 1 << 20, .Resident = 5 << 20};
    EXPECT_EQ(MemoryInfo::Describe(shown, device), "Memory\nHeap: 3.000 MB\nHeap used: 1.000 MB\nReserved: 5.000 MB\n"
                                                   "Unused reserved: 2.000 MB\nDevice\nTotal: 2048\nFree: 512");

    // A sanitizer's shadow reserves terabytes; the game's own figures stay within the machine's memory.
    ASSERT_TRUE(MemoryInfo::GetMemInfo());
    // The call above filled minf, so it has to come first. Its figures are in kB and the process's
    // are in bytes, hence the factor of 1024.
    const double machine = MemoryInfo::minf.memtotal * 1024.0;
    const ProcessMemory read = ProcessMemory::Read();
    EXPECT_GT(read.HeapUsed, 0);
    EXPECT_LE(read.HeapUsed, read.Heap);
    EXPECT_GT(read.Resident, 0);
    for (const double figure : {read.Heap, read.HeapUsed, read.Resident}) EXPECT_LT(figure, machine);
}

} // namespace
} // namespace Tarvish::Testing
