// The tribe's level: its emblem and name, the experience towards the next level, and what each level brings, with the
// levels not reached yet dimmed.
#pragma once

#include "ui/framework/controls/scrolling/QInfiniteScrollView.h"
#include "ui/screens/clan/ClanMenuPage.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace Tarvish {
class UILabel;
class UIWidget;
} // namespace Tarvish

namespace Tarvish::UI {

class ClanEmblem;

/// One level's reward.
class ClanLevelInfoNode : public Component {
    COMPONENT(ClanLevelInfoNode, Component)

public:
    void Set(int level, const std::string& description, bool reached);

private:
    Link<UILabel> _levelLabel;
    Link<UILabel> _commentLabel;
};

class ClanLevelPage : public ClanMenuPage {
    COMPONENT(ClanLevelPage, ClanMenuPage)

public:
    using Reward = std::pair<int, std::string>;

    /// The part of the level's span reached, 0 to 1; 0 for a span of no length.
    static float Ratio(std::int64_t exp, std::int64_t min, std::int64_t max);

private:
    void OnAwake() override;
    void OnEnable() override;
    void PlaceLevelAfterName();

    Link<ClanEmblem> _emblem;
    Link<UILabel> _nameLabel;
    Link<UILabel> _levelLabel;
    Link<UILabel> _gaugeLabel;
    Link<UIWidget> _gauge;
    Link<UIWidget> _gaugeFill;
    Link<QInfiniteScrollView> _list;
    Ref<QInfiniteScrollView::View<Reward, ClanLevelInfoNode>> _view;
    std::vector<Reward> _rewards;
    int _level = 0;
};

} // namespace Tarvish::UI
