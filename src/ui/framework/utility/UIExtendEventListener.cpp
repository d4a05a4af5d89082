/*
 * Raises the start and draw events of a node, while the header raises the others inline.
 */
#include "ui/framework/utility/UIExtendEventListener.h"

#include "engine/render/renderers/Renderer.h"

namespace Tarvish {

DEFINE_COMPONENT(UIExtendEventListener);

void UIExtendEventListener::OnStart() {
    // The renderer is looked up once, so one added after the start is not hooked. Without a
    // renderer, Started is still raised.
    if (auto* renderer = GetNode()->Get<Renderer>())
        renderer->WillRender.Add(this, [this] { WillRenderObject.Raise(GetNode()); });
    Started.Raise(GetNode());
}

} // namespace Tarvish
