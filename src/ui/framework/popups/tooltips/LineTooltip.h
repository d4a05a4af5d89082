// A tooltip of key and value lines under a title. A click on a line that has children folds them out or in.
#pragma once

#include "ui/framework/popups/TooltipBase.h"
#include "ui/framework/popups/tooltips/LineData.h"
#include "ui/framework/popups/tooltips/ObjectInspector.h"
#include "ui/toolkit/ListObjectPool.h"

#include <span>
#include <string>

namespace Tarvish {

class LineTooltipItem;
class UILabel;

class LineTooltip : public TooltipBase {
    COMPONENT(LineTooltip, TooltipBase)

public:
    /// Of a line's key and value together, for one showing; 0 is no limit.
    int MaxWidth = 0;

    /// An empty comment leaves the lines as they were.
    void Set(std::string title, const std::string& comment);
    void Set(std::string title, std::span<const std::string> keys, std::span<const std::string> values);
    void Set(std::string title, const std::vector<LineData>& lines);

    /// Shows the members of any value, under the name of its type.
    template <class T>
    void SetObject(const T& object, ObjectInspector::Options options = {}) {
        SetObject(Reflect::TypeOf<T>(), &object, options);
    }
    void SetObject(const Reflect::Type& type, const void* object, ObjectInspector::Options options);

private:
    /// Lines are kept depth first: each is followed by its descendants.
    struct LineStruct {
        std::string Key;
        std::string Value;
        int DescendantCount = 0;
        bool HideChild = true;
    };

    void OnAwake() override;
    void OnHide() override;
    void FillData() override;
    void UpdateLayout() override;

    /// Each level of children has `step` before its keys once more.
    void Flatten(const std::vector<LineData>& lines, const std::string& indent, std::string_view step);
    void InitItem(LineTooltipItem* item);
    void OnClickLine(const LineTooltipItem& item);

    /// How far down it and its label stand in the template gives the paddings.
    Link<UIWidget> _titleWidget;
    Link<UILabel> _titleLabel;
    ListObjectPool<LineTooltipItem> _lineItems;
    int _minWidth = 0;
    float _keyValueMinMargin = 0;
    /// The sprites that stand for the value of a folded and of an open line.
    std::string _defaultPlusMacker;
    std::string _defaultMinusMacker;

    // Measured on the template line.
    std::string _valueDefaultColor;
    int _lineVPadding = 0;
    int _lineHPadding = 0;

    std::string _title;
    std::vector<LineStruct> _lines;
};

} // namespace Tarvish
