// The pin-board of the island, at its board structure: what players pinned to it, read from the gateway, and a field
// to pin a line of one's own.
#pragma once

#include "ui/framework/screens/UIBase.h"
#include "ui/toolkit/layout/RectLayout.h"

#include <string>

namespace Tarvish {

class Artifact;
class PinboardLineList;
class SelectableButton;
class UIInput;
class UITitle;
class UIWidget;

class CampPinboardGroup : public UIBase {
    COMPONENT(CampPinboardGroup, UIBase)

public:
    /// Only for a board: this refuses.
    bool Open() override { return false; }
    void Open(Artifact* artifact);
    void UpdateLayout();
    PinboardLineList& Lines() const { return *_pinboardLineList; }
    /// The gateway's address of the board of that island; the id is escaped, so that it stays one path segment.
    static std::string PinboardUrl(const std::string& gateway, const std::string& regionId);

protected:
    void OnScreenResized() override;

private:
    void OnAwake() override;
    void OnStart() override;
    void Opened();
    void RequestPinboardContents(bool clear);
    void OnSubmit();

    Link<UITitle> _titleWidget;
    Link<UIWidget> _mainWidget;
    Link<PinboardLineList> _pinboardLineList;
    Link<Node> _noData;
    /// In place of the lines, when the gateway refused or stalled: that is no empty board.
    Link<Node> _unread;
    RectLayout _inputLayout;
    Link<UIInput> _textInput;
    Link<SelectableButton> _submitButton;
    Ref<Artifact> _artifact;
};

} // namespace Tarvish
