/*
 * Draws a battle cycle as a row of equal segments between the numbers of the current and the next
 * cycle. SplitCycle turns the times into segments, and Set lays out the labels, the bar, the
 * cursor and the timer in that order, since each position builds on sizes measured before it. One
 * pool holds the background segments followed by the fills laid over them. The picture is that of
 * the moment Set is called.
 */
#include "ui/screens/clan/base/ClanBattleCycleWidget.h"

#include "core/formatting/TimedeltaFormatter.h"
#include "core/text/L10N.h"
#include "engine/scene/Node.h"
#include "logic/options/OptionSystem.h"
#include "net/Connections.h"
#include "ui/toolkit/text/PresetColor.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/widgets/UISprite.h"

#include <algorithm>
#include <cmath>

namespace Tarvish::UI {

DEFINE_COMPONENT(ClanBattleCycleWidget, _currentCycleLabel, _nextCycleLabel, _timerLabel, _cycleTerms, _currentCursor);

using L10N::T::_;

namespace {

constexpr float Edge = 40;
constexpr float LabelHeight = 66;
constexpr float BarGap = 20;
constexpr int SegmentGap = 2;
constexpr float CursorDrop = 5;
constexpr float TimerDrop = 10;
constexpr float TimerMargin = 10;
constexpr Color PeaceTerm{1, 1, 1, 0.3f};
constexpr Color WarTerm{0.73f, 0.18f, 0.18f, 0.3f};

} // namespace

// With 10 segments, a cycle from 0 to 100, protection until 60 and the time at 25, Peace is 6 and
// Progress 2.5. A cycle without length is answered before the divisions. The clamps keep both
// results within the bar when a time lies outside the cycle.
ClanBattleCycleWidget::Split ClanBattleCycleWidget::SplitCycle(const Messages::ClanBattle& battle, int segments,
                                                               double now) {
    const double length = battle.CycleUntil - battle.CycleSince;
    const float g = static_cast<float>(segments);
    if (length <= 0) return {0, g};
    const int peace = static_cast<int>(std::lround(g * (battle.CycleProtectionUntil - battle.CycleSince) / length));
    const float progress = static_cast<float>(std::clamp(g * (now - battle.CycleSince) / length, 0.0, double(g)));
    return {std::clamp(peace, 0, segments), progress};
}

void ClanBattleCycleWidget::Init() {
    if (std::exchange(_isInit, true)) return;
    _cycleTerms.Init();
}

void ClanBattleCycleWidget::Set(const Messages::ClanCargoWarphole& warphole) {
    if (!warphole.BattleInfo) return;
    Init();
    const Messages::ClanBattle& battle = *warphole.BattleInfo;
    const double now = Connections::Frontend().GetPredictedServerTime();
    const Vector2 size = LocalSize();
    // Positions are counted from the widget's middle, so the left edge is negative.
    const float left = -size.x / 2;
    const float right = size.x / 2;
    const float y = -size.y / 2 + LabelHeight;

    // The numbers are written before the bar is laid out, because their printed widths decide how
    // much room it has.
    _currentCycleLabel->SetText(std::to_string(battle.Cycle));
    _nextCycleLabel->SetText(std::to_string(battle.Cycle + 1));
    _currentCycleLabel->SetPivot(Pivot::Left);
    _currentCycleLabel->GetNode()->SetLocalPosition({left + Edge, y, 0});
    _nextCycleLabel->SetPivot(Pivot::Right);
    _nextCycleLabel->GetNode()->SetLocalPosition({right - Edge, y, 0});

    // At least one segment, as the width below is divided by this number and the cursor needs a
    // first segment to measure.
    const int segments = std::max<int>(1, static_cast<int>(OptionSystem::GetClanBattleCycleRepeat()));
    const float currentWidth = _currentCycleLabel->PrintedSize().x;
    const float start = left + Edge + currentWidth + BarGap;
    // The last Edge taken off equals two BarGaps, one on either side of the bar; a change to one
    // constant needs the other to follow.
    const int span = static_cast<int>(right - Edge) - static_cast<int>(left + Edge) - static_cast<int>(currentWidth) -
                     static_cast<int>(_nextCycleLabel->PrintedSize().x) - static_cast<int>(Edge);
    const int width = std::max(1, (span - SegmentGap * (segments - 1)) / segments);
    // The gap takes up what the whole-number width leaves over. A span of 503 with 10 segments
    // gives a width of 48 and gaps of 23 / 9, about 2.56, so the row still fills the span.
    const float gap =
        segments >= 2 ? static_cast<float>(span - width * segments) / static_cast<float>(segments - 1) : 0;
    const auto [peace, progress] = SplitCycle(battle, segments, now);
    const auto xOf = [&](int index) { return start + static_cast<float>(index) * (static_cast<float>(width) + gap); };

    // A segment that has just begun gets a fill too: progress 2.5 needs three. Progress is at most
    // the number of segments, so the fills cannot run past the bar.
    const int fills = static_cast<int>(std::ceil(progress));
    _cycleTerms.Set(segments + fills);
    for (int index = 0; index < segments; ++index) {
        UISprite& term = *_cycleTerms[index];
        term.SetPivot(Pivot::Left);
        // Set on each pass, since a pooled sprite may have been a partial fill in the previous
        // layout.
        term.SetSpriteType(Sprites::Type::Simple);
        term.SetWidth(width);
        term.GetNode()->SetLocalPosition({xOf(index), y, 0});
        term.SetColor(index < peace ? PeaceTerm : WarTerm);
    }
    for (int index = 0; index < fills; ++index) {
        UISprite& fill = *_cycleTerms[segments + index];
        fill.SetPivot(Pivot::Left);
        fill.SetWidth(width);
        fill.GetNode()->SetLocalPosition({xOf(index), y, 0});
        fill.SetColor(index < peace ? Color(PresetColor::UIYellow) : WarColor);
        // For progress 2.5 the parts are 2.5, 1.5 and 0.5: the first two segments are drawn whole
        // and the third half filled.
        const float part = progress - static_cast<float>(index);
        fill.SetSpriteType(part < 1 ? Sprites::Type::Filled : Sprites::Type::Simple);
        fill.SetFillDirection(Sprites::FillDirection::Horizontal);
        if (part < 1) fill.SetFillAmount(part);
    }

    const bool inPeace = now <= battle.CycleProtectionUntil;
    // The elapsed time starts over when the war begins: with protection until 60, the timer shows
    // 15 seconds at 75.
    const double since = inPeace ? battle.CycleSince : battle.CycleProtectionUntil;
    _timerLabel->SetText(_("{0} 경과", TimedeltaFormatter::Format(std::max(0.0, now - since), 2, "sec")));
    const Color tint = inPeace ? Color(PresetColor::UIYellow) : WarColor;
    _timerLabel->SetColor(tint);
    _currentCursor->SetColor(tint);

    // A finished cycle keeps the cursor at the right end of the last segment: progress 10 of 10
    // gives segment 9 and a full width within it, not a segment 10 that does not exist.
    const int whole = std::min(static_cast<int>(std::floor(progress)), segments - 1);
    const float within = progress >= static_cast<float>(segments) ? 1 : progress - std::floor(progress);
    const float cursorX = xOf(whole) + within * static_cast<float>(width);
    const float barBottom = y - static_cast<float>(_cycleTerms[0]->LocalSize().y) / 2;
    _currentCursor->SetPivot(Pivot::Top);
    _currentCursor->GetNode()->SetLocalPosition({cursorX, barBottom - CursorDrop, 0});
    const float halfTimer = _timerLabel->PrintedSize().x / 2;
    const float margin = TimerMargin + Edge;
    // The timer follows the cursor but stays inside the margins. The inner max keeps the upper
    // limit from falling below the lower one on a narrow widget, which std::clamp does not allow.
    const float timerX =
        std::clamp(cursorX, left + margin + halfTimer, std::max(left + margin + halfTimer, right - margin - halfTimer));
    _timerLabel->SetPivot(Pivot::Top);
    _timerLabel->GetNode()->SetLocalPosition(
        {timerX, barBottom - CursorDrop - _currentCursor->LocalSize().y - TimerDrop, 0});
}

} // namespace Tarvish::UI
