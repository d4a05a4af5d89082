// A light prompt at the side of the screen: a text and a row of buttons. Closing it by anything but a button cancels.
//
//     popup->AddButton(L10N::T::_("먹기"), {this, &Camp::Eat}).OnCancel({this, &Camp::Rest}).Show(comment, 10);
#pragma once

#include "ui/framework/controls/buttons/ButtonDescription.h"
#include "ui/framework/popups/TooltipBase.h"
#include "ui/toolkit/ListObjectPool.h"

namespace Tarvish {

class UILabel;

class ConfirmPopup : public TooltipBase {
    COMPONENT(ConfirmPopup, TooltipBase)

public:
    /// One without a text makes no button.
    ConfirmPopup& AddButton(ButtonDescription button, Callback<> action = {});
    ConfirmPopup& OnCancel(Callback<> action);
    /// While it is showing something else it cancels instead, and returns false.
    bool Show(const std::string& comment, float duration);
    void Clear();

    bool DragLock() const override { return true; }

protected:
    void UpdateLayout() override;
    /// The point at those fractions of the area that the HUD has, in the space of the popup's parent.
    Vector2 PointOfBaseArea(Vector2 fractions) const;
    /// Moves the placed popup off the gauge of a timed action, over it where the screen has room, else under it.
    void KeepClearOfTheGauges();

    Link<UILabel> TextLabel;
    Link<SelectableButton> ButtonBase;
    ListObjectPool<SelectableButton> Buttons;

private:
    struct Choice {
        ButtonDescription Button;
        Callback<> Action;
    };

    void OnAwake() override;
    void FillData() override;
    void OnShow() override;
    void OnHide() override;
    void OnClickButton(const SelectableButton* button);

    /// Those that make a button, in order.
    std::vector<Choice> _choices;
    Callback<> _onCancel;
    bool _isConfirm = false;
};

/// Centred, and as large as its content.
class ConfirmPopup_PC : public ConfirmPopup {
    COMPONENT(ConfirmPopup_PC, ConfirmPopup)

private:
    void UpdateLayout() override;
    void OnLateUpdate() override { UpdateLayout(); }

    int _topBottomMargin = 0;
    /// Between the text and the buttons.
    int _midMargin = 0;
    int _leftRightMargin = 0;
    int _buttonMargin = 0;
    /// Where on the screen the middle of its top edge goes.
    Vector2 _positionRatio{0.5f, 0.5f};
};

} // namespace Tarvish
