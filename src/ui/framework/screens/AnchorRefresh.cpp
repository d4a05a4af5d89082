/*
 * Goes depth first and refits a node's own rectangle before it goes down to the children, so that
 * these are laid out against a parent already brought up to date.
 */
#include "ui/framework/screens/AnchorRefresh.h"

#include "engine/base/Guarded.h"
#include "engine/scene/Node.h"
#include "ui/framework/screens/IScreenResizeReceiver.h"
#include "ui/toolkit/widgets/UIRect.h"

namespace Tarvish {

void RefreshAnchorsBelow(Node& root) {
    if (auto* rect = root.Get<UIRect>()) rect->ResetAndUpdateAnchors();
    for (auto* receiver : root.GetAll<IScreenResizeReceiver>()) Guarded([&] { receiver->OnChangeScreenSize(); });
    for (Node* child : root.Children()) RefreshAnchorsBelow(*child);
}

} // namespace Tarvish
