/*
 * Runs a dropdown whose state is the entry's value, not a selection of its own. Init fills the
 * list and closes it, a click on the control toggles it, and a click on an option raises
 * ValueSelected and then marks whatever the entry holds by that time. SetValue is what writes the
 * entry and refreshes the title. While the control is enabled it also watches presses anywhere on
 * the screen, to close the list when one lands outside.
 */
#include "ui/screens/settings/controls/DropdownWidget.h"

#include "app/settings/Setting.h"
#include "core/text/LocalizeSystem.h"
#include "engine/render/Camera.h"
#include "engine/window/Screen.h"
#include "ui/framework/controls/scrolling/QScrollView.h"
#include "ui/framework/utility/UIUtility.h"
#include "ui/screens/settings/SettingTexts.h"
#include "ui/screens/settings/controls/DropdownButton.h"
#include "ui/toolkit/events/EventCamera.h"
#include "ui/toolkit/text/UILabel.h"

#include <algorithm>

namespace Tarvish {

DEFINE_COMPONENT(DropdownWidget, _scrollView, _title, _container, _containerAnchorTarget, _titleButtonPadding);

namespace {

/// In this lowest share of the screen the list opens upwards.
constexpr float UpwardShare = 0.3333f;

} // namespace

void DropdownWidget::OnInit() {
    Clicked.Add(this, [this] { Open(!IsOpened()); });
}

void DropdownWidget::OnEnable() {
    SelectableWidget::OnEnable();
    EventCamera::Pressed.Add(this, [this](Node* pressed, bool) { OnTouchScreen(pressed); });
}

void DropdownWidget::OnDisable() {
    SelectableWidget::OnDisable();
    // Pairs with the Add in OnEnable; without it each new enabling would add one more handler.
    EventCamera::Pressed.RemoveAll(this);
}

void DropdownWidget::Init(std::shared_ptr<ValueSetting> entry, std::vector<std::string> options, bool closeOnClick) {
    _setting = std::move(entry);
    Options = std::move(options);
    IsCloseOnClick = closeOnClick;

    ListObjectPool<>& pool = _scrollView->Nodes;
    pool.Set(static_cast<int>(Options.size()));
    for (int index = 0; index < pool.Count(); ++index) {
        auto& button = *pool.Get<DropdownButton>(index);
        button.GetNode()->Name = Options[index];
        button.Set(Localize(Options[index]), index);
        // A button may have been set up by an earlier Init, and a second handler would report one
        // click twice.
        button.ButtonClicked.RemoveAll(this);
        button.ButtonClicked.Add(this, &DropdownWidget::OnClickButton);
    }
    UpdateTitle();
    Open(false);
}

std::string DropdownWidget::Localize(const std::string& option) const {
    return _setting ? LocalizeSystem::Get(SettingTexts::OptionKey(_setting->Key, option)) : std::string();
}

void DropdownWidget::SetValue(const std::string& value) {
    // Before Init there is no entry to write to, so the value is dropped.
    if (!_setting) return;
    _setting->Value = value;
    UpdateTitle();
}

void DropdownWidget::UpdateTitle() {
    _title->SetText(_setting ? Localize(_setting->Value.GetString()) : std::string());
}

int DropdownWidget::Index() const {
    // Without an entry the search counts as failed, which gives -1 just as an unknown value does.
    const auto found = _setting ? std::ranges::find(Options, _setting->Value.GetString()) : Options.end();
    return found != Options.end() ? static_cast<int>(found - Options.begin()) : -1;
}

bool DropdownWidget::IsOpened() const {
    return _container->GetNode()->IsActive();
}

void DropdownWidget::Open(bool open) {
    _container->GetNode()->SetActive(open);
    SetSelected(open);
    if (!open) return;
    // The layout comes first: Reposition ends by resetting the scroll position, which would undo
    // the scrolling to the current option.
    Reposition();
    SetCurrentButtonSelected();
}

void DropdownWidget::Reposition() {
    if (Options.empty()) return;
    const float screenY = EventCamera::MainCamera()->WorldToScreen(Widget()->WorldCenter()).y;
    // On a screen 1080 high, a control at y 540 has a share of 0.5 and opens downwards; one at y
    // 300 has about 0.28 and opens upwards.
    const bool below = screenY / static_cast<float>(Screen::Height()) > UpwardShare;

    // Twenty options of height 40 take 10.5 * 40 = 420 rather than 800, and the rest is reached by
    // scrolling.
    float height = _scrollView->BaseNodeSize().y * std::min(static_cast<float>(Options.size()), MaxVisibleNodeCount);
    if (_containerAnchorTarget) {
        const Box2 own = Widget()->LocalBox();
        const Box2 area = _containerAnchorTarget->BoxIn(GetNode());
        // The free space between the control and the target's edge on the side where the list
        // opens; without a target the height is not limited further.
        const float room = below ? own.Min.y - area.Min.y : area.Max.y - own.Max.y;
        height = std::min(height, room - static_cast<float>(_titleButtonPadding));
    }

    // Both are distances from the control's edge. With a padding of 4 and a height of 420, a list
    // below spans -424 to -4 from the bottom edge, and one above spans 4 to 424 from the top edge.
    const int near = _titleButtonPadding;
    const int far = near + static_cast<int>(height);
    const float edge = below ? 0 : 1;
    _container->SetAnchor(GetNode(), 0, 0, edge, below ? -far : near, 1, 0, edge, below ? -near : far);
    UIUtility::UpdateAnchors(_container->GetNode());
    _scrollView->ResetPosition();
}

void DropdownWidget::SetCurrentButtonSelected() {
    const int current = Index();
    for (const Node* node : _scrollView->Nodes) {
        auto* button = node->Get<DropdownButton>();
        button->SetSelected(button->Index == current);
    }
    // A value that is none of the options leaves every button unmarked and the list unscrolled.
    if (current >= 0) _scrollView->MoveToVisibleArea(current);
}

void DropdownWidget::OnClickButton(int index) {
    if (index >= std::ssize(Options)) return;
    // A copy, since the change may rebuild the page and give this control other options.
    ValueSelected.Raise(std::string(Options[index]));
    // Read again from the entry, so if the owner did not take the pick, the mark stays on the old
    // option.
    SetCurrentButtonSelected();
    if (IsCloseOnClick) Open(false);
}

void DropdownWidget::OnTouchScreen(Node* pressed) {
    // Presses under this node are left to the control's own click handling; a press on no node at
    // all counts as outside.
    if (!IsOpened() || (pressed && pressed->IsUnder(GetNode()))) return;
    EventCamera::TakePress();
    Open(false);
}

} // namespace Tarvish
