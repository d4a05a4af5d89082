// The modal box of the title scene, which has none of the game's screens.
#pragma once

#include "engine/scene/Component.h"
#include "ui/screens/title/dialog/TitleMessage.h"

namespace Tarvish {

class SelectableButton;
class UILabel;

class TitleMessageBoxBase : public Component {
    COMPONENT(TitleMessageBoxBase, Component)

public:
    // Called on an open box, it replaces the words and both actions.
    virtual void Show(TitleMessage message);
    virtual void Close();
    // Follows the node, so the PC box still counts as open while it fades out.
    bool IsOpen() const { return GetNode()->IsActive(); }

protected:
    void OnAwake() override;
    // From then on both buttons fall through to Close, so an action that has run cannot run again.
    void ForgetActions() { _onOk = _onCancel = {}; }

    void OnEnable() override;
    void OnDisable() override;

    // Open to the derived boxes: the mobile one moves the OK button, depending on whether the
    // cancel button shows.
    Link<SelectableButton> _okButton;
    Link<SelectableButton> _cancelButton;

private:
    void OnOk() { RunOrClose(_onOk); }
    void OnCancel() { RunOrClose(_onCancel); }
    void RunOrClose(const Callback<>& action) { action ? action() : Close(); }

    Link<UILabel> _title;
    Link<UILabel> _message;
    Callback<> _onOk;
    Callback<> _onCancel;
};

} // namespace Tarvish
