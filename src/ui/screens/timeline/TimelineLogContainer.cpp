#include "ui/screens/timeline/TimelineLogContainer.h"

#include "ui/framework/controls/scrolling/QInfiniteScrollView.h"
#include "ui/framework/popups/LoadingRingWidget.h"
#include "ui/framework/popups/PopupGroup.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/timeline/TimelineLog.h"

namespace Tarvish {

DEFINE_COMPONENT(TimelineLogContainer, _logView, _noData);

void TimelineLogContainer::Init() {
    if (std::exchange(_isInit, true)) return;
    _logList.Updated.Add(this, &TimelineLogContainer::OnUpdated);
    _view = _logView->Initialize<BuilderPtr, TimelineLog>(
        [](TimelineLog& row, const BuilderPtr& builder) { row.SetLog(builder); });
    _logView->DragFinishedOnLast.Add(this, [this] { _logList.RequestNextPage(); });
}

void TimelineLogContainer::SetTimeline(const std::string& entityId, Logic::Timeline::TimelineType type,
                                       const std::string& category) {
    Init();
    _logList.Set(entityId, type, category);
    _view->SetList({});
    _logView->ResetPosition();
    _logList.RequestNextPage();
    _noData->SetActive(false);
    if (LoadingRingWidget* ring = LoadingRingWidget::Shared()) {
        ring->AttachToWidget(_noData.Get(), GetNode());
        ring->ShowInstantly();
    }
}

void TimelineLogContainer::Clear() {
    Init();
    _logList.Clear();
    OnUpdated();
}

void TimelineLogContainer::FitRows() {
    Init();
    _logView->ResetPosition();
    _logView->UpdateLayout(true);
}

void TimelineLogContainer::OnUpdated() {
    if (LoadingRingWidget* ring = LoadingRingWidget::Shared()) ring->DetachFromWidget(GetNode());
    _view->SetList(_logList.Logs());
    _logView->UpdateLayout(true);
    _noData->SetActive(_logList.Logs().empty());
}

} // namespace Tarvish
