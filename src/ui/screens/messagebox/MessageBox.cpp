// Showing, laying out and answering. The ready-made questions about items and prices are in MessageBoxQuestions.cpp.
#include "ui/screens/messagebox/MessageBox.h"

#include "ui/screens/clan/ClanAllyInfoWidget.h"
#include "ui/screens/dialogue/DialogueGroupBase.h"

#include "core/scene/LayerHelper.h"
#include "core/text/L10N.h"
#include "engine/base/Time.h"
#include "engine/templates/Templates.h"
#include "logic/input/InputKeyboard.h"
#include "logic/input/InputSystem.h"
#include "ui/framework/controls/buttons/SelectableButton.h"
#include "ui/framework/controls/currency/CurrencyWidget.h"
#include "ui/framework/effects/AnimationWidget.h"
#include "ui/framework/effects/blur/BlurController.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/framework/screens/VisibleController.h"
#include "ui/framework/utility/UIUtility.h"
#include "ui/screens/curtains/LoadingCurtainGroup.h"
#include "ui/screens/messagebox/MessageBoxInfoWidget.h"
#include "ui/screens/messagebox/MessageBoxSlideSelector.h"
#include "ui/toolkit/text/UILabel.h"

#include <utility>

namespace Tarvish {

namespace {

constexpr const char* CurrencyHolder = "ui/controls/currency_holder";

} // namespace

DEFINE_COMPONENT(MessageBox, _messageBox, _buttons, _mainTextLabel, _subTextLabel, _lowerTextLabel, _infoWidget,
                 _mainContainer, _currencyContainer, _slideSelector, _modelViewer, _clanAllyInfo, _minButtonWidth);
DEFINE_COMPONENT(MessageBox_PC);

namespace {

// One key is used for hiding and for showing again, so that the box takes back its own request.
constexpr const char* HideKey = "MessageBox";
constexpr float HudFadeSeconds = 0.1f;
// The confirm button comes first and the cancel button last; the key handling and the answers rely
// on this order.
constexpr int ConfirmSlot = 0;

constexpr int MaxTextWidth = 900;
constexpr int TextMargins = 80;

// The room above each part.
constexpr float MainTextGap = 20;
constexpr float SubTextGap = 35;
constexpr float InfoGap = 30;
constexpr float CenterWidgetsGap = 30;
constexpr float FirstButtonGap = 50;
constexpr float ButtonGap = 30;

MessageBox::Button ConfirmButton(const std::string& caption) {
    return {caption.empty() ? L10N::T::_("확인") : caption, PresetButton::Style::Solid};
}

// An empty text switches the label off, and UpdateLayout then leaves no room for it.
void ShowText(UILabel& label, const std::string& text) {
    label.SetText(text);
    label.GetNode()->SetActive(!text.empty());
}

// A curtain that was never made counts as not up.
bool IsCurtainUp() {
    const auto* curtains = UIManager::FindScript<LoadingCurtainGroup>();
    return curtains && curtains->IsVisible();
}

} // namespace

// Does its work once: _animWidget is null until the first call and serves as the mark that the box
// is ready.
void MessageBox::Prepare() {
    if (_animWidget) return;
    _animWidget = _messageBox->Get<AnimationWidget>();
    _animWidget->SetAlpha(0, false);
    GetNode()->SetLayerRecursively(LayerHelper::UIOverLayer());
    _buttons.Init({this, [this](SelectableButton* button) { button->Clicked.Add(this, &MessageBox::OnButtonClick); }});
    SetChildrenActive(false);
    InputSystem::Instance()->Keyboard->ClaimLayer(InputLayer::ModalPopupUI, {this, &MessageBox::IsShow});
}

void MessageBox::OnUpdate() {
    // A _hideAt of 0 means no time limit. ShowImplement resets it, so a limit has to be set after
    // the box is shown.
    if (_isShow && _hideAt > 0 && Time::Now() > _hideAt) Hide();
}

void MessageBox::OnScreenResized() {
    Base::OnScreenResized();
    // The text width comes from the screen's safe width, so the whole stack has to be measured
    // again.
    UpdateLayout();
}

MessageBoxSlideSelector* MessageBox::SlideSelector() const {
    return _slideSelector;
}

UIWidget* MessageBox::ModelViewer() const {
    return _modelViewer;
}

UI::ClanAllyInfoWidget* MessageBox::ClanAllyInfo() const {
    return _clanAllyInfo;
}

void MessageBox::SetCustomWidget(UIWidget* widget, Position position) {
    // Kept until the next box takes it, so this has to be called before Show.
    _next.Widgets.push_back({.Widget = widget, .Place = position});
}

void MessageBox::AddKeyValueInfo(SyncString key, SyncString value) {
    // Goes straight into the info widget and not into _next; ShowImplement refreshes that widget
    // when the box is filled.
    _infoWidget->Add(std::move(key), std::move(value));
}

void MessageBox::Show(const std::string& mainText, OnOk onOk, const std::string& confirm) {
    Show(mainText, std::string(), std::move(onOk), confirm);
}

void MessageBox::Show(const std::string& mainText, const std::string& subText, OnOk onOk, const std::string& confirm) {
    ShowImplement(mainText, subText, std::move(onOk), {ConfirmButton(confirm)});
}

void MessageBox::Show(const std::string& mainText, OnOkCancel onOkCancel, const std::string& confirm,
                      const std::string& cancel) {
    Show(mainText, std::string(), std::move(onOkCancel), confirm, cancel);
}

void MessageBox::Show(const std::string& mainText, const std::string& subText, OnOkCancel onOkCancel,
                      const std::string& confirm, const std::string& cancel) {
    ShowImplement(mainText, subText, std::move(onOkCancel),
                  {ConfirmButton(confirm), cancel.empty() ? L10N::T::_("취소") : cancel});
}

void MessageBox::Show(const std::string& mainText, OnOkCancel onOkCancel, const Button& confirm, const Button& cancel) {
    ShowImplement(mainText, {}, std::move(onOkCancel), {confirm, cancel});
}

void MessageBox::Show(const std::string& mainText, OnSelect onSelect, const std::vector<Button>& items) {
    ShowImplement(mainText, {}, std::move(onSelect), items);
}

void MessageBox::Show(const std::string& mainText, const std::string& subText, OnSelect onSelect,
                      const std::vector<Button>& items) {
    ShowImplement(mainText, subText, std::move(onSelect), items);
}

// Every form of Show ends here. The box is filled at once, even under a loading curtain, and only
// its appearance may wait. A box that is still open is filled anew in place, and its earlier
// answer is replaced without being called.
void MessageBox::ShowImplement(const std::string& mainText, const std::string& subText, Answer answer,
                               const std::vector<Button>& buttons) {
    Prepare();
    // Taking the preparation leaves an empty one behind, so widgets, currencies and lower text do
    // not carry over to the following box.
    const Preparation preparation = std::exchange(_next, {});
    _answer = std::move(answer);
    _hideAt = 0;
    ShowText(*_mainTextLabel, mainText);
    ShowText(*_subTextLabel, subText);
    PlaceCustomWidgets(preparation.Widgets);
    _infoWidget->Refresh();
    SetCurrencyInfos(preparation);
    // The shortcuts depend on the kind of answer, so _answer must be stored before this.
    SetButtons(buttons);
    ShowText(*_lowerTextLabel, preparation.LowerText);

    if (!IsCurtainUp()) return LateShow();
    // One wait is enough: a second Show under the curtain replaces the contents, and the running
    // routine shows the latest.
    if (!_wait.IsRunning()) _wait = StartRoutine(CoLateShow());
}

Routine MessageBox::CoLateShow() {
    co_await Until([] { return !IsCurtainUp(); });
    LateShow();
}

void MessageBox::LateShow() {
    // If the curtain has lifted and another Show comes before the routine resumes, the routine
    // would show the box a second time.
    _wait.Stop();
    UpdateLayout();
    // A box without buttons could not be answered by a click, so it is not shown.
    SetShown(_buttons.Count() > 0);
}

void MessageBox::SetShown(bool isShow) {
    // A repeated call with the same value ends here. Filling an open box anew therefore does not
    // register the key handlers twice.
    if (std::exchange(_isShow, isShow) == isShow) return;
    VisibleController::Hide(VisibleType::Base, isShow, HideKey, isShow ? 0 : HudFadeSeconds);
    BlurController::BlurOn(HideKey, isShow ? BlurController::Mask::UI : BlurController::Mask::None);
    if (auto* dialogue = UIManager::FindScript<DialogueGroupBase>()) dialogue->SetVisible(!isShow, HideKey);

    InputSystem& input = *InputSystem::Instance();
    if (isShow) {
        // Closing does not switch the node off again, so the box can fade out; that is why
        // OnButtonClick checks _isShow.
        _messageBox->SetActive(true);
        input.On(InputCommand::ConfirmModalPopup, this, &MessageBox::ClickOkButton);
        input.On(InputCommand::CancelModalPopup, this, &MessageBox::ClickCancelButton);
    } else {
        ReturnCustomWidgets();
        input.Off(InputCommand::ConfirmModalPopup, this, &MessageBox::ClickOkButton);
        input.Off(InputCommand::CancelModalPopup, this, &MessageBox::ClickCancelButton);
    }
    _animWidget->SetAlpha(isShow ? 1 : 0);
}

void MessageBox::PlaceCustomWidgets(std::vector<CustomWidget> widgets) {
    // The earlier widgets go back first. If one of them is used again, the parent noted below is
    // then its real one and not _mainContainer.
    ReturnCustomWidgets();
    std::erase_if(widgets, [](const CustomWidget& custom) { return !custom.Widget; });
    for (CustomWidget& custom : widgets) {
        Node* node = custom.Widget->GetNode();
        custom.OriginParent = node->Parent();
        node->SetParent(_mainContainer);
        node->SetLocalScale(Vector3(1));
        node->SetLayerRecursively(LayerHelper::UIOverLayer());
        node->SetActive(true);
    }
    _customWidgets = std::move(widgets);
}

void MessageBox::ReturnCustomWidgets() {
    // The list is emptied before the loop, so a second call has nothing left to return.
    for (const CustomWidget& custom : std::exchange(_customWidgets, {})) {
        if (!custom.Widget) continue;
        // A widget goes back switched off, whatever its state was when it was lent to the box.
        custom.Widget->GetNode()->SetActive(false);
        custom.Widget->GetNode()->SetParent(custom.OriginParent);
    }
}

// From the container's right edge leftwards, in the order currencies, vouchers, the tribe's fund.
void MessageBox::SetCurrencyInfos(const Preparation& preparation) {
    constexpr int Apart = 20;
    Node& container = *_currencyContainer->GetNode();
    // The loop walks a copy, because destroying a holder changes the container's own children.
    const std::vector<Node*> old(container.Children());
    for (Node* holder : old) holder->DestroyNow();

    std::vector<std::function<void(CurrencyWidget&)>> kinds;
    for (const Currency currency : preparation.Currencies)
        kinds.emplace_back([currency](CurrencyWidget& holder) { holder.SetCurrencyType(currency); });
    for (const std::string& voucher : preparation.Vouchers)
        kinds.emplace_back([voucher](CurrencyWidget& holder) { holder.SetVoucherType(voucher); });
    if (preparation.ViewClanFund) kinds.emplace_back([](CurrencyWidget& holder) { holder.SetClanFund(); });

    // The offset of the next holder's right edge from the container's, zero or below. With widths
    // 100 and 80 the first holder spans -100 to 0, then right becomes -120 and the second spans
    // -200 to -120.
    int right = 0;
    for (const auto& choose : kinds) {
        auto* holder = Templates::Instantiate<CurrencyWidget>(CurrencyHolder, &container);
        choose(*holder);
        auto& widget = *holder->GetNode()->Get<UIWidget>();
        widget.SetAnchor(&container, 1.0f, right - widget.Width(), 0.5f, -widget.Height() / 2, 1.0f, right, 0.5f,
                         widget.Height() / 2);
        right -= widget.Width() + Apart;
    }
    container.SetActive(!kinds.empty());
}

void MessageBox::SetButtons(const std::vector<Button>& values) {
    const int count = static_cast<int>(values.size());
    // An OnOk box has just the confirm key, an OnSelect box just the cancel key, and an OnOkCancel
    // box both.
    const bool hasConfirm = !std::holds_alternative<OnSelect>(_answer);
    const bool hasCancel = !std::holds_alternative<OnOk>(_answer);
    _buttons.Set(count);
    for (int index = 0; index < count; ++index) {
        const Button& value = values[index];
        SelectableButton& button = *_buttons[index];
        button.SetStyle(value.Style);
        button.SetText(value.Text);
        button.SetClickSound(value.Sound);
        button.SetDisabled(value.Disabled);
        button.SetEffect(value.Effect);
        // With OnOkCancel and two buttons, the first gets the confirm key and the second the
        // cancel key. With OnSelect and three, the first two get none and the last gets cancel. A
        // disabled confirm button is not given the confirm key.
        button.SetShortcutCommand(hasConfirm && index == ConfirmSlot && !value.Disabled
                                      ? InputCommand::ConfirmModalPopup
                                  : hasCancel && index == count - 1 ? InputCommand::CancelModalPopup
                                                                    : InputCommand::None);
    }
}

// Stacks the visible parts from the top down. Here y is the height used so far, and positions are
// its negative because the parts hang below the container's origin. Texts and widgets must be in
// place before this runs, since their heights are read here.
void MessageBox::UpdateLayout() {
    float y = 0;
    const auto stack = [&y](UIWidget& widget, float gap) {
        y += gap;
        UIUtility::SetPosition(widget, {0, -y}, {0.5f, 1});
        y += widget.Height();
    };
    const auto stackIfShown = [&](UIWidget& widget, float gap) {
        // The first visible part gets no gap, so a box without a main text does not start with
        // empty room.
        if (widget.GetNode()->IsActiveSelf()) stack(widget, y > 0 ? gap : 0);
    };
    const auto stackCustomWidgets = [&](Position place, float gap) {
        for (const CustomWidget& custom : _customWidgets) {
            // The gap goes above the first widget of the group; the exchange sets it to 0 for
            // those that follow, which sit directly below one another.
            if (custom.Widget && custom.Place == place) stack(*custom.Widget, std::exchange(gap, 0));
        }
    };

    // A safe width of 800 gives 720, and one of 1920 gives the upper limit of 900. The width is
    // set before stacking, because wrapping decides the labels' heights.
    const int textWidth = std::min(MaxTextWidth, UIManager::SafeWidth() - TextMargins);
    _mainTextLabel->SetWidth(textWidth);
    _subTextLabel->SetWidth(textWidth);

    stackCustomWidgets(Position::Top, 0);
    stackIfShown(*_mainTextLabel, MainTextGap);
    stackIfShown(*_subTextLabel, SubTextGap);
    stackIfShown(*_infoWidget, InfoGap);
    stackCustomWidgets(Position::Center, CenterWidgetsGap);

    int width = _minButtonWidth;
    // The buttons share the width of the widest, and never fall below _minButtonWidth.
    for (SelectableButton* button : _buttons) width = std::max(width, button->GetPreferredSize().x);
    float gap = FirstButtonGap;
    for (SelectableButton* button : _buttons) {
        button->SetDimensions(width, button->Widget()->Height());
        // Two buttons 60 high add 50 + 60 + 30 + 60 = 200 to the stack.
        stack(*button->Widget(), std::exchange(gap, ButtonGap));
    }
    // Raising the container by half the stack's height centres the box. The result is rounded to a
    // whole unit: a height of 301 gives 151.
    _mainContainer->SetLocalPosition({0, std::round(y / 2), 0});
}

void MessageBox::OnButtonClick() {
    // The buttons can still be hit while the box fades out.
    if (_isShow) AnswerWith(_buttons.IndexOf(dynamic_cast<SelectableButton*>(Selectable::Current.Get())));
}

void MessageBox::ClickOkButton() {
    // A payment that the balance cannot meet is not confirmed by the key either.
    if (TakesKeys() && !std::holds_alternative<OnSelect>(_answer) && !_buttons[ConfirmSlot]->IsDisabled())
        AnswerWith(ConfirmSlot);
}

void MessageBox::ClickCancelButton() {
    if (TakesKeys()) Hide(true);
}

// Leaves the box by its last button, which for OnOkCancel means a refusal. In an OnOk box that
// button is the confirm button itself, 1 - 1 = 0, so Clear must come before AnswerWith, which
// would confirm if the answer were still stored.
void MessageBox::Hide(bool byBackButton) {
    if (!byBackButton || std::holds_alternative<OnOk>(_answer)) Clear();
    AnswerWith(_buttons.Count() - 1);
}

void MessageBox::AnswerWith(int buttonIndex) {
    // The answer is taken out and the box closed before a callback runs. A callback may therefore
    // show another box, whose answer and state are not overwritten on return.
    const Answer answer = std::exchange(_answer, {});
    _wait.Stop();
    SetShown(false);
    // A negative index, such as 0 - 1 from a box without buttons, closes the box and calls
    // nothing.
    if (buttonIndex < 0) return;
    if (const auto* onOk = std::get_if<OnOk>(&answer); onOk && buttonIndex == ConfirmSlot) (*onOk)();
    // Every index other than the first counts as a refusal here, while OnSelect is given the index
    // itself.
    if (const auto* onOkCancel = std::get_if<OnOkCancel>(&answer)) (*onOkCancel)(buttonIndex == ConfirmSlot);
    if (const auto* onSelect = std::get_if<OnSelect>(&answer)) (*onSelect)(buttonIndex);
}

} // namespace Tarvish
