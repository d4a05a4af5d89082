/*
 * Places the nodes in one line and passes the scroll position to the page dots whenever the clip
 * moves.
 */
#include "ui/framework/controls/scrolling/QScrollView.h"

#include "ui/framework/controls/scrolling/PageIndexSprite.h"
#include "ui/framework/utility/WidgetLayout.h"

namespace Tarvish {

DEFINE_COMPONENT(QScrollView, _pageIndexSprite);

void QScrollView::AttachPageIndexSprite(PageIndexSprite* sprite) {
    _pageIndexSprite = sprite;
    // Brings new dots up to date without waiting for a scroll.
    ShowPage();
}

float QScrollView::OnUpdateLayout(bool instant) {
    return UIUtility::WidgetsReposition(Nodes, Vector(), GetBasePosition(), Margin(), 0, instant);
}

void QScrollView::OnClipMove() {
    NodesScrollView::OnClipMove();
    ShowPage();
}

void QScrollView::ShowPage() {
    // The ratio is fractional: offset 150 at pitch 100 gives 1.5.
    if (_pageIndexSprite && GetNodeCount() > 0) _pageIndexSprite->Set(OffsetRatio());
}

} // namespace Tarvish
