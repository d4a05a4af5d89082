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

constexpr size_t FewestSteps = 4;
constexpr std::array Figures{&Footprint::Nodes, &Footprint::GpuObjects, &Footprint::OpenFiles, &Footprint::HeapKiB};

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

Footprint Footprint::UsualGrowth(const std::vector<Footprint>& history) {
    Footprint growth;
    if (history.size() <= FewestSteps) return growth;
    for (const auto figure : Figures) {
        std::vector<int> steps;
        for (size_t i = 1; i < history.size(); ++i) steps.push_back(history[i].*figure - history[i - 1].*figure);
        std::ranges::sort(steps);
        growth.*figure = steps[(steps.size() - 1) / 4];
    }
    return growth;
}

bool Footprint::IsWithin(const Footprint& allowance) const {
    return std::ranges::all_of(Figures, [&](auto figure) { return this->*figure <= allowance.*figure; });
}

} // namespace Tarvish::Testing
