// A light prompt at the side of the screen: a text and a row of buttons. Closing it by anything but a button cancels.
//
//     popup->AddButton(L10N::T::_("먹기"), {this, &Camp::Eat}).OnCancel({this, &Camp::Rest}).Show(comment, 10);
//
// A prompt that comes of itself, not of the player's last press, goes through `Next` and `ShowInTurn`, so that it
// waits for a question the player is still answering instead of closing it:
//
//     ConfirmPopup::Next()->AddButton(L10N::T::_("스킬 보기"), {Forever(), OpenSkills}).ShowInTurn(comment, 10);
#pragma once

#include "ui/framework/controls/buttons/ButtonDescription.h"
#include "ui/framework/popups/TooltipBase.h"
#include "ui/toolkit/ListObjectPool.h"

#include <deque>
#include <string>
#include <vector>

namespace Tarvish {

class UILabel;

class ConfirmPopup : public TooltipBase {
    COMPONENT(ConfirmPopup, TooltipBase)

public:
    /// The holder's popup, left as it is; null in a scene without a holder. What is added to it goes to the next
    /// showing, not to the one on screen.
    static ConfirmPopup* Next();

    /// One without a text makes no button.
    ConfirmPopup& AddButton(ButtonDescription button, Callback<> action = {});
    ConfirmPopup& OnCancel(Callback<> action);
    /// While it is showing something else it cancels what was added instead, and returns false.
    bool Show(const std::string& comment, float duration);
    /// Shows what was added at once, in place of a notice on screen. While a question is on screen unanswered, it
    /// waits until that is answered or closed: a question after the questions already waiting, a notice after all of
    /// them and in place of a notice waiting; those waiting show in turn from the frame after a closing. The duration
    /// counts from its showing.
    void ShowInTurn(const std::string& comment, float duration);
    /// A question, a showing with a cancel action, is on screen unanswered or waits its turn.
    bool HoldsQuestion() const;
    /// Drops what was added since the last showing.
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
    /// A showing's buttons and what closing it otherwise does.
    struct Prompt {
        std::vector<Choice> Choices;
        Callback<> OnCancel;
    };
    /// A prompt waiting for the question on screen.
    struct Waiting {
        Prompt Asked;
        std::string Comment;
        float Duration = 0;

        bool IsQuestion() const { return static_cast<bool>(Asked.OnCancel); }
    };

    void OnAwake() override;
    void FillData() override;
    void OnShow() override;
    void OnHide() override;
    void OnClickButton(const SelectableButton* button);
    /// On screen, with a cancel action, and no button pressed yet.
    bool AsksOnScreen() const;
    /// Keeps it until the question on screen is done with.
    void Wait(Waiting prompt);
    void ShowPrompt(Waiting prompt);
    /// The first of those waiting, a frame after the popup was hidden: whoever hid it to show their own question has
    /// shown it by then, and that one goes first.
    Routine ShowWaitingSoon();

    /// Being put together for the next showing: those that make a button, in order, and the cancel.
    Prompt _next;
    /// What is on screen.
    Prompt _shown;
    std::deque<Waiting> _waiting;
    RoutineHandle _showingWaiting;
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
