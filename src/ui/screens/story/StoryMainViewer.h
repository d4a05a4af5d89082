// The story's pages, one a chapter, swiped or stepped, with the chapter bar under them and the quests of the one in
// view.
#pragma once

#include "data/progress/Story.h"
#include "engine/scene/Component.h"
#include "ui/screens/story/StoryViewScrollNode.h"

#include <vector>

namespace Tarvish {

class CenterFixedScrollBar;
class QScrollView;
class Selectable;
class StoryChapterDetailViewer;
class StoryViewNode;

class StoryMainViewer : public Component {
    COMPONENT(StoryMainViewer, Component)

public:
    void Set(const std::vector<Yaml::Chapter>& chapters);
    int ScrollIndex() const { return _scrollIndex; }
    QScrollView& Pages() const { return *_scroll; }
    /// The page of that index; null past the end.
    StoryViewNode* Page(int index) const;
    /// Moves to the page before or after the one in view.
    void Step(int direction);

private:
    void OnAwake() override;
    void OnUpdate() override;
    void FollowScroll();

    Link<Selectable> _prev;
    Link<Selectable> _next;
    Link<QScrollView> _scroll;
    Link<CenterFixedScrollBar> _lowerScroll;
    StoryViewScrollNode::Shape _selected;
    StoryViewScrollNode::Shape _deselected;
    Link<StoryChapterDetailViewer> _detailViewer;

    int _scrollIndex = -1;
    float _scrollOffsetRatio = 0;
};

} // namespace Tarvish
