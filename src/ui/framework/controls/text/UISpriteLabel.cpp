/*
 * Parses picture and preset tags out of a label's text and keeps a child widget for each tag that
 * names a known sprite or preset. During a parse, TryTextParse takes a slot from _links, fills and
 * measures its widget, and adds a token that points to the slot. OnTextParseFinish then drops the
 * slots that the new text did not use. OnProcessedText lays the tokens out, which places the
 * widgets through Embedded::Set, and hides those that were not placed. The slots outlive the
 * parse, so an unchanged tag keeps its widget.
 */
#include "ui/framework/controls/text/UISpriteLabel.h"

#include "core/text/Strings.h"
#include "ui/framework/controls/text/ParamsDictionary.h"
#include "ui/toolkit/TesselTools.h"
#include "ui/toolkit/text/ITextLink.h"
#include "ui/toolkit/widgets/UISprite.h"
#include "ui/toolkit/widgets/UISpriteManager.h"

#include <algorithm>
#include <cctype>

namespace Tarvish {

DEFINE_COMPONENT(UISpriteLabel, _spriteDepthOffset);

namespace {

constexpr std::string_view IconOpening = "[icon=";
constexpr std::string_view PresetOpening = "[preset=";
constexpr const char* EmbeddedTag = "Embedded";

// Other players write tags too, so neither a ratio nor presets within presets may grow without end.
constexpr float MaxScaledHeight = TesselText::MaxFontSize;
constexpr int MaxNesting = 4;

// Starts behind a tag's opening and skips bracket pairs on the way: in "[preset=a?[icon=b]]" the
// first "]" closes the icon, and the second is the one returned.
std::size_t FindClosingBracket(std::string_view text, std::size_t from) {
    int open = 0;
    for (std::size_t i = from; i < text.size(); ++i) {
        if (text[i] == '[') ++open;
        if (text[i] == ']' && open-- == 0) return i;
    }
    return std::string_view::npos;
}

// Counts the embedded widgets from this node up to the root, itself included. A label inside four
// of them gets 4 and makes no more presets, which stops a preset that contains its own tag.
int NestingOf(const Node* node) {
    return node ? NestingOf(node->Parent()) + (node->Tag == EmbeddedTag) : 0;
}

// Missing or unreadable text gives 1, as do infinity and NaN; a negative ratio becomes 0. A widget
// half as high as MaxScaledHeight may grow at most twofold, while one already higher may still
// keep its own size.
float RatioOf(std::string_view text, float height) {
    const auto ratio = static_cast<float>(Strings::TryDouble(text).value_or(1));
    return std::isfinite(ratio) ? std::clamp(ratio, 0.0f, std::max(1.0f, MaxScaledHeight / height)) : 1;
}

} // namespace

// The views in the result point into `text`, which must outlive them. Without a complete tag at
// `index`, the index stays where it was.
std::optional<UISpriteLabel::IconTag> UISpriteLabel::ParseIcon(std::string_view text, std::size_t& index) {
    const std::string_view rest = text.substr(std::min(index, text.size()));
    const bool isPreset = rest.starts_with(PresetOpening);
    if (!isPreset && !rest.starts_with(IconOpening)) return std::nullopt;
    const std::size_t begin = (isPreset ? PresetOpening : IconOpening).size();
    const std::size_t end = FindClosingBracket(rest, begin);
    if (end == std::string_view::npos) return std::nullopt;

    const std::string_view body = rest.substr(begin, end - begin);
    IconTag tag{isPreset ? IconType::Preset : IconType::Sprite, body};
    std::string_view* part = &tag.Name;
    bool hasValue = false;
    int nested = 0;
    for (std::size_t i = 0; i + 1 < body.size(); ++i) {
        // The ratio of an icon inside a preset's value is that icon's own.
        nested += (body[i] == '[') - (body[i] == ']');
        const bool startsRatio = body[i] == ':' && nested == 0 && std::isdigit(static_cast<unsigned char>(body[i + 1]));
        const bool startsValue = body[i] == '?' && !std::exchange(hasValue, true);
        if (!startsRatio && !startsValue) continue;
        // The current part always runs to the end of the body until the next one begins, so this
        // cuts it off at i. For "coin:1.5?flip=Both" the ":" leaves the name "coin", and the "?"
        // then shortens the ratio to "1.5".
        part->remove_suffix(body.size() - i);
        part = startsRatio ? &tag.Ratio : &tag.Value;
        *part = body.substr(i + 1);
    }
    index += end + 1;
    return tag;
}

// "[icon=coin]" gives false, but "[icon=coin] 5" gives true at the space, since anything outside a
// tag counts.
bool UISpriteLabel::HasCharacter(std::string_view text) {
    const std::string plain = TesselText::StripSymbols(text);
    for (std::size_t index = 0; index < plain.size();) {
        if (!ParseIcon(plain, index)) return true;
    }
    return false;
}

bool UISpriteLabel::TryTextParse(std::string_view text, std::size_t& index, const TextBuilder& builder,
                                 TextTokens& tokens) {
    const auto tag = ParseIcon(text, index);
    // A tag without a name is consumed and shows nothing; text that is no tag is left to the
    // caller.
    if (!tag || tag->Name.empty()) return tag.has_value();

    const int fontSize = tokens.LastOption().FontSize;
    Embedded* link = tag->Type == IconType::Preset ? MakePreset(*tag) : MakeSprite(*tag);
    // An unknown sprite or preset, or one nested too deeply, leaves a space of no width and the
    // font's height in place of its markup.
    if (!link) {
        tokens.Add(TextToken{.Type = TokenType::Space, .Size = {0, fontSize}});
        return true;
    }
    // Set only now, because MakePreset compares the slot's former key with the new name to decide
    // whether its widget can stay.
    link->Key = tag->Name;

    UIWidget& widget = *link->Widget;
    LinkLayoutOption option;
    // The value goes in before the layout, which measures the content that the value sets.
    if (auto* valued = widget.GetNode()->Get<ITextLinkWithValue>()) valued->SetPresetValue(std::string(tag->Value));
    if (auto* element = widget.GetNode()->Get<ITextLink>())
        option = element->UpdateLayout(builder, fontSize);
    else
        widget.SetDimensions(static_cast<int>(fontSize * link->AspectRatio), fontSize);

    const Vector2 size = widget.LocalSize() * RatioOf(tag->Ratio, widget.GetHeight());
    // The offset keeps the scaled widget centred on its unscaled place: 20 high at ratio 1.5 is 30
    // high, and moves by -5.
    tokens.Add(TextToken{.Type = TokenType::Link,
                         .Size = {std::min<float>(size.x, builder.Width), size.y},
                         .Offset = option.Offset + (widget.GetHeight() - size.y) / 2,
                         .IsSingle = option.IsSingle,
                         .Link = link});
    return true;
}

UISpriteLabel::Embedded& UISpriteLabel::GetLink() {
    // Tokens hold plain pointers to these entries, so each is allocated on its own and stays put
    // when the vector grows.
    if (_iconCount == _links.size()) _links.push_back(std::make_unique<Embedded>());
    return *_links[_iconCount++];
}

UISpriteLabel::Embedded* UISpriteLabel::MakeSprite(const IconTag& tag) {
    UISpriteManager* sprites = UISpriteManager::Instance();
    // Checked before a slot is taken, so a tag that fails uses none, and GetChildWidget's index
    // counts just the tags that have a widget.
    if (!sprites || !sprites->GetSprite(tag.Name)) return nullptr;
    Embedded& link = GetLink();
    if (!link.Widget || link.Type != IconType::Sprite)
        Adopt(link, IconType::Sprite, *TesselTools::AddChild<UISprite>(GetNode()));

    const ParamsDictionary parameters = ParamsDictionary::MakeParams(tag.Value).value_or(ParamsDictionary());
    auto& sprite = static_cast<UISprite&>(*link.Widget);
    sprite.SetSpriteName(tag.Name);
    sprite.SetFlip(parameters.GetEnum("flip", Sprites::Flip::Nothing));
    sprite.SetRotate(parameters.GetEnum("rotate", Sprites::Rotate::Nothing));
    return &link;
}

UISpriteLabel::Embedded* UISpriteLabel::MakePreset(const IconTag& tag) {
    const UISpriteManager* sprites = UISpriteManager::Instance();
    const UIWidget* preset = sprites && NestingOf(GetNode()) < MaxNesting ? sprites->TryGetPreset(tag.Name) : nullptr;
    if (!preset) return nullptr;
    Embedded& link = GetLink();
    // Unlike a sprite, which can take on another name, a preset's widget serves again only for the
    // same preset in the same slot.
    if (!link.Widget || link.Type != IconType::Preset || link.Key != tag.Name)
        Adopt(link, IconType::Preset, *TesselTools::AddChild(GetNode(), preset->GetNode())->Get<UIWidget>());
    return &link;
}

void UISpriteLabel::Adopt(Embedded& link, IconType type, UIWidget& widget) {
    if (link.Widget) TesselTools::Destroy(link.Widget->GetNode());
    link.Type = type;
    link.Parent = this;
    link.Widget = &widget;
    // Measured before any layout resizes the widget; a reused sprite would otherwise pass on the
    // shape of its last size.
    link.AspectRatio = widget.GetWidth() / widget.GetHeight();
    widget.GetNode()->Tag = EmbeddedTag;
    ApplyDepth(link);
}

void UISpriteLabel::ApplyDepth(const Embedded& link) const {
    if (link.Widget && _spriteDepthOffset != 0) link.Widget->SetDepth(GetDepth() + _spriteDepthOffset);
}

void UISpriteLabel::OnTextParseFinish() {
    for (; _links.size() > _iconCount; _links.pop_back()) {
        if (const UIWidget* unused = _links.back()->Widget) TesselTools::Destroy(unused->GetNode());
    }
}

void UISpriteLabel::OnProcessedText(const TextTokens& tokens) {
    if (_links.empty()) return;
    // Set marks again the widgets that the build places; the rest are switched off below.
    for (const auto& link : _links) link->Valid = false;
    // The label's alpha reaches its children by itself.
    GetTextBuilder().Build(tokens, GetColor().WithAlpha(1), GetWidth());
    for (const auto& link : _links) {
        if (link->Widget) link->Widget->GetNode()->SetActive(link->Valid);
    }
}

void UISpriteLabel::Embedded::Set(Vector2 leftBottom, Vector2 size, const Color& color) {
    if (!Widget) return;
    Valid = true;
    // The position is that of the pivot: with a pivot offset of 0.5, a widget 30 wide whose left
    // edge is at 100 goes to 115.
    Widget->GetNode()->SetLocalPosition({leftBottom + Parent->FontOffset() + size * Widget->PivotOffset(), 0});
    // A widget with a side of no length, such as a box at a tiny font size, has nothing to scale on it.
    const Vector2 natural = Widget->LocalSize();
    Widget->GetNode()->SetLocalScale({glm::mix(Vector2(1), size / natural, glm::greaterThan(natural, Vector2(0))), 1});
    Widget->SetColor(color);
}

void UISpriteLabel::OnCloned(const Component& original) {
    UILabel::OnCloned(original);
    // The copy makes its own widgets when it parses its text.
    for (Node* child : GetNode()->Children()) {
        if (child->Tag == EmbeddedTag) child->DestroyNow();
    }
}

UIWidget* UISpriteLabel::GetChildWidget(int index) const {
    // Parses any pending text first, so that the widgets match the text that was last set.
    ProcessText();
    return index >= 0 && index < std::ssize(_links) ? _links[index]->Widget.Get() : nullptr;
}

UIWidget* UISpriteLabel::GetChildWidget(std::string_view key) const {
    ProcessText();
    const auto found = std::ranges::find(_links, key, &Embedded::Key);
    return found == _links.end() ? nullptr : (*found)->Widget.Get();
}

void UISpriteLabel::SetColor(const Color& color) {
    // The build hands the label's colour to the widgets, so a new colour needs a new layout, while
    // a mere fade does not. The comparison must come before the base class stores the new colour.
    if (!_links.empty() && color.WithAlpha(1) != GetColor().WithAlpha(1)) MarkAsChanged();
    UILabel::SetColor(color);
}

void UISpriteLabel::SetDepth(int depth) {
    UILabel::SetDepth(depth);
    for (const auto& link : _links) ApplyDepth(*link);
}

} // namespace Tarvish
