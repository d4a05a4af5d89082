/*
 * Fills one faction's card from the live faction object and reports the card's clicks. Set is the
 * way in: it hooks the buttons once, keeps a pointer to the faction, and then shows either the
 * main container or the teaser, never both. SetInformation and SetSupportState read that stored
 * pointer, so they depend on Set having run. Clicks leave as events that carry the card itself,
 * and the listener asks it for its faction. UpdateLayout stands apart and only sizes the card.
 */
#include "ui/screens/factions/FactionSummary.h"

#include "core/formatting/TimedeltaFormatter.h"
#include "core/text/L10N.h"
#include "data/social/Factions.h"
#include "engine/scene/Node.h"
#include "logic/factions/Faction.h"
#include "logic/notification/Notification.h"
#include "net/Connections.h"
#include "ui/framework/controls/buttons/SelectableButton.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/framework/utility/UIUtility.h"
#include "ui/screens/map/SeasonUtil.h"
#include "ui/toolkit/events/PointerEvents.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/widgets/UISprite.h"
#include "ui/toolkit/widgets/UIWidget.h"

#include <cmath>

namespace Tarvish::UI {

DEFINE_COMPONENT(FactionSummary, _mainContainer, _talkLabel, _talkNotification, _talksButton, _portraitSprite,
                 _seasonEmblemSprite, _factionNameLabel, _gaugeUpperSprite, _gaugeValueLabel, _factionGradeLabel,
                 _supportTimerLabel, _supportButton, _supportNotification, _unknownContainer, _unknownLabel);

using L10N::T::_;

namespace {

double Now() {
    return Connections::Frontend().GetPredictedServerTime();
}

/// The title of the faction's present level; empty when the table has none.
std::string LevelTitle(const Yaml::Faction& row, int level) {
    // Levels count from 1 and titles from 0, so level 1 reads Titles[0]. Level 0 and a level past
    // the table's end both give the empty string.
    return level >= 1 && level <= static_cast<int>(row.Titles.size()) ? std::string(row.Titles[level - 1])
                                                                      : std::string();
}

} // namespace

void FactionSummary::Init() {
    // The flag is set and its old value tested in one step. Set calls this on each refresh, and
    // the handlers must be added only the first time.
    if (std::exchange(_isInit, true)) return;
    PointerEvents::Get(_talksButton.Get())->Clicked.Add(this, [this](Node*) { TalksClicked.Raise(*this); });
    _supportButton->Clicked.Add(this, [this] { SupportRequestClicked.Raise(*this); });
}

std::string FactionSummary::LatestMessage(const Logic::Faction::Faction& faction) {
    const auto* talks = Yaml::TalksYaml::Get(faction.Type());
    if (!talks) return {};
    // The search runs from the table's end, so it relies on rows in rising order of points. With
    // rows at 0, 100 and 300 and a faction at 150 points, 300 is passed over and 100 is taken. A
    // reached talk without lines ends the search with an empty string; no earlier talk is tried.
    for (auto talk = talks->rbegin(); talk != talks->rend(); ++talk)
        if (faction.Point >= talk->FriendshipPoint)
            return talk->List.empty() ? std::string() : std::string(talk->List.front().Message);
    return {};
}

void FactionSummary::Set(const Logic::Faction::Faction& faction, const std::string& portrait,
                         const std::string& unknownText) {
    Init();
    // The card doesn't own the faction, which must outlive this pointer or be replaced by the next
    // Set. It is stored before the availability test, so a teaser card answers Faction() too.
    _faction = &faction;
    if (!faction.IsAvailable(Now())) {
        _mainContainer->GetNode()->SetActive(false);
        _unknownContainer->GetNode()->SetActive(true);
        _unknownLabel->SetText(unknownText);
        return;
    }
    _mainContainer->GetNode()->SetActive(true);
    _unknownContainer->GetNode()->SetActive(false);
    SetInformation();
    if (!portrait.empty()) _portraitSprite->SetSprite(portrait);
    const Yaml::Faction* row = Yaml::Factions::Get(faction.Type());
    SeasonUtil::SetLargeIcon(_seasonEmblemSprite.Get(), row ? row->Season : std::string());
    _talkLabel->SetText(LatestMessage(faction));
    SetSupportState();
    _talkNotification->GetNode()->SetActive(faction.GetTalkNotification());
    _supportNotification->GetNode()->SetActive(faction.IsSupportRequestAvailable(Now()));
    _supportNotification->SetColor(Notification::GetTypeColor(NotificationType::Normal));
}

void FactionSummary::SetInformation() {
    int current = 0;
    int max = 0;
    _faction->GetFactionGaugeValues(current, max);
    // A maximum of 0 gives an empty gauge instead of a division by zero. The casts keep the
    // fraction: 30 of 120 fills 0.25, where whole numbers would give 0.
    const float fill = max >= 1 ? static_cast<float>(current) / static_cast<float>(max) : 0.0f;
    _gaugeUpperSprite->SetFillAmount(fill);
    _gaugeUpperSprite->SetAlpha(fill > 0 ? 1.0f : 0.0f);
    const Yaml::Faction* row = Yaml::Factions::Get(_faction->Type());
    _factionNameLabel->SetText(row ? std::string(row->Name) : std::string());
    _factionGradeLabel->SetText(
        L10N::T::Format("[icon=faction_amity] {0}", row ? LevelTitle(*row, _faction->Level) : std::string()));
    _gaugeValueLabel->SetText(L10N::T::Format("{0} / {1}", current, max));
}

void FactionSummary::SetSupportState() {
    const bool portrait = UIManager::IsPortraitWidget(*GetNode());
    _supportTimerLabel->SetAlignment(portrait ? UILabel::Alignment::Left : UILabel::Alignment::Center);
    // The label's parent is switched, not the label, so whatever shares the line with the timer
    // goes with it.
    Node* line = _supportTimerLabel->GetNode()->Parent();
    if (!_faction->HasSupportRequest()) {
        line->SetActive(false);
        _supportButton->SetText(_("지원 불가"));
        _supportButton->SetDisabled(true);
        return;
    }
    line->SetActive(true);
    _supportButton->SetText(_("지원 목록"));
    // The button is enabled even while the countdown below still runs. An enabled button therefore
    // doesn't mean that support can be had now.
    _supportButton->SetDisabled(false);
    // An end time takes precedence: such a faction shows how long it remains, whether its support
    // is ready or still counting down.
    if (_faction->EndsAt() > 0) {
        _supportTimerLabel->SetText(SyncString::RemainTime(_faction->EndsAt(), {}, "{0} 남음", 1, "min"));
        return;
    }
    if (_faction->HasAvailableSupportRequest(Now())) {
        _supportTimerLabel->SetText(_("지원 가능!"));
    } else {
        _supportTimerLabel->SetText(
            SyncString::RemainTime(_faction->SupportRequestAvailableAt, {}, "[icon=icon_timer] {0}", 2, "sec"));
    }
    _supportTimerLabel->SetAlpha(1);
}

void FactionSummary::UpdateLayout(Point2 size) {
    auto* widget = UIUtility::NeededOn<UIWidget>(GetNode(), "to size the summary");
    if (!widget) return;
    widget->SetDimensions(size.x, size.y);
    // Anchors are reset after the new size is set, since they follow it. Inactive children are
    // included so that the container hidden now already fits when a later Set switches to it.
    for (UIRect* rect : GetNode()->GetAllInChildren<UIRect>(Inactive::Include)) rect->ResetAnchors();
}

} // namespace Tarvish::UI
