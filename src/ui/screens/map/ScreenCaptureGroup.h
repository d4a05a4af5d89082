// Takes screenshots: the island without the interface, with the filters and the logo, shown as a preview and kept as a
// PNG. Opened from the menu it pulls the camera back and hides the other screens; the capture key shoots at once. On
// the personal island it also photographs the player's whole estate from above, as one large JPEG. It is made when
// first opened, or by the capture key, which a hook beside it answers.
#pragma once

#include "core/maths/Point2.h"
#include "render/screen/ScreenCapture.h"
#include "ui/framework/screens/UIBase.h"

#include <filesystem>
#include <optional>
#include <string>

namespace Tarvish {

class SelectableButton;
class Texture;
class TweenFloat;
class UILabel;
class UISprite;
class UISpriteLabel;
class UITexture;
class UIWidget;
struct InputCommandMessage;

class ScreenCaptureGroup : public UIBase {
    COMPONENT(ScreenCaptureGroup, UIBase)

public:
    std::string_view UriKey() const override { return "Capture"; }
    using EffectEnum = ScreenCapture::EffectEnum;

    static constexpr const char* HideKey = "ScreenCapture";
    static constexpr float ZoomedOut = 0.42f;
    static constexpr float ZoomSeconds = 0.3f;

    /// Pulls the camera back unless the player hovers in a balloon.
    bool Open() override;
    bool Open(bool zoomOut);
    bool IsSoundOcclusion() const override { return false; }
    void ToggleScreenEffect(EffectEnum effect, bool on);
    void ResetScreenEffects() { _effect = _defaultEffects; }
    /// The file of the last screenshot kept, if any.
    const std::optional<std::filesystem::path>& LastPicture() const { return _lastPicture; }
    /// While the estate is photographed, it asks whether to cancel instead.
    bool TryClose() override;

    /// The estate photograph's box at a fraction done after so many seconds, in place of the shutter.
    void ShowPersonalMapsProgress(float progress, double elapsed);

    /// Shows a picture as the shutter leaves it: over the shade, in its own proportions, as large as fits.
    void ShowPreview(std::shared_ptr<Texture> picture);

    /// The capture key: opens the screen, if need be, and takes the picture.
    void OnCaptureCommand();
    /// The developers' captures, as PNG files named by the time: the frame with or without the interface, plainly.
    void SaveDevelopmentCapture(bool noUI);
    /// The interface alone, over transparency.
    void SaveInterfaceCapture();

protected:
    void OnAwake() override;
    void OnScreenResized() override;

private:
    void OnOpened();
    void OnClosed();
    void SetReady();
    void TakeScreenshot();
    /// A refused permission to keep pictures: nothing can be taken.
    void CloseRefused();
    void OnPicture(std::shared_ptr<Texture> picture);
    /// Sizes the preview to its picture's proportions within the room for it.
    void FitPreview();
    /// The estate's first tile and the first tile past its last cell; none without a declared estate.
    static std::optional<std::pair<Point2, Point2>> PersonalMapsTiles();
    /// Hides the lines of the player's own estate and the owner banner while a picture is taken; undoes it after.
    void PrepareEstateView(bool capturing);
    void AskPersonalMaps();
    void OnPersonalMapsConfirmed(bool confirmed);
    void TakePersonalMaps();
    void OnPersonalMapsProgress(std::optional<float> progress);
    void OnPersonalMapsResult(std::optional<std::string> jpeg);
    void AskCancelPersonalMaps();

    Link<Node> _closeButton;
    Link<Node> _labelScreenshot;
    Link<SelectableButton> _captureButton;
    Link<SelectableButton> _personalMapsButton;
    Link<UILabel> _textPersonalMapsTooltip;
    Link<UITexture> _renderTexture;
    /// The most that the preview may take.
    Link<UIWidget> _pictureRoom;
    /// The picture with the shade behind it.
    Link<Node> _preview;
    Link<Node> _top;
    Link<Node> _controller;
    Link<Node> _waitingForPersonalMaps;
    Link<Node> _captureProgress;
    Link<UILabel> _textProgress;
    Link<TweenFloat> _tweenProgress;
    Link<UISprite> _progressFill;
    Link<UISpriteLabel> _textRemainTimeTooltip;
    Link<SelectableButton> _personalMapsCancelButton;
    std::string _cameraSound = "ui_camera_shutter";
    EffectEnum _defaultEffects = EffectEnum::None;

    EffectEnum _effect = EffectEnum::None;
    bool _zoomOut = true;
    float _prevZoom = 1;
    bool _capturing = false;
    std::string _estateIdForHideLines;
    double _captureStartTime = 0;
    std::optional<std::filesystem::path> _lastPicture;
};

} // namespace Tarvish
