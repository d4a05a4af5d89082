// The screen on which the player picks other players for whoever opened it: by a search of names and frequencies,
// among friends, or in the tribe. Confirming closes it and hands the picks to the opener.
#pragma once

#include "engine/base/Callback.h"
#include "engine/reflect/Enum.h"
#include "ui/framework/screens/UIBase.h"
#include "ui/screens/social/PlayerInfoWidget.h"

#include <string>
#include <vector>

namespace Tarvish {

class IconTabList;
class PlayerSearchBottomBar;
class PlayerSearchInput;
class PlayerSearchResultList;
class UITitle;

class PlayerSearchGroup : public UIBase {
    COMPONENT(PlayerSearchGroup, UIBase)

public:
    NESTED_ENUM(Mode, SingleSelection, MultipleSelection);
    NESTED_ENUM(Tab, Search, Friends, Clan);
    using Picked = Callback<void(const std::vector<std::string>&)>;

    /// At most `maxCount` players, none when it is 0 or less; the disabled ones cannot be picked.
    static void OpenForMultiple(int maxCount, const std::string& title, const std::vector<std::string>& disabled,
                                Picked callback, const std::string& confirmText,
                                PlayerInfoWidget::Visible secondColumn);
    /// One player, whose personal island the player then sails to.
    static void OpenForPersonalSailing(Picked callback);
    void SelectTab(int index);
    void Search(const std::string& key, const std::string& freq, bool reload);

protected:
    void OnAwake() override;

private:
    void LoadTabs(Mode mode);
    void OnSubmitted(const std::string& key, const std::string& freq);
    void OnSelectionChanged();
    void OnConfirmed();

    Link<UITitle> _titleWidget;
    Link<IconTabList> _tabs;
    Link<PlayerSearchInput> _searchInput;
    Link<PlayerSearchResultList> _searchResultList;
    Link<PlayerSearchBottomBar> _searchBottomBar;
    Mode _mode = Mode::MultipleSelection;
    Tab _current = Tab::Search;
    Picked _callback;
};

} // namespace Tarvish
