// The story: one page a chapter of the main quest line, with the player's progress through its quests.
#pragma once

#include "ui/framework/screens/UIBase.h"

namespace Tarvish {

class StoryMainViewer;
class UILabel;

class StoryGroup : public UIBase {
    COMPONENT(StoryGroup, UIBase)

public:
    std::string_view UriKey() const override { return "Story"; }
    void SetNoData(const std::string& text);
    StoryMainViewer& Viewer() const { return *_viewer; }

protected:
    void OnStart() override;
    bool TryOpen() override;

private:
    void Load();
    void OnQuestList();

    /// Carries the waiting ring.
    Link<Node> _main;
    Link<StoryMainViewer> _viewer;
    Link<UILabel> _noData;
};

} // namespace Tarvish
