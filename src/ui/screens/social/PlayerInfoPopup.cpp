/*
 * Shows one player's profile with the actions open to the viewer. RequestShow fetches the data,
 * hands it to Set and shows the popup; FillData then writes the profile and rebuilds the buttons,
 * and UpdateLayout arranges them. The buttons and _buttonTypes are parallel lists, joined by index
 * when a button is clicked or its caption renewed. Clicks pass through DoButtonClick, which acts
 * itself or hands over to other systems and popups. While visible the popup refreshes whenever the
 * social data changes.
 */
#include "ui/screens/social/PlayerInfoPopup.h"
#include "logic/clan/ClanSystem.h"
#include "logic/estates/EstateSystem.h"
#include "logic/menu/MenuSystem.h"
#include "logic/party/PartySystem.h"
#include "ui/framework/utility/UIUtility.h"
#include "ui/screens/clan/ClanInfoPopup.h"

#include "actors/player/PlayerInfo.h"
#include "actors/portraits/PortraitBuilder.h"
#include "app/GameManager.h"
#include "core/text/L10N.h"
#include "core/text/LocalizeUtil.h"
#include "engine/base/Time.h"
#include "logic/social/PlayerInfoManager.h"
#include "logic/social/SocialSystem.h"
#include "ui/framework/controls/buttons/SelectableButton.h"
#include "ui/framework/popups/PopupGroup.h"
#include "ui/framework/preview/UIModelViewer.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/chat/ChattingGroup.h"
#include "ui/screens/chat/ChattingGroup_PC.h"
#include "ui/screens/messagebox/MessageBox.h"
#include "ui/screens/social/BlockPopup.h"
#include "ui/screens/social/SendReportPopup.h"
#include "ui/screens/social/SocialGroup.h"
#include "ui/toolkit/text/EscapeMarkup.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/widgets/UITexture.h"

#include <algorithm>

