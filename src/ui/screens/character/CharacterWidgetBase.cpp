/*
 * Paints the character's portrait, name, experience and tribe, with Show as the common path.
 * Refresh feeds it from the local player, while other callers may pass their own portrait, name
 * and frequency; level and tribe come from the player's own systems either way. Show calls the
 * virtual MakeNameText and SetExp, which is where the two derived forms put their own wording.
 * Handlers are attached by Init, which both entry points call first.
 */
#include "ui/screens/character/CharacterWidgetBase.h"
#include "logic/clan/Clan.h"
#include "logic/clan/ClanSystem.h"

#include "actors/player/PlayerBehavior.h"
#include "actors/player/PlayerInfo.h"
#include "actors/portraits/PortraitBuilder.h"
#include "app/GameManager.h"
#include "core/text/L10N.h"
#include "engine/scene/Node.h"
#include "logic/menu/MenuSystem.h"
#include "logic/menu/MenuType.h"
#include "logic/progression/StatisticsSystem.h"
#include "ui/framework/controls/buttons/SelectableButton.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/social/PlayerInfoPopup.h"
#include "ui/screens/timeline/TimelineLogGroup.h"
#include "ui/toolkit/events/PointerEvents.h"
#include "ui/toolkit/text/EscapeMarkup.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/widgets/UISprite.h"
#include "ui/toolkit/widgets/UITexture.h"

namespace Tarvish {

DEFINE_COMPONENT(CharacterWidgetBase, _expLabel, _portrait, _nameLabel, _expGauge, _clanWidget, _clanLabel,
                 _timelineLogBtn);
DEFINE_COMPONENT(CharacterWidget);
DEFINE_COMPONENT(CharacterWidget_PC, _levelLabel);

using L10N::T::_;

void CharacterWidgetBase::Init() {
    // Refresh runs Init and then reaches it again through Show. Without this flag the click
    // handlers would be added each time, and one press would be handled several times.
    if (std::exchange(_isInit, true)) return;
    PointerEvents::Get(_portrait->GetNode())->Clicked.Add(this, [this](Node*) {
        PlayerInfoPopup::RequestShow(GameManager::PlayerId,
                                     {this, [this](PlayerInfoPopup& popup) {
                                          // Just above the portrait, a little to its right.
                                          const float above =
                                              _portrait->GetHeight() * (1 - _portrait->PivotOffset().y) + 30;
                                          // For a portrait 200 high with its pivot at mid-height,
                                          // the offset is 200 * 0.5 + 30 = 130 above the pivot.
                                          popup.Show(_portrait.Get(), {10, above}, 3600);
                                      }});
    });
    _timelineLogBtn->SetText(_("이력"));
    // Histories are kept by the online service alone: elsewhere the button is greyed, and says so when it is pressed.
    const bool kept = GameManager::ClusterMode == ClusterMode::Online;
    _timelineLogBtn->SetDisabled(!kept);
    _timelineLogBtn->CanClickWhenDisabled = true;
    // The handler holds a copy of the mode check made at the first Init, so it stays in step with
    // the greyed look set beside it.
    _timelineLogBtn->Clicked.Add(this, [kept] {
        if (!kept)
            return UIManager::SystemMsg(L10N::T::_("{0} 메뉴는 온라인 서버에 접속했을 때만 열 수 있습니다.",
                                                   L10N::T::GetName(MenuType::Timeline)));
        if (auto* timeline = UIManager::FindScript<TimelineLogGroup>()) timeline->Open();
    });
}

void CharacterWidgetBase::Refresh() {
    Init();
    if (const PlayerBehavior* player = PlayerBehavior::LocalPlayer())
        Show(player->GetPortraitArgument(), player->PlayerName, player->Freq);
}

void CharacterWidgetBase::Show(const PortraitArgument& portrait, const std::string& playerName, int freq) {
    Init();
    PortraitBuilder::Set(portrait, *_portrait);
    // The name is escaped before MakeNameText wraps it in markup. Escaping afterwards would also
    // escape the size and colour tags, and not escaping would let a name bring tags of its own.
    _nameLabel->SetText(MakeNameText(EscapeMarkup(playerName), freq));
    SetClan();
    const auto progress = StatisticsSystem::Instance()->GetLevel();
    SetExp(progress.Level, progress.Current, progress.Span);
}

void CharacterWidgetBase::SetClan() {
    _clanWidget->SetActive(MenuSystem::Instance()->IsEnabled(MenuType::Clan));
    const auto& clan = ClanSystem::HasInstance() ? ClanSystem::Instance()->PlayerClan() : nullptr;
    const PlayerBehavior* local = PlayerBehavior::LocalPlayer();
    // The clan system's record comes first, then the clan name carried by the local player; if
    // neither gives a name, the empty string selects the text for having no tribe.
    const std::string name = clan ? clan->Name : local && local->HasClan() ? local->Clan.ClanName : std::string();
    _clanLabel->SetText(name.empty() ? _("부족이 없습니다") : _("{0} 부족", EscapeMarkup(name)));
}

std::string CharacterWidgetBase::MakeNameText(const std::string& playerName, int freq) const {
    if (!PlayerInfo::HasFreq(freq)) return playerName;
    return L10N::T::Format("{0}[size=20] #{1:0000} kHz[/size]", playerName, freq);
}

void CharacterWidgetBase::SetExp(int, int current, int currentMax) {
    // A span of zero would divide by zero, so it counts as no progress. With 30 of 120 the gauge
    // fills to 0.25.
    const float ratio = currentMax == 0 ? 0 : static_cast<float>(current) / static_cast<float>(currentMax);
    _expGauge->SetFillAmount(ratio);
    // At zero the gauge's node is hidden altogether rather than drawn empty.
    _expGauge->GetNode()->SetActive(ratio > 0);
}

void CharacterWidget::SetExp(int level, int current, int currentMax) {
    // The base moves the gauge and ignores the level; the text is left to this form, so dropping
    // the call would freeze the bar.
    CharacterWidgetBase::SetExp(level, current, currentMax);
    _expLabel->SetText(_("{0:lv:}  (<em>{1}</em> <weak>/</weak> {2})", level, current, currentMax));
}

// The name gets its colour with or without a frequency, so both branches must keep the same colour
// tag.
std::string CharacterWidget_PC::MakeNameText(const std::string& playerName, int freq) const {
    if (!PlayerInfo::HasFreq(freq)) return L10N::T::Format("[F5F1EB]{0}[-]", playerName);
    return L10N::T::Format("[F5F1EB]{0}[-] [size=20][ADABA6]#{1:0000} kHz[-][/size]", playerName, freq);
}

void CharacterWidget_PC::SetExp(int level, int current, int currentMax) {
    // As in the other form the gauge is the base's work; here the level has its own label, apart
    // from the experience.
    CharacterWidgetBase::SetExp(level, current, currentMax);
    _levelLabel->SetText(_("{0:lv:}", level));
    _expLabel->SetText(L10N::T::Format("<em>{0}</em> <weak>/</weak> {1}", current, currentMax));
}

} // namespace Tarvish
