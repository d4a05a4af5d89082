/*
 * Stacks pooled text rows downwards or upwards from the popup's pivot and reports the index of the
 * one clicked. Setting it stores the items, filling hands them to the rows, and the layout gives
 * every row the width of the widest, within the limits.
 */
#include "ui/framework/popups/lists/StringSelector.h"

#include "engine/input/Input.h"
#include "ui/framework/utility/UIUtility.h"
#include "ui/framework/utility/WidgetLayout.h"
#include "ui/toolkit/NodeSpace.h"

namespace Tarvish {

DEFINE_COMPONENT(StringSelector, Keyed("item", _list), _verticalPadding);
DEFINE_COMPONENT(StringSelector_PC);

namespace {

constexpr int TextPadding = 30;
/// How far below the pointer a right-click menu's top edge lies, so that the pointer does not cover its first row.
constexpr float BelowPointer = 5;

} // namespace

void StringSelector::OnAwake() {
    SoundType = UISound::GroupType::NoSound;
    _list.Init({this, [this](StringSelectItemWidget* row) {
                    row->Clicked.Add(this, &StringSelector::OnClickSelectItemWidget);
                    row->Draged.Add(this, &StringSelector::OnDrag);
                }});
}

void StringSelector::Set(std::vector<std::string> items, Callback<void(int)> onSelected, bool isDown) {
    _items = std::move(items);
    _onSelected = std::move(onSelected);
    _isDown = isDown;
}

void StringSelector::SetItemColor(int index, Color color) {
    // Rows take their texts, and lose their colours, when the list is filled, so style them after
    // that. An index without a row is ignored.
    if (index >= 0 && index < _list.Count()) _list[index]->SetColor(color);
}

void StringSelector::SetItemBold(int index, bool bold) {
    if (index >= 0 && index < _list.Count()) _list[index]->SetBold(bold);
}

void StringSelector::ShowAtPointer(int width, int screenPadding) {
    AutoPosition = false;
    // Equal limits make the width exact, whatever the texts need.
    MinWidth = width;
    MaxWidth = width;
    Show();
    const Vector2 pointer = NodeSpace::FromScreen(*GetNode()->Parent(), Input::MousePosition());
    // The pivot {0, 1} is the top-left corner: a pointer at (300, 500) puts it at (300, 495). The
    // safe area comes last, as it may move the menu from there.
    UIUtility::SetPosition(Widget(), pointer - Vector2{0, BelowPointer}, {0, 1});
    IntoSafeArea(screenPadding);
}

void StringSelector::FillData() {
    const int count = static_cast<int>(_items.size());
    // A separator lies along the top of its row.
    const int topmost = _isDown ? 0 : count - 1;
    _list.Set(count);
    for (int index = 0; index < count; ++index) {
        _list[index]->SetText(_items[index]);
        // Of three rows, the one without a separator is row 0 in a downward list and row 2 in an
        // upward one.
        _list[index]->EnableSeparator(index != topmost);
    }
}

void StringSelector::UpdateLayout() {
    float widest = 0;
    for (const auto& row : _list) widest = std::max(widest, row->TextWidth());
    int width = std::max(MinWidth, static_cast<int>(widest) + TextPadding);
    // The maximum is applied last and so beats both text and minimum: a widest text of 170 asks
    // for 200, but a maximum of 180 gives 180.
    if (MaxWidth > 0) width = std::min(width, MaxWidth);
    for (const auto& row : _list) row->SetWidth(width);

    // The pivot lies at the edge where row 0 stands, so the list grows away from it.
    Widget().SetRawPivot(_isDown ? Pivot::Top : Pivot::Bottom);
    const float length = UIUtility::WidgetsReposition(_list, Vector2(0, _isDown ? -1 : 1), Vector2(),
                                                      static_cast<float>(_verticalPadding));
    Widget().SetDimensions(width, static_cast<int>(length));
    UIUtility::UpdateAnchors(GetNode());
}

void StringSelector::OnClickSelectItemWidget(StringSelectItemWidget& row) {
    ReportAndHide([&] { _onSelected(_list.IndexOf(&row)); });
}

void StringSelector::OnHide() {
    TooltipBase::OnHide();
    // Put back so that the next caller does not inherit an unlocked drag or a minimum width.
    _dragLock = true;
    MinWidth = 0;
}

} // namespace Tarvish
