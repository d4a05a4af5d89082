// Item icons flying across the screen: gathered and crafted items into the bag, materials out of it into a craft.
// Requests queue and start one by one; each icon follows the curves of its kind of flight.
#pragma once

#include "audio/SoundTypes.h"
#include "engine/math/Curve.h"
#include "logic/items/ItemIcon.h"
#include "ui/toolkit/widgets/UIWidget.h"

#include <deque>
#include <vector>

namespace Tarvish {

class ItemIconTex;

class IconMoveEffectWidget : public UIWidget {
    COMPONENT(IconMoveEffectWidget, UIWidget)

public:
    NESTED_ENUM(EffectType, Loot, PutIn);

    /// How one kind of flight looks; the curves run over the flight's progress from 0 to 1.
    struct EffectOption {
        EffectType Type = EffectType::Loot;
        Curve AlphaCurve;
        Curve HorizontalCurve;
        Curve VerticalCurve;
        Curve ScaleCurve;
        SoundEventType Audio;
        /// Seconds of flight.
        float Duration = 0.6f;
        /// Seconds before the next queued icon may start.
        float Delay = 0.1f;
        FIELDS(Type, AlphaCurve, HorizontalCurve, VerticalCurve, ScaleCurve, Audio, Duration, Delay)
    };

    struct IconData {
        ItemIcon Icon;
        Vector3 Start, End;
        EffectType Type = EffectType::Loot;
    };

    /// Null for a kind that the template leaves out.
    const EffectOption* Get(EffectType type) const;
    void Register(EffectType type, ItemIcon icon, Vector3 start, Vector3 end);
    /// A developer's trigger: a random item of the bag.
    void TestPlay(EffectType type, Vector3 start, Vector3 end);

    /// Icons in flight and waiting.
    int FlyingCount() const { return static_cast<int>(_iconList.size()); }
    int QueuedCount() const { return static_cast<int>(_dataQueue.size()); }

private:
    struct IconWidget {
        Ref<ItemIconTex> Icon;
        double Until = 0;
        Vector3 Start, End;
        const EffectOption* Option = nullptr;
    };

    void OnAwake() override;
    void OnEnable() override;
    void OnUpdate() override;
    void BeginNext(double now);
    ItemIconTex* TakeIcon();

    Ref<ItemIconTex> _icon;
    /// One a kind, keyed by its type.
    std::vector<EffectOption> _options;
    std::vector<IconWidget> _iconList;
    std::vector<Ref<ItemIconTex>> _iconPool;
    std::deque<IconData> _dataQueue;
    double _nextAt = 0;
    bool _playing = false;
};

} // namespace Tarvish
