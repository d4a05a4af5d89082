/*
 * Runs a screen's title bar: it forwards button clicks, fits the title between the buttons and
 * stretches the background. Enabling, a resized screen and a button shown or hidden all lead to
 * UpdateLayout, which ends in ArrangeTitle. That in turn moves the node that follows the title, as
 * does a new title text.
 */
#include "ui/framework/controls/title/UITitleWidget.h"

#include "ui/framework/screens/UIBase.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/framework/utility/UIExtension.h"
#include "ui/framework/utility/UIUtility.h"
#include "ui/toolkit/events/PointerEvents.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/widgets/UISprite.h"

#include <algorithm>
#include <vector>

namespace Tarvish {

DEFINE_COMPONENT(UITitleWidget, Background, TitleLabel, _closeButton, _backButton, _padding);

UIBase* UITitleWidget::Parent() const {
    return UIUtility::FindComponentInParent<UIBase>(GetNode());
}

void UITitleWidget::OnEnable() {
    UIWidget::OnEnable();
    UpdateLayout();
}

void UITitleWidget::OnStart() {
    UIWidget::OnStart();
    if (_closeButton) PointerEvents::Get(_closeButton->GetNode())->Clicked.Add(this, &UITitleWidget::OnCloseClicked);
    if (_backButton) PointerEvents::Get(_backButton->GetNode())->Clicked.Add(this, &UITitleWidget::OnBackClicked);
    UIManager::AddOnScreenResized(this, [this] { UpdateLayout(); });
}

void UITitleWidget::OnCloseClicked() {
    if (OnClose.HasSubscribers())
        OnClose.Raise();
    else if (Parent())
        UIBase::CloseAllUI();
}

void UITitleWidget::OnBackClicked() {
    // Fetched before the event, because a handler may close the screen, and the sound below
    // depends on what became of it.
    const Ref<UIBase> screen = Parent();
    if (OnBack.HasSubscribers())
        OnBack.Raise();
    else if (screen)
        screen->Close();
    // A screen that has closed has played its own sound.
    if (!screen || screen->IsOpened()) UISound::PlayClick(UISound::ClickType::ButtonDefault);
}

void UITitleWidget::SetTitle(const std::string& title) {
    TitleLabel->SetText(title);
    RefreshTitleNextContainer();
}

void UITitleWidget::SetTitleLabelPivot(Pivot pivot) {
    TitleLabel->SetPivot(pivot);
}

void UITitleWidget::SetTitleNext(Node* container, Vector2 offset) {
    if (!container) return;
    _titleNextContainer = container;
    _titleNextOffset = offset;
    // Under the label's own parent, the node's local position can be reckoned from the label's.
    container->SetParent(TitleLabel->GetNode()->Parent());
    RefreshTitleNextContainer();
}

void UITitleWidget::RefreshTitleNextContainer() {
    if (!_titleNextContainer) return;
    // Uses the width of the printed text, since the label itself stretches across the bar. With
    // its left edge at 60, a text 120 wide and an offset of 10, the node goes to 190.
    const Vector2 textEnd = UIUtility::GetPosition(*TitleLabel, {0, 0.5f}) + Vector2(TitleLabel->PrintedSize().x, 0);
    _titleNextContainer->SetLocalPosition({textEnd + _titleNextOffset, 0});
}

void UITitleWidget::ShowCloseButton(bool show) {
    UIExtension::Show(_closeButton, show);
    // Arranged before the event, so that listeners find the title already in its new place.
    UpdateLayout();
    CloseButtonVisibilityChanged.Raise(show);
}

void UITitleWidget::ShowBackButton(bool show) {
    UIExtension::Show(_backButton, show);
    UpdateLayout();
    BackButtonVisibilityChanged.Raise(show);
}

bool UITitleWidget::IsCloseButtonVisible() const {
    return _closeButton && _closeButton->GetNode()->IsActive();
}

bool UITitleWidget::IsBackButtonVisible() const {
    return _backButton && _backButton->GetNode()->IsActive();
}

void UITitleWidget::UpdateLayout() {
    const UIBase* screen = Parent();
    // Here the background keeps to the bar's own width; otherwise it reaches across the whole
    // screen, even where the bar is narrower.
    if (!screen || (UIManager::IsPortraitScreen() && screen->Anchor() == AnchorType::CloneFullscreen)) {
        Background->LeftAnchor.Set(GetNode(), 0, 0);
        Background->RightAnchor.Set(GetNode(), 1, 0);
    } else {
        Background->LeftAnchor.SetScreen(0, 0);
        Background->RightAnchor.SetScreen(1, 0);
    }
    ArrangeTitle(UIManager::IsPortraitScreen() ? OverlaidRoom : 0);
}

Bounds UITitleWidget::RoomBesideTitle(const Node* relativeTo) const {
    Bounds room = CalculateBounds(relativeTo);
    const Bounds label = TitleLabel->CalculateBounds(relativeTo);
    // PrintedSize is in the label's own units. A label 200 wide that measures 100 in the target
    // space gives 0.5, so a text of 80 takes up 40 there. A label without width would divide by
    // zero, hence the 1.
    const float scale = TitleLabel->LocalSize().x > 0 ? label.Size().x / TitleLabel->LocalSize().x : 1;
    room.Min.x = label.Min.x + TitleLabel->PrintedSize().x * scale;
    // The bar's own buttons, and whatever the screen hangs beside the bar in its title's place.
    std::vector<Node*> parts = GetNode()->Children();
    if (const Node* holder = GetNode()->Parent())
        for (Node* part : holder->Children())
            if (part != GetNode()) parts.push_back(part);
    for (const Node* part : parts) {
        const auto* widget = part->Get<UIWidget>();
        if (!widget || !part->IsActive() || widget == TitleLabel.Get() || widget == Background.Get()) continue;
        const Bounds at = widget->CalculateBounds(relativeTo);
        // With the text ending at 100, a part that starts at 60 is ignored, and of two at 300 and
        // 250 the nearer sets the end at 250. With nothing to the right, the room reaches the
        // bar's own end.
        if (at.Min.x >= room.Min.x) room.Max.x = std::min(room.Max.x, at.Min.x);
    }
    return room;
}

int UITitleWidget::CloseButtonRoom() const {
    return UIExtension::IsShown(_closeButton) ? _closeButton->Width() : _padding;
}

void UITitleWidget::ArrangeTitle(int reserved) {
    TitleLabel->LeftAnchor.Set(GetNode(), 0, UIExtension::IsShown(_backButton) ? _backButton->Width() : _padding);
    // A close button 60 wide and 100 reserved put the title's right edge 160 inside the bar; with
    // neither, _padding alone remains.
    TitleLabel->RightAnchor.Set(GetNode(), 1, -CloseButtonRoom() - reserved);
    // The anchors must take effect first, because the next call reads the label's position.
    UIUtility::UpdateAnchors(GetNode());
    RefreshTitleNextContainer();
}

} // namespace Tarvish
