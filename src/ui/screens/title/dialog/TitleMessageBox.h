// The title's box on the mobile interface: it has the screen to itself, and its buttons stand in a column.
#pragma once

#include "ui/screens/title/dialog/TitleMessageBoxBase.h"

namespace Tarvish {

class VisibleController;

class TitleMessageBox : public TitleMessageBoxBase {
    COMPONENT(TitleMessageBox, TitleMessageBoxBase)

public:
    void Show(TitleMessage message) override;
    void Close() override;

private:
    void OnDisable() override;
    /// Hides every other screen while the box is open; lifted once, however the box goes away.
    void Hold(bool hold);

    Link<VisibleController> _controller;
    bool _holding = false;
};

} // namespace Tarvish
