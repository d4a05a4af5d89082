// The tribe list: tribes that the player sees around (at most ten, never the player's own), or those a name search
// finds. A player without a tribe applies from a row and withdraws a pending application in the row above the list;
// a tribe's owner proposes alliances from it; any row opens the tribe's information.
#pragma once

#include "engine/base/Event.h"
#include "ui/framework/controls/scrolling/QInfiniteScrollView.h"
#include "ui/screens/clan/ClanMenuPage.h"

#include <memory>
#include <string>
#include <vector>

namespace Tarvish {
class SelectableButton;
class UIInput;
class UILabel;
class UIWidget;
} // namespace Tarvish

namespace Tarvish::Logic::Clan {
class Clan;
}

namespace Tarvish::UI {

class ClanListNode;

class ClanListPage : public ClanMenuPage {
    COMPONENT(ClanListPage, ClanMenuPage)

public:
    using ClanPtr = std::shared_ptr<Logic::Clan::Clan>;
    static constexpr std::size_t MostRecommended = 10;

    void UpdateWaitingClan(const ClanPtr& waitingClan);
    /// Searches as the search button does.
    void Search(const std::string& name);
    const std::vector<std::string>& ListedIds() const { return _clanIdList; }

    /// The tribes to offer: those of tribe estates, then of players around, not the player's own.
    static std::vector<std::string> Recommended();

private:
    void OnAwake() override;
    void OnEnable() override;
    void OnSearch();
    void ShowRecommended();
    void Bind(std::vector<std::string> ids);
    void ShowWaitingClan(bool show);
    void OnRowButton(const ClanPtr& clan);
    void OnRowClicked(ClanListNode& row);

    Link<UIInput> _searchInput;
    Link<Node> _labelSearchNotice;
    Link<SelectableButton> _searchButton;
    Link<Node> _buttonColumn;
    /// Moves down under the pending application.
    Link<UIWidget> _header;
    Link<QInfiniteScrollView> _clanList;
    Link<UILabel> _noData;
    Link<Node> _waitingClanWidget;
    Link<ClanListNode> _waitingClanNode;
    std::string _buttonText;
    bool _isSearching = false;
    ClanPtr _waitingClan;
    std::vector<std::string> _clanIdList;
    Ref<QInfiniteScrollView::View<std::string, ClanListNode>> _view;
    int _headerTop = 0;
    int _headerBottom = 0;
    int _waitingHeight = 0;
};

} // namespace Tarvish::UI
