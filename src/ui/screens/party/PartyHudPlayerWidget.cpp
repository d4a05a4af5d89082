/*
 * Draws one party member on a HUD card. Set binds the card to a member and draws it at once; from
 * then on OnUpdate polls life, stamina and status, while name and portrait are redrawn only when
 * the member raises PlayerInfoUpdated. Cards are reused for different members, so Set first drops
 * the subscription to the previous one.
 */
#include "ui/screens/party/PartyHudPlayerWidget.h"

#include "actors/player/PlayerInfo.h"
#include "actors/portraits/PortraitBuilder.h"
#include "core/text/L10N.h"
#include "engine/render/Texture.h"
#include "logic/party/Member.h"
#include "ui/framework/effects/TweenerPlayer.h"
#include "ui/framework/layout/RectLayoutComponent.h"
#include "ui/toolkit/text/EscapeMarkup.h"
#include "ui/toolkit/text/PresetColor.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/widgets/UISprite.h"
#include "ui/toolkit/widgets/UITexture.h"

namespace Tarvish {

DEFINE_COMPONENT(PartyHudPlayerWidget, _portraitTexture, _portraitMaskTexture, _name, _nameColorLocalPlayer,
                 _nameColorPartyPlayer, _nameColorOffline, _number, _gauge, _life, _stamina, _crown, _statusLabel,
                 _offlineLabel, _topRow, _offlineGaugeAlpha, _offlinePortraitAlpha, _deathEffect);

namespace {

const Color OfflineNumber = ToColor(Color32{149, 149, 149, 255});
const Color MemberNumber = ToColor(Color32{228, 228, 228, 255});

void SetAlpha(Node& node, float alpha) {
    // A node without a UIRect is left as it is.
    if (auto* rect = node.Get<UIRect>()) rect->SetAlpha(alpha);
}

} // namespace

void PartyHudPlayerWidget::Set(std::shared_ptr<Logic::Party::Member> member, int index) {
    // Needed even when the same member is set again, which every refresh of the column may do;
    // otherwise its handler would be added a second time.
    if (_member) _member->PlayerInfoUpdated.RemoveAll(this);
    _member = std::move(member);
    // With null the card keeps its last look and OnUpdate stops polling; hiding it is left to the
    // caller.
    if (!_member) return;
    _member->PlayerInfoUpdated.Add(this, &PartyHudPlayerWidget::UpdatePlayerInfo);
    _isLocalPlayer = _member->IsLocalPlayer();
    _number->SetText(std::to_string(index));
    _crown->SetActive(_member->IsLeader);
    _gauge->SetActive(_member->IsAccepted);
    UpdateMemberInfo();
    UpdatePlayerInfo(_member->PlayerInfo);
}

void PartyHudPlayerWidget::OnUpdate() {
    if (_member) UpdateMemberInfo();
}

void PartyHudPlayerWidget::UpdateMemberInfo() {
    const Logic::Party::Member& member = *_member;
    const bool alive = member.IsAlive();
    // An empty _prevAlive differs from both true and false, so the first pass always brings the
    // effect into line. The value outlives a change of member, so a card passing from a fallen
    // member to a living one stops the effect.
    if (_prevAlive != alive) {
        _prevAlive = alive;
        if (_deathEffect) {
            if (alive)
                _deathEffect->Stop();
            else
                _deathEffect->Play();
        }
    }
    _life->SetFillAmount(member.Life());
    _stamina->SetFillAmount(member.Stamina());
    const bool offline = member.IsOffline();
    // The first match wins: a fallen member who is also offline gets the offline colour, and the
    // local player's colour shows only while alive and online.
    _number->SetColor(offline          ? OfflineNumber
                      : !alive         ? PresetColor::UIPaleRed
                      : _isLocalPlayer ? PresetColor::PlayerParty
                                       : MemberNumber);
    // The local player's name keeps its colour whatever the status, unlike the number above.
    _name->SetColor(_isLocalPlayer                  ? _nameColorLocalPlayer
                    : member.IsAccepted && !offline ? _nameColorPartyPlayer
                                                    : _nameColorOffline);
    SetAlpha(*_gauge, offline ? _offlineGaugeAlpha : 1);
    _portraitTexture->SetAlpha(offline || !member.IsAccepted ? _offlinePortraitAlpha : 1);
    // Yet to answer, also when offline: no gauges to fade.
    _statusLabel->GetNode()->SetActive(!member.IsAccepted);
    if (!member.IsAccepted) _statusLabel->SetText(L10N::T::_("수락 대기"));
    // Someone who has not accepted gets only the waiting label, so the two notes never show
    // together.
    const bool away = offline && member.IsAccepted;
    // This runs every frame, so the row is laid out again only when the note really appears or
    // disappears.
    if (_offlineLabel->GetNode()->IsActiveSelf() != away) {
        _offlineLabel->GetNode()->SetActive(away);
        _topRow->UpdateLayout();
    }
}

void PartyHudPlayerWidget::UpdatePlayerInfo(const std::shared_ptr<const PlayerInfo>& info) {
    const bool valid = info && info->Valid;
    _portraitTexture->GetNode()->SetActive(valid);
    // Until valid info arrives, the portrait is hidden and a loading text stands for the name;
    // PlayerInfoUpdated brings the rest.
    if (!valid) return _name->SetText(L10N::T::_("불러오는 중..."));
    _name->SetText(EscapeMarkup(info->Name));
    PortraitArgument portrait = info->GetPortraitArgument();
    // The mask is set on a local copy of the argument, which is this card's own.
    portrait.Mask = _portraitMaskTexture;
    PortraitBuilder::Set(portrait, *_portraitTexture);
}

} // namespace Tarvish
