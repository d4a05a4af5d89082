#include "support/journey/Footprint.h"

#include "engine/render/gl/GpuHandle.h"
#include "engine/scene/Scene.h"

#include <filesystem>
#include <malloc.h>

#if __has_feature(address_sanitizer)
#include <sanitizer/allocator_interface.h>
#endif

namespace Tarvish::Testing {
namespace {

int CountNodes(const Node& node) {
    int count = 1;
    for (const Node* child : node.Children()) count += CountNodes(*child);
    return count;
}

size_t HeapBytes() {
#if __has_feature(address_sanitizer)
    return __sanitizer_get_current_allocated_bytes();
#else
    const auto heap = mallinfo2();
    return heap.uordblks + heap.hblkhd;
#endif
}

} // namespace

Footprint Footprint::Now() {
    return {.Nodes = CountNodes(Scene::Top()),
            .GpuObjects = GpuHandle::LiveCount(),
            .OpenFiles = static_cast<int>(std::ranges::distance(std::filesystem::directory_iterator("/proc/self/fd"))),
            .HeapKiB = static_cast<int>(HeapBytes() / 1024)};
}

bool Footprint::IsWithin(const Footprint& earlier, const Footprint& allowance) const {
    return std::ranges::all_of(
        std::array{&Footprint::Nodes, &Footprint::GpuObjects, &Footprint::OpenFiles, &Footprint::HeapKiB},
        [&](auto figure) { return this->*figure <= earlier.*figure + allowance.*figure; });
}

} // namespace Tarvish::Testing
