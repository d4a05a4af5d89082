/*
 * Places a text under a marker, holds it at full alpha, then fades it frame by frame in a routine.
 * Show restarts that routine, so a new text replaces one still showing, and at the end
 * MapIndicators is told to hide the label.
 */
#include "ui/screens/map/FadeOutLabel.h"

#include "engine/base/Time.h"
#include "ui/screens/map/MapIndicator.h"
#include "ui/screens/map/MapIndicators.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/widgets/UIWidget.h"

namespace Tarvish {

DEFINE_COMPONENT(FadeOutLabel, _label, _showTime, _fadeoutTime, _posOffset);

UIWidget& FadeOutLabel::Widget() {
    if (!_widget) _widget = GetNode()->Get<UIWidget>();
    return *_widget;
}

void FadeOutLabel::Show(MapIndicator& indicator, const std::string& text) {
    Indicator = &indicator;
    _label->SetText(text);
    GetNode()->SetActive(true);
    Widget().SetAlpha(1);
    // The earlier run has to end first, or two routines would lower the same alpha and the older
    // one would hide the new text.
    _showing.Stop();
    _showing = StartRoutine(ShowThenFade());
}

Routine FadeOutLabel::ShowThenFade() {
    if (MapIndicator* marker = Indicator.Get(); marker && marker->Widget()) {
        // Its top centre under the middle of the marker's bottom edge.
        const float below = static_cast<float>(marker->Widget()->Height()) / 2 * marker->GetNode()->LocalScale().y;
        const float half = static_cast<float>(Widget().Height()) / 2;
        // A marker 40 high at scale 0.5 gives 10 below, a label 20 high another 10; with an offset
        // of -4 the label's centre lies 24 under the marker's.
        GetNode()->SetLocalPosition(marker->GetNode()->LocalPosition() +
                                    Vector3(_posOffset.x, _posOffset.y - below - half, 0));
    }
    for (float shown = 0; shown < _showTime; shown += Time::Delta()) co_await NextFrame();
    float alpha = 1;
    while (alpha > 0) {
        alpha -= Time::Delta() / _fadeoutTime;
        Widget().SetAlpha(std::max(alpha, 0.f));
        co_await NextFrame();
    }
    if (MapIndicators::HasInstance()) MapIndicators::Instance()->HideToolTipLabel();
}

} // namespace Tarvish
