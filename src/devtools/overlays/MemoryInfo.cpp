#include "devtools/overlays/MemoryInfo.h"

#include "core/text/L10N.h"
#include "core/text/Strings.h"
#include "engine/base/Time.h"
#include "ui/toolkit/text/UILabel.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <malloc.h>

#if __has_feature(address_sanitizer)
#include <sanitizer/allocator_interface.h>
#endif

namespace Tarvish::Development {

DEFINE_COMPONENT(MemoryInfo, _memoryLabel);

namespace {

constexpr double Mebibyte = 1 << 20;

std::string FirstDigits(const std::string& line) {
    const auto digit = [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; };
    const auto first = std::ranges::find_if(line, digit);
    return std::string(first, std::find_if_not(first, line.end(), digit));
}

} // namespace

ProcessMemory ProcessMemory::Read() {
    ProcessMemory memory;
#if __has_feature(address_sanitizer)
    // The sanitizer's allocator serves every block, and its shadow takes terabytes of address space that hold nothing.
    memory.Heap = static_cast<double>(__sanitizer_get_heap_size());
    memory.HeapUsed = static_cast<double>(__sanitizer_get_current_allocated_bytes());
#else
    const struct mallinfo2 heap = mallinfo2();
    memory.Heap = static_cast<double>(heap.arena + heap.hblkhd);
    memory.HeapUsed = static_cast<double>(heap.uordblks + heap.hblkhd);
#endif
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmRSS:"))
            memory.Resident = static_cast<double>(Strings::TryInt64(FirstDigits(line)).value_or(0)) * 1024;
    }
    return memory;
}

std::int32_t MemoryInfo::mVal(const std::string& line) {
    return Strings::TryInt(FirstDigits(line)).value_or(0);
}

void MemoryInfo::ReadMemInfo(std::istream& lines, meminf& into) {
    for (std::string line; std::getline(lines, line);) {
        line = Strings::ToLower(line);
        std::erase(line, ' ');
        const auto has = [&](std::string_view word) { return line.find(word) != std::string::npos; };
        if (has("memtotal")) into.memtotal = mVal(line);
        if (has("memfree")) into.memfree = mVal(line);
        if (has("active")) into.active = mVal(line);
        if (has("inactive")) into.inactive = mVal(line);
        if (has("cached") && !has("swapcached")) into.cached = mVal(line);
        if (has("swapcached")) into.swapcached = mVal(line);
        if (has("swaptotal")) into.swaptotal = mVal(line);
        if (has("swapfree")) into.swapfree = mVal(line);
    }
}

bool MemoryInfo::GetMemInfo(const std::string& path) {
    std::ifstream file(path);
    if (!file) return false;
    ReadMemInfo(file, minf);
    return true;
}

std::string MemoryInfo::Describe(const ProcessMemory& memory, const DeviceMemory& device) {
    return "Memory\n" + L10N::T::Format("Heap: {0:0.000} MB\n", memory.Heap / Mebibyte) +
           L10N::T::Format("Heap used: {0:0.000} MB\n", memory.HeapUsed / Mebibyte) +
           L10N::T::Format("Reserved: {0:0.000} MB\n", memory.Resident / Mebibyte) +
           L10N::T::Format("Unused reserved: {0:0.000} MB\n", std::max(0.0, memory.Heap - memory.HeapUsed) / Mebibyte) +
           "Device\n" + L10N::T::Format("Total: {0}\nFree: {1}", device.memtotal, device.memfree);
}

void MemoryInfo::OnUpdate() {
    const double now = Time::Real();
    if (now - _prevUpdateTime < 1) return;
    _prevUpdateTime = now;
    GetMemInfo();
    _memoryLabel->SetText(Describe(ProcessMemory::Read(), minf));
}

} // namespace Tarvish::Development
