/*
 * Shows one timeline entry in a row that is used again for other entries. SetLog takes a builder,
 * makes the sentence and the time invisible and asks for the build; OnBuilt then fills the icons
 * and the sentence. Both ask for UpdateLayout on the next frame, and it returns early until
 * _isLoaded is set, so a row still waiting for its answer stays without words. The icons' places
 * and the margin are read from the template once, and each layout starts from them.
 */
#include "ui/screens/timeline/TimelineLog.h"

#include "actors/player/PlayerInfo.h"
#include "actors/portraits/PortraitBuilder.h"
#include "core/time/Times.h"
#include "engine/render/Texture.h"
#include "logic/building/Blueprint.h"
#include "logic/timeline/TimelineLogBuilder.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/widgets/UISprite.h"
#include "ui/toolkit/widgets/UITexture.h"

namespace Tarvish {

DEFINE_COMPONENT(TimelineLog, _commentWidget, _timeWidget, _iconArrow, _iconWidgets, _portraitMask, _commentLabel,
                 _timeLabel, _colorPositive, _colorNegative);

using Logic::Timeline::TimelineLogBuilder;

namespace {

constexpr int ActorIcon = 0;
constexpr int TargetIcon = 1;

bool IsSet(const std::optional<std::string>& id) {
    return id && !id->empty();
}

} // namespace

void TimelineLog::SetLog(const std::shared_ptr<TimelineLogBuilder>& logBuilder) {
    // Only the first call may read the template: UpdateLayout later moves the icons, so a second
    // reading would take moved places for the original ones and append them to the list.
    if (!std::exchange(_isInit, true)) {
        for (const IconWidgetStruct& icon : _iconWidgets)
            _iconWidgetsPos.push_back(icon.Widget->GetNode()->LocalPosition());
        // The sign is dropped because the same gap is added on the left: an offset of -12 gives a
        // margin of 12.
        _commentMargin = std::abs(_commentLabel->RightAnchor.Absolute);
        _updateLayout = std::make_unique<DelayedFunction>(Callback<>{this, &TimelineLog::UpdateLayout}, NextFrame);
    }
    // The builder and _isLoaded are set before Build, so that an answer given within the call
    // itself passes the comparison below and is not undone afterwards.
    _builder = logBuilder;
    _commentWidget->SetAlpha(0);
    _timeWidget->SetAlpha(0);
    _isLoaded = false;
    _timeLabel->SetText(Times::Timeago(logBuilder->At()));
    // A row is reused as the list scrolls: an answer for the entry it showed before is dropped.
    logBuilder->Build({this, [this](TimelineLogBuilder& built) {
                           if (&built == _builder.get()) OnBuilt(built);
                       }});
    _updateLayout->Call(this);
}

// Needs both entries in _iconWidgets, the actor's and the target's.
void TimelineLog::OnBuilt(TimelineLogBuilder& builder) {
    ShowPlayer(_iconWidgets[ActorIcon], builder.AgentPlayer().get());
    // The id alone decides the kind of target. If it is set but its player is null or not valid,
    // the second icon is hidden and no structure is tried in its place.
    if (IsSet(builder.Log().TargetEntityId))
        ShowPlayer(_iconWidgets[TargetIcon], builder.TargetPlayer().get());
    else
        ShowStructure(_iconWidgets[TargetIcon], builder);
    _commentLabel->SetText(builder.Text().value_or(""));
    _isLoaded = true;
    _updateLayout->Call(this);
}

void TimelineLog::ShowPlayer(IconWidgetStruct& icon, const PlayerInfo* player) {
    const bool shown = player && player->Valid;
    icon.Widget->GetNode()->SetActive(shown);
    if (!shown) return;
    // The icon may have shown a structure for the row's previous entry, so all three parts are set
    // again here, and likewise in ShowStructure.
    icon.PortraitTexture->GetNode()->SetActive(true);
    icon.IconSprite->GetNode()->SetActive(false);
    icon.IconBgSprite->GetNode()->SetActive(false);
    PortraitArgument portrait = player->GetPortraitArgument();
    portrait.Mask = _portraitMask;
    PortraitBuilder::Set(portrait, *icon.PortraitTexture);
}

void TimelineLog::ShowStructure(IconWidgetStruct& icon, const TimelineLogBuilder& builder) {
    const Building::Blueprint* blueprint = builder.Blueprint();
    icon.Widget->GetNode()->SetActive(blueprint != nullptr);
    if (!blueprint) return;
    icon.PortraitTexture->GetNode()->SetActive(false);
    icon.IconSprite->GetNode()->SetActive(true);
    icon.IconBgSprite->GetNode()->SetActive(true);
    icon.IconSprite->SetSpriteName(blueprint->Icon);
    icon.IconBgSprite->SetColor(builder.IsNegative() ? _colorNegative : _colorPositive);
}

void TimelineLog::UpdateLayout() {
    if (!_isLoaded) return;
    _commentWidget->SetAlpha(1);
    _timeWidget->SetAlpha(1);
    // The icons that show close up from the first place on: a target without an actor takes the actor's place.
    std::size_t place = 0;
    const IconWidgetStruct* last = nullptr;
    for (const IconWidgetStruct& icon : _iconWidgets) {
        if (!icon.Widget->GetNode()->IsActiveSelf()) continue;
        icon.Widget->GetNode()->SetLocalPosition(_iconWidgetsPos[place++]);
        last = &icon;
    }
    // The arrow needs an icon on both sides; with one icon, place ends at 1 and the arrow goes.
    _iconArrow->SetActive(place >= 2);
    const float rowLeft = LocalBox().Min.x;
    // Measured after the icons have moved. The bounds are in the row's own space, so the row's
    // left edge is taken off: an icon that ends at -180 in a row starting at -300 gives 120, and
    // with a margin of 12 the sentence starts at 132. Without icons only the margin is left.
    const float left = last ? last->Widget->CalculateBounds(GetNode()).Max.x - rowLeft : 0;
    _commentLabel->LeftAnchor.Absolute = static_cast<int>(left) + _commentMargin;
    _commentLabel->ResetAnchors();
    _timeLabel->ResetAnchors();
}

} // namespace Tarvish
