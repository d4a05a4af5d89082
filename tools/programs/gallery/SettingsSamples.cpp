// Shows each page of the settings screen as a player has it, and the pages that only an online world has.
#include "Samples.h"

#include "app/GameManager.h"
#include "core/Debug.h"
#include "ui/screens/dialogue/ChoiceButton.h"
#include "ui/screens/settings/ConfigGroup.h"
#include "ui/screens/settings/ConfigMainWidget.h"
#include "ui/screens/settings/SettingItem.h"
#include "ui/screens/settings/controls/DropdownWidget.h"

namespace Tarvish::Gallery {

namespace {

constexpr const char* Screen = "ui/screens/settings/ConfigGroup";

ConfigMainWidget& ShowPage(Node& screen, const std::string& page, ClusterMode mode = ClusterMode::Offline) {
    const bool wasDebug = Debug::IsDebugBuild();
    const ClusterMode wasMode = std::exchange(GameManager::ClusterMode, mode);
    Debug::SetDebugBuild(false);
    screen.Get<ConfigGroup>()->Open(page);
    auto& body = *screen.GetInChildren<ConfigMainWidget>();
    body.SetConfigLayout(page);
    Debug::SetDebugBuild(wasDebug);
    GameManager::ClusterMode = wasMode;
    return body;
}

void ShowSizes(Node& screen) {
    if (const auto row = ShowPage(screen, "screen").FindItem("resolution_pc"))
        row->ContentsAs<DropdownWidget>()->Open(true);
}

const bool registered =
    AddSample(
        Screen, [](Node& screen) { ShowPage(screen, "default"); }, "general") &&
    AddSample(Screen, ShowSizes, "display") &&
    AddSample(
        Screen, [](Node& screen) { ShowPage(screen, "chat", ClusterMode::Online); }, "chat") &&
    AddSample(
        Screen, [](Node& screen) { ShowPage(screen, "account", ClusterMode::Online); }, "account") &&
    AddSample("ui/screens/dialogue/choice", [](Node& choice) { choice.Get<ChoiceButton>()->Set("확인", 0); });

} // namespace

} // namespace Tarvish::Gallery
