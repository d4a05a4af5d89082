/*
 * Fills one entry of a member list, either with a player or as an invitation. Set shows the invite
 * parts at once, but the player's parts stay hidden until PlayerInfoManager replies. The stored id
 * ties a reply to the member the entry stands for at that moment.
 */
#include "ui/screens/chat/ChattingMemberNode.h"

#include "actors/player/PlayerInfo.h"
#include "actors/portraits/PortraitBuilder.h"
#include "app/GameManager.h"
#include "core/text/L10N.h"
#include "core/text/LocalizeUtil.h"
#include "engine/render/Texture.h"
#include "logic/social/PlayerInfoManager.h"
#include "ui/screens/chat/ChatLineText.h"
#include "ui/toolkit/text/PresetColor.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/widgets/UITexture.h"

namespace Tarvish {

namespace {
constexpr int FreqSize = 21;
}

DEFINE_COMPONENT(ChattingMemberNode, _iconInvite, _labelInvite, _textName, _textLevel, _portrait, _portraitMaskTexture,
                 _isNameIncludeFreq);

void ChattingMemberNode::Set(const std::string& entityId) {
    _entityId = entityId;
    const bool invite = entityId.empty();
    if (_iconInvite) _iconInvite->SetActive(invite);
    if (_labelInvite) _labelInvite->GetNode()->SetActive(invite);
    // Hidden first, so that a reused entry does not show the previous member while the new info
    // loads.
    _textName->GetNode()->SetActive(false);
    _textLevel->GetNode()->SetActive(false);
    _portrait->GetNode()->SetActive(false);
    if (invite) return;
    PlayerInfoManager::Instance()->RequestPlayerInfo(
        entityId, {this, [this, entityId](const PlayerInfoManager::Info& info) {
                       // Drops a reply that comes after the entry was given to someone else. A
                       // player whose info is not valid stays hidden.
                       if (_entityId != entityId || !info->Valid) return;
                       _textName->GetNode()->SetActive(true);
                       _textLevel->GetNode()->SetActive(true);
                       _portrait->GetNode()->SetActive(true);
                       const std::string name = ChatLineText::Outside(info->Name, ChatLineText::MaxNameLength);
                       // The frequency follows the name, smaller and dimmed.
                       const std::string freq =
                           PlayerInfo::HasFreq(info->Freq)
                               ? L10N::T::Format("[FFFFFF7F][size={0}] #{1:0000} kHz[/size][-]", FreqSize, info->Freq)
                               : std::string();
                       _textName->SetText(_isNameIncludeFreq ? name + freq : name);
                       // The player's own name stands out in yellow. The colour is set both ways
                       // because the entry can be reused.
                       _textName->SetColor(entityId == GameManager::PlayerId ? PresetColor::UIYellow : Colors::White);
                       _textLevel->SetText(LocalizeUtil::FormatLevel(info->Level));
                       PortraitArgument portrait = info->GetPortraitArgument();
                       // The info's portrait knows nothing of this list's shape, so the mask is
                       // put in before the portrait is built.
                       portrait.Mask = _portraitMaskTexture;
                       PortraitBuilder::Set(portrait, *_portrait);
                   }});
}

} // namespace Tarvish
