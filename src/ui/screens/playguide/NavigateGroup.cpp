#include "ui/screens/playguide/NavigateGroup.h"

namespace Tarvish {

DEFINE_COMPONENT(PointTargetController, Keyed("widgets", _widgets));
DEFINE_COMPONENT(NavigateGroup, _pointTargetController);

void PointTargetController::OnAwake() {
    _widgets.Init();
}

PointTargetWidget* PointTargetController::Find(const std::string& key) const {
    for (PointTargetWidget* widget : _widgets)
        if (widget->Key() == key) return widget;
    return nullptr;
}

void PointTargetController::SetTarget(const std::string& key, PointTargetWidget::Arguments arguments) {
    _widgets.Init();
    PointTargetWidget* widget = Find(key);
    if (!widget) widget = Find({});
    if (!widget) widget = _widgets.GetOrAdd(_widgets.Count());
    widget->SetTarget(key, std::move(arguments));
}

void PointTargetController::ClearTarget(const std::string& key) {
    PointTargetWidget* widget = Find(key);
    if (!widget) return;
    widget->Clear();
    widget->GetNode()->SetActive(false);
}

void PointTargetController::Select(const std::string& key, bool selected) {
    if (PointTargetWidget* widget = Find(key)) widget->Select(selected);
}

void PointTargetController::OnLateUpdate() {
    // A marker that ends waits, hidden and without a key, for the next owner.
    for (PointTargetWidget* widget : _widgets) {
        if (widget->Key().empty() || widget->Tick()) continue;
        widget->Clear();
        widget->GetNode()->SetActive(false);
    }
}

} // namespace Tarvish
