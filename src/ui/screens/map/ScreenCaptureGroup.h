// Takes screenshots: the island without the interface, with the filters and the logo, shown as a preview and kept as a
// PNG. Opened from the menu it pulls the camera back and hides the other screens; the capture key shoots at once.
#pragma once

#include "render/screen/ScreenCapture.h"
#include "ui/framework/screens/UIBase.h"

#include <filesystem>
#include <optional>

namespace Tarvish {

class SelectableButton;
class Texture;
class UILabel;
class UITexture;
struct InputCommandMessage;

class ScreenCaptureGroup : public UIBase {
    COMPONENT(ScreenCaptureGroup, UIBase)

public:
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

protected:
    void OnAwake() override;
    void OnStart() override;

private:
    void OnOpened();
    void OnClosed();
    void SetReady();
    void TakeScreenshot();
    void OnPicture(std::shared_ptr<Texture> picture);
    void OnCaptureCommand(const InputCommandMessage&);

    Link<Node> _closeButton;
    Link<Node> _labelScreenshot;
    Link<SelectableButton> _captureButton;
    Link<SelectableButton> _personalMapsButton;
    Link<UILabel> _textPersonalMapsTooltip;
    Link<UITexture> _renderTexture;
    /// The picture with the shade behind it.
    Link<Node> _preview;
    Link<Node> _top;
    Link<Node> _controller;
    std::string _cameraSound = "ui_camera_shutter";
    EffectEnum _defaultEffects = EffectEnum::None;

    EffectEnum _effect = EffectEnum::None;
    bool _zoomOut = true;
    float _prevZoom = 1;
    bool _capturing = false;
    std::optional<std::filesystem::path> _lastPicture;
};

} // namespace Tarvish
