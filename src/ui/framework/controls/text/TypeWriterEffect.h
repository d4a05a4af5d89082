// Reveals the text of the label on its node glyph by glyph. Enabling starts it; it disables itself at the end.
#pragma once

#include "engine/base/Callback.h"
#include "engine/base/Event.h"
#include "engine/scene/Component.h"

namespace Tarvish {

class UILabel;
struct UIGeometry;

class TypeWriterEffect : public Component {
    COMPONENT(TypeWriterEffect, Component)

public:
    /// Ends the label's present effect, and starts one that tells only `onFinish`.
    static TypeWriterEffect& Begin(UILabel& label, float interval, Callback<> onFinish = {});

    /// Raised whenever it is disabled, which shows the whole text.
    Event<> Finished;

    /// Back to the first glyph, at the default pace.
    void Reset();
    void SetFastFoward(bool fast) { _fastFoward = fast; }
    /// Seconds a glyph.
    void SetInterval(float interval) { _interval = interval; }

private:
    static constexpr float DefaultInterval = 0.03f;

    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;
    void HideUntyped(int offset, UIGeometry& geometry);

    Ref<UILabel> _label;
    /// It destroys itself when it has finished.
    bool _volatility = false;
    int _commentTypingCount = 0;
    /// The glyphs of the last fill; none before the first.
    std::optional<int> _maxTypingCount;
    double _typeAt = 0;
    bool _fastFoward = false;
    float _interval = DefaultInterval;
};

} // namespace Tarvish
