// A plain curtain that fades in, and stays until it is closed or replaced.
#pragma once

#include "ui/screens/curtains/LoadingCurtainBase.h"

namespace Tarvish {

class BlankLoadingCurtain : public LoadingCurtainBase {
    COMPONENT(BlankLoadingCurtain, LoadingCurtainBase)

public:
    void Close() { SetState(LoadingState::Closing); }

private:
    void OnEnable() override;
    Routine CoShowRoutine();
};

} // namespace Tarvish
