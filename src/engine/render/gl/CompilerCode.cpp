#include "engine/render/gl/CompilerCode.h"

#include "engine/base/Time.h"
#include "engine/render/gl/Device.h"
#include "engine/scene/Frame.h"

#include <sys/mman.h>

#include <cstdio>
#include <fstream>
#include <string>

namespace Tarvish::CompilerCode {
namespace {

double lastLetGo = -SecondsBetween;

/// Once a second of the frames, after the frame is shown: what the frame compiled is done with by then.
void LetGoNowAndThen() {
    if (!Device::IsOpen() || Time::Real() - lastLetGo < SecondsBetween) return;
    lastLetGo = Time::Real();
    LetGo();
}

} // namespace

void LetGoWhileRunning() {
    static const bool hooked = [] {
        Frame::On(Frame::Phase::Present).Add(Forever(), &LetGoNowAndThen);
        return true;
    }();
    (void)hooked;
}

bool IsCompilerCode(std::string_view line) {
    // "from-to perms offset device inode path"
    const size_t permissions = line.find(' ');
    if (permissions == std::string_view::npos || line.substr(permissions + 1, 4) != "r-xp") return false;
    const size_t path = line.find('/');
    if (path == std::string_view::npos) return false;
    std::string_view file = line.substr(path);
    while (!file.empty() && (file.back() == '\n' || file.back() == ' ')) file.remove_suffix(1);
    const std::string_view name = file.substr(file.rfind('/') + 1);
    return name.starts_with("libLLVM");
}

size_t LetGo() {
    std::ifstream maps("/proc/self/maps");
    size_t bytes = 0;
    for (std::string line; std::getline(maps, line);) {
        if (!IsCompilerCode(line)) continue;
        unsigned long from = 0, to = 0;
        if (std::sscanf(line.c_str(), "%lx-%lx", &from, &to) != 2 || to <= from) continue;
        // The mapping can be run and not written, so it holds nothing but the file's bytes: its pages come back
        // from the file as they are next run.
        if (madvise(reinterpret_cast<void*>(from), to - from, MADV_DONTNEED) == 0) bytes += to - from;
    }
    return bytes;
}

} // namespace Tarvish::CompilerCode
