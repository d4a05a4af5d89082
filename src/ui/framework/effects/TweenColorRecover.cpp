/*
 * Runs the base tween's own shutdown first, so that RecoverColor is written last.
 */
#include "ui/framework/effects/TweenColorRecover.h"

namespace Tarvish {

DEFINE_COMPONENT(TweenColorRecover, RecoverColor);

void TweenColorRecover::OnDisable() {
    TweenColor::OnDisable();
    SetValue(RecoverColor);
}

} // namespace Tarvish
