/*
 * Places a widget over one structure and keeps its ring or gauge moving between server messages.
 * Set stores the structure, the message and a world offset, and flips the panels by status. Tick
 * then works only from that stored state, so it can run without a new message.
 */
#include "ui/screens/warpaccelerator/WarpAcceleratorOverWidget.h"

#include "actors/structures/Artifact.h"
#include "engine/scene/Node.h"
#include "render/camera/MainCamera.h"
#include "ui/toolkit/text/UILabel.h"

namespace Tarvish {

DEFINE_COMPONENT(WarpAcceleratorOverWidget);

using Status = Shared::Accelerator::AcceleratorStatus;

namespace {

/// Above the structure, in world units.
constexpr float Height = 300;

} // namespace

void WarpAcceleratorOverWidget::Set(Artifact& structure, const Messages::WarpAccelerator& accelerator) {
    // A different structure hides the old panels at once; ClearPanels also resets the remembered
    // requests, so the flips start afresh for the new one.
    if (_target.Get() != &structure) Clear();
    _target = &structure;
    _accelerator = accelerator;
    const Vector3 position = structure.GetNode()->Position();
    const Vector3 interaction = structure.InteractionPosition();
    // Horizontal shift from the node to its interaction point, with a fixed height. A node at x
    // 100, z 50 and an interaction point at x 130, z 90 give {30, 300, 40}, which Tick adds to the
    // node's current position.
    _targetOffset = {interaction.x - position.x, Height, interaction.z - position.z};
    switch (accelerator.Status) {
    case Status::Processing:
        ShowPhaseWidget(true);
        ShowWaitWidget(false);
        _phaseLabel->SetText(std::to_string(accelerator.CurrentPhase));
        _waveView.Set(accelerator.CurrentWave.value_or(0), accelerator.CurrentMaxWave.value_or(0));
        break;
    case Status::Intermission:
        ShowPhaseWidget(false);
        ShowWaitWidget(true);
        _waveView.Clear();
        break;
    default: break;
    }
}

void WarpAcceleratorOverWidget::Tick() {
    if (!_target) return GetNode()->SetActive(false);
    const Vector3 world = _target->GetNode()->Position() + _targetOffset;
    GetNode()->SetPosition(MainCamera::WorldToTesselPos(world, GetNode()->Parent()));
    switch (_accelerator.Status) {
    case Status::Waiting:
    case Status::Intermission: UpdateWaitGauge(_accelerator); break;
    case Status::Processing: UpdateProcessingPhase(_accelerator); break;
    default: break;
    }
}

void WarpAcceleratorOverWidget::Clear() {
    _target = nullptr;
    ClearPanels();
}

void WarpAcceleratorOverWidget::OnDisable() {
    Clear();
    WarpAcceleratorPanel::OnDisable();
}

} // namespace Tarvish
