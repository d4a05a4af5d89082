// One character slot of the title: a character's card, an offer to make one, or a lock.
#pragma once

#include "engine/base/Callback.h"
#include "engine/scene/Component.h"

#include <string>
#include <vector>

namespace Tarvish {

class PlayerInfo;
class SelectableWidget;
class Texture;
class UILabel;
class UITexture;
class UIWidget;
struct PortraitArgument;

namespace Logic::Clusters {
struct PlayerInfo;
}

class TitlePlayerSelectionNode : public Component {
    COMPONENT(TitlePlayerSelectionNode, Component)

public:
    using Character = Logic::Clusters::PlayerInfo;

    /// Null offers a new character. The delete button shows only with its callback.
    void Set(const Character* character, Callback<> onClick, Callback<> onDoubleClick,
             const Callback<void(const Character&)>& onDelete);
    void SetLocked();
    /// As if the player had.
    void Clicked() { _onClick(); }

    /// Puts the ring in place of whatever shows, and that back again.
    void SetLoading(bool loading);
    void MarkAsSoftDeleted(bool deleted) { _deletedPlayerSymbol->SetActive(deleted); }
    void SetTextContent(int level, const std::string& name, const std::string& freq, const std::string& clanName);

private:
    void OnAwake() override;
    void ActiveWidget(Node* target);
    void ShowLocalCharacter(const Character& character);
    void ShowPublicInfo(const PlayerInfo& info);
    void ShowAccountInfo(const Character& character);
    void ShowPortrait(PortraitArgument portrait);

    /// Owns the wait for the public record of the character that was set last.
    Owner _infoRequest;

    Link<SelectableWidget> _button;
    Link<SelectableWidget> _deleteInEditable;
    // One of these four shows.
    Link<Node> _profileWidget;
    Link<Node> _newCharacterWidget;
    Link<Node> _loadingRing;
    Link<Node> _lockSlotWidget;

    Link<Node> _deletedPlayerSymbol;
    Link<UILabel> _nameLabel;
    Link<UILabel> _levelLabel;
    Link<UILabel> _freqLabel;
    Link<UILabel> _clanLabel;
    Link<UIWidget> _clanLabelDecorationWidget;
    Link<UIWidget> _clanOutlineSprite;
    std::vector<Ref<UIWidget>> _clanInfoWidgets;
    Link<UILabel> _currentRegionLabel;
    Link<UILabel> _homeRegionLabel;
    Link<UITexture> _portraitTexture;
    std::shared_ptr<Texture> _portraitMask;

    Ref<Node> _shownState;
    Ref<Node> _previousState;
    Callback<> _onClick;
    Callback<> _onDoubleClick;
    Callback<> _onDelete;
};

} // namespace Tarvish
