#include "devtools/overlays/MemoryInfo.h"

#include "core/text/L10N.h"
#include "core/text/Strings.h"
#include "engine/base/Time.h"
#include "ui/toolkit/text/UILabel.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <malloc.h>

namespace Tarvish::Development {

DEFINE_COMPONENT(MemoryInfo, _memoryLabel);

namespace {

constexpr double Mebibyte = 1 << 20;

/// The process's address space and resident size, in bytes, from the system's view of it.
std::pair<double, double> ProcessMemory() {
    std::ifstream status("/proc/self/status");
    double size = 0, resident = 0;
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmSize:")) size = MemoryInfo::mVal(line) * 1024.0;
        if (line.starts_with("VmRSS:")) resident = MemoryInfo::mVal(line) * 1024.0;
    }
    return {size, resident};
}

} // namespace

std::int32_t MemoryInfo::mVal(const std::string& line) {
    const auto digit = [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; };
    const auto first = std::ranges::find_if(line, digit);
    const auto end = std::find_if_not(first, line.end(), digit);
    return Strings::TryInt(std::string(first, end)).value_or(0);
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

std::string MemoryInfo::Describe() const {
    const struct mallinfo2 heap = mallinfo2();
    const auto [reserved, resident] = ProcessMemory();
    const double heapSize = static_cast<double>(heap.arena + heap.hblkhd);
    const double heapUsed = static_cast<double>(heap.uordblks + heap.hblkhd);
    return "Memory\n" + L10N::T::Format("Heap: {0:0.000} MB\n", heapSize / Mebibyte) +
           L10N::T::Format("Heap used: {0:0.000} MB\n", heapUsed / Mebibyte) +
           L10N::T::Format("Reserved: {0:0.000} MB\n", reserved / Mebibyte) +
           L10N::T::Format("Unused reserved: {0:0.000} MB\n", std::max(0.0, reserved - resident) / Mebibyte) +
           "Device\n" + L10N::T::Format("Total: {0}\nFree: {1}", minf.memtotal, minf.memfree);
}

void MemoryInfo::OnUpdate() {
    const double now = Time::Real();
    if (now - _prevUpdateTime < 1) return;
    _prevUpdateTime = now;
    GetMemInfo();
    _memoryLabel->SetText(Describe());
}

} // namespace Tarvish::Development
