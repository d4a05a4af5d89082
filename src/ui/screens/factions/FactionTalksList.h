// A faction's unlocked talks, "communication records", each with its unread mark.
#pragma once

#include "engine/base/Event.h"
#include "ui/framework/controls/scrolling/VirtualScrollView.h"
#include "ui/framework/controls/selectables/SelectableWidget.h"

#include <vector>

namespace Tarvish {
class QInfiniteScrollView;
class UILabel;
namespace Logic::Faction {
class Faction;
}
namespace Yaml {
struct Talks;
}
} // namespace Tarvish

namespace Tarvish::UI {

/// One talk of the list.
class FactionTalksNode : public SelectableWidget {
    COMPONENT(FactionTalksNode, SelectableWidget)

public:
    void Set(const Yaml::Talks* talks);

private:
    Link<UILabel> _titleLabel;
    Link<Node> _notification;
};

class FactionTalksList : public Component {
    COMPONENT(FactionTalksList, Component)

public:
    Event<const Yaml::Talks*> TalksClicked;

    void Show(const Logic::Faction::Faction& faction);
    void Hide();

    /// The talks whose points the faction has reached, up to the first it has not; those without lines left out.
    static std::vector<const Yaml::Talks*> UnlockedTalks(const Logic::Faction::Faction& faction);

private:
    void Init();
    void OnNodeClicked(FactionTalksNode& node);

    Link<UILabel> _titleLabel;
    Link<UILabel> _countLabel;
    Link<QInfiniteScrollView> _scrollView;
    Ref<VirtualScrollView::View<const Yaml::Talks*, FactionTalksNode>> _view;
    std::vector<const Yaml::Talks*> _talksList;
    bool _isInit = false;
};

} // namespace Tarvish::UI
