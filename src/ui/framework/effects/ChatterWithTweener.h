// Writes an animated notice's texts into the chat as a system line as it starts to play, so that what flashed by can
// be read again.
#pragma once

#include "engine/scene/Component.h"

#include <vector>

namespace Tarvish {

class UILabel;

class ChatterWithTweener : public Component {
    COMPONENT(ChatterWithTweener, Component)

protected:
    void OnAwake() override;

private:
    void OnPlayed();

    std::vector<Ref<UILabel>> _toBeChatted;
};

} // namespace Tarvish
