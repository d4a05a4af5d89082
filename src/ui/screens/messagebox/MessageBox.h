// The game's one modal box: a notice, a yes-or-no question, or a column of choices.
//
//     UIManager::GetMessageBox()->Show(L10N::T::_("버리시겠습니까?"), {this, [this](bool confirmed) { ... }});
#pragma once

#include "core/shared/Economy.h"
#include "ui/framework/controls/buttons/ButtonDescription.h"
#include "ui/framework/screens/UIBase.h"
#include "ui/toolkit/ListObjectPool.h"
#include "ui/toolkit/text/SyncString.h"

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <variant>
#include <vector>

namespace Tarvish {

class AnimationWidget;
class ItemData;
class MessageBoxInfoWidget;
class MessageBoxSlideSelector;
class SelectableButton;
class UILabel;
enum class SafeLevel : int;

namespace UI {
class ClanAllyInfoWidget;
}
namespace Yaml {
struct Cost;
}

/// A show replaces whatever the box was asking, whose callback is then never called. Under a loading curtain the box
/// waits. An empty caption stands for "OK" or "Cancel".
class MessageBox : public UIBase {
    COMPONENT(MessageBox, UIBase)

public:
    using OnOk = Callback<>;
    using OnOkCancel = Callback<void(bool confirmed)>;
    using OnSelect = Callback<void(int index)>;
    using Currency = Shared::Economy::Currency;

    /// Above the texts, or between them and the buttons.
    enum class Position { Top, Center };

    using Button = ButtonDescription;

    // The callback's type picks the form; spell it out for a method: `MessageBox::OnOk{this, &Door::Open}`.
    void Show(const std::string& mainText, OnOk onOk = {}, const std::string& confirm = {});
    void Show(const std::string& mainText, const std::string& subText, OnOk onOk = {}, const std::string& confirm = {});
    void Show(const std::string& mainText, OnOkCancel onOkCancel, const std::string& confirm = {},
              const std::string& cancel = {});
    void Show(const std::string& mainText, const std::string& subText, OnOkCancel onOkCancel,
              const std::string& confirm = {}, const std::string& cancel = {});
    /// A question whose two buttons the caller makes: the first confirms, by the confirming key too.
    void Show(const std::string& mainText, OnOkCancel onOkCancel, const Button& confirm, const Button& cancel);
    /// The last button stands for cancelling; no key confirms a choice of several.
    void Show(const std::string& mainText, OnSelect onSelect, const std::vector<Button>& items);
    void Show(const std::string& mainText, const std::string& subText, OnSelect onSelect,
              const std::vector<Button>& items);

    /// These ask before a protected or locked item is used, and call back at once for any other.
    void ShowLockConfirm(const ItemData& item, OnOk onOk);
    void ShowLockConfirm(std::span<const ItemData* const> items,
                         Callback<void(const std::vector<std::string>& ids)> onOk);
    void ShowLockItemConfirm(OnOk onOk, const std::string& lockedItemName, int count, SafeLevel safeLevel);

    /// These put the price on the confirming button, and the player's balance at the top of the screen.
    void ShowCostConfirm(const Yaml::Cost* cost, const std::string& comment, const std::string& subText,
                         OnOkCancel onOkCancel, const std::string& confirm = {}, const std::string& cancel = {});
    void ShowPayConfirmWithVoucher(int cost, const std::string& voucherId, const std::string& comment,
                                   const std::string& subText, OnOkCancel onOkCancel, const std::string& confirm = {});
    void ShowPayConfirm(std::int64_t cost, Currency currency, const std::string& comment, OnOkCancel onOkCancel,
                        const std::string& confirm = {}, const std::string& cancel = {});
    void ShowPayConfirm(std::int64_t cost, Currency currency, const std::string& comment, const std::string& subText,
                        OnOkCancel onOkCancel, const std::string& confirm = {}, const std::string& cancel = {});

    // These prepare the next show, and only that.
    /// The widget is borrowed, and goes back to its parent switched off.
    void SetCustomWidget(UIWidget* widget, Position position);
    void SetCurrencyInfo(Currency currency) { _next.Currencies.push_back(currency); }
    void SetVoucherInfo(std::string voucherId) { _next.Vouchers.push_back(std::move(voucherId)); }
    void SetClanFund() { _next.ViewClanFund = true; }
    void AddKeyValueInfo(SyncString key, SyncString value);
    void SetLowerText(std::string text) { _next.LowerText = std::move(text); }

    /// After a show: closes it unanswered at that game time.
    void SetHideTimer(double hideAt) { _hideAt = hideAt; }

    bool IsShow() const { return _isShow; }
    /// By the back button counts as cancelling; otherwise nobody is called.
    void Hide(bool byBackButton = false);
    /// Forgets the callback.
    void Clear() { _answer = {}; }
    void ClickOkButton();
    void ClickCancelButton();

    MessageBoxSlideSelector* SlideSelector() const;
    /// A place for a model preview, to be given to SetCustomWidget.
    UIWidget* ModelViewer() const;
    /// The other tribe of an alliance prompt, likewise.
    UI::ClanAllyInfoWidget* ClanAllyInfo() const;

protected:
    virtual void SetShown(bool isShow);
    void OnScreenResized() override;

private:
    using Answer = std::variant<std::monostate, OnOk, OnOkCancel, OnSelect>;

    struct CustomWidget {
        Ref<UIWidget> Widget;
        Position Place = Position::Top;
        Ref<Node> OriginParent;
    };

    struct Preparation {
        std::vector<CustomWidget> Widgets;
        std::vector<Currency> Currencies;
        std::vector<std::string> Vouchers;
        bool ViewClanFund = false;
        std::string LowerText;
    };

    /// How much of the price the player's balance lacks; 0 where it is enough or not known.
    static std::int64_t Shortfall(std::int64_t cost, Currency currency);
    void OnStart() override { Prepare(); }
    void OnUpdate() override;
    void Prepare();

    void ShowImplement(const std::string& mainText, const std::string& subText, Answer answer,
                       const std::vector<Button>& buttons);
    Routine CoLateShow();
    void LateShow();
    void PlaceCustomWidgets(std::vector<CustomWidget> widgets);
    void ReturnCustomWidgets();
    void SetCurrencyInfos(const Preparation& preparation);
    void SetButtons(const std::vector<Button>& values);
    void UpdateLayout();

    void OnButtonClick();
    /// Closes the box, and only then tells the caller, who may well ask something else.
    void AnswerWith(int buttonIndex);
    bool TakesKeys() const { return _isShow && !_wait.IsRunning(); }

    Link<Node> _messageBox;
    ListObjectPool<SelectableButton> _buttons;
    Link<UILabel> _mainTextLabel;
    Link<UILabel> _subTextLabel;
    Link<UILabel> _lowerTextLabel;
    Link<MessageBoxInfoWidget> _infoWidget;
    Link<Node> _mainContainer;
    Link<UIWidget> _currencyContainer;
    Link<MessageBoxSlideSelector> _slideSelector;
    Link<UIWidget> _modelViewer;
    Link<UI::ClanAllyInfoWidget> _clanAllyInfo;
    int _minButtonWidth = 0;

    Ref<AnimationWidget> _animWidget;
    Answer _answer;
    Preparation _next;
    std::vector<CustomWidget> _customWidgets;
    RoutineHandle _wait;
    /// 0 is never.
    double _hideAt = 0;
    bool _isShow = false;
};

/// The box of the PC interface's template.
class MessageBox_PC : public MessageBox {
    COMPONENT(MessageBox_PC, MessageBox)
};

} // namespace Tarvish
