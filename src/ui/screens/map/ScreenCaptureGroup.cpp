/*
 * Takes pictures of the game and saves them to the gallery: a screenshot with a preview, a
 * photograph of the player's personal estate, and captures for developers. Both of the player's
 * paths ask for the storage permission, call PrepareEstateView(true), start work that reports
 * through a callback, and call PrepareEstateView(false) once the result comes. SetReady brings
 * back the starting layout after a preview or the estate work. Opening may also zoom the camera
 * out and hide other screens; _zoomOut carries that choice from Open to OnOpened and OnClosed.
 */
#include "ui/screens/map/ScreenCaptureGroup.h"
#include "actors/player/PlayerBehavior.h"
#include "actors/vehicles/Driver.h"
#include "actors/vehicles/VehicleAirBalloon.h"

#include "app/platform/Gallery.h"
#include "app/platform/Platform.h"
#include "audio/SoundManager.h"
#include "core/formatting/TimedeltaFormatter.h"
#include "core/logging/Debug.h"
#include "core/scene/LayerHelper.h"
#include "core/text/L10N.h"
#include "engine/base/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Image.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture.h"
#include "engine/scene/Node.h"
#include "engine/window/Screen.h"
#include "logic/estates/EstateSystem.h"
#include "logic/input/InputSystem.h"
#include "render/camera/CameraController.h"
#include "render/capture/PersonalMaps.h"
#include "ui/framework/controls/buttons/SelectableButton.h"
#include "ui/framework/controls/text/UISpriteLabel.h"
#include "ui/framework/screens/ScreenHooks.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/framework/screens/VisibleController.h"
#include "ui/framework/utility/UIUtility.h"
#include "ui/screens/alarms/AlarmGroup.h"
#include "ui/screens/messagebox/MessageBox.h"
#include "ui/toolkit/events/PointerEvents.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/tweens/TweenFloat.h"
#include "ui/toolkit/widgets/UISprite.h"
#include "ui/toolkit/widgets/UITexture.h"
#include "ui/toolkit/widgets/UIWidget.h"

#include <algorithm>
#include <cmath>

