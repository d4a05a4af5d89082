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
        // Faded away, the tab takes no clicks meant for the world behind it.
        _appearTweenerPlayer->Play(false, Callback<>{this, [this] { GetNode()->SetActive(false); }});
    }
}

} // namespace Tarvish
