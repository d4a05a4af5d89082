// The players that the search, the friend list or the tribe gives, as rows to pick from: one, or several up to a
// limit, with some players that cannot be picked.
#pragma once

#include "engine/base/Event.h"
#include "ui/framework/controls/scrolling/VirtualScrollView.h"
#include "ui/screens/social/PlayerInfoWidget.h"

#include <set>
#include <string>
#include <vector>

namespace Tarvish {

class QInfiniteScrollView;
class SelectableWidget;
class UILabel;

/// A player row with a check box for picking several.
class PlayerSearchInfoWidget : public PlayerInfoWidget {
    COMPONENT(PlayerSearchInfoWidget, PlayerInfoWidget)

public:
    void EnableCheckMode(bool enabled);
    void Check(bool selected, bool disabled);
    void Selected(bool selected);

protected:
    void OnStart() override;

private:
    /// Opens the player's profile, since a tap on the row picks.
    Link<Node> _portraitButton;
    Link<Node> _nameWidget;
    Link<SelectableWidget> _check;
    Ref<Selectable> _row;
};

class PlayerSearchResultList : public Component {
    COMPONENT(PlayerSearchResultList, Component)

public:
    using Visible = PlayerInfoWidget::Visible;

    Event<> SelectionChanged;

    void Init();
    void SetMode(bool multiple, Visible visible, const std::string& header1, const std::string& header2,
                 const std::vector<std::string>& disabled, int maxSelection);
    void Select(const std::string& entityId, bool selected, bool raiseEvent);
    const std::vector<std::string>& SelectedList() const { return _selectedList; }
    bool IsMultiple() const { return _multipleSelection; }

    void SearchPlayers(const std::string& key, const std::string& freq);
    void SearchFriends(const std::string& key, const std::string& freq, bool reload);
    /// The other members of the player's tribe.
    void SearchClan(const std::string& key, const std::string& freq, bool reload);
    void SetLoading();
    /// With no one, the empty list says `emptyText`, or that nobody was found.
    void SetResult(const std::vector<std::string>& ids, const std::string& titleFormat,
                   const std::string& emptyText = {});

private:
    /// Takes the next request version, so that every answer still on its way is dropped.
    int Supersede();
    void RequestPlayerInfos(const std::vector<std::string>& ids, const std::string& titleFormat, const std::string& key,
                            const std::string& freq);
    void Bind(PlayerSearchInfoWidget& row, const std::string& id);
    void Toggle(const std::string& id);

    Link<UILabel> _titleLabel;
    Ref<UILabel> _headerLabel1;
    Ref<UILabel> _headerLabel2;
    Link<QInfiniteScrollView> _scrollView;
    Link<Node> _noData;
    VirtualScrollView::View<std::string, PlayerSearchInfoWidget>* _view = nullptr;
    std::vector<std::string> _selectedList;
    std::set<std::string> _disabledSet;
    bool _multipleSelection = false;
    Visible _visibleFlag = Visible::All;
    int _maxSelection = 0;
    int _verision = 0;
};

} // namespace Tarvish
