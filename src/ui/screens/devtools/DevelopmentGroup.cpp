/*
 * Builds the row of developer buttons and keeps it clear of the title bar of a fullscreen screen
 * in portrait. OnStart creates and centres the buttons; later events that may move things only set
 * _placeAgain, and the next late update does the placing. The room the bar takes is shared with
 * the title bars through UITitleWidget::OverlaidRoom, which must be given back when the bar goes
 * away. Show and Hide change only the opacity, while HideDebugUi and ToggleDebugUi switch the
 * whole node.
 */
#include "ui/screens/devtools/DevelopmentGroup.h"

#include "app/GameManager.h"
#include "app/Preferences.h"
#include "app/SceneAfterLeaving.h"
#include "app/platform/Platform.h"
#include "app/settings/ConfigInstance.h"
#include "devtools/console/DeveloperConsole.h"
#include "engine/scene/Scene.h"
#include "ui/framework/controls/buttons/SelectableButton.h"
#include "ui/framework/controls/title/UITitleWidget.h"
#include "ui/framework/display/UIRootAnchor.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/devtools/cheats/CommandButtonGroup.h"
#include "ui/toolkit/widgets/UIWidget.h"

namespace Tarvish {

DEFINE_COMPONENT(DevelopmentGroup, _container, _stats, _button);

void DevelopmentGroup::HideDebugUi(bool hidden) {
    // Inactive bars must be included, or a hidden one would not be found when it is to be shown
    // again.
    for (DevelopmentGroup* bar : Scene::FindAll<DevelopmentGroup>(Inactive::Include))
        bar->GetNode()->SetActive(!hidden);
}

void DevelopmentGroup::ToggleDebugUi() {
    for (DevelopmentGroup* bar : Scene::FindAll<DevelopmentGroup>(Inactive::Include))
        bar->GetNode()->SetActive(!bar->GetNode()->IsActiveSelf());
}

// Acts only on a change. The node stays active, so the bar is still placed while it is
// transparent.
void DevelopmentGroup::Show() {
    if (std::exchange(_isShow, true)) return;
    _container->SetAlpha(1);
}

void DevelopmentGroup::Hide() {
    if (!std::exchange(_isShow, false)) return;
    _container->SetAlpha(0);
}

bool DevelopmentGroup::IsStatsShown() const {
    return _stats->IsActive();
}

void DevelopmentGroup::OnStart() {
    UIBase::OnStart();
    _buttons.BaseObject = _button.Get();
    _buttons.UseBase = true;
    _buttons.Init();
    // Caption and handler stand together, so a new button needs only an entry here; the caption
    // also becomes the node's name.
    std::vector<std::pair<const char*, void (DevelopmentGroup::*)()>> buttons = {
        {"Commands", &DevelopmentGroup::OnCommands},
        {"Console", &DevelopmentGroup::OnConsole},
        {"Stats", &DevelopmentGroup::OnStats}};
    // The asset test scene is the PC renderer's.
    if (Platform::Instance().UsePCUI()) buttons.emplace_back("Assets", &DevelopmentGroup::OnAssets);
    _buttons.BeginLoad();
    std::vector<UIWidget*> row;
    for (const auto& [caption, run] : buttons) {
        SelectableButton* button = _buttons.GetNext();
        button->GetNode()->Name = caption;
        button->SetText(caption);
        button->Clicked.Add(this, run);
        row.push_back(button->GetNode()->Get<UIWidget>());
    }
    _buttons.EndLoad();
    // Lined up from the template's place, then centred on it.
    const Vector3 start = _button->GetNode()->LocalPosition();
    // x is the running offset of the next button. Widths of 60, 80 and 40 give offsets 0, 65 and
    // 150, and x ends at 195.
    float x = 0;
    for (UIWidget* widget : row) {
        widget->GetNode()->SetLocalPosition({start.x + x, start.y, start.z});
        x += widget->Width() + ButtonGap;
    }
    // The loop also adds a gap after the last button, which is not part of the row: 195 becomes
    // 190.
    const float length = x - ButtonGap;
    // The container only ever grows here: a row of 190 needs 200 with a gap at both ends, and a
    // container of 300 keeps its width.
    _container->SetWidth(static_cast<int>(std::max(length + 2 * ButtonGap, static_cast<float>(_container->Width()))));
    for (UIWidget* widget : row) {
        const Vector3 at = widget->GetNode()->LocalPosition();
        // Shifts the row left by half its length and each button right by half its own width. With
        // start.x at 0 the example's buttons land at -65, 10 and 75, so centred buttons span -95
        // to 95.
        widget->GetNode()->SetLocalPosition({at.x - length / 2 + widget->Width() / 2, 0, at.z});
    }
    _container->OnChange.Add(this, &DevelopmentGroup::UpdateWidgetRect);
    UpdateWidgetRect();
    // A screen that has just become the current one is yet to show its title bar: the bar moves once it shows.
    UIBase::UIOpened.Add(this, [this] { _placeAgain = true; });
    UIBase::UIClosed.Add(this, [this] { _placeAgain = true; });
    UIManager::AddOnScreenResized(this, [this] { _placeAgain = true; });
    // Restores what OnStats saved; without a saved value the statistics stay hidden.
    _stats->SetActive(Preferences::GetBool(StatsPreference, false));
    // Comes last, so that the buttons and handlers are already in place when the bar is switched
    // on later.
    if (ConfigInstance::GetValue("hide_debug_ui", true)) GetNode()->SetActive(false);
}

void DevelopmentGroup::OnEnable() {
    UIBase::OnEnable();
    // Late updates do not reach a bar that is switched off, so its place may be out of date when
    // it returns.
    _placeAgain = true;
}

void DevelopmentGroup::OnLateUpdate() {
    // Several events in one frame lead to a single placement, after the frame's ordinary updates.
    if (std::exchange(_placeAgain, false)) KeepClearOfTheScreen();
}

void DevelopmentGroup::OnDisable() {
    UIBase::OnDisable();
    // Gives the reserved room back, or the title bar would go on leaving space for a bar that is
    // no longer there. At 0 nothing was reserved and no layout is needed.
    if (!std::exchange(UITitleWidget::OverlaidRoom, 0)) return;
    if (UIBase* screen = UIBase::CurrentUI())
        if (auto* bar = screen->GetNode()->GetInChildren<UITitleWidget>()) bar->UpdateLayout();
}

void DevelopmentGroup::KeepClearOfTheScreen() {
    if (!_container) return;
    Node& container = *_container->GetNode();
    // Only a fullscreen screen in portrait makes the bar move; otherwise screen and title bar stay
    // null.
    UIBase* screen = UIManager::IsPortraitScreen() && UIBase::HasOpenedFullscreenUI() ? UIBase::CurrentUI() : nullptr;
    UITitleWidget* bar = screen ? screen->GetNode()->GetInChildren<UITitleWidget>() : nullptr;
    // Includes a gap on both sides: a container 200 wide reserves 216.
    const int room = static_cast<int>(_container->Width() + 2 * TitleGap);
    if (std::exchange(UITitleWidget::OverlaidRoom, bar ? room : 0) != UITitleWidget::OverlaidRoom && bar)
        bar->UpdateLayout();
    // Back to the template's place, from which the title bar's is told.
    _container->ResetAndUpdateAnchors();
    if (!bar) return;
    // All bounds are taken in the space of the container's parent, because the move is added to
    // the container's local position.
    const Bounds title = bar->CalculateBounds(container.Parent());
    const Bounds beside = bar->RoomBesideTitle(container.Parent());
    const Bounds shown = _container->CalculateBounds(container.Parent());
    // A screen laid out at the landscape width on a tall display runs off its right edge: the bar stays on it.
    float right = beside.Max.x;
    if (const UIWidget* whole = UIRootAnchor::GetRootAnchor(AnchorType::Fullscreen))
        right = std::min(right, whole->CalculateBounds(container.Parent()).Max.x);
    // Brings the bar's right edge to one gap before the limit and its middle to the title's
    // height. With the limit at 500 and the edge at 450 it moves 42 to the right.
    const Vector2 move(right - TitleGap - shown.Max.x, title.Center().y - shown.Center().y);
    container.SetLocalPosition(container.LocalPosition() + Vector3(move, 0));
    UpdateWidgetRect();
}

void DevelopmentGroup::UpdateWidgetRect() {
    const Vector2 size = _container->LocalSize();
    const Vector3 corner = _container->GetNode()->Position() -
                           Vector3(size.x * _container->PivotOffset().x, size.y * _container->PivotOffset().y, 0);
    _rect = {corner.x, corner.y, size.x, size.y};
}

void DevelopmentGroup::OnCommands() {
    auto* commands = UIManager::FindScript<CommandButtonGroup>();
    if (!commands) return;
    if (commands->IsOpened())
        commands->Close();
    else
        commands->Open();
}

void DevelopmentGroup::OnConsole() {
    // The cheat columns close on either press, whether the console then opens or closes.
    if (auto* commands = UIManager::FindScript<CommandButtonGroup>()) commands->Close();
    auto& console = Development::DeveloperConsole::Instance();
    console.SetOpen(!console.IsOpen());
}

void DevelopmentGroup::OnAssets() {
    // Set before the move to the title begins, so that the scene's name is already there when
    // leaving starts.
    SceneAfterLeaving = AssetTestScene;
    GameManager::Instance()->MoveToTitle();
}

void DevelopmentGroup::OnStats() {
    const bool shown = !_stats->IsActive();
    _stats->SetActive(shown);
    // Saved at once, so that the next OnStart shows the statistics in the same state.
    Preferences::SetBool(StatsPreference, shown);
}

} // namespace Tarvish
