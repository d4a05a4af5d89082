// A title, perhaps a comment, and rows of keys and values, stacked from the top at the width the caller gives.
#pragma once

#include "ui/framework/popups/TooltipBase.h"
#include "ui/toolkit/ListObjectPool.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Tarvish {

class KeyValueLabel;
class UILabel;
class UIWidget;

class KeyValueTooltip : public TooltipBase {
    COMPONENT(KeyValueTooltip, TooltipBase)

public:
    static constexpr int LabelMargin = 10;
    using Pairs = std::vector<std::pair<std::string, std::string>>;

    void Set(const std::string& title, const std::string& comment, const std::optional<Pairs>& keyValuePairs,
             int width);
    const std::vector<UIWidget*>& Stacked() const { return _widgets; }

protected:
    void OnStart() override;
    void OnHide() override;

private:
    void AddSpace(int height);

    Link<UIWidget> _titleWidget;
    Link<UILabel> _titleLabel;
    Link<UIWidget> _commentWidget;
    Link<UILabel> _commentLabel;
    Link<UIWidget> _spaceWidget;
    Link<KeyValueLabel> _keyValueLabel;
    ListObjectPool<UIWidget> _spaceWidgets;
    ListObjectPool<KeyValueLabel> _keyValueLabels;
    std::vector<UIWidget*> _widgets;
};

} // namespace Tarvish
