/*
 * Sets up one input for a single line or several, fits the band around it and passes the submitted
 * text on. Show stores the texts and configures the input before the base class shows the popup;
 * FillData and UpdateLayout work from what was stored. While the player types, OnChange leads to
 * UpdateInputHeight, which resizes the band with the text.
 */
#include "ui/framework/popups/inputs/TextInputPopup.h"

#include "core/text/L10N.h"
#include "ui/framework/controls/buttons/SelectableButton.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/framework/utility/UIExtension.h"
#include "ui/framework/utility/UIUtility.h"
#include "ui/toolkit/text/UIInput.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/tweens/TweenPosition.h"

namespace Tarvish {

DEFINE_COMPONENT(TextInputPopup, _input, _confirmBtn, _commentLabel, _textInputWidget);

namespace {

constexpr float GapUnderComment = 30;
constexpr int FramePadding = 20;
constexpr int GapUnderFrame = 60;
constexpr float SlideSeconds = 0.3f;

} // namespace

void TextInputPopup::OnAwake() {
    SoundType = UISound::GroupType::NoSound;
    _input->OnSubmit.Add(this, &TextInputPopup::OnSubmit);
    _input->OnChange.Add(this, &TextInputPopup::UpdateInputHeight);
    _confirmBtn->Clicked.Add(this, &TextInputPopup::OnSubmit);
}

void TextInputPopup::OnEnable() {
    TooltipBase::OnEnable();
    // It is also enabled once when it is made, and must not take the keyboard then.
    if (IsVisible()) _input->SetSelected(true);
}

void TextInputPopup::Show(Submit onSubmit, std::string comment, const std::string& defaultValue, bool isMultiline,
                          std::string buttonText, int limitTextCount) {
    _onSubmit = std::move(onSubmit);
    _comment = std::move(comment);
    _buttonText = std::move(buttonText);

    UILabel& label = *_input->Label;
    label.SetMultiLine(isMultiline);
    label.SetOverflowMethod(isMultiline ? UILabel::Overflow::ResizeHeight : UILabel::Overflow::ClampContent);
    // ClampContent does not fit the height to the text, so a height left by an earlier multi-line
    // showing is put back to one line here.
    if (!isMultiline) label.SetHeight(label.GetFontSize());
    _input->ReturnKey = isMultiline ? UIInput::OnReturnKey::NewLine : UIInput::OnReturnKey::Submit;
    _input->CharacterLimit = limitTextCount;
    _input->SetValue(defaultValue);
    TooltipBase::Show();
}

void TextInputPopup::FillData() {
    UIExtension::Show(_commentLabel, !_comment.empty());
    _commentLabel->SetText(_comment);
    _confirmBtn->SetText(_buttonText.empty() ? L10N::T::_("확인") : _buttonText);
}

void TextInputPopup::UpdateLayout() {
    // With a comment 40 high the frame goes 70 below the comment label's position; without a
    // comment it takes that position itself.
    const float commentRoom = _comment.empty() ? 0 : _commentLabel->GetHeight() + GapUnderComment;
    _textInputWidget->GetNode()->SetLocalPosition(_commentLabel->GetNode()->LocalPosition() - Axis::Up * commentRoom);
    // The frame has moved, and the screen may have changed, even where the text is as high as before.
    _inputHeight = 0;
    UpdateInputHeight();
    // A new layout while the popup is already on screen must not start the slide again.
    if (!IsVisible()) SlideIn();
}

void TextInputPopup::UpdateInputHeight() {
    const int height = _input->Label->Height();
    // Typing that leaves the text as high as before ends here, without resizing anything.
    if (std::exchange(_inputHeight, height) == height) return;
    _textInputWidget->SetHeight(height + FramePadding);
    // Measured after the frame has its new height, since its lower edge moves with it. Downward
    // positions are negative, hence the abs: a lower edge at -150 makes the band 150 + 60 = 210
    // high.
    const auto frameDepth = static_cast<int>(std::abs(UIUtility::GetPosition(*_textInputWidget, {0, 0}).y));
    Widget().SetDimensions(UIManager::ScreenWidth(), frameDepth + GapUnderFrame);
    UIUtility::UpdateAnchors(GetNode());
}

void TextInputPopup::SlideIn() {
    // With a safe height of 1200 and a band 210 high, it slides from y = 810 down to 600.
    const Vector3 rest(0, UIManager::SafeHeight() / 2, 0);
    GetNode()->SetLocalPosition(rest + Axis::Up * Widget().GetHeight());
    TweenPosition::Begin(GetNode(), SlideSeconds, rest)->Method = TweenMethod::EaseOut;
}

void TextInputPopup::OnSubmit() {
    // The text is copied when it is submitted, so a later change of the input does not reach the
    // callback.
    ReportAndHide([this, text = _input->GetValue()] { _onSubmit(text); });
}

} // namespace Tarvish
