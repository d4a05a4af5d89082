/*
 * Builds a page and a chapter bar entry for each chapter, then keeps the bar, the arrows and the
 * quest details in step with the scroll. Set loads both lists, starts the move to the first
 * unfinished chapter and clears the remembered position. From then on OnUpdate reads the offset
 * through FollowScroll, the one place that sets the page index in view. Step therefore only asks
 * for a scroll and leaves the index to follow.
 */
#include "ui/screens/story/StoryMainViewer.h"

#include "logic/progression/quests/QuestSystem.h"
#include "ui/framework/controls/scrolling/CenterFixedScrollBar.h"
#include "ui/framework/controls/scrolling/QScrollView.h"
#include "ui/framework/controls/selectables/Selectable.h"
#include "ui/screens/story/StoryChapterDetailViewer.h"
#include "ui/screens/story/StoryViewNode.h"
#include "ui/toolkit/widgets/UIWidget.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Tarvish {

DEFINE_COMPONENT(StoryMainViewer, _prev, _next, _scroll, _lowerScroll, _selected, _deselected, _detailViewer);

namespace {

constexpr float SameRatio = 1e-4f;

void SizeTo(Node* node, Vector2 size) {
    if (auto* widget = node ? node->Get<UIWidget>() : nullptr) {
        widget->SetDimensions(static_cast<int>(size.x), static_cast<int>(size.y));
        widget->ResetAndUpdateAnchors();
    }
}

} // namespace

void StoryMainViewer::OnAwake() {
    _scroll->Nodes.UseBase = false;
    // Dropping this component's handlers first keeps a repeated awake from making one click step
    // twice.
    _prev->Clicked.RemoveAll(this);
    _next->Clicked.RemoveAll(this);
    _prev->Clicked.Add(this, [this] { Step(-1); });
    _next->Clicked.Add(this, [this] { Step(1); });
}

void StoryMainViewer::Step(int direction) {
    const int count = _scroll->GetNodeCount();
    if (count == 0) return;
    // The clamp makes a step off either end a move to the same page: from page 0, -1 gives 0.
    _scroll->MoveToNode(std::clamp(_scrollIndex + direction, 0, count - 1), false, true);
}

StoryViewNode* StoryMainViewer::Page(int index) const {
    return index >= 0 && index < _scroll->Nodes.Count() ? _scroll->Nodes[index]->Get<StoryViewNode>() : nullptr;
}

void StoryMainViewer::Set(const std::vector<Yaml::Chapter>& chapters) {
    if (chapters.empty()) return;
    const auto& quests = *Logic::QuestSystem::Instance();
    auto& pages = _scroll->Nodes;
    auto& entries = _lowerScroll->Nodes;
    pages.BeginLoad();
    entries.BeginLoad();
    const Vector2 viewSize{std::floor(_scroll->ViewSize().x), std::floor(_scroll->ViewSize().y)};
    SizeTo(pages.BaseObject, viewSize);

    bool earlierIncomplete = false;
    int startPage = 0;
    for (const auto& chapter : chapters) {
        Node* page = pages.GetNext();
        SizeTo(page, viewSize);
        auto* view = page->Get<StoryViewNode>();
        // The flag is still that of the chapters before this one, so the first unfinished chapter
        // stays open and those after it are locked.
        view->Set(chapter, earlierIncomplete);
        entries.GetNext()->Get<StoryViewScrollNode>()->Set(view->Kind, chapter.ChapterNum);
        const bool complete = quests.GetChapterProgress(chapter) >= 1;
        // Counts the finished chapters at the front. With progress 1, 1, 0.4, 0 it ends at 2, the
        // third page, and only the fourth is locked. With all four finished it reaches 4, and the
        // move below cuts it to 3.
        if (!earlierIncomplete && complete) ++startPage;
        earlierIncomplete = earlierIncomplete || !complete;
    }

    entries.EndLoad();
    pages.EndLoad();
    _scroll->ResetPosition();
    _scroll->MoveToNode(std::min(startPage, static_cast<int>(chapters.size()) - 1), true, true);
    _lowerScroll->UpdateLayout();
    _scrollIndex = -1;
    // No real ratio is near this value, so the next update redraws the bar and, with the index at
    // -1, the details too, even when the scroll has not moved.
    _scrollOffsetRatio = std::numeric_limits<float>::lowest();
}

void StoryMainViewer::OnUpdate() {
    // FollowScroll needs at least one page: with none, its upper clamp bound would be -1, below
    // the lower one.
    if (_scroll->GetNodeCount() > 0) FollowScroll();
}

void StoryMainViewer::FollowScroll() {
    const float pageSize = _scroll->BaseNodeSize().x + static_cast<float>(_scroll->Margin());
    if (pageSize <= 0) return;
    // The position in pages: with pages of 600 and a margin of 20, an offset of 930 gives 1.5.
    // Entries 1 and 2 are then both half grown, and entry 0, at 1.5 away, has the full deselected
    // shape.
    const float ratio = _scroll->CurrentOffset() / pageSize;
    if (std::abs(ratio - _scrollOffsetRatio) < SameRatio) return;
    _scrollOffsetRatio = ratio;

    auto& entries = _lowerScroll->Nodes;
    for (int index = 0; index < entries.Count(); ++index) {
        const float away = std::abs(ratio - static_cast<float>(index));
        entries[index]->Get<StoryViewScrollNode>()->SetShape(
            StoryViewScrollNode::Shape::Lerp(_selected, _deselected, away));
    }
    const int last = _scroll->GetNodeCount() - 1;
    const int inView = std::clamp(static_cast<int>(std::nearbyint(ratio)), 0, last);
    // The bar's shapes change with each movement, but the arrows and details only when another
    // page becomes the nearest.
    if (inView == _scrollIndex) return;
    _scrollIndex = inView;
    _prev->GetNode()->SetActive(inView > 0);
    _next->GetNode()->SetActive(inView < last);
    if (const StoryViewNode* page = Page(inView); page && page->Chapter) _detailViewer->Set(*page->Chapter, page->Kind);
}

} // namespace Tarvish
