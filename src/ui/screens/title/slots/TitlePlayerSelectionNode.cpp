/*
 * Shows a slot in one of four states, which ActiveWidget switches between: a profile, the offer of
 * a new character, a lock or a loading ring. Set chooses by its character: null gives the offer,
 * one with a saved appearance is drawn at once, and for others the ring shows while
 * PlayerInfoManager is asked for the public record. A valid answer leads to ShowPublicInfo, an
 * invalid one to ShowAccountInfo. These and ShowLocalCharacter fill the same labels and portrait.
 */
#include "ui/screens/title/slots/TitlePlayerSelectionNode.h"

#include "actors/player/PlayerInfo.h"
#include "actors/portraits/PortraitBuilder.h"
#include "core/text/L10N.h"
#include "engine/base/Strings.h"
#include "engine/render/Texture.h"
#include "logic/social/AppearPlayerExtension.h"
#include "logic/social/PlayerInfoManager.h"
#include "net/messages/players/Entities.h"
#include "offline/clusters/Account.h"
#include "ui/framework/controls/selectables/SelectableWidget.h"
#include "ui/framework/utility/UIExtension.h"
#include "ui/toolkit/text/EscapeMarkup.h"
#include "ui/toolkit/text/PresetColor.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/widgets/UITexture.h"

