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
    Link<VisibleController> _controller;
};

} // namespace Tarvish
