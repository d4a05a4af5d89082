// A ring of six segments that chase round it while something is awaited, or fill up with its progress.
#pragma once

#include "engine/math/Color.h"
#include "engine/reflect/Enum.h"
#include "engine/scene/Component.h"

#include <vector>

namespace Tarvish {

class UISprite;

class LoadingIconControl : public Component {
    COMPONENT(LoadingIconControl, Component)

public:
    NESTED_ENUM(LoadingEnum, Looping, Ratio);

    // Enabling starts one of these; neither does anything while the ring is busy.
    void StartLoop(float secondsPerSegment);
    void StartLoadingGauge();
    void StopLoading();

    /// What the gauge fills towards. At 1 it fades out.
    void SetTargetRatio(float ratio);
    /// Shows that much at once.
    void SetRatio(float ratio);
    /// Counted clockwise from the top, round and round.
    UISprite& GetUpper(int index);

private:
    void OnAwake() override;
    void OnEnable() override;
    void OnDisable() override { StopLoading(); }

    void Begin(Routine routine);
    Routine Loop(float secondsPerSegment);
    Routine Fill();

    /// The template of the segments.
    Link<UISprite> _loadingUpperBase;
    Color _loadingUpperColor = Colors::White;
    /// Over how many segments the light fades.
    int _loopingUpperCount = 3;
    bool _destoryUpperWhenDisable = true;
    LoadingEnum _loadingType = LoadingEnum::Looping;

    std::vector<Ref<UISprite>> _loadingUppers;
    RoutineHandle _loading;
    float _targetRatio = 0;
};

} // namespace Tarvish
