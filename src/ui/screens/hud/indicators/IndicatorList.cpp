/*
 * Queues short lines at an anchor, scrolls them along by slots and fades them out. Show starts a
 * line behind the newest and raises the index of the others; OnUpdate then moves each line towards
 * its index, works out its alpha from place and age, and gives finished lines back to the pool.
 * Positions are kept in slots and become coordinates in ToPosition.
 */
#include "ui/screens/hud/indicators/IndicatorList.h"

#include "engine/base/Time.h"
#include "ui/framework/screens/UIManager.h"

#include <algorithm>

namespace Tarvish {

DEFINE_COMPONENT(IndicatorList, _baseWidget, _maxIndicatorCount, _itemHeight, _duration, _fadeIn, _fadeOut,
                 _scrollSpeed, _isUpScroll);

namespace {

constexpr float PortraitLift = 60;

float Now() {
    return static_cast<float>(Time::Now());
}

} // namespace

void IndicatorList::OnStart() {
    UIWidget::OnStart();
    Init();
}

void IndicatorList::Init() {
    // Show may run before OnStart: the guard keeps the later call from clearing lines already
    // shown.
    if (std::exchange(_isInit, true)) return;
    _indicators.BaseObject = _baseWidget.Get();
    _indicators.UseBase = true;
    _indicators.Init();
    _indicators.Clear();
    _prefixMargin = Vector2(_baseWidget->GetNode()->LocalPosition());
}

IndicatorList::Item IndicatorList::MakeItem(const std::string& icon, const std::string& text, Color iconColor,
                                            const std::optional<IndicatorWidget::Gauge>& gauge) {
    IndicatorWidget* line = _indicators.Add();
    line->Set(icon, text, iconColor, gauge);
    return {.Wiget = line, .Since = Now()};
}

void IndicatorList::Show(const std::string& icon, const std::string& text, Color iconColor,
                         const std::optional<IndicatorWidget::Gauge>& gauge) {
    Init();
    Item item = MakeItem(icon, text, iconColor, gauge);
    float lowest = 0;
    for (Item& other : _items) {
        ++other.Index;
        lowest = std::min(lowest, other.Position);
    }
    // Behind any line still waiting: two shown in one frame start at -1 and -2, so they come in
    // one after the other.
    item.Position = lowest - 1;
    item.Index = 0;
    // Unseen until the next OnUpdate has placed it.
    item.Wiget->SetAlpha(0);
    _items.push_back(item);
}

Vector3 IndicatorList::ToPosition(float slot) const {
    Vector2 base = _prefixMargin;
    if (UIManager::IsPortraitScreen()) base.y += PortraitLift;
    // A line still waiting below slot 0 stands at the anchor itself.
    const Vector2 offset(0, std::max(0.0f, slot) * _itemHeight);
    const Vector2 at = _isUpScroll ? base + offset : base - offset;
    return {at, 0};
}

void IndicatorList::OnUpdate() {
    const float now = Now();
    const float delta = Time::Delta();
    for (Item& item : _items) {
        const auto target = static_cast<float>(item.Index);
        if (item.Position != target) {
            if (_scrollSpeed > 0) {
                // _scrollSpeed is seconds per slot: at 0.2, a frame of 0.05 s moves a line by
                // 0.25. Snapping within one step keeps it from swinging about its target.
                const float step = delta / _scrollSpeed;
                item.Position = std::abs(target - item.Position) < step
                                    ? target
                                    : item.Position + (target > item.Position ? step : -step);
            } else {
                item.Position = target;
            }
        }
        if (item.Wiget) item.Wiget->GetNode()->SetLocalPosition(ToPosition(item.Position));
        const float age = now - item.Since;
        // From -1 to 0 a line fades in on the spot: at -0.25 its alpha is 0.75.
        float alpha = item.Position < 0 ? item.Position + 1 : 1;
        if (_fadeIn > 0 && age < _fadeIn) alpha = std::min(alpha, age / _fadeIn);
        if (_fadeOut > 0 && _duration - age < _fadeOut) alpha = std::min(alpha, (_duration - age) / _fadeOut);
        const float last = static_cast<float>(_maxIndicatorCount - 1);
        // With a maximum of 4, a line at 3.25 has at most 0.75 and one at 4 is gone from sight.
        if (item.Position > last) alpha = std::min(alpha, 1 - (item.Position - last));
        if (item.Wiget) item.Wiget->SetAlpha(std::clamp(alpha, 0.0f, 1.0f));
        item.Finished = _duration - age < 0 || item.Position > static_cast<float>(_maxIndicatorCount);
    }
    // Backwards, so that erasing leaves the indices still to visit unchanged.
    for (std::size_t i = _items.size(); i-- > 0;) {
        if (!_items[i].Finished) continue;
        IndicatorWidget* line = _items[i].Wiget.Get();
        _items.erase(_items.begin() + static_cast<std::ptrdiff_t>(i));
        const int index = _indicators.IndexOf(line);
        if (index < 0) continue;
        // The pool's lines in use come first, so the finished one is swapped to their end before
        // the count drops by one.
        _indicators.Swap(index, _indicators.Count() - 1);
        _indicators.Set(_indicators.Count() - 1);
    }
}

} // namespace Tarvish
