// Hold-to-talk for the chat: the speak button and, above it, the bubble that previews what the recogniser hears, with
// level bars while the player speaks. Letting go sends the words, filtered, as a dictated line; a short tap sends them
// by itself once the speaker has finished.
#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

#include <memory>
#include <optional>
#include <string>

namespace re2 {
class RE2;
}

namespace Tarvish {
class UILabel;
class UISprite;
class UIWidget;
} // namespace Tarvish

namespace Tarvish::UI {

class STTController;
class STTWaveWidget;

class STTPreviewWidget : public Component {
    COMPONENT(STTPreviewWidget, Component)

public:
    enum class STTPreviewTextType { Notice, Alert, Result };

    STTPreviewWidget();
    ~STTPreviewWidget() override;

    const STTController& Controller() const { return *_sttController; }
    const std::string& PreviewText() const { return _text; }
    /// Replaces each match of the shipped bad-word list with one asterisk.
    static std::string FilterWords(const std::string& text);

protected:
    void OnAwake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    void InitLayout();
    void SetPreviewText(const std::string& text);
    void SetPreviewText(const std::string& text, STTPreviewTextType type);
    void OnSpeakButtonPressed(Node* button, bool pressed);
    void OnPressed();
    void OnReleased();
    void OnPermission(bool granted);
    void OnSTTProcessed(bool success, const std::string& text, const std::string& confidence);
    void OnSTTPartialResult(const std::string& text);
    void OnEndOfSpeech();
    void RefreshButtonColor();
    void InputOff();
    void PutButtonBack();
    bool SendResult();
    void Show();
    void Hide();
    void StopWidgetTweens();

    Link<Node> _speakButton;
    Link<UISprite> _speakSprite;
    Link<UISprite> _sttWaveSprite1;
    Link<UISprite> _sttWaveSprite2;
    Link<UILabel> _sttPreviewLine;
    Link<UISprite> _sttPreviewBg;
    Link<Node> _sttAlertIcon;
    Link<STTWaveWidget> _sttWaveWidget;
    /// When the speak button is not offered, this widget's right side takes the button's place.
    Ref<UIWidget> _besideSpeakButton;
    bool _sttButtonPressed = false;
    int _sttPreviewBgPadding = 0;
    Color _sttNoticeColor{1, 0.85f, 0.36f, 1};
    Color _sttPreviewColor{1, 0.83f, 0.61f, 1};
    int _sttPreviewLeftMargin = 0;
    int _sttPreviewRightMargin = 0;
    std::string _text;
    bool _isInitLayout = false;
    Ref<UIWidget> _widget;
    std::unique_ptr<STTController> _sttController;
    float _sttPressedTime = 0;
    bool _sttTapMode = false;
    /// The sent text slides away before the widget hides.
    bool _sliding = false;
};

} // namespace Tarvish::UI
