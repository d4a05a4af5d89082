/*
 * Keeps one colour for each tag worth showing and draws them as rows of quads. The Set overloads
 * all end in the one that takes only tags, which clears the list, fills it and asks for a redraw.
 * AddTagData alone does not ask for one, so callers that use it directly must finish with
 * SettingEnd.
 */
#include "ui/framework/effects/items/ItemGradeViewer.h"

#include "data/items/Tags.h"
#include "engine/render/Texture.h"
#include "logic/items/ItemData.h"
#include "ui/framework/effects/InheritedAlpha.h"

namespace Tarvish {
namespace {

constexpr float Margin = 3;

} // namespace

DEFINE_COMPONENT(ItemGradeViewer, _alignPivot, _isUpward, _countPerRow);

void ItemGradeViewer::OnAwake() {
    if (!GetMainTexture()) SetMainTexture(Texture::Plain());
}

ItemGradeViewer& ItemGradeViewer::SetOptions(float alignPivot, bool upward, int countPerRow) {
    _alignPivot = alignPivot;
    _isUpward = upward;
    _countPerRow = countPerRow;
    return *this;
}

ItemGradeViewer& ItemGradeViewer::Set(std::span<const TagData> tags) {
    SettingBegin();
    for (const TagData& tag : tags) AddTagData(tag.Id);
    SettingEnd();
    return *this;
}

void ItemGradeViewer::Set(std::span<const TagData> tags, float alignPivot, bool upward, int countPerRow) {
    SetOptions(alignPivot, upward, countPerRow).Set(tags);
}

void ItemGradeViewer::Set(const ItemData* item, float alignPivot, bool upward, int countPerRow) {
    Set(item ? std::span(item->Tags()) : std::span<const TagData>(), alignPivot, upward, countPerRow);
}

void ItemGradeViewer::AddTagData(const std::string& id) {
    // An id that the table does not know is skipped too.
    const Yaml::Tag* tag = Yaml::TagYaml::Get(id);
    if (tag && tag->Visible && tag->Grade != Shared::Item::TagGrade::Neutral)
        _grades.push_back(TagData::GetGradeColor(tag->Grade));
}

void ItemGradeViewer::OnFill(UIGeometry::Arguments& arguments) {
    const int offset = arguments.VertexCount();
    const int count = static_cast<int>(_grades.size());
    // This is 0 without marks, but then the loop that divides by it does not run.
    const int perRow = _countPerRow > 0 ? _countPerRow : count;
    const Vector2 size = LocalSize();
    const Vector2 step = (size + Margin) * Vector2(1, _isUpward ? 1 : -1);
    // The marks fade with the screen about them, as the item's icon beside them does.
    const float alpha = InheritedAlpha(*this);
    for (int mark = 0; mark < count; ++mark) {
        const int row = mark / perRow;
        // The gap after the last mark is taken off. Each row is aligned by its own width: 7 marks
        // of width 20, 5 to a row, make rows of 5 * 23 - 3 = 112 and 2 * 23 - 3 = 43.
        const float rowWidth = step.x * static_cast<float>(std::min(perRow, count - row * perRow)) - Margin;
        const Vector2 corner =
            LocalBox().Center() - Vector2(_alignPivot * rowWidth, size.y / 2) + step * Vector2(mark % perRow, row);
        arguments.AddQuad({corner, corner + size}, {{0, 0}, {1, 1}}, _grades[mark].WithAlpha(alpha));
    }
    FinishFill(offset, arguments);
}

} // namespace Tarvish
