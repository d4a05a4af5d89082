// The asset test scene's few controls: the hour of its day, a button that stops and starts the day, and one back to
// the title.
#pragma once

#include "engine/scene/Component.h"

namespace Tarvish {

class SelectableButton;
class UILabel;

namespace AssetTest_PC {

class TestLightHandler;

class AssetTestPanel : public Component {
    COMPONENT(AssetTestPanel, Component)
private:
    void OnStart() override;
    void OnUpdate() override;
    void OnPlay();
    void OnBack();

    Link<TestLightHandler> _lights;
    Link<UILabel> _clock;
    Link<SelectableButton> _play;
    Link<SelectableButton> _back;
    std::string _shown;
};

} // namespace AssetTest_PC
} // namespace Tarvish
