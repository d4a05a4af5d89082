/*
 * Runs the common life of a creator page: Initialize hands it the shared display proxy and wires
 * its button, Show and Hide fade it, and Confirm decides whether a confirmation reaches the
 * derived page. Initialize must come first, as OnInitialize and OnShow may use the proxy.
 */
#include "ui/screens/creator/IEditPlayerDisplayPage.h"

#include "ui/framework/controls/buttons/SelectableButton.h"
#include "ui/framework/effects/AnimationWidget.h"
#include "ui/framework/popups/BusyIconHolders.h"
#include "ui/framework/screens/UIManager.h"

namespace Tarvish {

DEFINE_COMPONENT(IEditPlayerDisplayPage, _modelViewer, _transitionButton);

namespace {

constexpr float FadeSeconds = 0.3f;

} // namespace

void IEditPlayerDisplayPage::Initialize(std::shared_ptr<EditPlayerDisplayProxy> display) {
    _display = std::move(display);
    _transitionButton->SetClickSound(UISound::ClickType::ButtonHighlight);
    _transitionButton->Clicked.Add(this, &IEditPlayerDisplayPage::Confirm);
    OnInitialize();
}

void IEditPlayerDisplayPage::Show(bool instant) {
    // Set at once, not when the fade ends; Hide does the same, so a page still fading out already
    // refuses to confirm.
    _isShown = true;
    GetNode()->SetActive(true);
    Fade(1, instant);
    OnShow();
}

void IEditPlayerDisplayPage::Hide(bool instant) {
    _isShown = false;
    // A page that is already inactive has nothing to fade, so its alpha is set directly.
    Fade(0, instant || !GetNode()->IsActive());
}

void IEditPlayerDisplayPage::Fade(float alpha, bool instant) {
    AnimationWidget::Get(GetNode(), FadeSeconds, 0, true)->SetAlpha(alpha, !instant);
}

void IEditPlayerDisplayPage::Confirm() {
    // The button is not the only way here, as a page may call this from a text field's submit;
    // hence the disabled state is checked again.
    if (_isShown && !_transitionButton->IsDisabled()) OnConfirm();
}

void IEditPlayerDisplayPage::SetConfirmText(const std::string& text) {
    _transitionButton->SetText(text);
}

void IEditPlayerDisplayPage::WaitForLoading(bool loading) {
    BusyIconHolders::Set(*this, loading);
    _transitionButton->SetDisabled(loading);
}

} // namespace Tarvish
