/*
 * Fills a scroll view with one node per card and turns its pages by button or key. Load only
 * requests the asset; when it arrives, SetSource keeps it and marks the popup as changed, and
 * FillData then builds the cards. Buttons and keys both end in TurnPage, which obeys the active
 * state that OnVisibleUpdate gives the two page buttons in every visible frame.
 */
#include "ui/framework/popups/guides/CardNewsPopup.h"

#include "app/assets/AssetBundleManager.h"
#include "core/text/L10N.h"
#include "engine/base/Strings.h"
#include "engine/render/Texture.h"
#include "logic/input/InputSystem.h"
#include "ui/framework/controls/scrolling/PageIndexSprite.h"
#include "ui/framework/controls/scrolling/QScrollView.h"
#include "ui/framework/display/UIRootAnchor.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/framework/utility/UIExtension.h"
#include "ui/framework/utility/UIUtility.h"
#include "ui/toolkit/events/PointerEvents.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/widgets/UIPanel.h"
#include "ui/toolkit/widgets/UITexture.h"

namespace Tarvish {

DEFINE_COMPONENT(CardNewsPopup, _close, _prev, _next, _pageIndex, _scroll);

namespace {

constexpr int PictureWidth = 1024;
/// A view that has come to rest a rounding error short of a page is on that page.
constexpr float PageSlack = 0.5f;

} // namespace

void CardNewsPopup::OnAwake() {
    if (const UIWidget* area = UIRootAnchor::GetRootAnchor(AnchorType::Default))
        Widget().SetAnchor(area->GetNode(), 0, 0, 0, 0);
    PointerEvents::Get(_close)->Clicked.Add(this, [this] { Hide(); });
    PointerEvents::Get(_prev)->Clicked.Add(this, &CardNewsPopup::GoPrevPage);
    PointerEvents::Get(_next)->Clicked.Add(this, &CardNewsPopup::GoNextPage);
    _scroll->AttachPageIndexSprite(_pageIndex);
    InputSystem::Instance()->On(InputCommand::PrevOnModalPopup, this, &CardNewsPopup::GoPrevPage);
    InputSystem::Instance()->On(InputCommand::NextOnModalPopup, this, &CardNewsPopup::GoNextPage);
}

bool CardNewsPopup::Load(const std::string& newsName) {
    const std::string path = Concat("UI/CardNews/", newsName, ".asset");
    // True means that the cards were requested, not that they are here; the popup may be shown
    // before they arrive.
    if (!AssetBundleManager::Instance()->Contains(path)) return false;
    AssetBundleManager::Instance()->RequestAsset<CardNewsAsset>(path, {this, &CardNewsPopup::SetSource});
    return true;
}

void CardNewsPopup::SetSource(std::shared_ptr<CardNewsAsset> source) {
    // The last cards stay if nothing was loaded.
    if (!source) return;
    _source = std::move(source);
    MarkAsChanged();
}

void CardNewsPopup::FillData() {
    // The cards are as wide as the screen is now.
    UIUtility::UpdateAnchors(GetNode());
    _scroll->Nodes.BeginLoad();
    if (_source) {
        for (const CardNewsAsset::Card& card : _source->Cards) FillCard(*_scroll->Nodes.GetNext(), card);
    }
    _scroll->Nodes.EndLoad();
    // The count is read after EndLoad, when the load is complete.
    _pageIndex->Make(_scroll->Nodes.Count());
}

void CardNewsPopup::FillCard(Node& node, const CardNewsAsset::Card& card) {
    const auto cardWidth = static_cast<int>(_scroll->Panel().GetWidth());
    node.Get<UIWidget>()->SetWidth(cardWidth);

    const Ref picture = UIExtension::FindComponent<UITexture>(node, "Texture");
    const int width = UIManager::IsPortraitScreen() ? cardWidth : PictureWidth;
    // A portrait card 512 wide shows half of the picture: shown is 0.5, and the UV rect starts at
    // 0.25 and is 0.5 wide. On a landscape screen shown is 1 and the whole picture appears.
    const float shown = static_cast<float>(width) / PictureWidth;
    picture->SetMainTexture(Texture::Load(card.Texture));
    picture->SetWidth(width);
    picture->SetUvRect({(1 - shown) / 2, 0, shown, 1});

    Ref(UIExtension::FindComponent<UILabel>(node, "Subject"))->SetText(L10N::T::_(card.Subject));
    Ref(UIExtension::FindComponent<UILabel>(node, "Explain"))->SetText(L10N::T::_(card.Explain));
}

void CardNewsPopup::UpdateLayout() {
    // New cards must not open at the offset where the old ones were left.
    _scroll->ResetPosition();
    UIUtility::UpdateAnchors(GetNode());
}

void CardNewsPopup::OnVisibleUpdate() {
    // The goal counts, not the present offset, so the buttons change as soon as a page starts to
    // turn. With a view 1000 long, a goal of 1999.8 gives page 2; without the slack it would be
    // page 1.
    const float page = std::floor((_scroll->GoalOffset() + PageSlack) / _scroll->ViewLength());
    _prev->SetActive(page > 0);
    // With three cards this goes off at page 2. With one card or none, both buttons are off.
    _next->SetActive(page < static_cast<float>(_scroll->GetNodeCount() - 1));
}

void CardNewsPopup::TurnPage(const Node& button, int step) {
    // The keys arrive here whatever the page, so the button's state is what stops them at the
    // first and last card. Stepping from the goal lets quick presses add up while the view is
    // still moving.
    if (button.IsActive()) _scroll->MoveToNode(_scroll->GetGoalNodeIndex() + step, false);
}

} // namespace Tarvish
