/*
 * Feeds a paged list of builders to a scroll view, whose rows are filled through
 * TimelineLog::SetLog. SetTimeline empties the view and asks for the first page; the list's
 * Updated event then leads to OnUpdated, which shows the lines or the words for an empty or failed
 * list. SetTimeline, Clear and FitRows run Init first, so they may be called before anything else
 * has set the container up.
 */
#include "ui/screens/timeline/TimelineLogContainer.h"

#include "core/text/L10N.h"
#include "ui/framework/controls/scrolling/QInfiniteScrollView.h"
#include "ui/framework/popups/LoadingRingWidget.h"
#include "ui/framework/popups/PopupGroup.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/timeline/TimelineLog.h"
#include "ui/toolkit/text/UILabel.h"

namespace Tarvish {

DEFINE_COMPONENT(TimelineLogContainer, _logView, _noData);

// Runs once: a second run would subscribe the handlers again, and could take the failure text that
// OnUpdated writes into the label for the template's words.
void TimelineLogContainer::Init() {
    if (std::exchange(_isInit, true)) return;
    if (const auto* label = _noData->Get<UILabel>()) _emptyText = label->GetText();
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
    // Hidden while the first page is on its way, so that a history still loading is not called
    // empty.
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
    const bool empty = _logList.Logs().empty();
    const std::string failed = L10N::T::_("이력을 불러오지 못했습니다. 잠시 후 다시 시도해 주세요.");
    // Set on each update, as the label may still hold the failure text of an earlier one.
    if (auto* label = _noData->Get<UILabel>()) label->SetText(_logList.CouldNotLoad() ? failed : _emptyText);
    _noData->SetActive(empty);
    // Below the lines already read, the words would stand out of sight.
    if (!empty && _logList.CouldNotLoad()) UIManager::SystemMsg(failed);
}

} // namespace Tarvish
