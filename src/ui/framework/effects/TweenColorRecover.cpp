#include "ui/framework/effects/TweenColorRecover.h"

namespace Tarvish {

DEFINE_COMPONENT(TweenColorRecover, _recoverColor);

void TweenColorRecover::OnDisable() {
    TweenColor::OnDisable();
    SetValue(_recoverColor);
}

} // namespace Tarvish
