#include "support/client/journey/Footprint.h"

#include "app/GameManager.h"
#include "engine/app/Application.h"
#include "engine/audio/Audio.h"
#include "engine/base/Log.h"
#include "engine/render/gl/GpuHandle.h"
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

#include <cmath>
#include <filesystem>
#include <malloc.h>

#if __has_feature(address_sanitizer)
#include <sanitizer/allocator_interface.h>
#endif

namespace Tarvish::Testing {
namespace {

constexpr size_t FewestSteps = 4;
constexpr std::array Figures{&Footprint::Nodes, &Footprint::GpuObjects, &Footprint::OpenFiles, &Footprint::HeapKiB,
                             &Footprint::Handlers};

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

} // namespace

Footprint Footprint::Now() {
    return {.Nodes = CountNodes(Scene::Top()),
            .GpuObjects = GpuHandle::LiveCount(),
            .OpenFiles = static_cast<int>(std::ranges::distance(std::filesystem::directory_iterator("/proc/self/fd"))),
            .HeapKiB = static_cast<int>(HeapBytes() / 1024),
            .Handlers = CountHandlers()};
}

Footprint Footprint::UsualGrowth(const std::vector<Footprint>& history) {
    Footprint growth;
    if (history.size() <= FewestSteps) return growth;
    for (const auto figure : Figures) {
        // The heap swings from round to round, so its growth is taken between every two rounds, near or far apart;
        // the counts change only when something is made, and a step of them is growth.
        const bool swings = figure == &Footprint::HeapKiB;
        std::vector<double> rates;
        for (size_t first = 0; first < history.size(); ++first) {
            for (size_t last = first + 1; last < history.size() && (swings || last == first + 1); ++last)
                rates.push_back(static_cast<double>(history[last].*figure - history[first].*figure) /
                                static_cast<double>(last - first));
        }
        std::ranges::sort(rates);
        growth.*figure = static_cast<int>(std::lround(rates[(rates.size() - 1) / 4]));
    }
    return growth;
}

bool Footprint::IsWithin(const Footprint& allowance) const {
    return std::ranges::all_of(Figures, [&](auto figure) { return this->*figure <= allowance.*figure; });
}

} // namespace Tarvish::Testing
