// The overlay of one kind of cut-scene, over the scene's own picture: it opens and closes with its own animation.
#pragma once

#include "engine/base/Callback.h"
#include "engine/scene/Component.h"

namespace Tarvish {

class CutsceneUIBase : public Component {
    COMPONENT(CutsceneUIBase, Component)

public:
    /// Each calls back once its animation has finished.
    virtual void Open(Callback<> opened) = 0;
    virtual void Close(Callback<> closed) = 0;
};

} // namespace Tarvish
