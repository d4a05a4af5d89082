/*
 * Runs the speak button and the preview of what is being dictated. A press asks for the microphone
 * and starts the controller, partial results redraw the preview, and the final text is filtered
 * and said in chat. A message goes out only when the button is up and a final text exists, so
 * whichever comes last, the release or the result, calls SendResult. The held, tap and sliding
 * flags decide who puts the button back and who hides the preview.
 */
#include "ui/screens/chat/speech/STTPreviewWidget.h"

#include "app/platform/Platform.h"
#include "audio/speech/SpeechToText.h"
#include "core/text/L10N.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/base/Time.h"
#include "engine/io/Content.h"
#include "logic/social/SocialSystem.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/framework/skin/UISound.h"
#include "ui/framework/utility/UIUtility.h"
#include "ui/screens/chat/speech/STTController.h"
#include "ui/screens/chat/speech/STTWaveWidget.h"
#include "ui/toolkit/events/PointerEvents.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/tweens/TweenAlpha.h"
#include "ui/toolkit/tweens/TweenPosition.h"
#include "ui/toolkit/tweens/TweenSize.h"
#include "ui/toolkit/widgets/UISprite.h"

#include <re2/re2.h>

namespace Tarvish::UI {

DEFINE_COMPONENT(STTPreviewWidget, _speakButton, _speakSprite, _sttWaveSprite1, _sttWaveSprite2, _sttPreviewLine,
                 _sttPreviewBg, _sttAlertIcon, _sttWaveWidget, _besideSpeakButton, _sttNoticeColor, _sttPreviewColor);

namespace {

constexpr Vector2 RestingSpeakSize{28, 47};
constexpr Vector2 HeldSpeakSize{76, 126};
/// A release sooner than this after the press was a tap.
constexpr float TapSeconds = 1;
constexpr float SendSlide = 58;
const Color IdleButtonColor{1, 1, 1, 0.8f};
const Color BusyButtonColor{0.5f, 0.5f, 0.5f, 1};

/// The bad-word list, and the pattern made of it, which is made again only when the list changes.
std::string filterWordList;
std::unique_ptr<re2::RE2> filterWordRegex;

void StopTweens(Node* node) {
    for (Tween* tween : node->GetAll<Tween>()) tween->SetEnabled(false);
}

} // namespace

STTPreviewWidget::STTPreviewWidget() = default;
STTPreviewWidget::~STTPreviewWidget() = default;

// Replaces each match of the bad-word list with a single star: the lines "foo" and "bar" make the
// pattern foo|bar, and "a foo b" becomes "a * b". The file is read on every call, so a changed
// list takes effect at once. Without a list, or with one that does not compile, the text comes
// back unchanged.
std::string STTPreviewWidget::FilterWords(const std::string& text) {
    const auto list = Content::Read("filter_words.txt");
    if (!list) return text;
    if (!filterWordRegex || *list != filterWordList) {
        // Each line is an alternative of its own, unescaped, so that a line may be a pattern.
        std::string pattern;
        for (const std::string_view line : Words(*list, "\r\n")) {
            if (!pattern.empty()) pattern += '|';
            pattern.append(line);
        }
        re2::RE2::Options options;
        options.set_log_errors(false);
        filterWordRegex = std::make_unique<re2::RE2>(pattern, options);
        // Kept even when the pattern fails, so a broken list is compiled and logged once, not with
        // every message.
        filterWordList = *list;
        if (!filterWordRegex->ok()) Log::Error(Concat("The bad-word list is no pattern: ", filterWordRegex->error()));
    }
    std::string filtered = text;
    // An empty pattern matches at every position and would put stars between the letters.
    if (filterWordRegex->ok() && !filterWordRegex->pattern().empty())
        re2::RE2::GlobalReplace(&filtered, *filterWordRegex, "*");
    return filtered;
}

void STTPreviewWidget::OnAwake() {
    _widget = GetNode()->Get<UIWidget>();
    _sttController = std::make_unique<STTController>();
    _sttController->OnSTTProcessed.Add(this, &STTPreviewWidget::OnSTTProcessed);
    _sttController->OnSTTPartialResult.Add(this, &STTPreviewWidget::OnSTTPartialResult);
    _sttController->OnEndOfSpeech.Add(this, &STTPreviewWidget::OnEndOfSpeech);
    _sttController->InstallEvent();
    PointerEvents::Get(_speakButton.Get())->Pressed.Add(this, &STTPreviewWidget::OnSpeakButtonPressed);

    // Only where the recogniser knows the player's language and something listens.
    const bool offered = SpeechToText::IsAvailable();
    _speakButton->SetActive(offered);
    _speakSprite->GetNode()->SetActive(offered);
    // Without the speak button its neighbour stretches to the right edge.
    if (!offered && _besideSpeakButton) {
        _besideSpeakButton->RightAnchor.Relative = 1;
        _besideSpeakButton->RightAnchor.Absolute = 0;
        _besideSpeakButton->ResetAnchors();
    }
    _speakSprite->SetDimensions(static_cast<int>(RestingSpeakSize.x), static_cast<int>(RestingSpeakSize.y));
    RefreshButtonColor();
    InitLayout();
    Hide();
}

void STTPreviewWidget::OnEnable() {
    // Text set while the preview was inactive was only stored, so it is laid out now, provided the
    // margins have been measured.
    if (_isInitLayout) SetPreviewText(_text);
}

void STTPreviewWidget::OnDestroy() {
    if (_sttController) {
        // The events are let go first, so nothing the cancel raises reaches a widget that is going
        // away.
        _sttController->UninstallEvent();
        if (_sttController->STTStarted()) SpeechToText::CancelSpeech();
    }
}

// Measures the template's margins once, before SetPreviewText moves anything. The anchors of the
// line and its background are dropped, as both are placed by hand from then on.
void STTPreviewWidget::InitLayout() {
    if (_isInitLayout) return;
    _isInitLayout = true;
    UIUtility::UpdateAnchors(GetNode()); // The template's places are measured.
    _sttPreviewBg->SetAnchor(nullptr);
    // A background 50 high round a font of 20 gives a padding of 30, shared between top and
    // bottom.
    _sttPreviewBgPadding = _sttPreviewBg->Height() - _sttPreviewLine->GetFontSize();
    const Vector2 widgetLeft = UIUtility::GetLocalPosition(*_widget, {0, 0});
    const Vector2 widgetRight = UIUtility::GetLocalPosition(*_widget, {1, 0});
    _sttPreviewLine->SetAnchor(nullptr);
    _sttPreviewLeftMargin = static_cast<int>(UIUtility::GetPosition(*_sttPreviewLine, {0, 0}).x - widgetLeft.x);
    _sttPreviewRightMargin = static_cast<int>(widgetRight.x - UIUtility::GetPosition(*_sttPreviewLine, {1, 0}).x);
}

// Lays the line and its background out from the widget's bottom-left corner, so longer text grows
// upwards. With a padding of 30 the line sits 15 above the corner, and a text 60 high gets a
// background of 90.
void STTPreviewWidget::SetPreviewText(const std::string& text) {
    _text = text;
    if (!IsActiveAndEnabled()) return;
    const Vector2 corner = UIUtility::GetLocalPosition(*_widget, {0, 0});
    const int width = _widget->Width() - _sttPreviewLeftMargin - _sttPreviewRightMargin;
    // The width goes first, since the height read below depends on where the text wraps.
    _sttPreviewLine->SetWidth(width);
    UIUtility::SetPosition(*_sttPreviewLine,
                           corner + Vector2(_sttPreviewLeftMargin, static_cast<float>(_sttPreviewBgPadding) / 2),
                           {0, 0});
    _sttPreviewLine->SetText(text);
    _sttPreviewBg->SetDimensions(_widget->Width(), _sttPreviewLine->Height() + _sttPreviewBgPadding);
    UIUtility::SetPosition(*_sttPreviewBg, corner, {0, 0});
}

void STTPreviewWidget::SetPreviewText(const std::string& text, STTPreviewTextType type) {
    const bool alert = type == STTPreviewTextType::Alert;
    _sttPreviewLine->SetColor(type == STTPreviewTextType::Result ? _sttPreviewColor : _sttNoticeColor);
    _sttAlertIcon->SetActive(alert);
    _sttWaveWidget->GetNode()->SetActive(!alert);
    _widget->SetAlpha(1);
    // The node has to be active before the text is set, or the text would be stored without being
    // laid out.
    Show();
    SetPreviewText(text);
}

void STTPreviewWidget::Show() {
    _sliding = false;
    GetNode()->SetActive(true);
    // Back where the layout puts it, wherever the send slide left it.
    _widget->ResetAnchors();
    _widget->UpdateAnchors();
}

void STTPreviewWidget::Hide() {
    _sliding = false;
    GetNode()->SetActive(false);
}

void STTPreviewWidget::StopWidgetTweens() {
    StopTweens(GetNode());
}

void STTPreviewWidget::OnSpeakButtonPressed(Node*, bool pressed) {
    if (pressed)
        OnPressed();
    else
        OnReleased();
}

void STTPreviewWidget::OnPressed() {
    // Stops a send slide still under way, which would otherwise hide the new preview when it ends.
    StopWidgetTweens();
    // Set before the check below: if an earlier dictation is still running, its result now waits
    // for the release. The press time stays that of the first press, so a second tap more than a
    // second later stops the dictation instead of counting as a tap.
    _sttButtonPressed = true;
    if (_sttController->STTStarted()) return;
    UISound::PlayClick(UISound::ClickType::ButtonDefault);
    _sttPressedTime = static_cast<float>(Time::Real());
    _sttTapMode = false;

    Node* speak = _speakSprite->GetNode();
    _speakSprite->SetDimensions(static_cast<int>(RestingSpeakSize.x), static_cast<int>(RestingSpeakSize.y));
    StopTweens(speak);
    TweenSize::Begin(speak, 0.4f, HeldSpeakSize)->Method = TweenMethod::EaseOut;
    RefreshButtonColor();

    float delay = 0;
    for (UISprite* ring : {_sttWaveSprite1.Get(), _sttWaveSprite2.Get()}) {
        ring->GetNode()->SetActive(true);
        ring->SetAlpha(0);
        TweenAlpha* pulse = TweenAlpha::Begin(ring->GetNode(), 1.2f, 1);
        pulse->From = 0;
        pulse->Method = TweenMethod::EaseOut;
        pulse->Style = TweenStyle::PingPong;
        // The second ring starts 0.1 seconds after the first, so the two pulse out of step.
        pulse->Delay = delay;
        delay += 0.1f;
    }
    SetPreviewText(L10N::T::_("지금 목소리로 말하면 자동으로 채팅 메세지로 변환됩니다."), STTPreviewTextType::Notice);
    // Listening starts in OnPermission, once the answer has come.
    Platform::Instance().RequestPermission("RECORD_AUDIO", {this, &STTPreviewWidget::OnPermission});
}

void STTPreviewWidget::OnPermission(bool granted) {
    if (granted) return _sttController->StartSTT_IfCan();
    // Pressing again would be refused the same way, so the player is told what stands in the way, for longer than
    // the preview lasts once the button is let go.
    Hide();
    PutButtonBack();
    UIManager::SystemMsg(L10N::T::_("마이크 사용을 허용해야 말로 채팅할 수 있습니다."));
}

void STTPreviewWidget::OnReleased() {
    StopWidgetTweens();
    // Cleared before SendResult, which refuses to send while the button is held.
    _sttButtonPressed = false;
    // Pressed at 10.0 and let go at 10.4 is a tap; let go at 12.5, the dictation is stopped and
    // sent.
    if (Time::Real() - _sttPressedTime < TapSeconds && _sttController->STTStarted()) {
        // A tap: the recogniser goes on, and what it hears is sent when it has finished. One that has already ended,
        // refused or failed, leaves nothing to wait for.
        _sttTapMode = true;
        return;
    }
    UISound::PlayClick(UISound::ClickType::ButtonDefault);
    _sttController->StopSTT();
    // If the final text is not there yet, this sends nothing and OnSTTProcessed does so later. It
    // has to run before PutButtonBack, which hides the preview unless the send slide has begun.
    SendResult();
    PutButtonBack();
}

// A success while the button is held pulses in the preview until the release sends it; after the
// release it is sent at once. A failure shows an alert while the button is held and otherwise just
// hides the preview.
void STTPreviewWidget::OnSTTProcessed(bool success, const std::string& text, const std::string&) {
    RefreshButtonColor();
    if (success && _sttButtonPressed) {
        _widget->SetAlpha(1);
        TweenAlpha* pulse = TweenAlpha::Begin(GetNode(), 0.8f, 0.3f);
        pulse->Method = TweenMethod::EaseInOut;
        pulse->Style = TweenStyle::PingPong;
        _sttPreviewLine->SetColor(_sttPreviewColor);
        SetPreviewText(text);
        InputOff();
    } else if (success) {
        SendResult();
    } else if (_sttButtonPressed) {
        InputOff();
        SetPreviewText(L10N::T::_("음성이 인식되지 않습니다. 버튼을 다시 눌러 말해주세요."), STTPreviewTextType::Alert);
    } else {
        Hide();
    }
    // A tap's release returned early and left the button enlarged, so it shrinks here.
    if (_sttTapMode) PutButtonBack();
}

void STTPreviewWidget::OnSTTPartialResult(const std::string& text) {
    _sttPreviewLine->SetColor(_sttPreviewColor);
    SetPreviewText(text);
}

void STTPreviewWidget::OnEndOfSpeech() {
    RefreshButtonColor();
}

void STTPreviewWidget::RefreshButtonColor() {
    // While the button is held its colour is left alone; the release puts it right.
    if (_sttButtonPressed) return;
    _speakSprite->SetColor(_sttController->STTStarted() ? BusyButtonColor : IdleButtonColor);
}

void STTPreviewWidget::InputOff() {
    for (UISprite* ring : {_sttWaveSprite1.Get(), _sttWaveSprite2.Get()}) {
        StopTweens(ring->GetNode());
        ring->GetNode()->SetActive(false);
    }
    _sttWaveWidget->GetNode()->SetActive(false);
    _speakSprite->SetColor(BusyButtonColor);
    // A sliding preview is left to hide itself when the slide ends.
    if (!_sttButtonPressed && !_sliding) Hide();
}

void STTPreviewWidget::PutButtonBack() {
    Node* speak = _speakSprite->GetNode();
    StopTweens(speak);
    InputOff();
    // Has to follow InputOff, which paints the button busy whether or not the recogniser still
    // runs.
    RefreshButtonColor();
    TweenSize::Begin(speak, 0.2f, RestingSpeakSize)->Method = TweenMethod::EaseOut;
}

// Sends the final text if there is one and the button is up, and tells whether it did. The preview
// shows the text as recognised; only the message is filtered.
bool STTPreviewWidget::SendResult() {
    std::string text;
    if (_sttButtonPressed || !_sttController->GetLatestRecognizedText(text)) return false;
    SetPreviewText(text, STTPreviewTextType::Result);
    _sttWaveWidget->GetNode()->SetActive(false);
    // The slide starts from the layout's place, which the Show within SetPreviewText has just
    // restored.
    TweenPosition* slide = TweenPosition::Begin(GetNode(), 0.3f, GetNode()->LocalPosition() - Vector3(0, SendSlide, 0));
    slide->Method = TweenMethod::EaseOut;
    // Set after SetPreviewText, whose Show clears it.
    _sliding = true;
    slide->AddOnFinishedOnce({this, &STTPreviewWidget::Hide});
    SocialSystem::Instance()->QuickSay(FilterWords(text), true);
    // With the text cleared, a later release or result cannot send the same message twice.
    _sttController->ClearResult();
    return true;
}

} // namespace Tarvish::UI
