// The label whose text may hold pictures and small widgets: [icon=NAME:RATIO?flip=Both] and [preset=NAME?VALUE]. Each
// tag becomes a child that wraps, aligns and scales like a character.
#pragma once

#include "ui/toolkit/text/UILabel.h"

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace Tarvish {

class ParamsDictionary;

class UISpriteLabel : public UILabel {
    COMPONENT(UISpriteLabel, UILabel)

public:
    enum class IconType { Sprite, Preset };

    /// The parts of a tag; one that it lacks is empty.
    struct IconTag {
        IconType Type = IconType::Sprite;
        std::string_view Name;
        std::string_view Ratio;
        std::string_view Value;
    };

    /// When a tag starts at `index`, moves past it.
    static std::optional<IconTag> ParseIcon(std::string_view text, std::size_t& index);
    /// Whether the text has anything besides markup and tags.
    static bool HasCharacter(std::string_view text);

    // The widget of the n-th tag, or of the first with that name.
    UIWidget* GetChildWidget(int index) const;
    UIWidget* GetChildWidget(std::string_view key) const;

    void SetColor(const Color& color) override;
    void SetDepth(int depth) override;

protected:
    void OnCloned(const Component& original) override;

    bool IsSpriteLabel() const override { return true; }
    void OnTextParseStart() override { _iconCount = 0; }
    bool TryTextParse(std::string_view text, std::size_t& index, const TextBuilder& builder,
                      TextTokens& tokens) override;
    void OnTextParseFinish() override;
    void OnProcessedText(const TextTokens& tokens) override;

private:
    struct Embedded final : ITextRectLayout {
        IconType Type = IconType::Sprite;
        std::string Key;
        UISpriteLabel* Parent = nullptr;
        Ref<UIWidget> Widget;
        /// Width over height, as it was made.
        float AspectRatio = 1;
        /// The latest layout has placed it.
        bool Valid = false;

        void Set(Vector2 leftBottom, Vector2 size, const Color& color) override;
    };

    Embedded& GetLink();
    Embedded* MakeSprite(const IconTag& tag);
    Embedded* MakePreset(const IconTag& tag);
    void Adopt(Embedded& link, IconType type, UIWidget& widget);
    void ApplyDepth(const Embedded& link) const;

    /// Added to the label's depth for its widgets. At 0 they are drawn right after its text.
    int _spriteDepthOffset = 0;
    /// In the order of the text; the next parse uses them again.
    std::vector<std::unique_ptr<Embedded>> _links;
    std::size_t _iconCount = 0;
};

} // namespace Tarvish
