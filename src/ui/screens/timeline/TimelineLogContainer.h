// The paged list of a timeline's lines, which loads the next page when the player drags past the last line. The
// history screen and the tribe screen's history page each hold one. A page that does not come is told, not shown as
// an empty history; showing the history again asks again.
#pragma once

#include "logic/timeline/TimelineLogList.h"
#include "ui/framework/controls/scrolling/VirtualScrollView.h"
#include "ui/framework/screens/IUIInitializable.h"

#include <memory>
#include <string>

namespace Tarvish {

class QInfiniteScrollView;
class TimelineLog;

class TimelineLogContainer : public Component, public IUIInitializable {
    COMPONENT(TimelineLogContainer, Component)

public:
    using BuilderPtr = std::shared_ptr<Logic::Timeline::TimelineLogBuilder>;

    void Init() override;
    /// An empty category shows every line.
    void SetTimeline(const std::string& entityId, Logic::Timeline::TimelineType type, const std::string& category = {});
    void Clear();
    /// Lays the rows out again in the room they have now, from the first, as a switch above them comes or goes.
    void FitRows();
    const Logic::Timeline::TimelineLogList& List() const { return _logList; }

private:
    void OnUpdated();

    Link<QInfiniteScrollView> _logView;
    Link<Node> _noData;
    Ref<VirtualScrollView::View<BuilderPtr, TimelineLog>> _view;
    Logic::Timeline::TimelineLogList _logList;
    /// What the empty list says when nothing failed: the template's words.
    std::string _emptyText;
    bool _isInit = false;
};

} // namespace Tarvish
