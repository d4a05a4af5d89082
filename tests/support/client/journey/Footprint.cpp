#include "support/client/journey/Footprint.h"

#include "app/GameManager.h"
#include "engine/app/Application.h"
#include "engine/audio/Audio.h"
#include "engine/base/Log.h"
#include "engine/render/Texture.h"
#include "engine/render/gl/GpuHandle.h"
#include "engine/render/model/Model.h"
#include "engine/scene/Scene.h"
#include "engine/text/Font.h"
#include "engine/window/Screen.h"
#include "logic/input/KeyboardHeightChecker.h"
#include "render/shadows/PlaneShadowManager.h"
#include "ui/framework/popups/TooltipBase.h"
#include "ui/framework/screens/UIBase.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/toolkit/events/EventCamera.h"
#include "ui/toolkit/widgets/UIPanel.h"
#include "ui/toolkit/widgets/UIRoot.h"
#include "world/environment/TimeGauge.h"

#include <atomic>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <malloc.h>

#if __has_feature(address_sanitizer)
#include <link.h>
#include <sanitizer/allocator_interface.h>
#include <sanitizer/asan_interface.h>
#endif

namespace Tarvish::Testing {
namespace {

constexpr size_t FewestSteps = 4;
/// The figures held to a bound, and then what is only shown.
constexpr std::array Bounded{&Footprint::Nodes, &Footprint::GpuObjects, &Footprint::OpenFiles, &Footprint::HeapKiB,
                             &Footprint::Handlers};
constexpr std::array Figures{&Footprint::Nodes,   &Footprint::GpuObjects, &Footprint::OpenFiles,
                             &Footprint::HeapKiB, &Footprint::Handlers,   &Footprint::DriverHeapKiB};

int CountNodes(const Node& node) {
    int count = 1;
    for (const Node* child : node.Children()) count += CountNodes(*child);
    return count;
}

#if __has_feature(address_sanitizer)
// The software renderer keeps copies of its own of what is drawn: textures and their levels, framebuffers, the shader
// variants it compiles for each way of drawing. What the game holds on the graphics side is counted by GpuObjects; the
// driver's copies of it follow also the order and timing in which things were drawn, and between two rounds of the
// same play they swing by tens of megabytes, which would drown a leak of the game's own. So the heap is told apart by
// whose code asked for each block: the driver's, or the rest of the program's.

/// Where a loaded library lies, and whether it is the graphics driver's.
struct Module {
    uintptr_t Begin = 0;
    uintptr_t End = 0;
    bool Driver = false;
};

constexpr size_t MostModules = 1024;
Module modules[MostModules];
std::atomic<size_t> moduleCount{0};
std::atomic_flag mapping = ATOMIC_FLAG_INIT;
std::atomic<int64_t> driverBytes{0};

bool IsDriver(const char* path) {
    const char* name = std::strrchr(path, '/');
    name = name ? name + 1 : path;
    constexpr const char* Drivers[] = {"libGL", "libEGL", "libOpenGL", "libglapi", "libgallium", "libLLVM", "libgbm"};
    return std::strstr(path, "/dri/") || std::ranges::any_of(Drivers, [&](const char* prefix) {
               return std::strncmp(name, prefix, std::strlen(prefix)) == 0;
           });
}

/// Adds the libraries loaded since the last look. It runs inside the allocator's hooks, so it allocates nothing.
void MapModules(uintptr_t missed) {
    while (mapping.test_and_set(std::memory_order_acquire)) {
    }
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void*) {
            for (int header = 0; header < info->dlpi_phnum; ++header) {
                const ElfW(Phdr)& segment = info->dlpi_phdr[header];
                if (segment.p_type != PT_LOAD || !(segment.p_flags & PF_X)) continue;
                const uintptr_t begin = info->dlpi_addr + segment.p_vaddr;
                const size_t count = moduleCount.load(std::memory_order_relaxed);
                if (count == MostModules ||
                    std::any_of(modules, modules + count, [&](const Module& known) { return known.Begin == begin; }))
                    continue;
                modules[count] = {begin, begin + segment.p_memsz, IsDriver(info->dlpi_name)};
                moduleCount.store(count + 1, std::memory_order_release);
            }
            return 0;
        },
        nullptr);
    // Code that no library holds, such as shaders compiled at run time, is counted as the program's.
    const size_t count = moduleCount.load(std::memory_order_relaxed);
    const auto holds = [&](const Module& module) { return missed >= module.Begin && missed < module.End; };
    if (count < MostModules && std::none_of(modules, modules + count, holds)) {
        const uintptr_t page = missed & ~uintptr_t{4095};
        modules[count] = {page, page + 4096, false};
        moduleCount.store(count + 1, std::memory_order_release);
    }
    mapping.clear(std::memory_order_release);
}

