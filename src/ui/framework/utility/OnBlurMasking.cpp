#include "ui/framework/utility/OnBlurMasking.h"

#include "ui/framework/utility/UIExtension.h"
#include "ui/framework/utility/UIUtility.h"

namespace Tarvish {

DEFINE_COMPONENT(OnBlurMasking, _blurTweener);

void OnBlurMasking::OnStart() {
    if (!_isInit) OnBlur(false);
}

void OnBlurMasking::OnBlur(bool enable) {
    _isInit = true;
    if (_blurTweener && UIExtension::SetActiveAnd(*_blurTweener, enable)) UIUtility::ReplayTweens(*_blurTweener);
}

} // namespace Tarvish
