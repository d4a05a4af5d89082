// The gauge of a battle action or a pet's skill: its icon under a shade that draws back as the action goes on.
#pragma once

#include "ui/screens/hud/gauges/ProgressGauge.h"

#include <string_view>

namespace Tarvish {

class UISprite;

class ActionProgressGauge : public ProgressGauge {
    COMPONENT(ActionProgressGauge, ProgressGauge)

public:
    void Set(std::string_view sprite);

protected:
    void InitGauge() override;
    void DrawGauge(float ratio) override;
    bool EndedGauge(float time) override;

private:
    Ref<UISprite> _upperSprite;
    Ref<UISprite> _iconSprite;
    float _fadeTime = 0.3f;
    float _enableTime = 0;
};

/// The gauge of a gathering row, which its row plays itself and which stays where its template puts it.
class GatheringProgressGauge : public ProgressGauge {
    COMPONENT(GatheringProgressGauge, ProgressGauge)

protected:
    void OnEnable() override;
    void InitGauge() override;
    void DrawGauge(float ratio) override;
    bool EndedGauge(float time) override;
    void OnRunEnd() override { SetTimer(nullptr); }

private:
    Ref<UISprite> _gaugeSprite;
};

} // namespace Tarvish