/// Whether the code that allocated the block is the driver's: the frame that called the allocator.
bool ByDriver(const volatile void* block) {
    void* frames[2];
    int thread = 0;
    if (__asan_get_alloc_stack(const_cast<void*>(block), frames, 2, &thread) < 2) return false;
    const auto caller = reinterpret_cast<uintptr_t>(frames[1]);
    for (bool mapped = false;; mapped = true) {
        const size_t count = moduleCount.load(std::memory_order_acquire);
        for (size_t index = 0; index < count; ++index)
            if (caller >= modules[index].Begin && caller < modules[index].End) return modules[index].Driver;
        if (mapped) return false;
        MapModules(caller);
    }
}

/// From the program's start, so that each block is counted both ways.
[[maybe_unused]] const bool counting = __sanitizer_install_malloc_and_free_hooks(
    [](const volatile void* block, size_t size) {
        if (ByDriver(block)) driverBytes.fetch_add(static_cast<int64_t>(size), std::memory_order_relaxed);
    },
    [](const volatile void* block) {
        if (block && ByDriver(block))
            driverBytes.fetch_sub(static_cast<int64_t>(__sanitizer_get_allocated_size(const_cast<void*>(block))),
                                  std::memory_order_relaxed);
    });
#endif

/// What the program holds of the heap, and of that what the graphics driver's code asked for.
std::pair<int64_t, int64_t> HeapBytes() {
#if __has_feature(address_sanitizer)
    const int64_t driver = driverBytes.load(std::memory_order_relaxed);
    return {static_cast<int64_t>(__sanitizer_get_current_allocated_bytes()) - driver, driver};
#else
    // Without the sanitizer the blocks cannot be told apart.
    const auto heap = mallinfo2();
    return {static_cast<int64_t>(heap.uordblks + heap.hblkhd), 0};
#endif
}

/// What stays subscribed to the events that outlive every scene.
int CountHandlers() {
    const EventBase* const kept[] = {&Application::Quitting(),
                                     &Application::FocusChanged(),
                                     &Application::Paused(),
                                     &Screen::Resized(),
                                     &Log::Received(),
                                     &Audio::Posted(),
                                     &Font::AtlasRebuilt(),
                                     &Scene::Loaded(),
                                     &Scene::Unloaded(),
                                     &GameManager::Reset,
                                     &GameManager::Started,
                                     &GameManager::Quitted,
                                     &GameManager::Leaving,
                                     &UIManager::PreScreenResize,
                                     &UIManager::ScreenResized,
                                     &UIManager::ClosableUIChanged,
                                     &UIBase::UIOpened,
                                     &UIBase::UIClosed,
                                     &UIBase::OnPreCloseUI,
                                     &UIBase::OnScreenOrientationLock,
                                     &UIBase::FullscreenAnchorTypeChanged,
                                     &TooltipBase::ModalOpened,
                                     &TooltipBase::ModalClosed,
                                     &EventCamera::Pressed,
                                     &EventCamera::Clicked,
                                     &EventCamera::Dragged,
                                     &EventCamera::Scrolled,
                                     &EventCamera::Hovered,
                                     &EventCamera::KeyPressed,
                                     &UIPanel::OnPanelAdded,
                                     &UIPanel::OnPanelRemoved,
                                     &UIPanel::FrameReady,
                                     &UIRoot::PixelDensityChanged,
                                     &UIRoot::OrientationChanged,
                                     &TimeGauge::IsSunUpChanged,
                                     &PlaneShadowManager::OptionChanged,
                                     &KeyboardHeightChecker::KeyboardHeightUpdated};
    std::size_t count = 0;
    for (const EventBase* event : kept) count += event->SubscriberCount();
    if (GameManager::HasInstance()) {
        const GameManager& manager = *GameManager::Instance();
        const EventBase* const own[] = {&manager.MainSceneLoaded, &manager.WelcomeReceived, &manager.YamlLoaded,
                                        &manager.PreReconnect,    &manager.PostReconnect,   &manager.Ready};
        for (const EventBase* event : own) count += event->SubscriberCount();
    }
    return static_cast<int>(count);
}

