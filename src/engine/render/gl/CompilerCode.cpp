#include "engine/render/gl/CompilerCode.h"

#include "engine/render/gl/Device.h"
#include "engine/scene/Frame.h"

#include <link.h>
#include <sys/mman.h>
#include <unistd.h>

namespace Tarvish::CompilerCode {
namespace {

/// The compiler that the software driver links, whatever its version.
constexpr std::string_view CompilerLibrary = "libLLVM";

struct Search {
    std::string_view FileNameStart;
    std::uintptr_t PageSize = 0;
    std::vector<std::pair<std::uintptr_t, std::uintptr_t>> Pages;
};

int VisitLibrary(dl_phdr_info* library, std::size_t, void* data) {
    auto& search = *static_cast<Search*>(data);
    const std::string_view path = library->dlpi_name ? library->dlpi_name : "";
    if (!path.substr(path.rfind('/') + 1).starts_with(search.FileNameStart)) return 0;
    for (int index = 0; index < library->dlpi_phnum; ++index) {
        const ElfW(Phdr)& segment = library->dlpi_phdr[index];
        if (segment.p_type != PT_LOAD || (segment.p_flags & PF_W) != 0) continue;
        // Only the pages that lie wholly within the segment.
        const std::uintptr_t start = library->dlpi_addr + segment.p_vaddr, end = start + segment.p_memsz;
        const std::uintptr_t first = (start + search.PageSize - 1) / search.PageSize * search.PageSize;
        const std::uintptr_t last = end / search.PageSize * search.PageSize;
        if (first < last) search.Pages.emplace_back(first, last);
    }
    return 0;
}

void LetGoAfterFrame() {
    if (Device::IsOpen()) LetGo();
}

} // namespace

std::vector<std::pair<std::uintptr_t, std::uintptr_t>> ReadOnlyPagesOf(std::string_view fileNameStart) {
    Search search{.FileNameStart = fileNameStart, .PageSize = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE))};
    dl_iterate_phdr(&VisitLibrary, &search);
    return search.Pages;
}

void LetGoWhileRunning() {
    static const bool hooked = [] {
        Frame::On(Frame::Phase::Present).Add(Forever(), &LetGoAfterFrame);
        return true;
    }();
    (void)hooked;
}

std::size_t LetGo() {
    std::size_t bytes = 0;
    for (const auto& [first, last] : ReadOnlyPagesOf(CompilerLibrary)) {
        // Pages that hold only the file's bytes come back from the file as they are next read.
        if (madvise(reinterpret_cast<void*>(first), last - first, MADV_DONTNEED) == 0) bytes += last - first;
    }
    return bytes;
}

} // namespace Tarvish::CompilerCode
