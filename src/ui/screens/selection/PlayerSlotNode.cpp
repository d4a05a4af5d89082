/*
 * Fills one row of the character list in two steps. Set shows at once what the account record
 * holds, the name and the deletion mark, or an icon and a caption for a slot without a character.
 * It then asks PlayerInfoManager for the public record, and ShowPublicInfo adds the level, clan
 * and portrait when that arrives. Rows are set again and again with different slots, so each Set
 * first undoes what the last one showed and drops the request it left waiting.
 */
#include "ui/screens/selection/PlayerSlotNode.h"

#include "actors/player/PlayerInfo.h"
#include "actors/portraits/PortraitBuilder.h"
#include "core/text/L10N.h"
#include "engine/render/Texture.h"
#include "logic/social/PlayerInfoManager.h"
#include "offline/clusters/Account.h"
#include "ui/toolkit/text/EscapeMarkup.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/widgets/UITexture.h"

namespace Tarvish {

DEFINE_COMPONENT(PlayerSlotNode, _iconObject, _plusSprite, _lockSprite, _portraitTexture, _redCircle, _playerNameLabel,
                 _levelAndKhzLabel, _clanLabel, _infoLabel, _portraitMask);

namespace {
constexpr int FreqSize = 20;
constexpr const char* Gray = "D4CEBEFF";
} // namespace

std::string PlayerSlotNode::DisplayName(SlotType type) {
    switch (type) {
    case SlotType::HasPlayer: return L10N::T::_("캐릭터");
    case SlotType::Empty: return L10N::T::_("빈 슬롯");
    case SlotType::Locked: return L10N::T::_("캐릭터 슬롯 구매 필요");
    }
    // Reached only by a value outside the three named ones, which is shown by its enum name.
    return std::string(EnumName(type));
}

std::optional<std::string> PlayerSlotNode::PlayerEntityId() const {
    return Player ? std::optional(Player->PlayerEntityId) : std::nullopt;
}

void PlayerSlotNode::Set(SlotType type, const Character* character) {
    Kind = type;
    // The row keeps a copy, as the caller's record may be gone when the public one arrives.
    Player = character ? std::optional(*character) : std::nullopt;
    // Both conditions count: a HasPlayer slot given no record is drawn with the icon and the
    // caption, and requests nothing.
    const bool shows = type == SlotType::HasPlayer && character;
    _playerNameLabel->GetNode()->SetActive(shows);
    _redCircle->SetActive(shows && character->IsSoftDeleted());
    // These three wait for the public record. Hiding them here keeps the previous character's
    // level, clan and portrait from standing under the new name.
    _levelAndKhzLabel->GetNode()->SetActive(false);
    _clanLabel->GetNode()->SetActive(false);
    _portraitTexture->GetNode()->SetActive(false);
    _iconObject->SetActive(!shows);
    _infoLabel->GetNode()->SetActive(!shows);
    _plusSprite->SetActive(type == SlotType::Empty);
    _lockSprite->SetActive(type == SlotType::Locked);
    // This must come before the early return below. Otherwise a late answer for the previous
    // character could fill a row that has since become an empty slot or someone else's.
    _infoRequest.LapseCallbacks();
    if (!shows) return _infoLabel->SetText(DisplayName(type));

    // Other players cannot choose these names, but the gateway keeps them as they were typed.
    _playerNameLabel->SetText(EscapeMarkup(character->PlayerName));
    PlayerInfoManager::Instance()->RequestPlayerInfo(
        character->PlayerEntityId,
        {&_infoRequest, [this](const PlayerInfoManager::Info& info) { ShowPublicInfo(*info); }});
}

void PlayerSlotNode::ShowPublicInfo(const Tarvish::PlayerInfo& info) {
    // An answer that is not valid leaves the row with only its name and deletion mark.
    if (!Player || !info.Valid) return;
    _levelAndKhzLabel->GetNode()->SetActive(true);
    _clanLabel->GetNode()->SetActive(true);
    _portraitTexture->GetNode()->SetActive(true);
    // The level comes from the account record kept in the row, while the frequency comes from the
    // public one.
    _levelAndKhzLabel->SetText(
        L10N::T::_("{0:lv:} [icon=bg_line_height] {1}", Player->PlayerLevel, info.GetFreq(FreqSize)));
    // The clan name is typed by players, so its markup is escaped, while the icon tag beside it is
    // meant to be read as markup.
    _clanLabel->SetText(info.HasClan()
                            ? L10N::T::Format("{0} {1}", "[icon=icon_popup_player_clan]", EscapeMarkup(info.ClanName))
                            : L10N::T::Format("[{0}]{1}[-]", Gray, L10N::T::_("부족 없음")));
    PortraitArgument portrait = info.GetPortraitArgument();
    // The mask belongs to the row and not to the player's record, so it is added before the
    // portrait is built.
    portrait.Mask = _portraitMask;
    PortraitBuilder::Set(portrait, *_portraitTexture);
}

} // namespace Tarvish
