// Shows each page of the settings screen as a player has it, and the pages that only an online world has.
#include "Samples.h"

#include "app/GameManager.h"
#include "core/logging/Debug.h"
#include "core/text/L10N.h"
#include "engine/templates/Templates.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/dialogue/ChoiceButton.h"
#include "ui/screens/masking/BlurMaskingGroup.h"
#include "ui/screens/messagebox/MessageBox.h"
#include "ui/screens/settings/ConfigGroup.h"
#include "ui/screens/settings/ConfigMainWidget.h"
#include "ui/screens/settings/SettingItem.h"
#include "ui/screens/settings/controls/DropdownWidget.h"
#include "ui/toolkit/scrolling/UIScrollView.h"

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

/// The foot of the display page: the effects, with the screenshot filter's switch.
void ShowEffects(Node& screen) {
    ConfigMainWidget& body = ShowPage(screen, "screen");
    // A tall screen holds the whole page, which then stays where it begins.
    auto& view = Part<UIScrollView>(*body.GetNode(), "View");
    if (view.ShouldMoveVertically()) view.SetDragAmount(0, 1, true);
}

/// A quiz offers up to three answers, one under the other; one that has been tried already is disabled.
void ShowQuiz(Node& first) {
    constexpr const char* Answers[] = {"예", "아니오", "취소"};
    constexpr float Pitch = 72;
    first.SetLocalPosition({0, Pitch, 0});
    for (int index = 0; index < 3; ++index) {
        Node& answer = index == 0 ? first : *Ref(Templates::Instantiate("ui/screens/dialogue/choice", &first));
        if (index > 0) answer.SetLocalPosition({0, -Pitch * index, 0});
        auto& button = *answer.Get<ChoiceButton>();
        button.Set(Answers[index], index);
        button.SetDisabled(index == 1);
    }
}

/// Blurs the settings screen but for its tabs, as a story line blurs all but its window.
void BlurAllButTabs(Node& screen) {
    auto& settings = *Ref(UIManager::FindScript<ConfigGroup>());
    settings.SetVisible(true, "Gallery");
    ShowPage(*settings.GetNode(), "default");
    auto& mask = *screen.Get<BlurMaskingGroup>();
    mask.AddObject(settings.GetNode()->FindDescendant("Tabs"));
    mask.Open();
}

/// What the game asks when the language, or the voices' language, is changed away from the title.
void AskToRestart(Node& screen, const char* question) {
    screen.Get<MessageBox>()->Show(L10N::T::_(question), MessageBox::OnOkCancel{Forever(), [](bool) {}});
}

const bool registered =
    AddSample(
        Screen, [](Node& screen) { ShowPage(screen, "default"); }, "general") &&
    AddSample(
        Screen, [](Node& screen) { ShowPage(screen, "screen"); }, "display") &&
    AddSample(Screen, ShowSizes, "display-sizes") && AddSample(Screen, ShowEffects, "display-effects") &&
    AddSample(
        Screen, [](Node& screen) { ShowPage(screen, "chat", ClusterMode::Online); }, "chat") &&
    AddSample(
        Screen, [](Node& screen) { ShowPage(screen, "account", ClusterMode::Online); }, "account") &&
    AddSample("ui/screens/dialogue/choice", ShowQuiz) &&
    AddSample("ui/screens/masking/BlurMaskingGroup", BlurAllButTabs) &&
    AddSample(
        "ui/screens/messagebox/MessageBox",
        [](Node& screen) { AskToRestart(screen, "언어 설정을 바꾸면 게임을 재시작해야 합니다.\n재시작하시겠습니까?"); },
        "language-restart") &&
    AddSample(
        "ui/screens/messagebox/MessageBox",
        [](Node& screen) { AskToRestart(screen, "음성 설정을 바꾸면 게임을 재시작해야 합니다.\n재시작하시겠습니까?"); },
        "voice-restart");

} // namespace

} // namespace Tarvish::Gallery
