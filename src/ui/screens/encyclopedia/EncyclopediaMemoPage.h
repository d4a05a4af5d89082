// The encyclopedia's memo tab: one tab a memo type; the client's own types as a grid of collected memos with a reader,
// the server's types as a list of series with a reader of each series.
#pragma once

#include "engine/base/Event.h"
#include "engine/scene/Component.h"
#include "logic/memos/MemoSystem.h"

#include <vector>

namespace Tarvish {

class EncyclopediaMemoList;
class EncyclopediaMemoWidget;
class EncyclopediaSubMemoList;
class EncyclopediaSubMemoViewer;
class HorizontalTabList;

class EncyclopediaMemoPage : public Component {
    COMPONENT(EncyclopediaMemoPage, Component)

public:
    using MemoType = MemoSystem::MemoType;

    /// True while a memo or a series is open.
    Event<bool> OnShowMemo;

    void ShowMemoList(MemoType type, int initIndex = -1);
    void ShowMemo(MemoType type, int memoId);
    /// Back from an open memo or series to its list, and false; true when the screen may close.
    bool Close();

    EncyclopediaMemoWidget* Reader() const { return _memoViewer.Get(); }
    EncyclopediaSubMemoViewer* SeriesReader() const { return _subMemoViewer.Get(); }

private:
    void OnAwake() override;
    void InitTabs();
    void SelectTab(MemoType type);
    void OpenSeries(MemoType type, const Submemo& memo, int initMemo);

    Link<HorizontalTabList> _tabList;
    Link<EncyclopediaMemoList> _memoList;
    Link<EncyclopediaMemoWidget> _memoViewer;
    Link<EncyclopediaSubMemoList> _subMemoList;
    Link<EncyclopediaSubMemoViewer> _subMemoViewer;
    std::vector<MemoType> _tabTypes;
    bool _isInitTab = false;
};

} // namespace Tarvish
