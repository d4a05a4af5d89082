/*
 * Fades a list in and passes on the clicks of lists inside it.
 */
#include "ui/screens/menu/IMenuList.h"

#include "ui/toolkit/tweens/TweenAlpha.h"

namespace Tarvish {

DEFINE_COMPONENT(IMenuList);

void IMenuList::Show(bool instant) {
    constexpr float FadeSeconds = 0.2f;
    // Only from hidden, so showing an active list again does not make it blink.
    if (!GetNode()->IsActiveSelf()) SetAlpha(0);
    GetNode()->SetActive(true);
    TweenAlpha::Begin(GetNode(), instant ? 0 : FadeSeconds, 1);
}

void IMenuList::Forward(IMenuList& inner) {
    inner.MenuClicked.Add(this, [this](MenuType type) { MenuClicked.Raise(type); });
}

} // namespace Tarvish
