// The foldable list on the world chart of the sea areas the player explored lately; picking one marks that area on
// the chart.
#pragma once

#include "engine/scene/Component.h"

namespace Tarvish {

class QScrollView;
class UILabel;
class UISprite;
class UIWidget;

namespace Yaml {
struct RegionTemplate;
}

class RecentlyVisitItem : public Component {
    COMPONENT(RecentlyVisitItem, Component)

public:
    void Set(const Yaml::RegionTemplate& area);
    const Yaml::RegionTemplate* Template() const { return _template; }

private:
    Link<UISprite> _icon;
    Link<UISprite> _iconBackground;
    Link<UILabel> _label;
    const Yaml::RegionTemplate* _template = nullptr;
};

class RecentlyVisit : public Component {
    COMPONENT(RecentlyVisit, Component)

public:
    void Set();
    void SetFolded(bool folded);
    bool IsFolded() const { return _isFolded; }
    QScrollView& List() const { return *_scrollView; }
    const RecentlyVisitItem* Selected() const { return _currentSelected.Get(); }

protected:
    void OnAwake() override;
    void OnEnable() override;

private:
    void OnItemClick(RecentlyVisitItem* item);

    Link<Node> _unfoldingButton;
    Link<Node> _title;
    Link<Node> _contents;
    Link<QScrollView> _scrollView;
    Link<UIWidget> _selector;
    Link<Node> _noRecentlyVisit;
    Ref<RecentlyVisitItem> _currentSelected;
    bool _isFolded = true;
};

} // namespace Tarvish
