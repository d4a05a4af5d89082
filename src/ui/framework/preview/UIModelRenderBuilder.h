// Hands out the stages of model previews and takes them back. A scene gets one by extending "ui/model_stages".
#pragma once

#include "core/scene/Singleton.h"
#include "ui/framework/preview/UIModelRender.h"
#include "ui/toolkit/ListObjectPool.h"

namespace Tarvish {

class UIModelRenderBuilder : public Singleton<UIModelRenderBuilder> {
    COMPONENT(UIModelRenderBuilder, Singleton)

public:
    /// Null in a scene without a builder.
    static UIModelRender* Make();
    /// Ignores null.
    static void Release(UIModelRender* render);

private:
    void OnAwake() override;

    Link<UIModelRender> _baseComponent;
    /// Never shrinks; an inactive stage is free.
    ListObjectPool<UIModelRender> _list;
};

} // namespace Tarvish
