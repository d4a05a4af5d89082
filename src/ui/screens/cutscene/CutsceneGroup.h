// Hosts the overlay of the cut-scene that plays. Only the cut-scene loader opens and closes it: Back and the screen
// stack never end a cut-scene.
#pragma once

#include "engine/base/Callback.h"
#include "render/cutscene/CutsceneType.h"
#include "ui/framework/screens/UIBase.h"

#include <vector>

namespace Tarvish {

class CutsceneUIBase;

class CutsceneGroup : public UIBase {
    COMPONENT(CutsceneGroup, UIBase)

public:
    /// Without an overlay for the type the callback runs at once and the screen stays closed.
    void Open(Cutscene::Type type, Callback<> opened);
    void Close(Callback<> closed);
    CutsceneUIBase* CurrentCutsceneUI() const { return _currentCutsceneUI; }

    /// Not supported: a cut-scene names its type.
    bool Open() override;
    bool Close() override { return false; }

protected:
    bool TryOpen() override { return true; }

private:
    void OnStart() override;

    /// By cut-scene type.
    std::vector<Link<CutsceneUIBase>> _cutsceneUIList;
    Ref<CutsceneUIBase> _currentCutsceneUI;
};

} // namespace Tarvish
