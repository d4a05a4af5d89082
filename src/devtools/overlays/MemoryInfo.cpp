#include "devtools/overlays/MemoryInfo.h"

#include "core/text/L10N.h"
#include "core/text/Strings.h"
#include "engine/base/Time.h"
#include "ui/toolkit/text/UILabel.h"

#include <algorithm>
#include <cctype>
#include <fstream>

namespace Tarvish::Development {

DEFINE_COMPONENT(MemoryInfo, _memoryLabel);

namespace {

constexpr double Mebibyte = 1 << 20;

std::string FirstDigits(const std::string& line) {
    const auto digit = [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; };
    const auto first = std::ranges::find_if(line, digit);
    return std::string(first, std::find_if_not(first, line.end(), digit));
}

/// The game's memory as the system sees it, in bytes: its address space, the part of it in memory, and its data.
struct ProcessMemory {
    double Reserved = 0;
    double Resident = 0;
    double Data = 0;

    static ProcessMemory Read() {
        std::ifstream status("/proc/self/status");
        ProcessMemory memory;
        for (std::string line; std::getline(status, line);) {
            // An address space can be far larger than a 32-bit count of kilobytes.
            const double bytes = static_cast<double>(Strings::TryInt64(FirstDigits(line)).value_or(0)) * 1024;
            if (line.starts_with("VmSize:")) memory.Reserved = bytes;
            if (line.starts_with("VmRSS:")) memory.Resident = bytes;
            if (line.starts_with("VmData:")) memory.Data = bytes;
        }
        return memory;
    }
};

} // namespace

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

std::string MemoryInfo::Describe() const {
    const ProcessMemory memory = ProcessMemory::Read();
    return "Memory\n" + L10N::T::Format("Data: {0:0.000} MB\n", memory.Data / Mebibyte) +
           L10N::T::Format("Resident: {0:0.000} MB\n", memory.Resident / Mebibyte) +
           L10N::T::Format("Reserved: {0:0.000} MB\n", memory.Reserved / Mebibyte) +
           L10N::T::Format("Unused reserved: {0:0.000} MB\n",
                           std::max(0.0, memory.Reserved - memory.Resident) / Mebibyte) +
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