/// A heap that swings between two levels, as one that holds a picture at some samplings and has let it go by others,
/// can give few rounds alike in content and a rate read between a low and a high one. What leaks raises its lowest
/// level too: the least of the later half of the rounds less the least of the earlier, for each round between them.
int LowestLevelsGrowth(const std::vector<Footprint>& history, int Footprint::* figure) {
    const size_t half = history.size() / 2;
    const auto lowest = [&](size_t first, size_t last) {
        int least = history[first].*figure;
        for (size_t round = first + 1; round < last; ++round) least = std::min(least, history[round].*figure);
        return least;
    };
    const int earlier = lowest(0, half), later = lowest(history.size() - half, history.size());
    return static_cast<int>(
        std::lround(static_cast<double>(later - earlier) / static_cast<double>(history.size() - half)));
}

size_t WaitingPicturesBytes() {
    size_t bytes = 0;
    for (const Texture::Holding& holding : Texture::Census())
        if (!holding.FramesSinceDrawn) bytes += holding.PixelBytes;
    return bytes;
}

} // namespace

Footprint Footprint::Now() {
    const auto [heap, driver] = HeapBytes();
    const auto waiting = static_cast<int64_t>(WaitingPicturesBytes());
    const int modelGpuObjects = Model::LoadedGpuObjects();
    const int programs = GpuHandle::LiveCount(GpuHandle::Kind::Program);
    return {.Nodes = CountNodes(Scene::Top()),
            .GpuObjects = GpuHandle::LiveCount() - modelGpuObjects - programs,
            .OpenFiles = static_cast<int>(std::ranges::distance(std::filesystem::directory_iterator("/proc/self/fd"))),
            .HeapKiB = static_cast<int>((heap - waiting) / 1024),
            .Handlers = CountHandlers(),
            .DriverHeapKiB = static_cast<int>(driver / 1024),
            .Models = Model::LoadedCount(),
            .ModelGpuObjects = modelGpuObjects,
            .Programs = programs,
            .WaitingPicturesKiB = static_cast<int>(waiting / 1024)};
}

Footprint Footprint::UsualGrowth(const std::vector<Footprint>& history) {
    Footprint growth;
    if (history.size() <= FewestSteps) return growth;
    for (const auto figure : Figures) {
        // The heap swings from round to round, so its growth is taken between every two rounds, near or far apart;
        // the counts change only when something is made, and a step of them is growth.
        const bool swings = figure == &Footprint::HeapKiB || figure == &Footprint::DriverHeapKiB;
        // What a model or a way of drawing met for the first time keeps is content, not growth: the heap's growth is
        // read between rounds that hold the same models and programs, where there are any.
        const auto sameContent = [&](size_t first, size_t last) {
            return history[first].Models == history[last].Models && history[first].Programs == history[last].Programs;
        };
        std::vector<double> rates;
        for (const bool alike : {true, false}) {
            for (size_t first = 0; first < history.size(); ++first) {
                for (size_t last = first + 1; last < history.size() && (swings || last == first + 1); ++last) {
                    if (swings && alike && !sameContent(first, last)) continue;
                    rates.push_back(static_cast<double>(history[last].*figure - history[first].*figure) /
                                    static_cast<double>(last - first));
                }
            }
            if (!rates.empty()) break;
        }
        std::ranges::sort(rates);
        growth.*figure = static_cast<int>(std::lround(rates[(rates.size() - 1) / 4]));
        if (swings) growth.*figure = std::min(growth.*figure, LowestLevelsGrowth(history, figure));
    }
    return growth;
}

bool Footprint::IsWithin(const Footprint& allowance) const {
    return std::ranges::all_of(Bounded, [&](auto figure) { return this->*figure <= allowance.*figure; });
}

} // namespace Tarvish::Testing
