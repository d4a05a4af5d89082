// Any text, as another player might send it, through style tags, bracket tags, layout, quads and the caret.
#include "fuzz/Fuzzer.h"
#include "ui/toolkit/text/InterfaceFonts.h"
#include "ui/toolkit/text/TesselText.h"
#include "ui/toolkit/text/TextBuilder.h"
#include "ui/toolkit/text/UILabelStyleTable.h"
#include "ui/toolkit/widgets/UIGeometry.h"

#include <stdexcept>

namespace Tarvish::Testing {

// Runs one input through the text pipeline in order: stripping, style replacement, parsing into
// tokens, wrapping into lines, then building geometry from those lines. A broken promise on the
// way is thrown as a logic_error; any other result is dropped.
const std::string_view FuzzerName = "markup";

// The first two bytes choose the box and the settings.
void Fuzz(std::span<const uint8_t> input) {
    // Without both setting bytes, begin() + 2 would pass the end.
    if (input.size() < 2) return;
    const std::string text(input.begin() + 2, input.end());
    const UILabelStyleTable& styles = *UILabelStyleTable::Instance();
    if (styles.StripStyle(TesselText::StripSymbols(text)).size() > text.size())
        throw std::logic_error("Stripping added text");

    TextBuilder builder;
    builder.Font = InterfaceFonts::Get();
    builder.Encoding = true;
    builder.Width = input[0] * 2;
    builder.Height = input[1] & 1 ? 40 : TextBuilder::Unlimit;
    // The shift binds before the mask, so bits 1 and 2 give 0 to 3: a second byte of 13 means
    // height 40, two lines and the style flag set.
    builder.MaxLines = input[1] >> 1 & 3;
    builder.Update();

    TextTokens tokens;
    TextTokens lines;
    Vector2 printed;
    builder.ParseText(styles.ReplaceStyle(text, input[1] & 8), tokens);
    builder.ProcessText(tokens, lines, printed, 12, input[1] & 16, input[1] & 32);
    for (const TextOption& run : tokens.Options)
        if (run.FontSize > TesselText::MaxFontSize) throw std::logic_error("A size got past the bound");

    UIGeometry geometry;
    const TextBuilder::Buffers buffers{geometry.Verts, geometry.Uvs, geometry.Cols};
    builder.Build(lines, Colors::White, printed.x, &buffers);
    // Four vertices make a quad, with one colour for each vertex.
    if (geometry.Verts.size() % 4 != 0 || geometry.Cols.size() != geometry.Verts.size())
        throw std::logic_error("Broken quads");
    // Gets vertex lists but no colours, so the count check comes first.
    builder.PrintCaretAndSelection(builder.Width, lines, input[0], input[1], &geometry.Verts, &geometry.Verts);
}

} // namespace Tarvish::Testing
