/*
 * Plays queued icon flights, driven wholly by OnUpdate. Register only queues a request and wakes
 * the update; BeginNext later gives the request an icon and moves it to the flying list. Finished
 * icons are hidden and pooled, and TakeIcon reuses them before cloning the template icon. When
 * both the queue and the flying list are empty, the update goes back to doing nothing.
 */
#include "ui/screens/inventory/effects/IconMoveEffectWidget.h"

#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "engine/scene/Node.h"
#include "logic/inventory/InventorySystem.h"
#include "logic/items/ItemData.h"
#include "ui/framework/effects/items/ItemIconTex.h"
#include "ui/framework/skin/UISound.h"

#include <algorithm>

namespace Tarvish {

DEFINE_COMPONENT(IconMoveEffectWidget, _icon, _options);

void IconMoveEffectWidget::OnAwake() {
    Base::OnAwake();
    // The icon placed in the template serves only as the source for clones, so it stays hidden,
    // also after each enable.
    if (_icon) _icon->GetNode()->SetActive(false);
}

void IconMoveEffectWidget::OnEnable() {
    Base::OnEnable();
    if (_icon) _icon->GetNode()->SetActive(false);
}

// Flying icons keep the returned pointer, so _options must not change while an icon is in flight.
const IconMoveEffectWidget::EffectOption* IconMoveEffectWidget::Get(EffectType type) const {
    const auto found = std::ranges::find(_options, type, &EffectOption::Type);
    return found == _options.end() ? nullptr : &*found;
}

void IconMoveEffectWidget::Register(EffectType type, ItemIcon icon, Vector3 start, Vector3 end) {
    _dataQueue.push_back({.Icon = std::move(icon), .Start = start, .End = end, .Type = type});
    _playing = true;
}

void IconMoveEffectWidget::TestPlay(EffectType type, Vector3 start, Vector3 end) {
    const auto& items = InventorySystem::Instance()->PlayerItemList();
    if (items.empty()) return;
    const auto& item = items[Random::Range(0, static_cast<int>(items.size()))];
    if (item) Register(type, item->Icon, start, end);
}

ItemIconTex* IconMoveEffectWidget::TakeIcon() {
    while (!_iconPool.empty()) {
        Ref<ItemIconTex> spare = _iconPool.back();
        _iconPool.pop_back();
        // A pooled reference may have gone empty since it was put back; such entries are discarded
        // until a live one turns up.
        if (spare) return spare.Get();
    }
    if (!_icon) return nullptr;
    Node* copy = _icon->GetNode()->Clone(GetNode());
    return copy ? copy->Get<ItemIconTex>() : nullptr;
}

void IconMoveEffectWidget::BeginNext(double now) {
    IconData data = std::move(_dataQueue.front());
    // The request leaves the queue before the checks, so one without an option or an icon is
    // dropped and cannot block those behind it. _nextAt then stays as it was, and the next update
    // may start another.
    _dataQueue.pop_front();
    const EffectOption* found = Get(data.Type);
    ItemIconTex* icon = found ? TakeIcon() : nullptr;
    if (!icon) return;
    const EffectOption& option = *found;
    icon->GetNode()->SetActive(true);
    UISound::Play(option.Audio);
    icon->SetIcon(data.Icon, false);
    icon->SetAlpha(0);
    // Until holds the time the flight began; OnUpdate measures progress from it.
    _iconList.push_back({.Icon = icon, .Until = now, .Start = data.Start, .End = data.End, .Option = &option});
    _nextAt = now + option.Delay;
}

void IconMoveEffectWidget::OnUpdate() {
    if (!_playing) return;
    const double now = Time::Now();
    // At most one icon starts per update. With a Delay of 0.1, a start at 10.0 holds the next one
    // back until the time is past 10.1.
    if (_nextAt < now && !_dataQueue.empty()) BeginNext(now);
    // Goes from the back, so that erasing an entry does not shift one still to be visited.
    for (int i = static_cast<int>(_iconList.size()) - 1; i >= 0; --i) {
        IconWidget& flying = _iconList[i];
        const EffectOption& option = *flying.Option;
        // With a Duration of 0.6, 0.3 seconds after the start gives 0.5. A Duration of zero or
        // less gives 2, which ends the flight at once and avoids the division.
        const float t = option.Duration > 0 ? static_cast<float>((now - flying.Until) / option.Duration) : 2;
        if (!flying.Icon || t > 1) {
            if (flying.Icon) {
                flying.Icon->GetNode()->SetActive(false);
                _iconPool.push_back(flying.Icon);
            }
            _iconList.erase(_iconList.begin() + i);
            continue;
        }
        flying.Icon->SetAlpha(option.AlphaCurve.Evaluate(t));
        // Each axis has its own curve, so the path can bend. The clamp keeps the icon between
        // start and end even where a curve overshoots; alpha and scale are taken as the curves
        // give them.
        const float x = std::clamp(option.HorizontalCurve.Evaluate(t), 0.0f, 1.0f);
        const float y = std::clamp(option.VerticalCurve.Evaluate(t), 0.0f, 1.0f);
        flying.Icon->GetNode()->SetLocalPosition({flying.Start.x + (flying.End.x - flying.Start.x) * x,
                                                  flying.Start.y + (flying.End.y - flying.Start.y) * y, 0});
        const float scale = option.ScaleCurve.Evaluate(t);
        flying.Icon->GetNode()->SetLocalScale({scale, scale, scale});
    }
    if (_dataQueue.empty() && _iconList.empty()) _playing = false;
}

} // namespace Tarvish
