// The tools of the pixel-art editor: how each one's button behaves, whether it paints, which pen sizes or dither
// patterns it steps through, and what colour it paints with.
#pragma once

#include "engine/math/Color.h"
#include "engine/reflect/Enum.h"

#include <memory>
#include <span>
#include <string>

namespace Tarvish::UI {

ENUM(ToolType, Pen = 0, Brush = 1, Eraser = 2, Eyedropper = 3, Bucket = 4, Grid = 5);
/// Pen sizes.
ENUM(PenType, Size1 = 0, Size3 = 1, Size5 = 2);
/// Dither patterns.
ENUM(BrushType, Bayer1 = 0, Bayer2 = 1, Bayer2Inv = 2, Bayer3 = 3, Bayer3Inv = 4);

class ToolDatum {
public:
    virtual ~ToolDatum() = default;

    /// The kind that belongs to the type; an unknown type gets the plain kind.
    static std::unique_ptr<ToolDatum> Create(ToolType tool, std::string iconKey);

    ToolType Tool() const { return _tool; }
    /// The drawing tool in use before this one, so that the eyedropper can hand back to it.
    ToolType PreviousDrawableTool() const { return _previousDrawableTool; }
    const std::string& IconKey() const { return _iconKey; }
    /// The on state of a check-box tool.
    bool IsSelected = false;

    virtual bool IsDrawable() const = 0;
    virtual bool IsRadioButton() const = 0;
    virtual bool IsCheckBoxButton() const = 0;
    virtual bool HasNodeStylePreview() const = 0;
    virtual bool HasStyle(int offset) const = 0;
    virtual bool TrySwapStyle(int /*offset*/) { return false; }
    virtual Color32 ChangeColorByTool(Color32 current) const { return current; }

    /// Pen when the tool before was none, or one that does not draw.
    void SetPreviousDrawableTool(const ToolDatum* before);

private:
    ToolType _tool = ToolType::Pen;
    ToolType _previousDrawableTool = ToolType::Pen;
    std::string _iconKey;
};

/// The eyedropper, and whatever tool is unknown.
class DefaultToolDatum : public ToolDatum {
public:
    bool IsDrawable() const override { return false; }
    bool IsRadioButton() const override { return true; }
    bool IsCheckBoxButton() const override { return false; }
    bool HasNodeStylePreview() const override { return false; }
    bool HasStyle(int) const override { return false; }
};

class BucketTollDatum : public DefaultToolDatum {
public:
    bool IsDrawable() const override { return true; }
};

/// The grid toggle.
class CheckBoxToolDatum : public DefaultToolDatum {
public:
    bool IsRadioButton() const override { return false; }
    bool IsCheckBoxButton() const override { return true; }
};

class PenToolDatum : public ToolDatum {
public:
    static constexpr UI::PenType Pens[] = {UI::PenType::Size1, UI::PenType::Size3, UI::PenType::Size5};

    UI::PenType PenType = UI::PenType::Size1;

    bool IsDrawable() const override { return true; }
    bool IsRadioButton() const override { return true; }
    bool IsCheckBoxButton() const override { return false; }
    bool HasNodeStylePreview() const override { return true; }
    bool HasStyle(int offset) const override;
    bool TrySwapStyle(int offset) override;
};

/// Paints transparency, and never counts as the drawing tool to go back to.
class EraserToolDatum : public PenToolDatum {
public:
    bool IsDrawable() const override { return false; }
    Color32 ChangeColorByTool(Color32) const override { return {0, 0, 0, 0}; }
};

class BrushToolDatum : public ToolDatum {
public:
    static constexpr UI::BrushType Brushes[] = {UI::BrushType::Bayer1, UI::BrushType::Bayer2, UI::BrushType::Bayer2Inv,
                                                UI::BrushType::Bayer3, UI::BrushType::Bayer3Inv};

    UI::BrushType BrushType = UI::BrushType::Bayer1;

    bool IsDrawable() const override { return true; }
    bool IsRadioButton() const override { return true; }
    bool IsCheckBoxButton() const override { return false; }
    bool HasNodeStylePreview() const override { return true; }
    bool HasStyle(int offset) const override;
    bool TrySwapStyle(int offset) override;
};

} // namespace Tarvish::UI
