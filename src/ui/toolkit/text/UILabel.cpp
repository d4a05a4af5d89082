// A label's text and layout. Its quads and caret positions are in UILabelGeometry.cpp.
#include "ui/toolkit/text/UILabel.h"

#include "core/text/L10N.h"
#include "core/text/LocalizeSystem.h"
#include "engine/base/Guarded.h"
#include "engine/base/Time.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/scene/Scene.h"
#include "engine/text/Font.h"
#include "ui/toolkit/ToolkitMath.h"
#include "ui/toolkit/text/InterfaceFonts.h"
#include "ui/toolkit/text/UILabelStyleTable.h"
#include "ui/toolkit/widgets/UIRoot.h"

namespace Tarvish {
namespace {

using ToolkitMath::RaiseToEven;
using ToolkitMath::RoundEven;

constexpr int SmallestShrunkSize = 2;

// Goes up whenever glyphs that labels hold have become useless.
int fontVersion = 0;

// Rounded up, or the text would not fit the size that it asked for.
int EvenLengthFor(float printed, int least) {
    // The noise keeps a tiny excess from costing a whole step: 20.003 gives 20, while 20.01 goes
    // up to 21 and then to the even 22.
    constexpr float Noise = 0.005f;
    return RaiseToEven(std::max(least, ToolkitMath::Truncate(std::ceil(printed - Noise))));
}

} // namespace

DEFINE_COMPONENT(UILabel, Keyed("text", _sourceText), Keyed("rawText", _text), _useGettext, _font, _fontSize,
                 _minFontSize, _fontStyle, _alignment, _encoding, _modifier, _spacing, _overflow, _fixedWidth,
                 _fixedHeight, _ellipsis, _overflowWidth, _wrapAlways, _maxLines, _effect, _effectColor,
                 _effectDistance, _applyGradient, _gradientTop, _gradientBottom, _material);

// The static flag makes this subscribe once for all labels, however many are enabled.
void UILabel::WatchFonts() {
    static bool watching = false;
    if (std::exchange(watching, true)) return;
    // Marking a label empties its tokens, so its text is parsed again. The raised version serves
    // labels that the search does not reach: OnEnable compares it with the one they were parsed
    // under.
    const auto outdate = [] {
        ++fontVersion;
        for (UILabel* label : Scene::FindAll<UILabel>()) label->MarkAsChanged();
    };
    Font::AtlasRebuilt().Add(Forever(), outdate);
    UIRoot::PixelDensityChanged.Add(Forever(), outdate);
}

void UILabel::OnEnable() {
    WatchFonts();
    if (_fontVersion != fontVersion) MarkAsChanged();
    UIWidget::OnEnable();
}

// Translates on the first read and keeps the result in _text until OnLocalize resets the flag. A
// text set by code has no source and is returned as it is.
const std::string& UILabel::GetText() const {
    if (!_sourceText.empty() && !std::exchange(_translated, true))
        _text = _useGettext ? LocalizeSystem::Get(_sourceText) : L10N::T::_(_sourceText);
    return _text;
}

void UILabel::OnLocalize() {
    _translated = false;
    MarkAsChanged();
}

bool UILabel::StoreText(std::string_view text) {
    // Equal text is skipped only if no source remains. Otherwise the source must still be cleared,
    // or the next change of locale would translate it over the text set here.
    if (_sourceText.empty() && text == _text) return false;
    _text = text;
    _sourceText.clear();
    MarkAsChanged();
    return true;
}

void UILabel::SetText(std::string_view text) {
    // Clearing the time keeps OnLayout from fetching the earlier SyncString again and overwriting
    // this text.
    _updateAt = 0;
    RequestLayoutAt(0);
    if (StoreText(text)) ProcessText();
}

void UILabel::SetText(SyncString text) {
    _syncString = std::move(text);
    UpdateSyncString();
    ProcessText();
}

void UILabel::UpdateSyncString() {
    float period = 0;
    StoreText(_syncString.Get(period));
    // With a period of 0.5 at time 100, the next refresh is due at 100.5; a period of 0 makes the
    // text final.
    _updateAt = period > 0 ? Time::Now() + period : 0;
    RequestLayoutAt(_updateAt);
}

std::shared_ptr<Font> UILabel::GetFont() const {
    if (!_loadedFont) _loadedFont = InterfaceFonts::Get(_font.empty() ? InterfaceFonts::Default : _font);
    return _loadedFont;
}

void UILabel::SetFont(std::string_view name) {
    // Dropped first, so that GetFont loads by the new name instead of returning the old font.
    _loadedFont.reset();
    Assign(_font, std::string(name));
}

std::shared_ptr<Texture> UILabel::GetMainTexture() const {
    return GetFont() ? _loadedFont->Atlas() : nullptr;
}

bool UILabel::IsPremultiplied() const {
    return _material && _material->GetShader() &&
           _material->GetShader()->Name().find("Premultiplied") != std::string::npos;
}

// Clearing the tokens is what forces Parse to read the text again. During a layout no further one
// is requested, since the pass itself may change the label, as FitToText does.
void UILabel::MarkAsChanged() {
    _tokens.Clear();
    if (!_isLayingOut) RequestLayout();
}

// The tokens are kept, so a new size normally costs only a new layout, not a new parse.
void UILabel::OnSizeChanged() {
    if (!_isLayingOut) RequestLayout();
}

bool UILabel::HasGivenSize(int axis) const {
    return (axis == 0 ? _fixedWidth : _fixedHeight) || _sizedByLayout[axis] || IsStretched(axis);
}

UILabel::Overflow UILabel::GetOverflowMethod() const {
    // With no given width the label grows both ways, with only a width it grows in height, and
    // with both it shrinks its text.
    if (_overflow == Overflow::Automatic) {
        if (!HasGivenSize(0)) return Overflow::ResizeFreely;
        return HasGivenSize(1) ? Overflow::ShrinkContent : Overflow::ResizeHeight;
    }
    // A label cannot grow against anchors on both sides.
    const bool heldHeight = BottomAnchor.HasTarget() && TopAnchor.HasTarget();
    // ResizeHeight is held by top and bottom anchors together, ResizeFreely only when the label is
    // fully anchored. Either then shrinks its text instead.
    const bool held =
        _overflow == Overflow::ResizeHeight ? heldHeight : _overflow == Overflow::ResizeFreely && IsFullyAnchored();
    return held ? Overflow::ShrinkContent : _overflow;
}

RectPlacement UILabel::GetPlacement() const {
    RectPlacement placement = UIWidget::GetPlacement();
    placement.HasSize = {_fixedWidth, _fixedHeight};
    return placement;
}

// The two flags feed HasGivenSize, so an Automatic label may change its overflow here and needs a
// new layout.
void UILabel::SetPlacement(const RectPlacement& placement) {
    UIWidget::SetPlacement(placement);
    _fixedWidth = placement.HasSize[0];
    _fixedHeight = placement.HasSize[1];
    RequestLayout();
}

bool UILabel::IsAnchoredHorizontally() const {
    return UIWidget::IsAnchoredHorizontally() || GetOverflowMethod() == Overflow::ResizeFreely;
}

bool UILabel::IsAnchoredVertically() const {
    const Overflow overflow = GetOverflowMethod();
    return UIWidget::IsAnchoredVertically() || overflow == Overflow::ResizeFreely || overflow == Overflow::ResizeHeight;
}

TextBuilder UILabel::GetTextBuilder() const {
    const Vector4 region = GetDrawRegion();
    const Vector2 size = LocalSize() * Vector2(region.z - region.x, region.w - region.y);
    const Overflow overflow = GetOverflowMethod();
    TextBuilder builder;
    builder.Font = GetFont();
    builder.FontSize = _fontSize;
    builder.FontScale = _scale;
    builder.PixelDensity = UIRoot::PixelDensity();
    builder.FontStyle = _fontStyle;
    if (_modifier == Modifier::ToUppercase) builder.LetterCase = TextBuilder::Case::Upper;
    if (_modifier == Modifier::ToLowercase) builder.LetterCase = TextBuilder::Case::Lower;
    // The share of the spare room left of the text: 0 is left, 0.5 centred, 1 right. Justified
    // also gives 0 here.
    builder.Alignment = _alignment == Alignment::Automatic ? PivotOffset().x
                        : _alignment == Alignment::Center  ? 0.5f
                        : _alignment == Alignment::Right   ? 1.f
                                                           : 0.f;
    // A freely growing label ignores its present width, which is a result of the text, and is
    // bounded only by _overflowWidth if that is set.
    if (overflow != Overflow::ResizeFreely)
        builder.Width = RoundEven(size.x);
    else if (_overflowWidth > 0)
        builder.Width = std::min(_overflowWidth, TextBuilder::Unlimit);
    if (overflow == Overflow::ShrinkContent || overflow == Overflow::ClampContent) builder.Height = RoundEven(size.y);
    builder.MaxLines = _maxLines;
    builder.Gradient = _applyGradient;
    builder.GradientTop = _gradientTop;
    builder.GradientBottom = _gradientBottom;
    builder.Encoding = _encoding;
    builder.Premultiply = IsPremultiplied();
    builder.SpacingX = _spacing.x;
    builder.SpacingY = _spacing.y;
    builder.Update();
    return builder;
}

const TextTokens& UILabel::Tokens() {
    // A hook that asks for tokens during a layout gets the list as it stands, without starting
    // another layout inside the first.
    if (!_isLayingOut) ProcessText();
    return _tokens;
}

void UILabel::OnLayout() {
    _isLayingOut = true;
    Guarded([this] {
        // A refresh that is due empties the tokens through StoreText, and Parse below fills them
        // again in this same pass.
        if (_updateAt > 0 && Time::Now() >= _updateAt) UpdateSyncString();
        _processedTokens.Clear();
        // Must come before GetTextBuilder, which copies the scale; otherwise the shrinking of the
        // last layout would carry over into this one.
        _scale = 1;
        const TextBuilder builder = GetTextBuilder();
        // Leaves the processed tokens empty, so a label with no font or no width has no laid-out
        // text. The fill is still requested below.
        if (!builder.Font || builder.Width < 1 || builder.Height < 0) return;
        Parse(builder);
        LayOut(builder);
        OnProcessedText(_processedTokens);
    });
    _isLayingOut = false;
    RequestFill();
}

void UILabel::Parse(const TextBuilder& builder) {
    // Inline widgets size themselves by the width that they are told while the text is parsed.
    const bool widthMatters = IsSpriteLabel() && _parsedWidth != builder.Width;
    // Tokens are reused until something empties them, except in sprite labels, which parse again
    // at each new width.
    if (!_tokens.IsEmpty() && !widthMatters) return;
    _fontVersion = fontVersion;
    _parsedWidth = builder.Width;

    const UILabelStyleTable* styles = _encoding ? UILabelStyleTable::Instance() : nullptr;
    // Styles are replaced first, so a custom modifier receives the text with its style tags
    // already worked on.
    std::string text = styles ? styles->ReplaceStyle(GetText(), IsSpriteLabel()) : GetText();
    if (_modifier == Modifier::Custom && CustomModifier) text = CustomModifier(text);

    // Into a list of its own: a hook may mark the label as changed, which empties _tokens.
    TextTokens tokens;
    OnTextParseStart();
    builder.ParseText(text, tokens, std::bind_front(&UILabel::TryTextParse, this));
    OnTextParseFinish();
    _tokens = std::move(tokens);
}

void UILabel::LayOut(const TextBuilder& builder) {
    const Overflow overflow = GetOverflowMethod();
    // The floor for shrinking. Size 16 with a minimum of 1 may go down to 2; a font size of 1
    // stays 1. ClampContent passes the full size, so it never shrinks.
    const int smallest = overflow == Overflow::ClampContent
                             ? _fontSize
                             : std::min(_fontSize, std::max(SmallestShrunkSize, _minFontSize));
    const int finalSize =
        builder.ProcessText(_tokens, _processedTokens, _printedSize, smallest, _ellipsis, _wrapAlways);
    // Text of size 16 that had to shrink to 12 gets a scale of 0.75. The check avoids dividing by
    // a font size of 0.
    if (_fontSize > 0) _scale = static_cast<float>(finalSize) / static_cast<float>(_fontSize);
    // The label is resized before its box is read below, or the text would be placed in the old
    // box.
    if (overflow == Overflow::ResizeFreely || overflow == Overflow::ResizeHeight) FitToText(overflow);

    // The text stands at the top, the middle or the bottom as the pivot does, on whole screen pixels.
    const Box2 box = LocalBox();
    // Measured up from the bottom of the box. Text 20 high in a box of 100 with the pivot at 0.5
    // has its top at 60, which leaves 40 above and below.
    const float top = glm::mix(_printedSize.y, box.Size().y, PivotOffset().y);
    _fontOffset = box.Min + ToolkitMath::SnapToPixel({0, top}, builder.PixelDensity);
}

void UILabel::FitToText(Overflow overflow) {
    const Vector4 region = GetDrawRegion();
    // The text fills only the draw region, so the label must be larger by that share: 90 printed
    // in a region 0.9 wide needs 100. The threshold keeps an empty region from dividing by zero.
    const Vector2 wanted =
        _printedSize / glm::max(Vector2(region.z - region.x, region.w - region.y), ToolkitMath::Threshold);
    // An Automatic label with a given height but no width counts as ResizeFreely, yet only its
    // width may follow the text.
    const bool keepsHeight = _overflow == Overflow::Automatic && HasGivenSize(1);
    SetDimensions(overflow == Overflow::ResizeFreely ? EvenLengthFor(wanted.x, MinWidth()) : Width(),
                  keepsHeight ? Height() : EvenLengthFor(wanted.y, MinHeight()));
}

Vector2 UILabel::PrintedSize() const {
    ProcessText();
    return _printedSize;
}

Vector2 UILabel::FontOffset() const {
    ProcessText();
    return _fontOffset;
}

int UILabel::FinalFontSize() const {
    ProcessText();
    return RoundEven(_scale * static_cast<float>(_fontSize));
}

const TextTokens& UILabel::ProcessedTokens() const {
    ProcessText();
    return _processedTokens;
}

// Measures at full font size, with the scale at 1 and no shrinking, into local results, so the
// label's own layout is left alone. With keepWidth the text still wraps at the builder's width.
Vector2 UILabel::MeasureUnbounded(bool keepWidth) {
    const TextTokens& tokens = Tokens();
    TextBuilder builder = GetTextBuilder();
    builder.FontScale = 1;
    builder.Height = TextBuilder::Unlimit;
    if (!keepWidth) builder.Width = TextBuilder::Unlimit;
    TextTokens lines;
    Vector2 printed;
    builder.ProcessText(tokens, lines, printed, _fontSize, false, _wrapAlways);
    return printed;
}

void UILabel::AssumeNaturalSize() {
    const Vector2 printed = MeasureUnbounded(false);
    SetDimensions(EvenLengthFor(printed.x, MinWidth()), EvenLengthFor(printed.y, MinHeight()));
}

void UILabel::MakePixelPerfect() {
    UIWidget::MakePixelPerfect();
    if (GetOverflowMethod() == Overflow::ResizeFreely) return AssumeNaturalSize();
    const Vector2 printed = MeasureUnbounded(GetOverflowMethod() == Overflow::ResizeHeight);
    // Unlike a freely growing label, this one is only ever enlarged to hold its text, never made
    // smaller.
    SetDimensions(std::max(Width(), EvenLengthFor(printed.x, MinWidth())),
                  std::max(Height(), EvenLengthFor(printed.y, MinHeight())));
}

Vector2 UILabel::UpdateLayout(std::optional<float> width, std::optional<float> height) {
    if (_overflow == Overflow::Automatic) {
        const glm::bvec2 sized(width.has_value(), height.has_value());
        // The new flags must be stored before GetOverflowMethod is asked below, since they decide
        // what Automatic stands for.
        if (std::exchange(_sizedByLayout, sized) != sized) RequestLayout();
    }
    // The width is applied before the height is read, because the height of such a label depends
    // on where its lines wrap.
    if (width && GetOverflowMethod() == Overflow::ResizeHeight) SetDimensions(ToolkitMath::Truncate(*width), Height());
    return {width.value_or(GetWidth()), height.value_or(GetHeight())};
}

} // namespace Tarvish
