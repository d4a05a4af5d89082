// The quests of the chapter in view: done ones struck through, the current one with its progress, later ones hidden.
#pragma once

#include "data/progress/Story.h"
#include "engine/scene/Component.h"
#include "ui/toolkit/ListObjectPool.h"

#include <string>

namespace Tarvish {

class RectLayoutComponent;
class Selectable;
class ToDoProgressGauge;
class UILabel;
class UIScrollView;
class UISprite;
class UIWidget;

namespace Messages {
// Only declared, since Set takes the quest by reference; code that reads one needs the message's
// own header.
struct QuestToDo;
}

class StoryChapterDetailNode : public Component {
    COMPONENT(StoryChapterDetailNode, Component)

public:
    void Set(const Messages::QuestToDo& quest, bool locked);
    /// Plays the quest's lines again in the dialogue screen.
    void Replay();
    // Lends the node's own string, so a caller that needs the id beyond the node's life or its
    // next change must copy it.
    const std::string& QuestId() const { return _questId; }

private:
    void OnAwake() override;

    Link<RectLayoutComponent> _layout;
    Link<Selectable> _play;
    Link<UIWidget> _circle;
    Link<Node> _current;
    Link<UILabel> _title;
    Link<UILabel> _description;
    Link<ToDoProgressGauge> _progress;
    Link<Node> _reward;
    Link<UIWidget> _rewardSp;
    Link<UILabel> _rewardCount;
    Link<Node> _rewardChecked;
    std::string _questId;
};

class StoryChapterDetailViewer : public Component {
    COMPONENT(StoryChapterDetailViewer, Component)

public:
    // The kind comes apart from the chapter because StoryViewNode puts Locked in place of the
    // chapter's own kind while an earlier chapter is unfinished; chapter.GetKind() alone would
    // miss that.
    void Set(const Yaml::Chapter& chapter, Yaml::Chapter::Kind kind);
    // Lends the viewer's own pool without a copy; the reference must not outlive the viewer.
    const ListObjectPool<StoryChapterDetailNode>& Nodes() const { return _pool; }

private:
    static constexpr float FirstRowY = 100;
    static constexpr float RowGap = 50;
    static constexpr float MinRowStep = 100;

    Link<UIScrollView> _scroll;
    Link<UILabel> _noData;
    Link<UISprite> _circleProgress;
    Link<UILabel> _progressLabel;
    Link<UISprite> _progressBar;
    Link<UISprite> _progressBarBg;
    ListObjectPool<StoryChapterDetailNode> _pool;
};

} // namespace Tarvish