namespace Tarvish {

DEFINE_COMPONENT(ScreenCaptureGroup, _closeButton, _labelScreenshot, _captureButton, _personalMapsButton,
                 _textPersonalMapsTooltip, _renderTexture, _pictureRoom, _preview, _top, _controller,
                 _waitingForPersonalMaps, _captureProgress, _textProgress, _tweenProgress, _progressFill,
                 _textRemainTimeTooltip, _personalMapsCancelButton, _cameraSound, _defaultEffects);

namespace {

using L10N::T::_;
using Render::PersonalMaps::PersonalMaps;

/// The time left when `progress` of the work took `elapsed` seconds; 0 before there is any progress.
double RemainingSeconds(double elapsed, float progress) {
    // Assumes that the work goes on at its average speed so far: 30 seconds for 0.25 gives 120 in
    // total, so 90 are left.
    return progress > 0 ? elapsed / progress - elapsed : 0;
}

// The instance is checked first, so that asking does not depend on the estate photographer having
// been made.
bool IsPhotographingEstate() {
    return PersonalMaps::HasInstance() && PersonalMaps::Instance()->IsWorking();
}

/// The other screens, but never the alarms or a question being asked.
bool IsHiddenWhileCapturing(const VisibleController& controller, const Node& self) {
    const Node* node = controller.GetNode();
    return !node->IsUnder(&self) && !node->GetInParents<AlarmGroup>() && !node->GetInParents<MessageBox>();
}

// The capture keys work whether the screen has been made or not; the developers' ones in debug builds only.
template <class Action>
void OnKey(const Owner& owner, InputCommand command, Action action) {
    InputSystem::Instance()->On(command, &owner, [action] {
        if (auto* screen = UIManager::FindScript<ScreenCaptureGroup>()) action(*screen);
    });
}

// The value is never read: initialising it is what registers the hook, before the program needs
// the keys.
const bool hooked = ScreenHooks::Add("ScreenCaptureGroup", [](const Owner& owner) {
    OnKey(owner, InputCommand::ScreenCapture, [](ScreenCaptureGroup& screen) { screen.OnCaptureCommand(); });
    if (!Debug::IsDebugBuild()) return;
    OnKey(owner, InputCommand::ScreenCaptureForEditor,
          [](ScreenCaptureGroup& screen) { screen.SaveDevelopmentCapture(false); });
    OnKey(owner, InputCommand::ScreenCaptureNoUIForEditor,
          [](ScreenCaptureGroup& screen) { screen.SaveDevelopmentCapture(true); });
    OnKey(owner, InputCommand::ScreenCaptureUIOnlyForEditor,
          [](ScreenCaptureGroup& screen) { screen.SaveInterfaceCapture(); });
});

} // namespace

void ScreenCaptureGroup::OnAwake() {
    UIBase::OnAwake();
    PointerEvents::Get(_closeButton.Get())->Clicked.Add(this, [this](Node*) { Close(); });
    // A click on the preview picture dismisses it and brings the buttons back.
    PointerEvents::Get(_renderTexture->GetNode())->Clicked.Add(this, [this](Node*) { SetReady(); });
    _captureButton->Clicked.Add(this, &ScreenCaptureGroup::TakeScreenshot);
    _personalMapsButton->Clicked.Add(this, &ScreenCaptureGroup::AskPersonalMaps);
    _personalMapsCancelButton->Clicked.Add(this, &ScreenCaptureGroup::AskCancelPersonalMaps);
    // The tween only produces numbers; this callback turns each of them into the fill of the
    // progress bar.
    _tweenProgress->SetCallback({this, [this](float value, bool) { _progressFill->SetFillAmount(value); }});
    // Must come before the hovering check below, which takes Tilt out of _effect and would
    // otherwise be overwritten.
    _effect = _defaultEffects;
    // A balloon that was hovering before the screen was made.
    const PlayerBehavior* player = PlayerBehavior::LocalPlayer();
    if (player && player->Driver && player->Driver->IsHovering()) ToggleScreenEffect(EffectEnum::Tilt, false);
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

// Goes straight to the capture, without the permission request, the estate preparation or the
// preview of TakeScreenshot. A null picture is dropped without a message.
void ScreenCaptureGroup::SaveDevelopmentCapture(bool noUI) {
    ScreenCapture::Capture({.NoUI = noUI, .OnResult = {this, [](std::shared_ptr<Texture> picture) {
                                                           if (!picture) return;
                                                           Gallery::Save(picture->Pixels().EncodePng(), ".png",
                                                                         Gallery::DevelopmentName(Time::Unix()));
                                                       }}});
}

void ScreenCaptureGroup::SaveInterfaceCapture() {
    // Every camera of the interface, in its order, over a clear picture; the widgets' blending leaves their coverage in
    // the alpha, and the colours are taken back out of it.
    const auto canvas =
        RenderTexture::Temporary(Screen::Width(), Screen::Height(), RenderTexture::Depth::DepthAndStencil);
    // The picture has to start out fully transparent, since the alpha left at the end is read as
    // the coverage of the interface.
    Graphics::Clear(canvas.get(), Colors::Clear);
    for (Camera* camera : Camera::All()) {
        if (!camera->Mask.Contains(LayerHelper::UILayer()) && !camera->Mask.Contains(LayerHelper::UIOverLayer()))
            continue;
        // Keeps the settings part of the camera, so that the changed target and clear mode are
        // both put back after the one render.
        const CameraSettings kept = *camera;
        camera->Target = canvas;
        // Clearing to a colour would wipe out what the cameras before this one have drawn;
        // clearing only the depth keeps it.
        if (camera->Clear == CameraClear::Color) camera->Clear = CameraClear::Depth;
        camera->Render();
        static_cast<CameraSettings&>(*camera) = kept;
    }
    Image pixels = Graphics::ReadPixels(*canvas);
    for (int y = 0; y < pixels.Height(); ++y) {
        uint8_t* row = pixels.Row(y);
        for (int x = 0; x < pixels.Width(); ++x) {
            uint8_t* pixel = row + x * 4;
            // Nothing was drawn here, and the division below needs an alpha other than zero.
            if (pixel[3] == 0) continue;
            // Divides the coverage back out of each colour: 64 at alpha 128 becomes 64 * 255 / 128
            // = 127. Blending can leave a colour above its alpha, as 200 at alpha 100, which would
            // give 510 and wrap round in a byte without the limit of 255.
            for (int channel = 0; channel < 3; ++channel)
                pixel[channel] = static_cast<uint8_t>(std::min(255, pixel[channel] * 255 / pixel[3]));
        }
    }
    Gallery::Save(pixels.EncodePng(), ".png", Gallery::DevelopmentName(Time::Unix()));
}

// Opens the screen and takes the picture in one go. A press while a capture is still waiting for
// its picture is ignored. Passing false keeps OnOpened from zooming out and hiding the other
// screens.
void ScreenCaptureGroup::OnCaptureCommand() {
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
    // Set before the base class opens the screen, because OnOpened reads it to decide on the zoom.
    _zoomOut = zoomOut;
    return UIBase::Open();
}

// Treats the effects as bits of one number. With bits 6 set, switching off effect 2 leaves 4, and
// switching it on again gives 6; repeating either call changes nothing further. The result takes
// effect at the next TakeScreenshot, which passes _effect on.
void ScreenCaptureGroup::ToggleScreenEffect(EffectEnum effect, bool on) {
    _effect = on ? (_effect | effect) : static_cast<EffectEnum>(static_cast<int>(_effect) & ~static_cast<int>(effect));
}

void ScreenCaptureGroup::OnOpened() {
    SetReady();
    if (!_zoomOut) return;
    if (CameraController::HasInstance()) {
        CameraController& camera = *CameraController::Instance();
        // Read before the zoom is changed, since OnClosed returns to this value.
        _prevZoom = camera.CurrentZoom();
        // The range is widened first, so that its lower limit is already the zoom that is then
        // asked for.
        camera.ZoomRange(ZoomedOut, CameraController::DefaultMaxZoom, ZoomSeconds).Zoom(ZoomedOut, ZoomSeconds);
    }
    // OnClosed makes the same call with false. The condition and HideKey have to match there, or
    // screens hidden here would not be the ones released.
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
    // Takes the picture off the widget; with no texture set, FitPreview has nothing to fit and
    // returns early.
    _renderTexture->SetMainTexture(nullptr);
    VisibleController::Hide(
        [this](const VisibleController& controller) { return IsHiddenWhileCapturing(controller, *GetNode()); }, false,
        HideKey, ZoomSeconds);
}

// The layout from which a picture can be taken. It undoes what ShowPreview and
// ShowPersonalMapsProgress switch on and off, so a node that either of them starts to change needs
// its counterpart here. The estate button and its tooltip are worked out afresh on each call.
void ScreenCaptureGroup::SetReady() {
    _preview->SetActive(false);
    _waitingForPersonalMaps->SetActive(false);
    _top->SetActive(true);
    _controller->SetActive(true);
    _labelScreenshot->SetActive(true);
    _captureButton->GetNode()->SetActive(true);
    _personalMapsButton->GetNode()->SetActive(true);
    _textPersonalMapsTooltip->GetNode()->SetActive(true);
    const auto& island = EstateSystem::Instance()->PersonalIslandInfo();
    const bool hasArea = PersonalMapsTiles().has_value();
    _personalMapsButton->SetDisabled(!hasArea);
    // Three cases: no personal island, an island with a declared area, and an island on which
    // nothing has been declared yet. Only the second leaves the button enabled.
    _textPersonalMapsTooltip->SetText(!island   ? _("개인섬에서 가능")
                                      : hasArea ? _("개인섬 전체")
                                                : _("개인섬 사유지 선언 필요"));
}

// While the estate is being photographed, the request to close turns into the question whether to
// cancel, and the screen stays open.
bool ScreenCaptureGroup::TryClose() {
    if (IsPhotographingEstate()) {
        AskCancelPersonalMaps();
        return false;
    }
    return UIBase::TryClose();
}

std::optional<std::pair<Point2, Point2>> ScreenCaptureGroup::PersonalMapsTiles() {
    const auto& island = EstateSystem::Instance()->PersonalIslandInfo();
    if (!island) return std::nullopt;
    const Point2 first(island->EstateCellArea.first), last(island->EstateCellArea.second);
    // Two corners at the default point stand for an island without a declared area.
    if (first == Point2() && last == Point2()) return std::nullopt;
    constexpr int Cell = EstateSystem::EstateGridSize;
    // Turns cells into tiles. The last cell belongs to the area, so the second point is moved one
    // cell on, to its far edge: cells (2, 3) to (4, 5) become (2, 3) * Cell to (5, 6) * Cell,
    // three cells each way.
    return std::pair(first * Cell, (last + Point2(1, 1)) * Cell);
}

// Called with true before a capture and with false after it, whatever the outcome; a missing
// second call would leave the owner popup disabled and the estate's lines hidden.
void ScreenCaptureGroup::PrepareEstateView(bool capturing) {
    EstateSystem& estates = *EstateSystem::Instance();
    estates.DisableEstateOwnerPopup = capturing;
    if (capturing) {
        // Only the player's own or the tribe's: the lines of someone else's estate stay in the picture.
        const auto& current = estates.CurrentEstate();
        _estateIdForHideLines = current && current->IsLocalPlayers() ? current->Id : std::string();
        if (!_estateIdForHideLines.empty()) estates.SetVisibleEstateLines(_estateIdForHideLines, false);
    } else if (!_estateIdForHideLines.empty()) {
        // Uses the id remembered at the start, not the current estate, which may have changed
        // since. The exchange also forgets it, so a second call with false shows nothing twice.
        estates.SetVisibleEstateLines(std::exchange(_estateIdForHideLines, {}), true);
    }
}

void ScreenCaptureGroup::AskPersonalMaps() {
    if (!PersonalMapsTiles() || IsPhotographingEstate()) return;
    UIManager::GetMessageBox()->Show(_("개인섬 사유지를 촬영하시겠습니까?"),
                                     _("[icon=icon_make_alert] 선언한 사유지 기반으로 섬을 "
                                       "촬영합니다.\n[icon=icon_make_alert] 같은 크기의 사유지여도 "
                                       "선언된 모양에 따라 촬영되는 범위가 달라집니다."),
                                     MessageBox::OnOkCancel{this, &ScreenCaptureGroup::OnPersonalMapsConfirmed});
}

void ScreenCaptureGroup::OnPersonalMapsConfirmed(bool confirmed) {
    if (!confirmed) return;
    // The answer arrives through a callback, so the work goes on in there and not after this call.
    Platform::Instance().RequestPermission("WRITE_EXTERNAL_STORAGE", {this, [this](bool granted) {
                                                                          if (!granted) return CloseRefused();
                                                                          TakePersonalMaps();
                                                                      }});
}

void ScreenCaptureGroup::TakePersonalMaps() {
    const auto tiles = PersonalMapsTiles();
    // Checked again, although AskPersonalMaps did so: the area or the state of the work may have
    // changed while the question and the permission were open.
    if (!tiles || IsPhotographingEstate()) return;
    PrepareEstateView(true);
    // Reporting zero shows the progress display at once and starts the clock for the estimate,
    // before the first real report comes in.
    OnPersonalMapsProgress(0.f);
    PersonalMaps::Instance()->Capture(tiles->first, tiles->second, {this, &ScreenCaptureGroup::OnPersonalMapsProgress},
                                      {this, &ScreenCaptureGroup::OnPersonalMapsResult});
}

// An absent value hides the progress display. A value of zero or less restarts the clock, so the
// elapsed time counts from the latest such report.
void ScreenCaptureGroup::OnPersonalMapsProgress(std::optional<float> progress) {
    _captureProgress->SetActive(progress.has_value());
    if (!progress) return;
    if (*progress <= 0) _captureStartTime = Time::Real();
    ShowPersonalMapsProgress(*progress, Time::Real() - _captureStartTime);
}

void ScreenCaptureGroup::ShowPersonalMapsProgress(float progress, double elapsed) {
    _waitingForPersonalMaps->SetActive(true);
    _captureProgress->SetActive(true);
    _top->SetActive(false);
    _controller->SetActive(false);
    const float done = std::clamp(progress, 0.f, 1.f);
    _textProgress->SetText(L10N::T::Format("{0:P0}", done));
    // Zero is set directly on both the tween and the bar, so that a new run does not begin with
    // the fill left over from the one before.
    if (done > 0) {
        _tweenProgress->Begin(done);
    } else {
        _tweenProgress->SetValue(0);
        _progressFill->SetFillAmount(0);
    }
    const double remaining = RemainingSeconds(elapsed, done);
    // No estimate is shown before there is progress to reckon from, nor once the work is done.
    const bool showsEstimate = remaining > 0 && done < 1;
    _textRemainTimeTooltip->GetNode()->SetActive(showsEstimate);
    if (showsEstimate)
        _textRemainTimeTooltip->SetText(
            _("<em>{0}</em> 뒤 완료 예상", TimedeltaFormatter::Format(remaining, 2, "sec")));
}

void ScreenCaptureGroup::OnPersonalMapsResult(std::optional<std::string> jpeg) {
    // A question to cancel may still be open.
    if (MessageBox* box = UIManager::GetMessageBox(); box && box->IsShow()) box->Hide();
    // Tells a cancelled run from a failed one: both can end without a file, but only the failure
    // gets a message.
    const bool canceled = PersonalMaps::Instance()->IsCanceled();
    // Told only once the file is there, as for a screenshot.
    const auto file = jpeg ? Gallery::Save(*jpeg, ".jpeg") : std::nullopt;
    if (file) {
        _lastPicture = file;
        UIManager::SystemMsg(_("사유지 스크린샷이 저장되었습니다."), 3);
    } else if (!canceled) {
        UIManager::SystemMsg(_("사유지 스크린샷 저장에 실패했습니다."), 3);
    }
    SetReady();
    PrepareEstateView(false);
}

void ScreenCaptureGroup::AskCancelPersonalMaps() {
    if (!IsPhotographingEstate() || PersonalMaps::Instance()->IsCanceled()) return;
    UIManager::GetMessageBox()->Show(_("개인섬 촬영을 취소하시겠습니까?"),
                                     _("[icon=icon_make_alert] 촬영 중간 취소 시 사진은 저장되지 않습니다."),
                                     MessageBox::OnOkCancel{this, [](bool confirmed) {
                                                                // The work may have ended while the question was
                                                                // open, so it is checked once more before
                                                                // cancelling.
                                                                if (confirmed && IsPhotographingEstate())
                                                                    PersonalMaps::Instance()->Cancel();
                                                            }});
}

void ScreenCaptureGroup::TakeScreenshot() {
    Platform::Instance().RequestPermission(
        "WRITE_EXTERNAL_STORAGE",
        {this, [this](bool granted) {
             if (!granted) return CloseRefused();
             // Set only once permission is granted; OnPicture clears it. A refusal therefore
             // leaves no capture pending, and the capture key keeps working.
             _capturing = true;
             // The estate's lines must be gone before the capture starts, or they would be in the
             // picture.
             PrepareEstateView(true);
             ScreenCapture::Capture(
                 {.NoUI = true, .Effect = _effect, .Logo = true, .OnResult = {this, &ScreenCaptureGroup::OnPicture}});
             SoundManager::PlayEvent(_cameraSound, SoundPosition{});
         }});
}

void ScreenCaptureGroup::CloseRefused() {
    Close();
    // Pressing the shutter again would be refused the same way, so the player is told what stands in the way.
    UIManager::SystemMsg(_("사진 저장을 허용해야 스크린샷을 찍을 수 있습니다."));
}

void ScreenCaptureGroup::OnPicture(std::shared_ptr<Texture> picture) {
    // Both resets come before the check for a missing picture, so that a failed capture also frees
    // the capture key and brings the estate's lines back.
    _capturing = false;
    PrepareEstateView(false);
    if (!picture) return UIManager::SystemMsg(_("스크린샷을 저장하지 못했습니다."), 3);
    // Told only once the file is there, so that a full disk is not reported as a kept picture.
    _lastPicture = Gallery::Save(picture->Pixels().EncodePng(), ".png");
    UIManager::SystemMsg(_lastPicture ? _("스크린샷이 저장되었습니다.") : _("스크린샷을 저장하지 못했습니다."), 3);
    // The preview appears even if saving failed. The pointer is moved away here, so the pixels
    // have to be encoded before this.
    ShowPreview(std::move(picture));
}

void ScreenCaptureGroup::ShowPreview(std::shared_ptr<Texture> picture) {
    // The texture goes in first, because FitPreview takes the picture's proportions from it.
    _renderTexture->SetMainTexture(std::move(picture));
    _preview->SetActive(true);
    FitPreview();
    _labelScreenshot->SetActive(false);
    _captureButton->GetNode()->SetActive(false);
    _personalMapsButton->GetNode()->SetActive(false);
    _textPersonalMapsTooltip->GetNode()->SetActive(false);
}

void ScreenCaptureGroup::OnScreenResized() {
    UIBase::OnScreenResized();
    // The room for the picture changes with the screen, so a preview on show is fitted again;
    // without one this does nothing.
    FitPreview();
}

void ScreenCaptureGroup::FitPreview() {
    const std::shared_ptr<Texture> picture = _renderTexture->GetMainTexture();
    if (!picture || picture->Width() <= 0 || picture->Height() <= 0) return;
    // The room's size follows its anchors, so they are brought up to date before it is measured.
    UIUtility::UpdateAnchors(_pictureRoom->GetNode());
    // The smaller ratio keeps the whole picture inside the room in its own proportions: 1920 by
    // 1080 in a room of 800 by 600 gives 0.417 and 0.556, hence a preview of 800 by 450.
    const float scale = std::min(_pictureRoom->GetWidth() / static_cast<float>(picture->Width()),
                                 _pictureRoom->GetHeight() / static_cast<float>(picture->Height()));
    // A room without width or height gives no usable scale, and the widget keeps its earlier size.
    if (scale <= 0) return;
    _renderTexture->SetDimensions(static_cast<int>(std::lround(picture->Width() * scale)),
                                  static_cast<int>(std::lround(picture->Height() * scale)));
}

} // namespace Tarvish
