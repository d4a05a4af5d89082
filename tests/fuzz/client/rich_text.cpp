// Any text, as another player might send it, through the icons and presets of a sprite label and the widgets they make.
#include "fuzz/Fuzzer.h"
#include "support/engine/Sandbox.h"
#include "support/toolkit/Interface.h"
#include "ui/framework/controls/text/UISpriteLabel.h"

#include <cmath>
#include <stdexcept>

namespace Tarvish::Testing {

const std::string_view FuzzerName = "rich_text";

namespace {

/// Far beyond what a line of the largest letters makes of a short input, far below what would stall a frame.
constexpr int MostVertices = 200'000;

void CheckTags(std::string_view text) {
    for (std::size_t start = 0; start < text.size(); ++start) {
        std::size_t index = start;
        const auto tag = UISpriteLabel::ParseIcon(text, index);
        if (tag ? index <= start || index > text.size() : index != start) throw std::logic_error("Lost its place");
        if (tag && tag->Name.size() + tag->Ratio.size() + tag->Value.size() >= index - start)
            throw std::logic_error("The parts of a tag overlap");
    }
}

void CheckGeometry(const Node& node) {
    int vertices = 0;
    for (const UIWidget* widget : node.GetAllInChildren<UIWidget>()) {
        vertices += widget->Geometry.VertexCount();
        for (const Vector3& vertex : widget->Geometry.Verts) {
            const Vector3 placed = widget->GetNode()->ToWorld(vertex);
            if (!std::isfinite(placed.x + placed.y)) throw std::logic_error("A vertex is not a number");
        }
    }
    if (vertices > MostVertices) throw std::logic_error("A short text made a huge mesh");
}

} // namespace

// The first byte chooses the width of the box.
void Fuzz(std::span<const uint8_t> input) {
    if (input.empty()) return;
    const std::string text(input.begin() + 1, input.end());
    CheckTags(text);
    UISpriteLabel::HasCharacter(text);

    // One template for every input: a file and a template for each would grow the fuzzer's memory without end.
    Node& node = *MakeInterface(R"(<Node size="300 auto"><UISpriteLabel/></Node>)", "rich_text");
    auto& label = *node.Get<UISpriteLabel>();
    label.SetWidth(input[0] * 4);
    // The second text takes over the widgets of the first.
    for (const std::string& shown : {text, text.substr(text.size() / 2)}) {
        label.SetText(shown);
        RunFrames();
        CheckGeometry(node);
    }
    // With its interface root, which must not outlive the events that it listens to.
    node.Root()->DestroyNow();
}

} // namespace Tarvish::Testing
