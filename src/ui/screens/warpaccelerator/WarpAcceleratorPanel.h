// What the warp accelerator's HUD panel and its widget over the structure share: the phase ring with its cursor and
// its three stretches, the phase's number and waves, the wait gauge of an intermission, and the flips between them.
#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "net/messages/progression/WarpAccelerator.h"
#include "ui/screens/warpaccelerator/WarpAcceleratorWaveView.h"
#include "ui/toolkit/ListObjectPool.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/widgets/UISprite.h"

#include <array>
#include <optional>

namespace Tarvish {

class UILabel;
class UISprite;

class WarpAcceleratorPanel : public Component {
    COMPONENT(WarpAcceleratorPanel, Component)

public:
    /// The ring's colours for each stretch: the progress and the ground behind it.
    static const std::array<std::pair<Color, Color>, 3> StretchColors;

    /// Ends of the stretches as shares of the phase: half, all but the last 10 seconds, all.
    static std::array<float, 3> StretchEnds(float phaseTime);
    /// The phase's share gone at a time, from its end.
    static float ProgressAt(double statusUntil, double now, float phaseTime);
    /// The first stretch that the progress has not passed.
    static int StretchOf(float progress, const std::array<float, 3>& ends);

    void ShowPhaseWidget(bool show);
    void ShowWaitWidget(bool show);

protected:
    void OnAwake() override;
    void InitializeStateSprite();
    /// The ring and its cursor for now; returns the stretch reached.
    int UpdateProcessingPhase(const Messages::WarpAccelerator& accelerator);
    void UpdateWaitGauge(const Messages::WarpAccelerator& accelerator);
    /// Both panels hidden at once, the waves and the last requests forgotten.
    void ClearPanels();

    Link<Node> _phaseWidget;
    /// The template of the ring's pieces; each stretch takes two, its progress and its ground.
    ListObjectPool<UISprite> _phaseStateSprites;
    ListObjectPool<> _phaseStateSeparators;
    Link<UILabel> _phaseLabel;
    Link<Node> _phaseTimerCursor;
    WarpAcceleratorWaveView _waveView;
    Link<Node> _waitWidget;
    Link<UISprite> _waitTimerGauge;

    std::array<float, 3> _processingStateRatio{};

private:
    void Flip(Node& panel, bool show, std::optional<bool>& last);

    std::optional<bool> _isShowPhaseWidget;
    std::optional<bool> _isShowWaitWidget;
};

} // namespace Tarvish
