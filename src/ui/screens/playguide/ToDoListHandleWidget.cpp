#include "ui/screens/playguide/ToDoListHandleWidget.h"

#include "ui/framework/effects/TweenerPlayer.h"

namespace Tarvish {

DEFINE_COMPONENT(ToDoListHandleWidget, _appearTweenerPlayer);

void ToDoListHandleWidget::Show(bool show) {
    if (!_appearTweenerPlayer) {
        GetNode()->SetActive(show);
        return;
    }
    GetNode()->SetActive(true);
    if (show) {
        _appearTweenerPlayer->ResetToFirst();
        _appearTweenerPlayer->Play(true, Callback<>{});
    } else {
        _appearTweenerPlayer->ResetToLast();
        _appearTweenerPlayer->Play(false, Callback<>{});
    }
}

} // namespace Tarvish
