// A shine that runs over any widget, in its shape: a second widget on its node that repeats its geometry.
#pragma once

#include "ui/toolkit/widgets/UIWidget.h"

namespace Tarvish {

class Glitter : public UIWidget {
    COMPONENT(Glitter, UIWidget)

public:
    /// Nothing happens to a widget without a texture.
    static void On(UIWidget* widget, Color color = Colors::White);
    static void Off(UIWidget* widget);

    std::shared_ptr<Texture> GetMainTexture() const override;
    std::shared_ptr<Shader> GetShader() const override;

private:
    void OnLateUpdate() override;
    void OnFill(UIGeometry::Arguments& arguments) override;

    Ref<UIWidget> _target;
};

} // namespace Tarvish
