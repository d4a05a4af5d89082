// The widget that shows text: it wraps and shrinks it, or grows with it, and reads its markup.
#pragma once

#include "engine/input/KeyCode.h"
#include "ui/toolkit/layout/ILayoutCompatible.h"
#include "ui/toolkit/text/SyncString.h"
#include "ui/toolkit/text/TesselText.h"
#include "ui/toolkit/text/TextBuilder.h"
#include "ui/toolkit/widgets/UIWidget.h"

#include <string>
#include <string_view>

namespace Tarvish {

class UILabel : public UIWidget, public virtual ILayoutCompatible {
    COMPONENT(UILabel, UIWidget)

public:
    NESTED_ENUM(Effect, None, Shadow, Outline, OutlineShadow);
    /// Automatic, which templates start from, keeps the sizes that the label was given by `size`, its anchors or a
    /// layout, and fits the others to the text.
    NESTED_ENUM(Overflow, ShrinkContent, ClampContent, ResizeFreely, ResizeHeight, Automatic);
    NESTED_ENUM(Modifier, None, ToUppercase, ToLowercase, Custom = 255);
    using Alignment = TesselText::Alignment;

    /// Rewrites the text, tags included, when the modifier is Custom.
    Callback<std::string(const std::string&)> CustomModifier;

    const std::string& GetText() const;
    /// Shows the text as it is, untranslated, and stops one that refreshes itself.
    void SetText(std::string_view text);
    void SetText(const std::string& text) { SetText(std::string_view(text)); }
    void SetText(const char* text) { SetText(std::string_view(text)); }
    void SetText(SyncString text);
    void UpdateSyncString();
    /// Translates what the template wrote again, after a change of locale.
    void OnLocalize();

    std::shared_ptr<Font> GetFont() const;
    /// A name of ui/fonts.xml.
    void SetFont(std::string_view name);
    bool IsValid() const { return GetFont() != nullptr; }
    int GetFontSize() const { return _fontSize; }
    void SetFontSize(int size) { Assign(_fontSize, std::clamp(size, 0, TesselText::MaxFontSize)); }
    /// After shrinking.
    int FinalFontSize() const;
    int GetMinFontSize() const { return _minFontSize; }
    void SetMinFontSize(int size) { Assign(_minFontSize, size); }
    FontStyle GetFontStyle() const { return _fontStyle; }
    void SetFontStyle(FontStyle style) { Assign(_fontStyle, style); }
    /// Automatic follows the pivot.
    Alignment GetAlignment() const { return _alignment; }
    void SetAlignment(Alignment alignment) { Assign(_alignment, alignment); }
    /// Whether markup is interpreted.
    bool GetSupportEncoding() const { return _encoding; }
    void SetSupportEncoding(bool encoding) { Assign(_encoding, encoding); }
    Modifier GetModifier() const { return _modifier; }
    void SetModifier(Modifier modifier) { Assign(_modifier, modifier); }
    /// Extra room between characters (x) and lines (y).
    Vector2 GetSpacing() const { return _spacing; }
    void SetSpacing(Vector2 spacing) { Assign(_spacing, spacing); }

    /// Never Automatic.
    Overflow GetOverflowMethod() const;
    void SetOverflowMethod(Overflow overflow) { Assign(_overflow, overflow); }
    bool GetOverflowEllipsis() const { return _ellipsis; }
    void SetOverflowEllipsis(bool ellipsis) { Assign(_ellipsis, ellipsis); }
    /// The widest that a freely growing label gets; 0 means no limit.
    int GetOverflowWidth() const { return _overflowWidth; }
    void SetOverflowWidth(int width) { Assign(_overflowWidth, width); }
    /// A word wider than the label is split even in a language that would rather shrink it.
    void SetWrapAlways(bool wrapAlways) { Assign(_wrapAlways, wrapAlways); }
    /// 0 means no limit.
    int GetMaxLineCount() const { return _maxLines; }
    void SetMaxLineCount(int count) { Assign(_maxLines, std::max(count, 0)); }
    bool IsMultiLine() const { return _maxLines != 1; }
    void SetMultiLine(bool multiLine) { SetMaxLineCount(multiLine ? 0 : 1); }

    Effect GetEffectStyle() const { return _effect; }
    void SetEffectStyle(Effect effect) { Assign(_effect, effect); }
    const Color& GetEffectColor() const { return _effectColor; }
    void SetEffectColor(const Color& color) { Assign(_effectColor, color); }
    void SetEffectDistance(Vector2 distance) { Assign(_effectDistance, distance); }
    void SetApplyGradient(bool apply) { Assign(_applyGradient, apply); }
    void SetGradientTop(const Color& color) { Assign(_gradientTop, color); }
    void SetGradientBottom(const Color& color) { Assign(_gradientBottom, color); }
    std::shared_ptr<Material> GetMaterial() const override { return _material; }
    void SetMaterial(std::shared_ptr<Material> material) { Assign(_material, material); }
    std::shared_ptr<Texture> GetMainTexture() const override;

