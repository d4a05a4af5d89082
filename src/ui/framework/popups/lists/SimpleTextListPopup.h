// A large panel with a title and a scrolling list of paragraphs, for help texts.
#pragma once

#include "ui/framework/popups/TooltipBase.h"

#include <string>

namespace Tarvish {

class QScrollView;
class UILabel;

class SimpleTextListPopup : public TooltipBase {
    COMPONENT(SimpleTextListPopup, TooltipBase)

public:
    void Set(std::string title, std::vector<std::string> list);

    bool DragLock() const override { return true; }

private:
    void OnAwake() override;
    void FillData() override;
    void UpdateLayout() override;
    void OnShow() override;
    void OnHide() override;

    Link<UILabel> _titleLabel;
    /// Each of its nodes has a child "Label".
    Link<QScrollView> _qScrollView;

    std::string _title;
    std::vector<std::string> _textList;
};

} // namespace Tarvish
