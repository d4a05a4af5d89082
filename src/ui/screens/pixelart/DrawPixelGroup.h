// The pixel-art editor. A caller hands it a picture size, the key under which unfinished work is kept, a frame limit,
// a palette, a title, an exit warning and a result handler; the player draws one or more frames, and OK hands them to
// the caller, who confirms and sends them. Work is kept on the device every 3 seconds while it changes, and comes back
// the next time the editor opens with the same key.
#pragma once

#include <future>

#include "engine/base/Callback.h"
#include "engine/math/Color.h"
#include "engine/scene/Routine.h"
#include "ui/framework/screens/IUIInitializable.h"
#include "ui/framework/screens/UIBase.h"
#include "ui/screens/pixelart/tools/ToolDatum.h"

#include <memory>
#include <string>
#include <vector>

namespace Tarvish {
class Image;
class SelectableButton;
class SelectableWidget;
class Texture;
class UILabel;
class UIRect;
class UITitle;
class UIWidget;
class QScrollView;
struct InputCommandMessage;
struct Rect;
} // namespace Tarvish

namespace Tarvish::UI {

class ColorSelectorWidget;
class DrawableCanvas;
class DrawPixelListWidget;
class DrawPixelToolDetail;

class DrawPixelGroup : public UIBase, public IUIInitializable {
    COMPONENT(DrawPixelGroup, UIBase)

public:
    using Frames = std::vector<std::shared_ptr<Texture>>;
    /// The caller's decision, given once it has asked the player.
    using Confirm = Callback<void(bool confirmed)>;
    using OnResult = Callback<void(const Frames& frames, Confirm confirm)>;

    static constexpr double AutoSaveSeconds = 3;
    static constexpr const char* EmblemKey = "emblem_draw_pixel";

    void Set(int width, int height, const std::string& entityId, int maxFrame, const std::string& tableKey,
             const std::string& drawBoardLocalizedName, const std::string& exitWarning, OnResult onResult);
    /// A line under the canvas; empty hides it.
    void SetWarningText(const std::string& text);
    /// All frames become one picture sampled from that part (0 to 1) of the texture.
    void SetTexture(const Texture& texture, const Rect& uv);
    /// All frames become the pictures of the stored pixels, at the editor's size.
    void ApplyTextures(const std::vector<std::vector<uint8_t>>& dataPixels);

    void Init() override;
    void OnScreenResized() override;

    DrawableCanvas* Canvas() const;
    ColorSelectorWidget* Colors() const;
    const Frames& Textures() const { return _textures; }
    int FrameIndex() const { return _frameIndex; }
    const std::string& Key() const { return _entityId; }
    ToolDatum* Tool(ToolType type) const;
    /// As a tap on the tool's menu button.
    void SelectTool(ToolType type);
    /// Samples a picture into a frame (the shown one for -1) at the editor's size, perhaps cropped to what is visible.
    void Import(const Image& source, bool crop, int frame = -1);
    /// Hands the work to a worker to be written; false while the last write is still under way.
    bool Save();
    /// Waits for a write under way; whether its file was made (true when none was under way).
    bool FinishSaving();
    std::vector<DrawPixelListWidget*> MenuNodes() const;

private:
    void OnMenuClicked(ToolDatum* tool);
    void OnCanvasClicked(int x, int y, Color32 color);
    void OnPaletteSelected(int tab, Color32 color);
    void OnColorChanged(Color32 color);
    void TakeColor(Color32 color);
    void ShowFrame(int index);
    void OnNextFrame();
    void AddFrame(bool copyLast);
    void OnOk();
    /// Debug builds: a picture from a web address or a file of the data folder.
    void AskForImport();
    void ImportText(const std::string& text);
    void OnConfirmed(bool confirmed);
    void Leave(bool closeAll);
    bool Restore();
    Routine CoAutoSave();
    void OnOpened();
    void OnClosed();

    Link<UITitle> _titleWidget;
    /// One button a tool, in the order of the tools.
    Link<QScrollView> _menuScroll;
    Link<Node> _pageButton;
    Link<ColorSelectorWidget> _colorSelector;
    Link<DrawableCanvas> _drawableCanvas;
    Link<SelectableButton> _okButton;
    Link<UIWidget> _warningTextWidget;
    Link<UILabel> _warningTextLabel;
    Link<Node> _nextFrameButton;
    Link<Node> _prevFrameButton;
    Link<UILabel> _frameCountLabel;
    Link<SelectableButton> _searchUrlButton;
    Link<Node> _toolDetailNode;
    Link<DrawPixelToolDetail> _toolDetail;
    Link<UIRect> _canvasPanel;
    int _canvasPanelBottom = 0;

    Frames _textures;
    int _width = 32, _height = 32;
    int _maxFrame = 1;
    std::string _entityId;
    OnResult _onResult;
    std::vector<Color32> _colors;
    std::vector<std::unique_ptr<ToolDatum>> _toolData;
    int _frameIndex = 0;
    std::string _exitWarning;
    RoutineHandle _autoSaveCoroutine;
    std::future<bool> _saving;
    bool _initialized = false;
};

} // namespace Tarvish::UI
