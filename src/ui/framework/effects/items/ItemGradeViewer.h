// A block of coloured marks, one for each visible tag of an item whose grade is not neutral.
#pragma once

#include "ui/toolkit/widgets/UITexture.h"

#include <span>

namespace Tarvish {

class ItemData;
class TagData;

/// Each mark is as large as the widget, and shows its texture if it has one.
class ItemGradeViewer : public UITexture {
    COMPONENT(ItemGradeViewer, UITexture)

public:
    /// Rows start at the widget's centre for a pivot of 0, and end there for 1. A count below 1 makes one row.
    ItemGradeViewer& SetOptions(float alignPivot, bool upward, int countPerRow);
    ItemGradeViewer& Set(std::span<const TagData> tags);
    void Set(std::span<const TagData> tags, float alignPivot, bool upward, int countPerRow);
    /// No marks for no item.
    void Set(const ItemData* item, float alignPivot = 0.5f, bool upward = true, int countPerRow = 5);

    // For tags that are known only by their ids.
    void SettingBegin() { _grades.clear(); }
    void AddTagData(const std::string& id);
    void SettingEnd() { MarkAsChanged(); }
    /// The marks it draws: none for tags that are hidden or of neutral grade.
    int MarkCount() const { return static_cast<int>(_grades.size()); }

private:
    void OnAwake() override;
    void OnFill(UIGeometry::Arguments& arguments) override;

    std::vector<Color> _grades;
    float _alignPivot = 0;
    bool _isUpward = false;
    int _countPerRow = 0;
};

} // namespace Tarvish
