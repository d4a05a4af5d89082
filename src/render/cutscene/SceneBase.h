// The base of a cut-scene's object: the loader plays it once, and it calls back when it has ended.
#pragma once

#include "engine/base/Callback.h"
#include "engine/scene/Component.h"

#include <vector>

namespace Tarvish::Cutscene {

class SceneBase : public Component {
    COMPONENT(SceneBase, Component)

public:
    using Arguments = std::vector<int>;

    virtual void Play(Callback<> ended, const Arguments& arguments) = 0;
};

} // namespace Tarvish::Cutscene
