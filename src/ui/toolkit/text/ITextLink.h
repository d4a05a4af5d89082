// The contract of widgets that stand inside a rich text and size themselves for it.
#pragma once

#include <string>

namespace Tarvish {

class TextBuilder;

struct LinkLayoutOption {
    /// The element stands on a line of its own.
    bool IsSingle = false;
    /// Its vertical offset from the text line.
    float Offset = 0;
};

class ITextLink {
public:
    virtual ~ITextLink() = default;
    /// Sizes the widget for the font size in force at its tag.
    virtual LinkLayoutOption UpdateLayout(const TextBuilder& builder, int size) = 0;
};

class ITextLinkWithValue : public virtual ITextLink {
public:
    /// Receives the value part of the tag (empty when it has none) before UpdateLayout.
    virtual void SetPresetValue(const std::string& text) = 0;
};

} // namespace Tarvish