namespace Tarvish {

DEFINE_COMPONENT(TitlePlayerSelectionNode, _button, _deleteInEditable, _profileWidget, _newCharacterWidget,
                 _loadingRing, _lockSlotWidget, _deletedPlayerSymbol, _nameLabel, _levelLabel, _freqLabel, _clanLabel,
                 _clanLabelDecorationWidget, _clanOutlineSprite, _clanInfoWidgets, _currentRegionLabel,
                 _homeRegionLabel, _portraitTexture, _portraitMask);

namespace {

constexpr int FreqSize = 20;
constexpr Color ClanOutline{0.98f, 0.75f, 0.2f, 0.5f};
constexpr Color NoClanOutline{1, 1, 1, 0.5f};
constexpr Color NoClanText{1, 1, 1, 0.35f};
// The frame around the tribe's name.
constexpr int MinFrameWidth = 120;
constexpr int FramePadding = 50;
constexpr int OneLineHeight = 21;
constexpr int LowFrame = 36;
constexpr int HighFrame = 48;

/// A public record that names no island says so, rather than leave the player to wonder whether it is still loading.
std::string IslandText(std::string_view icon, const std::string& name) {
    // The name is escaped so that markup characters in it print as text; the icon's markup has to
    // stay live.
    return Concat(UIExtension::ToEncodedIcon(icon), " ", name.empty() ? L10N::T::_("알 수 없음") : EscapeMarkup(name));
}

} // namespace

void TitlePlayerSelectionNode::OnAwake() {
    _button->Clicked.Add(this, &TitlePlayerSelectionNode::Clicked);
    // The handlers read the stored callbacks at the moment of the click, so Set can replace them
    // without subscribing again.
    _button->DoubleClicked.Add(this, [this] { _onDoubleClick(); });
    _deleteInEditable->Clicked.Add(this, [this] { _onDelete(); });
}

void TitlePlayerSelectionNode::Set(const Character* character, Callback<> onClick, Callback<> onDoubleClick,
                                   const Callback<void(const Character&)>& onDelete) {
    // A card can be set again while a request is still out. The earlier answer has to lapse first,
    // or it would draw the previous character over the new one.
    _infoRequest.LapseCallbacks();
    _onClick = std::move(onClick);
    _onDoubleClick = std::move(onDoubleClick);
    _button->SetDisabled(false);
    UIExtension::Show(_deleteInEditable, character && onDelete);
    if (!character) return ActiveWidget(_newCharacterWidget);

    // The callback keeps copies of the character and of onDelete, since it can run long after the
    // caller's own are gone.
    _onDelete = {this, [onDelete, own = *character] { onDelete(own); }};
    MarkAsSoftDeleted(character->IsSoftDeleted());
    if (character->OfflineAppearance) return ShowLocalCharacter(*character);
    // The ring goes up before the request, so that an answer given at once replaces it instead of
    // being covered by it.
    SetLoading(true);
    const auto answered = [this, own = *character](const PlayerInfoManager::Info& info) {
        info->Valid ? ShowPublicInfo(*info) : ShowAccountInfo(own);
    };
    PlayerInfoManager::Instance()->RequestPlayerInfo(character->PlayerEntityId, {&_infoRequest, answered});
}

void TitlePlayerSelectionNode::SetLocked() {
    _button->SetDisabled(true);
    UIExtension::Show(_deleteInEditable, false);
    ActiveWidget(_lockSlotWidget);
}

void TitlePlayerSelectionNode::SetLoading(bool loading) {
    // The ring is never recorded as the state to go back to. Without this test, a second call with
    // true would make the call with false show the ring again.
    if (loading && _shownState != _loadingRing) _previousState = _shownState;
    ActiveWidget(loading ? _loadingRing.Get() : _previousState.Get());
}

void TitlePlayerSelectionNode::ActiveWidget(Node* target) {
    _shownState = target;
    // A null target matches none of the four and hides them all.
    for (Node* state : {_lockSlotWidget.Get(), _newCharacterWidget.Get(), _profileWidget.Get(), _loadingRing.Get()})
        state->SetActive(state == target);
}

void TitlePlayerSelectionNode::ShowLocalCharacter(const Character& character) {
    const Messages::AppearPlayer& saved = *character.OfflineAppearance;
    const bool isMale = AppearPlayerExtension::IsMale(saved);
    ActiveWidget(_profileWidget);
    SetTextContent(character.PlayerLevel, character.PlayerName, PlayerInfo::ToFreq(saved.Freq), {});
    ShowPortrait(PortraitBuilder::MakeArgument(saved.Display, saved.EntityId, isMale));
    // No island names are filled in from a saved appearance, so both labels are emptied, or a
    // reused card would keep those of its last character.
    _currentRegionLabel->SetText("");
    _homeRegionLabel->SetText("");
}

void TitlePlayerSelectionNode::ShowPublicInfo(const PlayerInfo& info) {
    ActiveWidget(_profileWidget);
    SetTextContent(info.Level, info.Name, info.GetFreq(FreqSize), info.ClanName);
    ShowPortrait(info.GetPortraitArgument());
    _currentRegionLabel->SetText(IslandText("icon_popup_player_island", info.RegionName()));
    _homeRegionLabel->SetText(IslandText("icon_popup_player_house", info.ReturningRegionName()));
}

/// The gateway's account lists each character's level and name: without the public record the card shows those, and
/// leaves out what only the record tells.
void TitlePlayerSelectionNode::ShowAccountInfo(const Character& character) {
    ActiveWidget(_profileWidget);
    SetTextContent(character.PlayerLevel, character.PlayerName, {}, {});
    // This character came without a saved appearance, so the portrait is the one of the empty
    // player.
    ShowPortrait(PlayerInfoManager::EmptyPlayer()->GetPortraitArgument());
    _currentRegionLabel->SetText("");
    _homeRegionLabel->SetText("");
    // Whether the character has a tribe is not known here.
    _clanLabelDecorationWidget->GetNode()->SetActive(false);
}

void TitlePlayerSelectionNode::ShowPortrait(PortraitArgument portrait) {
    // The argument is this method's own copy, so adding the mask leaves the caller's portrait as
    // it was.
    portrait.Mask = _portraitMask;
    PortraitBuilder::Set(portrait, *_portraitTexture);
}

void TitlePlayerSelectionNode::SetTextContent(int level, const std::string& name, const std::string& freq,
                                              const std::string& clanName) {
    _nameLabel->SetText(EscapeMarkup(name));
    _levelLabel->SetText(L10N::T::_("{0:lv:}", level));
    _freqLabel->SetText(freq);

    const bool hasClan = !clanName.empty();
    // ShowAccountInfo hides this frame after its call to this method, so a card that is used again
    // has to switch it back on.
    _clanLabelDecorationWidget->GetNode()->SetActive(true);
    _clanLabel->SetText(hasClan ? EscapeMarkup(clanName) : L10N::T::_("부족 없음"));
    _clanOutlineSprite->SetColor(hasClan ? ClanOutline : NoClanOutline);
    for (UIWidget* widget : _clanInfoWidgets) widget->SetColor(hasClan ? PresetColor::UISunglowYellow : NoClanText);
    // The size is read after the text is set, because the frame is fitted to it. A printed width
    // of 60 gives 110 and is raised to 120, while 100 gives 150. A height of 21 keeps the low
    // frame of 36, and anything taller counts as more than one line and gets 48.
    const glm::ivec2 printed = _clanLabel->PrintedSize();
    _clanLabelDecorationWidget->SetDimensions(std::max(MinFrameWidth, printed.x + FramePadding),
                                              printed.y > OneLineHeight ? HighFrame : LowFrame);
}

} // namespace Tarvish
