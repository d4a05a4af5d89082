/*
 * Fills the panel in two stages: Set writes the note and timer at once, then asks for the tribe's
 * details and keeps the panel transparent until they arrive. Arrange centres the rows by measuring
 * the printed labels, so it has to run after their texts are set.
 */
#include "ui/screens/clan/ClanAllyInfoWidget.h"

#include "core/formatting/TimedeltaFormatter.h"
#include "core/text/L10N.h"
#include "engine/scene/Node.h"
#include "logic/clan/Clan.h"
#include "logic/clan/ClanSystem.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/toolkit/text/EscapeMarkup.h"
#include "ui/toolkit/text/SyncString.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/widgets/UISprite.h"

#include <algorithm>

namespace Tarvish::UI {

DEFINE_COMPONENT(ClanAllyInfoWidget, _levelPrefix, _levelLabel, _nameLabel, _memberIcon, _memberLabel, _timerIcon,
                 _timerLabel, _separator, _commentWidget, _commentLabel);

namespace {

constexpr float LevelGap = 10;
constexpr float NameGap = 16;
constexpr float HalfGap = 30;
constexpr float IconGap = 5;
constexpr int PortraitScreenWidth = 720;
constexpr int LandscapeScreenWidth = 1280;

// Takes x as the widget's left edge by moving the pivot there. The position is read before the
// pivot changes, so y and z keep their earlier values.
void PlaceLeftAt(UIWidget& widget, float x) {
    const Vector3 at = widget.GetNode()->LocalPosition();
    widget.SetPivot(Pivot::Left);
    widget.GetNode()->SetLocalPosition({x, at.y, at.z});
}

void PlaceRightAt(UIWidget& widget, float x) {
    const Vector3 at = widget.GetNode()->LocalPosition();
    widget.SetPivot(Pivot::Right);
    widget.GetNode()->SetLocalPosition({x, at.y, at.z});
}

} // namespace

void ClanAllyInfoWidget::Set(const std::string& clanId, std::optional<double> time, bool isDelta,
                             const std::string& comment) {
    // Remembered so that the reply below can tell whether the panel has since been given another
    // tribe.
    _clanId = clanId;
    SetAlpha(0);
    _commentWidget->GetNode()->SetActive(!comment.empty());
    _commentLabel->SetText(comment);
    const int screen = UIManager::IsPortraitWidget(*GetNode()) ? PortraitScreenWidth : LandscapeScreenWidth;
    // Portrait gives 720 - 40 = 680, while landscape would give 1240 and is capped at 800.
    SetWidth(std::min(screen - ScreenMargin, MaxWidth));

    _hasTimer = time.has_value();
    _timerLabel->GetNode()->SetActive(_hasTimer);
    // A duration is formatted once and stays still; a server time gets a text that updates itself.
    if (time && isDelta)
        _timerLabel->SetText(TimedeltaFormatter::Format(*time, 2, "sec"));
    else if (time)
        _timerLabel->SetText(SyncString(
            SyncString::UpdateDelegate{this, [end = *time](std::string& text, float& period) {
                                           std::string left;
                                           const double remain = SyncString::UpdateRemainTimeMsg(end, left, period);
                                           // The countdown stops at one second, so it does not
                                           // show zero or a negative time.
                                           text = TimedeltaFormatter::Format(std::max(1.0, remain), 2, "sec");
                                           period = 1;
                                       }}));

    ClanSystem::GetClanInfo(clanId,
                            {this,
                             [this, clanId](const ClanSystem::ClanPtr& clan) {
                                 // A late answer for an earlier tribe is dropped. With an unknown
                                 // tribe the panel stays transparent.
                                 if (clanId != _clanId || !clan || clan == ClanSystem::InvalidClan()) return;
                                 _levelLabel->SetText(std::to_string(clan->Level));
                                 // Another tribe's name is its players' words.
                                 _nameLabel->SetText(EscapeMarkup(clan->Name));
                                 _memberLabel->SetText(
                                     L10N::T::Format("{0} [FFFFFF7F]/[-] {1}", clan->MemberCount(), clan->Capacity));
                                 Arrange();
                                 SetAlpha(1);
                             }},
                            false, true);
    Arrange();
}

// Positions are computed from the centre, not from the previous ones, so this can run repeatedly.
// With a prefix of 20, a level of 30 and a name of 100 the row is 176 wide: it starts at -88, the
// level at -58 and the name at -12, ending at 88.
void ClanAllyInfoWidget::Arrange() {
    const float prefix = _levelPrefix->LocalSize().x;
    const float level = _levelLabel->PrintedSize().x;
    const float name = _nameLabel->PrintedSize().x;
    const float row = prefix + level + name + LevelGap + NameGap;
    float x = -row / 2;
    PlaceLeftAt(*_levelPrefix, x);
    x += prefix + LevelGap;
    PlaceLeftAt(*_levelLabel, x);
    x += level + NameGap;
    PlaceLeftAt(*_nameLabel, x);

    _timerIcon->GetNode()->SetActive(_hasTimer);
    _separator->GetNode()->SetActive(_hasTimer);
    const float members = _memberLabel->PrintedSize().x;
    const float icon = _memberIcon->LocalSize().x;
    // With a timer, the members end 30 left of the centre and the timer starts 30 right of it. The
    // timer label grows rightwards, so its changing text does not shift the icon.
    if (_hasTimer) {
        PlaceRightAt(*_memberLabel, -HalfGap);
        PlaceRightAt(*_memberIcon, -HalfGap - members - IconGap);
        PlaceLeftAt(*_timerIcon, HalfGap);
        PlaceLeftAt(*_timerLabel, HalfGap + _timerIcon->LocalSize().x + IconGap);
    } else {
        // Without a timer, the member icon and count are centred as one group.
        const float both = icon + IconGap + members;
        PlaceLeftAt(*_memberIcon, -both / 2);
        PlaceLeftAt(*_memberLabel, -both / 2 + icon + IconGap);
    }
    // Comes after all the moves and includes inactive children.
    for (UIRect* rect : GetNode()->GetAllInChildren<UIRect>(Inactive::Include)) rect->ResetAnchors();
}

} // namespace Tarvish::UI
