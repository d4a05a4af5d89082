/*
 * Shows the overlay that belongs to a cut-scene's type and opens or closes this screen in step
 * with it. The overlay animates first and the screen follows in its callback, so
 * _currentCutsceneUI decides whether a late callback still counts.
 */
#include "ui/screens/cutscene/CutsceneGroup.h"

#include "ui/screens/cutscene/CutsceneUIBase.h"

#include <stdexcept>

namespace Tarvish {

DEFINE_COMPONENT(CutsceneGroup, _cutsceneUIList);

void CutsceneGroup::OnStart() {
    UIBase::OnStart();
    SetChildrenActive(false);
}

bool CutsceneGroup::Open() {
    throw std::logic_error("A cut-scene's screen opens only with its type");
}

void CutsceneGroup::Open(Cutscene::Type type, Callback<> opened) {
    const auto index = static_cast<std::size_t>(type);
    CutsceneUIBase* overlay = index < _cutsceneUIList.size() ? _cutsceneUIList[index].Get() : nullptr;
    // Set before the overlay opens, because the callback below compares against it.
    _currentCutsceneUI = overlay;
    if (!overlay) return opened();
    overlay->Open({this, [this, overlay = Ref<CutsceneUIBase>(overlay), opened] {
                       // A close that came first wins.
                       if (_currentCutsceneUI.Get() != overlay.Get()) return;
                       UIBase::Open();
                       opened();
                   }});
}

void CutsceneGroup::Close(Callback<> closed) {
    // Emptying the field first makes an opening callback that arrives later fail its check, so it
    // cannot open the screen again.
    CutsceneUIBase* overlay = std::exchange(_currentCutsceneUI, nullptr);
    if (!overlay) {
        UIBase::Close();
        return closed();
    }
    overlay->Close({this, [this, closed] {
                        UIBase::Close();
                        closed();
                    }});
}

} // namespace Tarvish
