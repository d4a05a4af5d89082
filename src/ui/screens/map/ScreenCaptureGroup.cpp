#include "ui/screens/map/ScreenCaptureGroup.h"
#include "actors/player/PlayerBehavior.h"
#include "actors/vehicles/Driver.h"
#include "actors/vehicles/VehicleAirBalloon.h"

#include "app/platform/Gallery.h"
#include "app/platform/Platform.h"
#include "audio/SoundManager.h"
#include "core/text/L10N.h"
#include "engine/render/Texture.h"
#include "engine/scene/Node.h"
#include "logic/estates/EstateSystem.h"
#include "logic/input/InputSystem.h"
#include "render/camera/CameraController.h"
#include "ui/framework/controls/buttons/SelectableButton.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/framework/screens/VisibleController.h"
#include "ui/screens/alarms/AlarmGroup.h"
#include "ui/screens/messagebox/MessageBox.h"
#include "ui/toolkit/events/PointerEvents.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/widgets/UITexture.h"

namespace Tarvish {

DEFINE_COMPONENT(ScreenCaptureGroup, _closeButton, _labelScreenshot, _captureButton, _personalMapsButton,
                 _textPersonalMapsTooltip, _renderTexture, _preview, _top, _controller, _cameraSound, _defaultEffects);

namespace {

using L10N::T::_;

/// The other screens, but never the alarms or a question being asked.
bool IsHiddenWhileCapturing(const VisibleController& controller, const Node& self) {
    const Node* node = controller.GetNode();
    return !node->IsUnder(&self) && !node->GetInParents<AlarmGroup>() && !node->GetInParents<MessageBox>();
}

} // namespace

void ScreenCaptureGroup::OnAwake() {
    UIBase::OnAwake();
    PointerEvents::Get(_closeButton.Get())->Clicked.Add(this, [this](Node*) { Close(); });
    PointerEvents::Get(_renderTexture->GetNode())->Clicked.Add(this, [this](Node*) { SetReady(); });
    _captureButton->Clicked.Add(this, &ScreenCaptureGroup::TakeScreenshot);
    _effect = _defaultEffects;
    OnOpenSucceed.Add(this, &ScreenCaptureGroup::OnOpened);
    OnCloseSucceed.Add(this, &ScreenCaptureGroup::OnClosed);
    // A hovering balloon sways: no tilt effect until it stops, and then the usual effects again.
    VehicleAirBalloon::HoveringChanged.Add(this, [this](bool hovering) {
        if (hovering)
            ToggleScreenEffect(EffectEnum::Tilt, false);
        else
            ResetScreenEffects();
    });
}

void ScreenCaptureGroup::OnStart() {
    InputSystem::Instance()->On(InputCommand::ScreenCapture, this, &ScreenCaptureGroup::OnCaptureCommand);
}

void ScreenCaptureGroup::OnCaptureCommand(const InputCommandMessage&) {
    if (IsOpened() && _capturing) return;
    Open(false);
    TakeScreenshot();
}

bool ScreenCaptureGroup::Open() {
    // A hovering balloon keeps its own wide, locked view.
    const PlayerBehavior* player = PlayerBehavior::LocalPlayer();
    return Open(!(player && player->Driver && player->Driver->IsHovering()));
}

bool ScreenCaptureGroup::Open(bool zoomOut) {
    _zoomOut = zoomOut;
    return UIBase::Open();
}

void ScreenCaptureGroup::ToggleScreenEffect(EffectEnum effect, bool on) {
    _effect = on ? (_effect | effect) : static_cast<EffectEnum>(static_cast<int>(_effect) & ~static_cast<int>(effect));
}

void ScreenCaptureGroup::OnOpened() {
    SetReady();
    if (!_zoomOut) return;
    if (CameraController::HasInstance()) {
        CameraController& camera = *CameraController::Instance();
        _prevZoom = camera.CurrentZoom();
        camera.ZoomRange(ZoomedOut, CameraController::DefaultMaxZoom, ZoomSeconds).Zoom(ZoomedOut, ZoomSeconds);
    }
    VisibleController::Hide(
        [this](const VisibleController& controller) { return IsHiddenWhileCapturing(controller, *GetNode()); }, true,
        HideKey, ZoomSeconds);
}

void ScreenCaptureGroup::OnClosed() {
    if (_zoomOut && CameraController::HasInstance()) {
        CameraController::Instance()
            ->ZoomRange(CameraController::DefaultMinZoom, CameraController::DefaultMaxZoom, ZoomSeconds)
            .Zoom(_prevZoom, ZoomSeconds);
    }
    _renderTexture->SetMainTexture(nullptr);
    VisibleController::Hide(
        [this](const VisibleController& controller) { return IsHiddenWhileCapturing(controller, *GetNode()); }, false,
        HideKey, ZoomSeconds);
}

void ScreenCaptureGroup::SetReady() {
    _preview->SetActive(false);
    _top->SetActive(true);
    _controller->SetActive(true);
    _labelScreenshot->SetActive(true);
    _captureButton->GetNode()->SetActive(true);
    _personalMapsButton->GetNode()->SetActive(true);
    _textPersonalMapsTooltip->GetNode()->SetActive(true);
    const auto& island = EstateSystem::Instance()->PersonalIslandInfo();
    const bool hasArea =
        island && !(island->EstateCellArea.first == Point2() && island->EstateCellArea.second == Point2());
    // TODO(island map capture): with an estate area the button reads "개인섬 전체" and photographs the whole estate
    // (PersonalMaps::Capture); until that capture exists it stays disabled.
    _personalMapsButton->SetDisabled(true);
    _textPersonalMapsTooltip->SetText(!island   ? _("개인섬에서 가능")
                                      : hasArea ? _("개인섬 전체")
                                                : _("개인섬 사유지 선언 필요"));
}

void ScreenCaptureGroup::TakeScreenshot() {
    Platform::Instance().RequestPermission(
        "WRITE_EXTERNAL_STORAGE",
        {this, [this](bool granted) {
             if (!granted) return void(Close());
             _capturing = true;
             ScreenCapture::Capture(
                 {.NoUI = true, .Effect = _effect, .Logo = true, .OnResult = {this, &ScreenCaptureGroup::OnPicture}});
             SoundManager::PlayEvent(_cameraSound, SoundPosition{});
         }});
}

void ScreenCaptureGroup::OnPicture(std::shared_ptr<Texture> picture) {
    _capturing = false;
    if (!picture) return UIManager::SystemMsg(_("스크린샷을 저장하지 못했습니다."), 3);
    // Told only once the file is there, so that a full disk is not reported as a kept picture.
    _lastPicture = Gallery::Save(picture->Pixels().EncodePng(), ".png");
    UIManager::SystemMsg(_lastPicture ? _("스크린샷이 저장되었습니다.") : _("스크린샷을 저장하지 못했습니다."), 3);
    _renderTexture->SetMainTexture(std::move(picture));
    _preview->SetActive(true);
    _labelScreenshot->SetActive(false);
    _captureButton->GetNode()->SetActive(false);
    _personalMapsButton->GetNode()->SetActive(false);
    _textPersonalMapsTooltip->GetNode()->SetActive(false);
}

} // namespace Tarvish
