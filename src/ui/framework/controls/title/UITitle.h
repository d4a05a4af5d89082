// The place of the title bar in a screen's template, and what the screen wants of it. Object gives the bar.
#pragma once

#include "ui/framework/controls/title/UITitleWidget_PC.h"
#include "ui/framework/screens/NestedPrefabLinker.h"

namespace Tarvish {

class UITitle : public NestedPrefabLinker<UITitleWidget> {
    COMPONENT(UITitle, NestedPrefabLinker)

public:
    void ShowCloseButton(bool show);
    void ShowBackButton(bool show);

private:
    void OnLinked() override;

    /// A source text; if empty, the screen sets the title.
    std::string _titleName;
    bool _hideCloseButton = false;
    bool _hideBackButton = false;
    // For the PC interface.
    bool _hideBorder = false;
    std::vector<TitleCurrencyType> _titleCurrencies;
    std::vector<Link<Node>> _inactiveOnPC;
};

} // namespace Tarvish
