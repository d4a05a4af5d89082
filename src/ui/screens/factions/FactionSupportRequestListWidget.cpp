/*
 * Fills one carousel page with either a row of offer cards or the lock panel, depending on whether
 * the faction has reached the page's level. Set decides which and, for an open level, ends in
 * UpdateLayout, which sizes the cards to the page and leaves the spacing in _nodeMargin for
 * LineUp. UpdateLayout can also be called alone when the view is resized.
 */
#include "ui/screens/factions/FactionSupportRequestListWidget.h"

#include "engine/scene/Node.h"
#include "logic/factions/Faction.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/framework/utility/WidgetLayout.h"
#include "ui/screens/factions/FactionSupportRequestLockWidget.h"
#include "ui/screens/factions/FactionSupportRequestWidget.h"
#include "ui/toolkit/widgets/UIWidget.h"

namespace Tarvish::UI {

DEFINE_COMPONENT(FactionSupportRequestListWidget, _nodes, _lockedRequestWidget);

void FactionSupportRequestListWidget::Init() {
    if (std::exchange(_isInit, true)) return;
    _nodes.Init();
}

void FactionSupportRequestListWidget::Set(const Logic::Faction::Faction& faction, int level,
                                          const std::vector<Messages::SupportRequest>& requests) {
    Init();
    // A level equal to the faction's own is open. On a locked page the cards are cleared, so later
    // layouts and button searches find none.
    if (faction.Level < level) {
        _lockedRequestWidget->GetNode()->SetActive(true);
        _lockedRequestWidget->Set(faction.Type(), level, requests);
        _nodes.Clear();
        return;
    }
    _lockedRequestWidget->GetNode()->SetActive(false);
    _nodes.Set(MaxSupportRequestVisibleCount);
    // Slots without an offer show the empty card, and offers past the third are dropped.
    for (int slot = 0; slot < MaxSupportRequestVisibleCount; ++slot) {
        if (slot < static_cast<int>(requests.size()))
            _nodes[slot]->Set(requests[slot]);
        else
            _nodes[slot]->SetEmpty();
    }
    UpdateLayout();
}

void FactionSupportRequestListWidget::LineUp() {
    const auto* page = UIUtility::NeededOn<UIWidget>(GetNode(), "to line the requests up in");
    if (!page) return;
    const bool portrait = UIManager::IsPortraitWidget(*GetNode());
    UIUtility::WidgetsReposition(_nodes, *page, portrait ? Vector2(0, -1) : Vector2(1, 0), _nodeMargin, 0, true);
}

void FactionSupportRequestListWidget::UpdateLayout() {
    Init();
    const auto* page = UIUtility::NeededOn<UIWidget>(GetNode(), "to size the request cards by");
    if (!page) return;
    const Vector2 size = page->LocalSize();
    const int width = static_cast<int>(size.x);
    const int height = static_cast<int>(size.y);
    int cardWidth = width;
    int cardHeight = height;
    // Cards share the page's longer direction. A landscape page 1000 wide gives (1000 - 20) / 3 =
    // 326 per card, and the 22 left over makes a margin of 11 for each of the two gaps.
    if (UIManager::IsPortraitWidget(*GetNode())) {
        cardHeight = (height - CardGapTotal) / MaxSupportRequestVisibleCount;
        _nodeMargin = static_cast<float>(height - MaxSupportRequestVisibleCount * cardHeight) / 2;
    } else {
        cardWidth = (width - CardGapTotal) / MaxSupportRequestVisibleCount;
        _nodeMargin = static_cast<float>(width - MaxSupportRequestVisibleCount * cardWidth) / 2;
    }
    if (_nodes.BaseObject) _nodes.BaseObject->UpdateLayout(cardWidth, cardHeight);
    for (FactionSupportRequestWidget* card : _nodes) card->UpdateLayout(cardWidth, cardHeight);
    // LineUp reads _nodeMargin and the new card sizes, so it must follow both.
    LineUp();
    for (UIRect* rect : GetNode()->GetAllInChildren<UIRect>()) rect->ResetAnchors();
}

Node* FactionSupportRequestListWidget::GetRequestAvailableButtonTransform() {
    for (FactionSupportRequestWidget* card : _nodes)
        if (Node* button = card->GetButtonTransformIfRequestAvailable()) return button;
    return nullptr;
}

} // namespace Tarvish::UI
