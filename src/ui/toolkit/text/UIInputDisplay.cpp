// How a text field shows its value, its placeholder, its caret and its selection.
#include "core/text/Utf8.h"
#include "engine/base/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Texture.h"
#include "ui/toolkit/NodeSpace.h"
#include "ui/toolkit/text/UIInput.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/widgets/UITexture.h"

namespace Tarvish {

// Runs from the label's first use here and takes effect once. Each caller runs it before writing
// to the label, because UpdateLabel replaces the label's text and colour, and the placeholder
// could not be read back after that. With no Label it leaves the flag unset, so a later call tries
// again.
void UIInput::Init() {
    if (_initialised || !Label) return;
    _initialised = true;
    _defaultText = Label->GetText();
    _defaultColor = Label->GetColor();
    _ellipsis = Label->GetOverflowEllipsis();
    _supportEncoding = Label->GetSupportEncoding();
    _alignment =
        Label->GetAlignment() == UILabel::Alignment::Justified ? UILabel::Alignment::Left : Label->GetAlignment();
    Label->SetWrapAlways(true);
}

const std::string& UIInput::GetDefaultText() {
    Init();
    return _defaultText;
}

void UIInput::SetDefaultText(std::string text) {
    Init();
    _defaultText = std::move(text);
    UpdateLabel();
}

void UIInput::SetDefaultColor(const Color& color) {
    Init();
    _defaultColor = color;
    UpdateLabel();
}

std::u32string UIInput::ShownText() const {
    std::u32string shown = _editor.Text();
    // The composition goes in before the masking below, so a password's unfinished characters show
    // as asterisks too.
    shown.insert(static_cast<std::size_t>(_editor.Caret()), _composition);
    if (Kind == InputType::Password) shown.assign(shown.size(), U'*');
    return shown;
}

void UIInput::UpdateLabel() {
    Init();
    if (!Label) return;
    const std::u32string shown = ShownText();
    // A focused field that is empty shows no placeholder, only the caret.
    const bool showsPlaceholder = shown.empty() && !IsSelected();
    Label->SetColor(showsPlaceholder ? _defaultColor : ActiveTextColor);
    // What the player types is shown as it is, brackets and all.
    Label->SetSupportEncoding(showsPlaceholder && _supportEncoding);
    Label->SetOverflowEllipsis(_ellipsis && !IsSelected());

    const bool scrolls =
        IsSelected() && !Label->IsMultiLine() && Label->GetOverflowMethod() == UILabel::Overflow::ClampContent;
    if (scrolls)
        ScrollToCaret(shown, _editor.Caret() + static_cast<int>(_composition.size()));
    else
        _drawStart = 0;
    // When the scrolled text shows its very end, it is set against the right edge; when scrolled
    // to somewhere in the middle, it starts at the left. Unscrolled text keeps the label's own
    // alignment.
    const bool typesAtEnd = _drawStart > 0 && _drawStart == Label->CalculateOffsetToFit(Utf8::Encode(shown));
    Label->SetAlignment(_drawStart == 0 ? _alignment
                        : typesAtEnd    ? UILabel::Alignment::Right
                                        : UILabel::Alignment::Left);
    Label->SetText(showsPlaceholder ? _defaultText : Utf8::Encode(shown.substr(static_cast<std::size_t>(_drawStart))));
    UpdateOverlay();
}

// Scrolls no more than keeps the caret in sight and leaves no room empty at the end.
void UIInput::ScrollToCaret(std::u32string_view shown, int caret) {
    // The smallest offset that still shows the caret, while `most` is the largest that leaves no
    // gap at the end. With 30 characters of equal width, room for 10 and the caret at 25, these
    // are 15 and 20: an offset of 0 moves to 15, 22 moves back to 20, and 17 stays.
    const int least = Label->CalculateOffsetToFit(Utf8::Encode(shown.substr(0, static_cast<std::size_t>(caret))));
    const int most = std::min(caret, Label->CalculateOffsetToFit(Utf8::Encode(shown)));
    _drawStart = std::max(least, std::min(_drawStart, most));
}

// Creates the node under the label on first use, then refits it to the label's size on each call.
UITexture& UIInput::Overlay(Ref<UITexture>& overlay, const char* name) {
    if (!overlay) {
        overlay = Node::Create(name, Label->GetNode())->Add<UITexture>();
        overlay->SetRawPivot(Label->GetPivot());
    }
    overlay->FillGeometry = false;
    overlay->SetMainTexture(Texture::Plain());
    overlay->SetDimensions(Label->Width(), Label->Height());
    overlay->MarkAsChanged();
    return *overlay;
}

void UIInput::UpdateOverlay() {
    // Overlays that exist are switched off but kept for the next focus; none is created here.
    if (!IsSelected()) {
        for (UITexture* overlay : {_caret.Get(), _highlight.Get()})
            if (overlay) overlay->SetEnabled(false);
        return;
    }
    UITexture& highlight = Overlay(_highlight, "Input Highlight");
    UITexture& caret = Overlay(_caret, "Input Caret");
    _lastAlpha = Label->CalculateFinalAlpha();
    const int composed = static_cast<int>(_composition.size());
    // The label holds only the text from _drawStart on, so both positions are shifted back by it.
    // The caret stands after the composed text.
    Label->PrintOverlay(_editor.SelectionStart() - _drawStart, _editor.Caret() + composed - _drawStart, &caret.Geometry,
                        &highlight.Geometry, CaretColor.WithAlpha(CaretColor.a * _lastAlpha),
                        SelectionColor.WithAlpha(SelectionColor.a * _lastAlpha));
    highlight.SetEnabled(highlight.HasVertices());
    caret.SetEnabled(true);
    _lastBlink = Time::Real();
    // front() needs at least one vertex.
    if (caret.HasVertices())
        Input::SetTextEntryCaret(NodeSpace::ToScreen(*Label->GetNode(), caret.Geometry.Verts.front()));
}

} // namespace Tarvish
