// What labels and sprites start from in a template: a text style, and the size of the picture.
#include "engine/base/Strings.h"
#include "engine/templates/TemplateBuilder.h"
#include "engine/templates/XmlBinder.h"
#include "ui/toolkit/ToolkitMath.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/widgets/UISprite.h"
#include "ui/toolkit/widgets/UISpriteManager.h"

#include <algorithm>
#include <stdexcept>

namespace Tarvish {
namespace {

constexpr std::string_view DefaultStyle = "default";

// Each child of the file's root is named for a style, and its attributes are fields of a label.
const XmlElement& StyleNamed(std::string_view name) {
    static const XmlElement styles = LoadXml("ui/text_styles.xml");
    const auto found = std::ranges::find(styles.Children, name, &XmlElement::Name);
    if (found == styles.Children.end()) throw std::invalid_argument(Concat("there is no text style \"", name, "\""));
    return *found;
}

void ApplyStyles(TemplateBuilder& builder, Component& label, const XmlElement& source) {
    builder.Bind(StyleNamed(DefaultStyle), label);
    for (const std::string_view name : Words(source.Value("style"))) builder.Bind(StyleNamed(name), label);
    if (source.Find("width")) builder.Set(label, "fixedWidth", "true");
    if (source.Find("height")) builder.Set(label, "fixedHeight", "true");
}

void ApplySprite(TemplateBuilder& builder, Component& sprite, const XmlElement& source) {
    const std::string_view name = source.Value("sprite");
    UISpriteManager* sprites = name.empty() ? nullptr : UISpriteManager::Instance();
    if (!sprites) return;
    builder.Set(sprite, "sprite", name);
    const auto item = sprites->TryGet(name);
    const UIWidget* preset = item ? nullptr : sprites->TryGetPreset(name);
    if (!item && !preset) throw XmlError(source.Find("sprite")->Where, Concat("there is no sprite \"", name, "\""));

    const Vector2 size =
        item ? Vector2(item->Data->FullSize()) * item->Atlas->PixelSize : Vector2(preset->GetPlacement().Size);
    builder.Set(sprite, "width", Concat(ToolkitMath::RoundHalfUp(size.x)));
    builder.Set(sprite, "height", Concat(ToolkitMath::RoundHalfUp(size.y)));
}

const bool registered = TemplateBuilder::AddPreset(UILabel::Type, "style", ApplyStyles) &&
                        TemplateBuilder::AddPreset(UISprite::Type, "sprite", ApplySprite);

} // namespace
} // namespace Tarvish
