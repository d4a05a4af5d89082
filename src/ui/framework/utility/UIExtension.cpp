/*
 * Builds bracketed markup strings, and switches, tests or fills parts of a screen that a template
 * may leave out.
 */
#include "ui/framework/utility/UIExtension.h"

#include "engine/base/Strings.h"
#include "ui/toolkit/text/TesselText.h"
#include "ui/toolkit/text/UILabel.h"

namespace Tarvish::UIExtension {

std::string ToEncodedColor(std::string_view text, Color color) {
    return ToEncodedColor(text, TesselText::EncodeColor32(color));
}

std::string ToEncodedColor(std::string_view text, std::string_view code) {
    // The code FF0000 around Hi gives [FF0000]Hi[-]. Brackets inside the text are not escaped.
    return Concat("[", code, "]", text, "[-]");
}

std::string ToEncodedIcon(std::string_view name) {
    return Concat("[icon=", name, "]");
}

bool SetActiveAnd(Node& node, bool activate) {
    node.SetActive(activate);
    return activate;
}

void Show(const Component* part, bool show) {
    if (part) part->GetNode()->SetActive(show);
}

bool IsShown(const Component* part) {
    // Looks at the node's own switch only, so a part under a hidden parent still counts as shown.
    return part && part->GetNode()->IsActiveSelf();
}

void SetLabelText(Node& node, std::string_view path, const std::string& text) {
    if (auto* label = FindComponent<UILabel>(node, path)) label->SetText(text);
}

} // namespace Tarvish::UIExtension
