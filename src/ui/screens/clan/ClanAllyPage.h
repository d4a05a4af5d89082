// The alliance slots of the player's tribe: allies and proposals each way with their timers, slots free for a new
// ally, slots locked after a forced break, and those that a higher tribe level opens. Only the tribe's owner acts.
#pragma once

#include "net/messages/clan/Clan.h"
#include "ui/framework/controls/scrolling/QInfiniteScrollView.h"
#include "ui/screens/clan/ClanMenuPage.h"

#include <optional>
#include <string>
#include <vector>

namespace Tarvish {
class SelectableButton;
class UILabel;
} // namespace Tarvish

namespace Tarvish::UI {

class ClanEmblem;

class ClanAllyPage : public ClanMenuPage {
    COMPONENT(ClanAllyPage, ClanMenuPage)

public:
    NESTED_ENUM(AllyState, Ally, Suggested, BeenSuggested, BreakSuggested, BeenBreakSuggested, Lock, Empty, Sealed);

    /// One row of the page.
    struct Entry {
        AllyState State = AllyState::Empty;
        Messages::AllySlot Slot;
        /// The tribe level that opens a sealed slot.
        int SealedLevel = 0;
        bool HasPermission = false;
    };

    static std::optional<AllyState> StateOf(const Messages::AllySlot& slot);
    /// The rows for a tribe of that level.
    static std::vector<Entry> Build(int level, const std::vector<Messages::AllySlot>& slots, bool hasPermission);
    const std::vector<Entry>& Entries() const { return _entries; }

private:
    void OnAwake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Refresh();

    Link<UILabel> _allyCountLabel;
    Link<QInfiniteScrollView> _allySlotList;
    Ref<QInfiniteScrollView::View<Entry, class ClanAllyWidget>> _view;
    std::vector<Entry> _entries;
};

/// A row of the alliance page, in the look of its state.
class ClanAllyWidget : public Component {
    COMPONENT(ClanAllyWidget, Component)

public:
    void Set(const ClanAllyPage::Entry& entry);

private:
    void OnAwake() override;
    void OnClicked();
    void ShowTimer();

    Link<ClanEmblem> _emblem;
    Link<UILabel> _nameLabel;
    Link<UILabel> _levelLabel;
    Link<UILabel> _memberLabel;
    Link<UILabel> _timerLabel;
    Link<SelectableButton> _actionButton;
    ClanAllyPage::Entry _entry;
};

} // namespace Tarvish::UI