namespace Tarvish {

DEFINE_COMPONENT(PlayerInfoPopup, _previewTexture, _upperPane, _portraitTexture, _textLevel, _textName, _textRadio,
                 _textClanName, _textCurrentRegionName, _currentRegionCaption, _iconReturningRegionName,
                 _textReturningRegionName, _lowerPane, _buttons, _buttonsCountPerLine);

using L10N::T::_;

namespace {

// The smaller size is for names in system messages, BoxFreqSize for the one in the confirmation
// box.
constexpr int FreqSize = 21;
constexpr int BoxFreqSize = 24;
constexpr float MessageSeconds = 3;
constexpr float PreviewCameraAngle = 35;
constexpr float PreviewYaw = 180;
// The anchor as fractions of width and height, with y counted upwards; {0.5, 0.5} would be the
// centre.
constexpr Vector2 TopLeft{0, 1};

// Dereferences the instance, so it has to exist; OnEnable and OnDisable check HasInstance first.
SocialSystem& Social() {
    return *SocialSystem::Instance();
}

/// The chat window of this interface, which opens the one-to-one room.
ChattingGroupBase* ChatWindow() {
    // The PC window is looked for first; the result is null when neither window is found.
    if (auto* pc = UIManager::FindScript<ChattingGroup_PC>()) return pc;
    return UIManager::FindScript<ChattingGroup>();
}

} // namespace

// Fetches the tribe and puts its card where the profile stood. By the time of the answer the
// profile is hidden, so the callback uses none of its members and carries the corner by value.
void PlayerInfoPopup::ShowTribeCard(const std::string& clanId, Vector2 topLeft) {
    ClanSystem::GetClanInfo(clanId,
                            {Forever(),
                             [topLeft](const ClanSystem::ClanPtr& clan) {
                                 PopupGroup* popups = UIManager::Popup();
                                 // No tribe at all ends silently, while the InvalidClan marker
                                 // below is reported to the player.
                                 if (!clan || !popups) return;
                                 // The profile has made way for a card that the gateway refused or never sent.
                                 if (clan == ClanSystem::InvalidClan())
                                     return UIManager::SystemMsg(_("부족 정보를 불러오지 못했습니다."),
                                                                 UnloadedSeconds);
                                 auto* popup = popups->Tooltip<UI::ClanInfoPopup>();
                                 if (!popup) return;
                                 popup->SetForClan(clan, false);
                                 // Automatic placement is turned off before showing, so that it
                                 // does not compete with the corner set below once the card is
                                 // shown.
                                 popup->AutoPosition = false;
                                 popup->Show();
                                 UIUtility::SetPosition(popup->Widget(), topLeft, TopLeft);
                                 popup->HideArrow();
                             }},
                            false, true);
}

// Fetches the player and shows the popup when the data is there. With a callback the popup is
// handed over filled but not shown, so the callback has to show it, for instance centred or beside
// a portrait.
void PlayerInfoPopup::RequestShow(const std::string& entityId, Callback<void(PlayerInfoPopup&)> callback) {
    PlayerInfoManager::Instance()->RequestPlayerInfo(
        entityId, {Forever(), [entityId, callback](const PlayerInfoManager::Info& info) {
                       PopupGroup* popups = UIManager::Popup();
                       if (!popups) return;
                       // A gateway that refused or never answered leaves nothing to show; the player who asked
                       // is told, and may ask again.
                       if (!info->Valid) {
                           // The message appears only if the gateway was really asked for this
                           // player; otherwise the request ends without a word.
                           if (PlayerInfoManager::IsAskedOfGateway(entityId))
                               UIManager::SystemMsg(_("프로필을 불러오지 못했습니다."), UnloadedSeconds);
                           return;
                       }
                       PlayerInfoPopup* popup = popups->Tooltip<PlayerInfoPopup>();
                       if (!popup) return;
                       // The player is set before showing, since FillData leaves the popup as it
                       // was when there is none.
                       popup->Set(info);
                       if (callback)
                           callback(*popup);
                       else
                           popup->Show();
                   }});
}

// Only keeps the shared data; the widgets change when the popup is next filled.
void PlayerInfoPopup::Set(std::shared_ptr<const PlayerInfo> player) {
    _playerInfo = std::move(player);
}

void PlayerInfoPopup::ShowCentred() {
    AutoPosition = false;
    Show();
    // Placed after showing, which fills the popup and so settles its size; an earlier showing beside a portrait or
    // at the pointer has moved it from where its template stands.
    UIUtility::SetPosition(Widget(), {}, {0.5f, 0.5f});
}

void PlayerInfoPopup::OnAwake() {
    TooltipBase::OnAwake();
    _buttons.Init({this, [this](SelectableButton* button) {
                       // The handler looks up what its button stands for at the click instead of
                       // capturing a type: the button list is refilled for every profile, and the
                       // same button may be Friend once and Report the next time.
                       button->Clicked.Add(this, [this, button] {
                           const int index = _buttons.IndexOf(button);
                           if (index >= 0 && index < static_cast<int>(_buttonTypes.size()))
                               DoButtonClick(_buttonTypes[index]);
                       });
                   }});
    // Taken before UpdateLayout first changes the pane. Measuring from the current height instead
    // would make the pane grow with each layout.
    _defaultLowerPaneHeight = _lowerPane->Height();
}

void PlayerInfoPopup::OnEnable() {
    TooltipBase::OnEnable();
    // Subscribed here and removed in OnDisable, so that enabling the popup repeatedly leaves one
    // subscription.
    if (SocialSystem::HasInstance())
        Social().SocialUpdated.Add(this, [this] {
            if (IsVisible()) Refresh();
        });
}

void PlayerInfoPopup::OnDisable() {
    if (SocialSystem::HasInstance()) Social().SocialUpdated.RemoveAll(this);
    TooltipBase::OnDisable();
}

void PlayerInfoPopup::FillData() {
    if (!_playerInfo) return;
    FillUpperPane();
    FillLowerPane();
}

void PlayerInfoPopup::FillUpperPane() {
    const PlayerInfo& info = *_playerInfo;
    PortraitBuilder::Set(info.GetPortraitArgument(), *_portraitTexture);
    _textLevel->SetText(LocalizeUtil::FormatLevel(info.Level));
    // Names are escaped so that brackets in them appear as text and are not read as markup; the
    // same goes for tribe and region names below.
    _textName->SetText(EscapeMarkup(info.Name));
    // A character of a local server has no frequency.
    _textRadio->SetText(PlayerInfo::HasFreq(info.Freq) ? L10N::T::Format("#{0:0000} [size=16]kHz[/size]", info.Freq)
                                                       : std::string());
    // Only the tribe's name is escaped; the fallback is the interface's own text.
    _textClanName->SetText(info.HasClan() ? EscapeMarkup(info.ClanName) : _("부족이 없습니다"));
    _textCurrentRegionName->SetText(EscapeMarkup(info.RegionName()));
    // The caption is hidden with an empty region name, as it would otherwise stand beside nothing.
    if (_currentRegionCaption) _currentRegionCaption->SetActive(!info.RegionName().empty());
    _iconReturningRegionName->SetActive(info.ReturningRegion.has_value());
    _textReturningRegionName->SetText(EscapeMarkup(info.ReturningRegionName()));
}

// Rebuilds the buttons from nothing, in the order they are shown. Which ones appear depends on
// whose profile it is, on the cluster mode and on the relation, so it runs again when the social
// data changes.
void PlayerInfoPopup::FillLowerPane() {
    _buttons.Clear();
    // Both lists are emptied together; a leftover type would shift the index by which a click
    // finds its action.
    _buttonTypes.clear();
    const std::string& id = _playerInfo->EntityId;
    // Stands before the return for one's own profile, so that the player can open the tribe from
    // there too. That is why it tests the mode itself.
    if (_playerInfo->HasClan() && GameManager::ClusterMode == ClusterMode::Online) AddButton(ButtonType::ViewClan);
    if (id == GameManager::PlayerId) return;
    // Friends, favourites, radio, visits, reports, blocks and parties are the online service's: a local island shows
    // the profile alone.
    if (GameManager::ClusterMode != ClusterMode::Online) return;
    // A blocked player is offered neither friendship, favourite nor radio. Block is added in any
    // case further down, as it is also the way to lift the block.
    if (!Social().IsBlocked(id)) {
        AddButton(ButtonType::Friend);
        AddButton(ButtonType::Follow);
        AddButton(ButtonType::Chat);
    }
    if (EstateSystem::CanVisitEstate()) {
        AddButton(ButtonType::VisitUrbanEstate);
        AddButton(ButtonType::VisitPersonalEstate);
    }
    AddButton(ButtonType::Report);
    AddButton(ButtonType::Block);
    if (MenuSystem::Instance()->IsEnabled(MenuType::Party) && PartySystem::Instance()->CanInvite(id))
        AddButton(ButtonType::Invite);
}

void PlayerInfoPopup::AddButton(ButtonType type) {
    // Button and type are added as a pair, so that index n means the same in both lists.
    SelectableButton* button = _buttons.Add();
    _buttonTypes.push_back(type);
    button->SetText(ButtonText(type));
}

// Words the captions by the present relation, so they have to agree with what the toggles do: a
// friend is offered the end of the friendship, and Follow names the opposite of the current state.
std::string PlayerInfoPopup::ButtonText(ButtonType type) const {
    // The conditional yields a string of its own, kept alive by the reference to the end of the
    // method; without a player it is empty.
    const std::string& id = _playerInfo ? _playerInfo->EntityId : std::string();
    switch (type) {
    case ButtonType::Chat: return _("1:1 무전");
    case ButtonType::Friend:
        // Friendship is tested before a sent request, in the same order as in ToggleFriend, so
        // that caption and action match.
        if (Social().IsFriend(id)) return _("친구 끊기");
        return Social().IsSentFriendRequested(id) ? _("친구 요청중") : _("친구 요청");
    case ButtonType::Follow: return Social().IsFollowing(id) ? _("즐겨찾기 해제") : _("즐겨찾기 추가");
    case ButtonType::Block:
        return L10N::T::Format("<alert>{0}</alert>", Social().IsBlocked(id) ? _("차단 해제") : _("차단"));
    case ButtonType::Report: return L10N::T::Format("<alert>{0}</alert>", _("신고"));
    case ButtonType::ViewClan: return _("부족 보기");
    case ButtonType::VisitUrbanEstate: return _("사유지 방문");
    case ButtonType::VisitPersonalEstate: return _("섬 방문");
    case ButtonType::Invite: return _("파티 초대");
    case ButtonType::Timeline: break;
    }
    return {};
}

// Renews one caption after an answer without rebuilding the buttons. A type that is not offered is
// skipped, as the profile may have changed meanwhile.
void PlayerInfoPopup::RefreshButtonText(ButtonType type) {
    const auto found = std::ranges::find(_buttonTypes, type);
    if (found != _buttonTypes.end())
        _buttons[static_cast<int>(found - _buttonTypes.begin())]->SetText(ButtonText(type));
}

// Lays the buttons out in a grid from the template's place and fits the heights of pane and popup
// to the number of lines.
void PlayerInfoPopup::UpdateLayout() {
    if (!_buttons.BaseObject) return;
    Node* base = _buttons.BaseObject->GetNode();
    const auto* baseWidget = UIUtility::NeededOn<UIWidget>(base, "to line the buttons up by");
    if (!baseWidget) return;
    // At least one per line, as the number divides below and zero would fail.
    const int perLine = std::max(1, _buttonsCountPerLine);
    const Vector3 origin = base->LocalPosition();
    // The buttons stand a grid step apart, so that a thumb sees where one ends and the next begins.
    constexpr float ButtonGap = 8;
    const float width = static_cast<float>(baseWidget->Width()) + ButtonGap;
    const float height = static_cast<float>(baseWidget->Height()) + ButtonGap;
    float lowest = 0;
    for (int index = 0; index < _buttons.Count(); ++index) {
        // Quotient and remainder give line and column. With 2 per line and a template of 200 by 60
        // the steps are 208 and 68, so button 3 stands at 208 to the right and 68 down.
        const float down = static_cast<float>(index / perLine) * height;
        _buttons[index]->GetNode()->SetLocalPosition(origin + Vector3{(index % perLine) * width, -down, 0});
        lowest = std::max(lowest, down);
    }
    // Only lines beyond the first add height: with those numbers two buttons add 0, three add 68
    // and five add 136.
    _lowerPane->SetHeight(_defaultLowerPaneHeight + static_cast<int>(lowest));
    // Without a button to offer (one's own profile, or any on a local island) the popup ends below the profile.
    const bool hasButtons = _buttons.Count() > 0;
    _lowerPane->GetNode()->SetActive(hasButtons);
    // Computed last, as it needs the lower pane's new height; a hidden pane counts as 0.
    if (auto* root = GetNode()->Get<UIWidget>())
        root->SetHeight(_upperPane->Height() + (hasButtons ? _lowerPane->Height() : 0));
}

// Keeps the character model only while the popup is fully shown; in other states the preview is
// cleared.
void PlayerInfoPopup::OnChangeState() {
    if (State() != VisibleState::Show) {
        _previewTexture->Clear();
        return;
    }
    // A model already in the preview is not built again, so a repeated change to Show costs
    // nothing.
    if (!_playerInfo || _previewTexture->ModelObject()) return;
    _previewTexture->SetPlayerModel(
        _playerInfo->IsMale(), _playerInfo->Display,
        {.CameraAngle = PreviewCameraAngle, .Rotation = PreviewYaw, .Scale = 1, .YPivot = 0});
}

void PlayerInfoPopup::OnHide() {
    TooltipBase::OnHide();
    _previewTexture->Clear();
}

// Carries out the action of a button. The guard against hasty clicks is shared by all of them, so
// a second click on a different button within the interval is dropped too.
void PlayerInfoPopup::DoButtonClick(ButtonType type) {
    if (!_playerInfo) return;
    const double now = Time::Now();
    // A negative time means that no click was made yet. Dropped clicks return before the time is
    // stored and so do not lengthen the wait.
    if (_lastButtonClickedAt >= 0 && now - _lastButtonClickedAt < ClickInterval) return;
    _lastButtonClickedAt = now;
    const std::string id = _playerInfo->EntityId;
    switch (type) {
    case ButtonType::Chat:
        // The profile closes whether or not a chat window was found.
        if (ChattingGroupBase* chat = ChatWindow()) chat->Open(id);
        Hide();
        break;
    case ButtonType::Friend: ToggleFriend(); break;
    case ButtonType::Follow: ToggleFollow(); break;
    case ButtonType::Block: {
        BlockPopup* popup = UIManager::Popup()->Tooltip<BlockPopup>();
        // The block popup calls back so that the caption changes between blocking and unblocking
        // while the profile stays open.
        popup->Set(_playerInfo, {this, [this] { RefreshButtonText(ButtonType::Block); }});
        popup->Show();
        break;
    }
    case ButtonType::Report: {
        SendReportPopup* popup = UIManager::Popup()->Tooltip<SendReportPopup>();
        popup->SetForPlayer(*_playerInfo);
        popup->Show();
        break;
    }
    case ButtonType::Invite: PartySystem::Instance()->InviteIntoParty(id); break;
    case ButtonType::ViewClan: {
        // The tribe's card takes the profile's place.
        const Vector2 corner = UIUtility::GetPosition(Widget(), TopLeft);
        // The corner is read before hiding, while the profile still stands in its place, and
        // passed on for the card.
        Hide();
        ShowTribeCard(_playerInfo->ClanId, corner);
        break;
    }
    case ButtonType::VisitUrbanEstate:
    case ButtonType::VisitPersonalEstate:
        // Both visit buttons share this path and differ only in the owner type, which selects the
        // player's estate or the personal island.
        EstateSystem::VisitEstate(type == ButtonType::VisitUrbanEstate ? Shared::Estate::OwnerType::Player
                                                                       : Shared::Estate::OwnerType::PersonalPlayer,
                                  id, std::nullopt);
        Hide();
        UIBase::CloseAllUI();
        break;
    default: break;
    }
}

// Does one of three things by the present relation: asks whether to end a friendship, takes back a
// request already sent, or sends a new one.
void PlayerInfoPopup::ToggleFriend() {
    const std::string id = _playerInfo->EntityId;
    // Id and name are copied for the callbacks, since the popup may hold another player by the
    // time an answer comes.
    const std::string name = _playerInfo->GetNameFreq(FreqSize);
    if (Social().IsFriend(id)) {
        UIManager::GetMessageBox()->Show(
            _("<em>{0}</em> 님과 친구관계를 끊으시겠습니까?", _playerInfo->GetNameFreq(BoxFreqSize)),
            MessageBox::OnOkCancel{this, [this, id, name](bool confirmed) {
                                       if (!confirmed) return;
                                       // False ends the friendship and true, as below, asks for
                                       // one; the message appears in the callback, not at the
                                       // click.
                                       Social().RequestFriend(
                                           id, false, {this, [name] {
                                                           UIManager::SystemMsg(
                                                               _("<em>{0}</em> 님과 친구관계를 해제했습니다.", name),
                                                               MessageSeconds);
                                                       }});
                                   }});
        return;
    }
    if (Social().IsSentFriendRequested(id)) {
        // Taking a request back goes through the friends screen's CancelRequest, the operation its
        // list of sent requests uses as well.
        if (auto* social = UIManager::FindScript<SocialGroup>()) social->CancelRequest(id);
        return;
    }
    Social().RequestFriend(id, true, {this, [this, name] {
                                          UIManager::SystemMsg(_("<em>{0}</em> 님에게 친구요청을 보냈습니다.", name),
                                                               MessageSeconds);
                                          // Once the request is sent the caption can turn to the
                                          // pending one.
                                          RefreshButtonText(ButtonType::Friend);
                                      }});
}

void PlayerInfoPopup::ToggleFollow() {
    const std::string id = _playerInfo->EntityId;
    const std::string name = _playerInfo->GetNameFreq(FreqSize);
    // Read once before the request and captured, so that the message names what was done: after
    // adding a favourite, followed is still false and the text says added.
    const bool followed = Social().IsFollowing(id);
    Social().Follow(id, !followed,
                    {this, [this, followed, name] {
                         UIManager::SystemMsg(followed ? _("<em>{0}</em> 님을 즐겨찾기에서 제거했습니다.", name)
                                                       : _("<em>{0}</em> 님을 즐겨찾기에 추가했습니다.", name),
                                              MessageSeconds);
                         RefreshButtonText(ButtonType::Follow);
                     }});
}

} // namespace Tarvish
