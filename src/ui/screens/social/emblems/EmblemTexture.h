// Shows a cell of the emblem atlas on a textured widget, and keeps it right when the atlas grows or the cell's picture
// is drawn again.
#pragma once

#include "core/maths/Point2.h"
#include "engine/base/Owner.h"
#include "engine/scene/Component.h"

namespace Tarvish {
class UITexture;
}

namespace Tarvish::UI {

class EmblemAtlas;

class EmblemTexture : public Component {
    COMPONENT(EmblemTexture, Component)

public:
    /// Nothing for a missing widget; a negative cell leaves the widget as it was, for the caller hides it.
    static void Set(UITexture* comp, EmblemAtlas& atlas, Point2 pos);
    Point2 Pos() const { return _pos; }

private:
    void OnDestroy() override;
    void Bind(EmblemAtlas& atlas);
    void Show(Point2 pos);
    void OnResizeAtlasTexture() { Show(_pos); }
    void OnChangeImage(Point2 pos);

    Point2 _pos{-1, -1};
    Ref<UITexture> _texture;
    /// The atlas belongs to the tribe system, which a new session makes afresh.
    EmblemAtlas* _atlas = nullptr;
    Lifetime _atlasLifetime;
};

} // namespace Tarvish::UI
