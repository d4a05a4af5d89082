// A page of the character creator. All of them fade in and out and end in one button; most give the preview a place.
#pragma once

#include "engine/base/Event.h"
#include "engine/scene/Component.h"

#include <memory>
#include <string>

namespace Tarvish {

class EditPlayerDisplayProxy;
class SelectableButton;

/// Its node carries a widget.
class IEditPlayerDisplayPage : public Component {
    COMPONENT(IEditPlayerDisplayPage, Component)

public:
    Event<> Confirmed;

    /// Once, before anything else.
    void Initialize(std::shared_ptr<EditPlayerDisplayProxy> display);
    void Show(bool instant);
    /// A page that has faded out is switched off.
    void Hide(bool instant);

    /// Where the preview stands on this page; null if it does not show.
    Node* GetModelPosition() const { return _modelViewer; }
    void SetConfirmText(const std::string& text);
    /// Shows the busy icon, and keeps the button from being pressed again.
    void WaitForLoading(bool loading);

protected:
    virtual void OnInitialize() = 0;
    /// The page is active by then.
    virtual void OnShow() = 0;
    virtual void OnConfirm() { Confirmed.Raise(); }

    /// As the button does: not while the page is busy or on its way out.
    void Confirm();
    EditPlayerDisplayProxy& Display() const { return *_display; }

private:
    void Fade(float alpha, bool instant);

    Ref<Node> _modelViewer;
    Link<SelectableButton> _transitionButton;

    std::shared_ptr<EditPlayerDisplayProxy> _display;
    bool _isShown = true;
};

} // namespace Tarvish
