/*
 * Shows who has helped with a structure's finishing work and how long it still runs, and sends the
 * player's own help to the server. Open takes the tooltip from the popup group and gives it the
 * structure before showing it, since FillData and OnVisibleUpdate do nothing without one. The
 * helpers fill a pool of portraits laid out in rows, with the help button in the cell after the
 * last of them. The structure's timer drives the dial and label, and its end closes the tooltip.
 * OnHide drops the structure, so each opening has to set it again.
 */
#include "ui/screens/building/BuildPostprocessHelpTooltip.h"

#include "actors/player/PlayerInfo.h"
#include "actors/structures/Artifact.h"
#include "core/formatting/TimedeltaFormatter.h"
#include "core/text/L10N.h"
#include "engine/scene/Node.h"
#include "logic/timers/Timer.h"
#include "net/Connections.h"
#include "net/messages/structures/Building.h"
#include "ui/framework/effects/BuildPostprocessPortrait.h"
#include "ui/framework/popups/PopupGroup.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/framework/utility/UIUtility.h"
#include "ui/screens/social/PlayerInfoPopup.h"
#include "ui/toolkit/events/PointerEvents.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/widgets/UISprite.h"

#include <cmath>

namespace Tarvish {

DEFINE_COMPONENT(BuildPostprocessHelpTooltip, _portraitsContainer, _portraitBase, _buttonHelp, _timerUpperSprite,
                 _timerTickArrow, _timerLabel, _layout);

namespace {

constexpr float HelpedMessageSeconds = 3;

// Puts the top left corner of the node's widget at a point in its parent's space, wherever the
// widget's pivot is. The box is relative to the node, so its left and top edges are subtracted: a
// 100 by 60 widget pivoted at its middle has Min.x -50 and Max.y 30, and its node goes 50 right of
// the point and 30 below it.
void PlaceTopLeft(Node& node, Vector2 topLeft) {
    auto* widget = node.Get<UIWidget>();
    if (!widget) return;
    const Box2 box = widget->LocalBox();
    node.SetLocalPosition({topLeft.x - box.Min.x, topLeft.y - box.Max.y, 0});
}

} // namespace

void BuildPostprocessHelpTooltip::Open(Artifact& artifact) {
    if (!artifact.ArtifactState.Postprocess) return;
    auto* tooltip = PopupGroup::Take<BuildPostprocessHelpTooltip>();
    if (!tooltip) return;
    tooltip->Set(artifact);
    tooltip->Show();
}

void BuildPostprocessHelpTooltip::Set(Artifact& artifact) {
    _artifact = &artifact;
    // Zero makes the next update write the label for the new structure as soon as a second or more
    // remains, even if the previous one stopped at the same number.
    _remainTick = 0;
}

void BuildPostprocessHelpTooltip::OnStart() {
    TooltipBase::OnStart();
    PointerEvents::Get(_buttonHelp->GetNode())->Clicked.Add(this, [this](Node*) { OnClickButtonHelp(); });
    _portraits.BaseObject = _portraitBase.Get();
    // The callback subscribes to a portrait's clicks when the pool sets it up, so FillData only
    // has to hand out the helpers.
    _portraits.Init({this, [this](BuildPostprocessPortrait* portrait) {
                         portrait->Clicked.Add(this, &BuildPostprocessHelpTooltip::OnClickPortrait);
                     }});
}

void BuildPostprocessHelpTooltip::FillData() {
    if (!_artifact || !_artifact->ArtifactState.Postprocess) return;
    const auto& helpers = _artifact->ArtifactState.Postprocess->Helpers;
    // The pool takes its new size first, because the loop indexes one portrait for each helper.
    _portraits.Set(static_cast<int>(helpers.size()));
    for (int index = 0; index < std::ssize(helpers); ++index) _portraits[index]->Set(helpers[index]);
}

void BuildPostprocessHelpTooltip::UpdateLayout() {
    // The portraits go first: they set the container's height, which the layout and anchors after
    // them may depend on.
    LayOutPortraits();
    _layout.UpdateLayout(Widget().Width(), 0);
    UIUtility::UpdateAnchors(GetNode());
}

void BuildPostprocessHelpTooltip::LayOutPortraits() {
    const auto* cell = _portraitBase->GetNode()->Get<UIWidget>();
    const int cw = cell->Width(), ch = cell->Height(), width = _portraitsContainer->Width();
    if (cw < 1 || ch < 1) return;
    const int perLine = std::max(1, width / cw);
    const int count = _portraits.Count();
    // The help button takes one cell more than the helpers, and the division rounds up: with 3 a
    // line, 2 helpers need (2 + 1 + 2) / 3 = 1 row and 3 helpers need 2. With no helpers there is
    // still one row for the button.
    const int rows = (count + 1 + perLine - 1) / perLine;
    // What whole cells leave of the width is shared between both sides and reused as vertical
    // padding: a width of 330 with cells of 100 gives 3 a line and a margin of 30, so the cells
    // start 15 from the left and 15 from the top.
    const int margin = width % cw;
    _portraitsContainer->SetHeight(margin + rows * ch);
    const Box2 box = _portraitsContainer->LocalBox();
    const Vector2 origin{box.Min.x + static_cast<float>(margin / 2), box.Max.y - static_cast<float>(margin / 2)};
    const auto cellAt = [&](int index) {
        return origin +
               Vector2(static_cast<float>((index % perLine) * cw), static_cast<float>(-(index / perLine) * ch));
    };
    for (int index = 0; index < count; ++index) PlaceTopLeft(*_portraits[index]->GetNode(), cellAt(index));
    PlaceTopLeft(*_buttonHelp->GetNode(), cellAt(count));
}

void BuildPostprocessHelpTooltip::OnVisibleUpdate() {
    if (!_artifact) return;
    const auto& timer = _artifact->PostProcessTimer;
    if (!timer || timer->IsStop) return Hide();
    const float duration = timer->Duration();
    // The part of the time that has passed, with a timer of no length counted as finished. At 50
    // of 200 seconds it is 0.25: the arrow turns by -90 degrees and the sprite stays three
    // quarters filled.
    const float elapsed = duration > 0 ? (Logic::Timer::Timer::Now() - timer->Since) / duration : 1;
    _timerTickArrow->SetLocalRotation(FromEuler({0, 0, -360 * elapsed}));
    _timerUpperSprite->SetFillAmount(1 - elapsed);
    // Rounded up, so the last fraction of a second still reads as 1. The text is formatted again
    // only when this whole number changes, while the dial moves on every update.
    const int seconds = static_cast<int>(std::ceil(timer->Remain()));
    if (seconds == _remainTick) return;
    _remainTick = seconds;
    _timerLabel->SetText(TimedeltaFormatter::Format(seconds, 2, "sec"));
}

void BuildPostprocessHelpTooltip::OnShow() {
    TooltipBase::OnShow();
    // Set after the base's OnShow, so this position replaces one that the base may have given.
    GetNode()->SetLocalPosition({});
}

void BuildPostprocessHelpTooltip::OnHide() {
    TooltipBase::OnHide();
    _artifact = nullptr;
}

void BuildPostprocessHelpTooltip::OnClickButtonHelp() {
    if (_artifact) {
        Connections::Frontend()
            .Send(Messages::HelpPostprocess{.EntityId = _artifact->EntityId, .Tile = _artifact->WorldTile})
            .On<Messages::HelpedPostprocess>(this, [](const Messages::HelpedPostprocess& helped) {
                // The reply carries the change as a negative number of seconds, so it is negated
                // and rounded up: -90.5 is reported as 91.
                const int reduced = static_cast<int>(std::ceil(-helped.Timedelta));
                UIManager::SystemMsg(L10N::T::_("마무리 시간이 {0} 감소했습니다. (오늘의 남은 도움 횟수 {1}회)",
                                                TimedeltaFormatter::Format(reduced, 2, "sec"),
                                                helped.LeftHelpableCount),
                                     HelpedMessageSeconds);
            });
    }
    // Hiding comes after the request has been built, because OnHide clears the structure whose id
    // and tile it needs. The reply's handler uses only the message.
    Hide();
}

void BuildPostprocessHelpTooltip::OnClickPortrait(BuildPostprocessPortrait& portrait) {
    if (!portrait.Player || !portrait.Player->Valid) return;
    auto* popup = PopupGroup::Take<PlayerInfoPopup>();
    if (!popup) return;
    popup->Set(portrait.Player);
    HideIgnoreParent = popup->GetNode();
    popup->ShowCentred();
}

const std::string& BuildPostprocessHelpTooltip::TimeText() const {
    return _timerLabel->GetText();
}

} // namespace Tarvish
