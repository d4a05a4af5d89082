// The title's character slots: the account's characters, the free slots, and the locked ones.
#pragma once

#include "engine/base/Callback.h"
#include "engine/scene/Component.h"

#include <string>

namespace Tarvish {

class QGridScrollView;
class SelectableButton;
class SelectableWidget;
class SelectionMarker;
class TitlePlayerSelectionNode;
class TweenAlpha;
class UILabel;

namespace Logic::Clusters {
class Account;
struct PlayerInfo;
} // namespace Logic::Clusters

class TitlePlayerSelectionGroupBase : public Component {
    COMPONENT(TitlePlayerSelectionGroupBase, Component)

public:
    /// The screen hides itself after the first two.
    struct Choices {
        Callback<void(const std::string& playerId, int slot)> Existing;
        Callback<void(int slot)> New;
        /// Without it, characters cannot be deleted.
        Callback<void(const Logic::Clusters::PlayerInfo&)> Delete;
    };

    void Show(Logic::Clusters::Account& account, const std::string& serverName, int usableSlots, int maxSlots,
              Choices choices);
    void SetBackButtonEvent(Callback<> onBack) { _backFunc = std::move(onBack); }

private:
    void OnAwake() override;
    void OnStart() override;
    void ShowCount(int playerCount, int usableSlots);
    /// An empty id stands for a new character.
    void Choose(TitlePlayerSelectionNode& node, const std::string& playerId, int slot);
    void Confirm();
    void GoBack();
    bool TakesKeys() const;

    Link<SelectableButton> _confirmButton;
    Link<SelectableWidget> _backButton;
    Link<QGridScrollView> _scroll;
    Link<UILabel> _serverLabel;
    Link<UILabel> _playerCountLabel;
    Link<Node> _userCountHolder;
    Link<TweenAlpha> _slotExceededAlarm;
    Link<Node> _playerCountExceededIcon;
    Link<SelectionMarker> _selectedWidgetMarker;

    Choices _choices;
    Callback<> _backFunc;
    std::optional<std::pair<std::string, int>> _chosen;
};

/// The screens of the two interfaces differ only in their templates; the mobile one also has an upright form.
class TitlePlayerSelectionGroup : public TitlePlayerSelectionGroupBase {
    COMPONENT(TitlePlayerSelectionGroup, TitlePlayerSelectionGroupBase)
};

class TitlePlayerSelectionGroup_PC : public TitlePlayerSelectionGroupBase {
    COMPONENT(TitlePlayerSelectionGroup_PC, TitlePlayerSelectionGroupBase)
};

} // namespace Tarvish
