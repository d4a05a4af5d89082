/*
 * Passes the settings of a screen's template on to its title bar once the bar is linked. The title
 * and buttons apply to any bar, the remaining settings just to the PC one.
 */
#include "ui/framework/controls/title/UITitle.h"

#include "core/text/L10N.h"

namespace Tarvish {

DEFINE_COMPONENT(UITitle, Keyed("text", _titleName), _hideCloseButton, _hideBackButton, _hideBorder, _titleCurrencies,
                 _inactiveOnPC);

void UITitle::OnLinked() {
    if (!_titleName.empty()) Object()->SetTitle(L10N::T::ParseMsgIdAndGetString(_titleName));
    ShowCloseButton(!_hideCloseButton);
    ShowBackButton(!_hideBackButton);

    auto* bar = dynamic_cast<UITitleWidget_PC*>(Object());
    if (!bar) return;
    bar->ShowBorder(!_hideBorder);
    bar->SetTitleCurrencies(_titleCurrencies);
    for (const auto& node : _inactiveOnPC) node->SetActive(false);
}

void UITitle::ShowCloseButton(bool show) {
    // Stored before the bar is told, so that an OnLinked that runs later repeats this choice
    // instead of the template's.
    _hideCloseButton = !show;
    Object()->ShowCloseButton(show);
}

void UITitle::ShowBackButton(bool show) {
    _hideBackButton = !show;
    Object()->ShowBackButton(show);
}

} // namespace Tarvish
