/*
 * Lends stages from a pool, where a node's own active flag tells whether its stage is taken. Make
 * reuses the first inactive stage or adds one, and Release switches it off.
 */
#include "ui/framework/preview/UIModelRenderBuilder.h"

#include "core/collections/Collections.h"

namespace Tarvish {

DEFINE_COMPONENT(UIModelRenderBuilder, _baseComponent);

namespace {

/// Far enough for no camera to see its neighbour's model.
constexpr float StageSpacing = 1000;

} // namespace

void UIModelRenderBuilder::OnAwake() {
    _list.BaseObject = _baseComponent;
    _list.Clear();
}

UIModelRender* UIModelRenderBuilder::Make() {
    if (!HasInstance()) return nullptr;
    auto& list = Instance()->_list;
    int index = Collections::IndexOf(list, [](const auto& render) { return !render->GetNode()->IsActiveSelf(); });
    if (index < 0) index = list.Count();

    UIModelRender* render = list.GetOrAdd(index);
    // Stage 0 stands at 1000 and stage 1 at 2000, so none stands at the origin.
    render->GetNode()->SetLocalPosition({StageSpacing * static_cast<float>(index + 1), 0, 0});
    render->GetNode()->SetActive(true);
    return render;
}

void UIModelRenderBuilder::Release(UIModelRender* render) {
    if (render) render->GetNode()->SetActive(false);
}

} // namespace Tarvish
