// One row of the in-game character list: a character, an empty slot, or a slot that must be bought first.
#pragma once

#include "engine/reflect/Enum.h"
#include "offline/clusters/Account.h"
#include "ui/framework/controls/selectables/SelectableWidget.h"

#include <optional>
#include <string>

namespace Tarvish {

class PlayerInfo;
class Texture;
class UILabel;
class UITexture;

class PlayerSlotNode : public SelectableWidget {
    COMPONENT(PlayerSlotNode, SelectableWidget)

public:
    NESTED_ENUM(SlotType, HasPlayer = 0, Empty = 1, Locked = 2);
    using Character = Logic::Clusters::PlayerInfo;

    /// "캐릭터", "빈 슬롯", "캐릭터 슬롯 구매 필요".
    static std::string DisplayName(SlotType type);

    SlotType Kind = SlotType::Empty;
    /// The account character record shown, if any.
    std::optional<Character> Player;
    std::optional<std::string> PlayerEntityId() const;

    void Set(SlotType type, const Character* character);

private:
    void ShowPublicInfo(const Tarvish::PlayerInfo& info);

    /// Owns the wait for the public record of the character shown last.
    Owner _infoRequest;

    Link<Node> _iconObject;
    Link<Node> _plusSprite;
    Link<Node> _lockSprite;
    Link<UITexture> _portraitTexture;
    Link<Node> _redCircle;
    Link<UILabel> _playerNameLabel;
    Link<UILabel> _levelAndKhzLabel;
    Link<UILabel> _clanLabel;
    Link<UILabel> _infoLabel;
    std::shared_ptr<Texture> _portraitMask;
};

} // namespace Tarvish
