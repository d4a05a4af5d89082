/*
 * Hides the glyphs that are not yet due by clearing the alpha of their corners whenever the label
 * fills its geometry. OnEnable hooks HideUntyped into the label, and OnUpdate raises the typed
 * count by real time and asks for a new fill. The fill in turn reports how many glyphs there are,
 * which tells OnUpdate when to disable the component. OnDisable unhooks, has the label filled once
 * more in full and raises Finished.
 */
#include "ui/framework/controls/text/TypeWriterEffect.h"

#include "core/text/LocalizeSystem.h"
#include "engine/base/Time.h"
#include "ui/toolkit/text/UILabel.h"

#include <algorithm>

namespace Tarvish {

DEFINE_COMPONENT(TypeWriterEffect, _volatility);

namespace {

constexpr float LengthyLocaleFactor = 0.66f;
constexpr float FastForwardFactor = 0.33f;
constexpr int CornersPerGlyph = 4;

/// One that has destroyed itself lingers until the frame ends.
TypeWriterEffect* LiveEffectOf(const Node& node) {
    const auto effects = node.GetAll<TypeWriterEffect>();
    const auto live = std::ranges::find(effects, false, &TypeWriterEffect::IsDoomed);
    return live == effects.end() ? nullptr : *live;
}

} // namespace

TypeWriterEffect& TypeWriterEffect::Begin(UILabel& label, float interval, Callback<> onFinish) {
    if (TypeWriterEffect* running = LiveEffectOf(*label.GetNode())) running->SetEnabled(false);
    // Looked up again, since disabling destroys a volatile effect, and its Finished handler may
    // have begun another on this label.
    TypeWriterEffect* effect = LiveEffectOf(*label.GetNode());
    if (!effect) {
        effect = label.GetNode()->Add<TypeWriterEffect>();
        effect->_volatility = true;
    }
    effect->SetEnabled(true);
    effect->Finished.Clear();
    effect->Finished.Add(effect, std::move(onFinish));
    // Comes after enabling, because OnEnable puts a component that has already started back to the
    // default pace.
    effect->SetInterval(interval);
    return *effect;
}

void TypeWriterEffect::OnEnable() {
    _label = GetNode()->Get<UILabel>();
    _label->OnPostFill = {this, [this](UIWidget&, int offset, UIGeometry& geometry) { HideUntyped(offset, geometry); }};
    // A pace that was set while the node slept is still wanted.
    const float interval = HasStarted() ? DefaultInterval : _interval;
    Reset();
    _interval = interval;
}

void TypeWriterEffect::Reset() {
    _commentTypingCount = 0;
    _maxTypingCount.reset();
    _typeAt = Time::Real();
    _fastFoward = false;
    _interval = DefaultInterval;
    if (_label && IsActiveAndEnabled()) _label->MarkAsChanged();
}

void TypeWriterEffect::HideUntyped(int offset, UIGeometry& geometry) {
    const int glyphs = (geometry.VertexCount() - offset) / CornersPerGlyph;
    _maxTypingCount = glyphs;
    // Shadows and outlines are whole copies of the text, one after another.
    for (int corner = 0; glyphs > 0 && corner < std::ssize(geometry.Cols); ++corner) {
        // The remainder maps each copy onto the same glyphs: with 3 glyphs, corner 13 belongs to
        // glyph 3, which is glyph 0 of the second copy.
        if (corner / CornersPerGlyph % glyphs >= _commentTypingCount) geometry.Cols[corner].a = 0;
    }
}

void TypeWriterEffect::OnUpdate() {
    // An empty text counts as zero glyphs, so the check below ends the effect without waiting for
    // a fill.
    if (_label->GetText().empty()) _maxTypingCount = 0;
    if (!_maxTypingCount) return;
    if (_commentTypingCount >= *_maxTypingCount) return SetEnabled(false);

    const double interval = _interval * (_fastFoward ? FastForwardFactor : 1) *
                            (LocalizeSystem::IsLengthyLocale(LocalizeSystem::Locale()) ? LengthyLocaleFactor : 1);
    // At 0.03 seconds a glyph, 0.1 seconds make 3 glyphs due. An interval of 0 makes the whole
    // text due at once.
    const double due = interval > 0 ? std::floor((Time::Real() - _typeAt) / interval) : *_maxTypingCount;
    if (due < 1) return;
    // After a long pause the number due may be huge; the cap keeps it within what an int can hold.
    _commentTypingCount += static_cast<int>(std::min<double>(due, *_maxTypingCount));
    // Moves on by whole glyphs, not to the present time: of those 0.1 seconds, the remaining 0.01
    // counts toward the next glyph.
    _typeAt += due * interval;
    _label->MarkAsChanged();
}

void TypeWriterEffect::OnDisable() {
    if (_label) {
        _label->OnPostFill = {};
        _label->MarkAsChanged();
    }
    // Before the event, whose handler may begin the next text.
    if (_volatility) Destroy();
    Finished.Raise();
}

} // namespace Tarvish
