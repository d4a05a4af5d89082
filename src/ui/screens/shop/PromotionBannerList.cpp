/*
 * Fills a paged scroll view with the links whose period is running and turns it by a timer. Set
 * and UpdateLayout both end in banners sized to the view and a scroll position put back to the
 * start. The optional timer is the shared state: empty means the turning is held, a value counts
 * the seconds since the last turn, release or filling.
 */
#include "ui/screens/shop/PromotionBannerList.h"

#include "engine/base/Time.h"
#include "ui/framework/controls/scrolling/PageIndexSprite.h"
#include "ui/framework/controls/scrolling/QScrollView.h"
#include "ui/framework/utility/UIUtility.h"
#include "ui/screens/shop/PromotionBannerWidget.h"
#include "ui/toolkit/widgets/UIWidget.h"

namespace Tarvish {

DEFINE_COMPONENT(PromotionBannerList, _scroll, _pageIndexer, _rollingPauseTime);

void PromotionBannerList::OnAwake() {
    Init();
}

void PromotionBannerList::Init() {
    // Both OnAwake and Set come here, so Set also works on a strip that has not woken yet; the
    // flag keeps the setup to one run.
    if (std::exchange(_isInit, true)) return;
    _scroll->Nodes.Init({this, [this](Node* node) {
                             node->Get<PromotionBannerWidget>()->Pressed.Add(this, &PromotionBannerList::OnLinkPress);
                         }});
    if (_pageIndexer) _scroll->AttachPageIndexSprite(_pageIndexer.Get());
}

bool PromotionBannerList::Set(const std::vector<Yaml::PromotionLink>& links) {
    Init();
    _scroll->Nodes.BeginLoad();
    for (const auto& link : links) {
        if (PromotionBannerWidget::IsShowPeriod(link))
            _scroll->Nodes.GetNext()->Get<PromotionBannerWidget>()->Set(link);
    }
    _scroll->Nodes.EndLoad();
    FitBanners();
    const int count = _scroll->Nodes.Count();
    GetNode()->SetActive(count > 0);
    // An empty strip is hidden and leaves the page index and the timer as they were.
    if (count == 0) return false;
    _scroll->ResetPosition();
    if (_pageIndexer) _pageIndexer->Make(count);
    _scrollProcessTimer = 0;
    return true;
}

Vector2 PromotionBannerList::UpdateLayout(std::optional<float> width, std::optional<float> height) {
    auto* widget = GetNode()->Get<UIWidget>();
    if (!widget) return {};
    widget->SetDimensions(width ? static_cast<int>(*width) : widget->Width(),
                          height ? static_cast<int>(*height) : widget->Height());
    UIUtility::UpdateAnchors(GetNode());
    // The view size has to be renewed before FitBanners, which copies it onto the banners.
    _scroll->UpdateViewSize();
    FitBanners();
    _scroll->ResetPosition();
    return widget->LocalSize();
}

void PromotionBannerList::FitBanners() {
    // Each banner takes the whole strip, in whole units.
    const Vector2 view = _scroll->ViewSize();
    for (Node* banner : _scroll->Nodes) {
        if (auto* widget = banner->Get<UIWidget>())
            widget->SetDimensions(static_cast<int>(view.x), static_cast<int>(view.y));
    }
}

// A release starts the count from zero, so a full pause passes before the next turn, however long
// the press lasted.
void PromotionBannerList::OnLinkPress(bool pressed) {
    if (pressed)
        _scrollProcessTimer.reset();
    else
        _scrollProcessTimer = 0;
}

void PromotionBannerList::OnUpdate() {
    if (!_scrollProcessTimer) return;
    *_scrollProcessTimer += Time::Delta();
    if (*_scrollProcessTimer <= _rollingPauseTime) return;
    _scrollProcessTimer = 0;
    const int count = _scroll->Nodes.Count();
    // Guards the remainder below against a division by zero.
    if (count == 0) return;
    // Wraps at the end: with three banners, index 2 leads to (2 + 1) % 3 = 0.
    const int next = (_scroll->GetCurrentNodeIndex() + 1) % count;
    _scroll->MoveToNode(next, false, true);
}

} // namespace Tarvish