    /// Has the text parsed and laid out again before the label is next measured or drawn.
    void MarkAsChanged() override;
    /// Lays the text out now, if that is due.
    void ProcessText() const { Width(); }
    Vector2 PrintedSize() const;
    /// From the label's origin to the top-left corner of its text.
    Vector2 FontOffset() const;
    const TextTokens& Tokens();
    const TextTokens& ProcessedTokens() const;
    /// A layout engine with the label's settings.
    TextBuilder GetTextBuilder() const;
    /// Takes the size of its text on unbroken lines.
    void AssumeNaturalSize();
    void MakePixelPerfect() override;
    Vector2 UpdateLayout(std::optional<float> width, std::optional<float> height) override;
    RectPlacement GetPlacement() const override;
    void SetPlacement(const RectPlacement& placement) override;
    bool IsAnchoredHorizontally() const override;
    bool IsAnchoredVertically() const override;

    /// The caret position, in code points, nearest to a point.
    int GetCharacterIndexAtPosition(Vector2 localPosition) const;
    int GetCharacterIndexAtPosition(const Vector3& worldPosition) const;
    /// Where the arrow keys up and down, Home or End take the caret.
    int GetCharacterIndex(int currentIndex, KeyCode key) const;
    /// How many leading characters of a plain text must go for the rest to fit the width.
    int CalculateOffsetToFit(std::string_view text) const;
    /// Writes the caret (at `end`) and the selection as plain quads.
    void PrintOverlay(int start, int end, UIGeometry* caret, UIGeometry* highlight, const Color& caretColor,
                      const Color& highlightColor) const;

protected:
    void OnEnable() override;
    void OnFill(UIGeometry::Arguments& arguments) override;
    void OnLayout() override;
    void OnSizeChanged() override;
    void OnPivotChanged() override { MarkAsChanged(); }

    /// Whether style tags may expand into icons and presets.
    virtual bool IsSpriteLabel() const { return false; }
    virtual void OnTextParseStart() {}
    /// See TextBuilder::TextParseDelegate.
    virtual bool TryTextParse(std::string_view /*text*/, std::size_t& /*index*/, const TextBuilder&, TextTokens&) {
        return false;
    }
    virtual void OnTextParseFinish() {}
    /// After each layout.
    virtual void OnProcessedText(const TextTokens& /*tokens*/) {}

private:
    template <class Value>
    void Assign(Value& field, const Value& value) {
        if (field == value) return;
        field = value;
        MarkAsChanged();
    }

    static void WatchFonts();
    bool StoreText(std::string_view text);
    bool HasGivenSize(int axis) const;
    bool IsPremultiplied() const;
    void Parse(const TextBuilder& builder);
    void LayOut(const TextBuilder& builder);
    void FitToText(Overflow overflow);
    Vector2 MeasureUnbounded(bool keepWidth);
    void AddEffect(UIGeometry& geometry, std::size_t start) const;

    /// What the template wrote, until code sets a text. It is translated into _text when first needed.
    std::string _sourceText;
    mutable std::string _text;
    mutable bool _translated = false;
    /// The source text is a legacy key.
    bool _useGettext = false;
    std::string _font;
    int _fontSize = 16;
    int _minFontSize = 1;
    FontStyle _fontStyle = FontStyle::Normal;
    Alignment _alignment = Alignment::Automatic;
    bool _encoding = true;
    Modifier _modifier = Modifier::None;
    Vector2 _spacing{0, 6};
    Overflow _overflow = Overflow::ShrinkContent;
    bool _fixedWidth = false;
    bool _fixedHeight = false;
    bool _ellipsis = false;
    int _overflowWidth = 0;
    bool _wrapAlways = false;
    int _maxLines = 0;
    Effect _effect = Effect::None;
    Color _effectColor = Colors::Black;
    Vector2 _effectDistance{1, 1};
    bool _applyGradient = false;
    Color _gradientTop = Colors::White;
    Color _gradientBottom{0.7f, 0.7f, 0.7f, 1};
    std::shared_ptr<Material> _material;

    mutable std::shared_ptr<Font> _loadedFont;
    TextTokens _tokens;
    TextTokens _processedTokens;
    SyncString _syncString;
    /// When the text is due to refresh itself; 0 when it is final.
    double _updateAt = 0;
    Vector2 _printedSize{};
    Vector2 _fontOffset{};
    float _scale = 1;
    int _fontVersion = 0;
    int _parsedWidth = 0;
    glm::bvec2 _sizedByLayout{false};
    bool _isLayingOut = false;
};

} // namespace Tarvish
