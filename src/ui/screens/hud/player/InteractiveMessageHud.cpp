/*
 * Fills a message bar with an icon, texts and up to two buttons, and hides it again. Each Show
 * replaces what the last one set, click handlers included, so a new question can follow without a
 * Hide between. The layout and anchors are brought up to date last, once the title's height and
 * the shown parts are settled.
 */
#include "ui/screens/hud/player/InteractiveMessageHud.h"

#include "ui/framework/controls/buttons/SelectableButton.h"
#include "ui/framework/layout/RectLayoutComponent.h"
#include "ui/framework/utility/UIUtility.h"
#include "ui/toolkit/events/PointerEvents.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/widgets/UISprite.h"

#include <cmath>

namespace Tarvish {

DEFINE_COMPONENT(InteractiveMessageHud, _titleWidget, _mainLabel, _cancel, _accept, _subLabel, _icon, _questionIcon,
                 _rectLayout);

void InteractiveMessageHud::Show(const std::string& icon, const std::string& mainText, const std::string& subText,
                                 const std::string& cancelText, Action cancel, int titleMargin,
                                 const std::string& acceptText, Action accept, Action title) {
    _icon->SetSprite(icon);
    _mainLabel->SetText(mainText);
    // The title grows with its text.
    const int height = 2 * titleMargin + static_cast<int>(std::ceil(_mainLabel->PrintedSize().y));
    // The main text has to be set before it is measured: a printed height of 30.4 with a margin of
    // 20 gives 2 * 20 + 31 = 71.
    _titleWidget->SetDimensions(_titleWidget->Width(), height);
    _subLabel->GetNode()->SetActive(!subText.empty());
    _subLabel->SetText(subText);
    _titleAction = std::move(title);
    if (_questionIcon) _questionIcon->SetActive(static_cast<bool>(_titleAction));
    PointerEvents& titleEvents = *PointerEvents::Get(_titleWidget->GetNode());
    // Without this, handlers would pile up and one click would run several.
    titleEvents.Clicked.RemoveAll(this);
    if (_titleAction)
        titleEvents.Clicked.Add(this, [this](Node*) {
            if (_titleAction) _titleAction();
        });
    SetButton(*_accept, acceptText, std::move(accept));
    SetButton(*_cancel, cancelText, std::move(cancel));
    GetNode()->SetActive(true);
    if (_rectLayout) _rectLayout->UpdateLayout();
    UIUtility::UpdateAnchors(GetNode());
}

void InteractiveMessageHud::SetButton(SelectableButton& button, const std::string& caption, Action action) {
    button.GetNode()->SetActive(static_cast<bool>(action));
    button.Clicked.RemoveAll(this);
    // The old handler is already gone here, so a hidden button keeps only its old caption.
    if (!action) return;
    button.SetText(caption);
    button.Clicked.Add(this, [action] {
        if (action) action();
    });
}

void InteractiveMessageHud::Hide() {
    GetNode()->SetActive(false);
}

} // namespace Tarvish
