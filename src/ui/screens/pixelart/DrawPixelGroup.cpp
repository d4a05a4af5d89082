/*
 * Runs a drawing screen from opening to result: Set fixes size, key, frame limit and palette, then
 * brings stored work back or starts with one blank frame. The frames in `_textures` are the shared
 * state: the canvas edits the one at `_frameIndex`, which ShowFrame puts there, and the save,
 * restore and import paths read or write the same list. Tool and colour events meet in
 * OnMenuClicked and TakeColor, which keep menu, canvas and detail panel in step. Canvas edits
 * raise a flag that a timed routine turns into background writes, one at a time through `_saving`.
 * Set runs Init first, because the tools and event links must exist before a tool is selected.
 */
#include "ui/screens/pixelart/DrawPixelGroup.h"

#include "core/colors/ColorTable.h"
#include "core/logging/Debug.h"
#include "core/text/L10N.h"
#include "core/web/Http.h"
#include "engine/base/Random.h"
#include "engine/io/Files.h"
#include "engine/math/Rect.h"
#include "engine/render/Image.h"
#include "engine/render/Texture.h"
#include "engine/scene/Node.h"
#include "logic/input/InputSystem.h"
#include "ui/framework/controls/buttons/SelectableButton.h"
#include "ui/framework/controls/scrolling/QScrollView.h"
#include "ui/framework/controls/title/UITitle.h"
#include "ui/framework/controls/title/UITitleWidget.h"
#include "ui/framework/popups/PopupGroup.h"
#include "ui/framework/popups/inputs/TextInputPopup.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/framework/utility/Pictures.h"
#include "ui/screens/messagebox/MessageBox.h"
#include "ui/screens/pixelart/ColorSelectorWidget.h"
#include "ui/screens/pixelart/DrawPixelAutoSave.h"
#include "ui/screens/pixelart/DrawPixelListWidget.h"
#include "ui/screens/pixelart/DrawPixelToolDetail.h"
#include "ui/screens/pixelart/DrawableCanvas.h"
#include "ui/screens/pixelart/tools/DrawExtension.h"
#include "ui/toolkit/events/PointerEvents.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/widgets/UIWidget.h"

#include <algorithm>
#include <cstring>

namespace Tarvish::UI {

DEFINE_COMPONENT(DrawPixelGroup, _titleWidget, _menuScroll, _pageButton, _colorSelector, _drawableCanvas, _okButton,
                 _warningTextWidget, _warningTextLabel, _nextFrameButton, _prevFrameButton, _frameCountLabel,
                 _searchUrlButton, _toolDetailNode, _toolDetail, _canvasPanel);

namespace {

using L10N::T::_;

/// A picture imported in a debug build is bounded before it is decoded.
constexpr int MostImportSide = 2048;
// 8 << 20 is 8 * 1,048,576 = 8,388,608 bytes; it limits the web answer that ImportText asks for.
constexpr size_t MostImportBytes = 8 << 20;

// The menu's order, and the index into ToolIcons as well: entry 3 is the eyedropper here and its
// icon there. A new tool needs an entry at the same place in both arrays.
constexpr ToolType AllTools[] = {ToolType::Pen,        ToolType::Brush,  ToolType::Eraser,
                                 ToolType::Eyedropper, ToolType::Bucket, ToolType::Grid};
constexpr const char* ToolIcons[] = {"icon_pixel_pen",        "icon_pixel_brush",  "icon_pixel_eraser",
                                     "icon_pixel_eyedropper", "icon_pixel_bucket", "icon_pixel_grid"};

// Turns the colours of a table into bytes and makes them opaque whatever alpha the table holds, so
// an entry with alpha 128 comes out with 255.
std::vector<Color32> LoadPalette(const std::string& tableKey) {
    std::vector<Color32> colors;
    const ColorTable table(tableKey);
    for (const Color& color : table.GetAll()) {
        Color32 byte = ToColor32(color);
        byte.a = 255;
        colors.push_back(byte);
    }
    return colors;
}

} // namespace

DrawableCanvas* DrawPixelGroup::Canvas() const {
    return _drawableCanvas.Get();
}

ColorSelectorWidget* DrawPixelGroup::Colors() const {
    return _colorSelector.Get();
}

// Gathers the menu's widgets afresh from the scroll view, in the order in which Init filled it,
// which is the order of AllTools.
std::vector<DrawPixelListWidget*> DrawPixelGroup::MenuNodes() const {
    std::vector<DrawPixelListWidget*> nodes;
    for (int index = 0; index < _menuScroll->Nodes.Count(); ++index)
        nodes.push_back(_menuScroll->Nodes.Get<DrawPixelListWidget>(index));
    return nodes;
}

// A linear search by type. Before Init has filled `_toolData` it finds nothing and gives null, as
// it does for a type without an entry. The result stays owned by `_toolData`.
ToolDatum* DrawPixelGroup::Tool(ToolType type) const {
    for (const auto& tool : _toolData)
        if (tool->Tool() == type) return tool.get();
    return nullptr;
}

// Wires the controls and builds the tool menu. Set calls it at each opening, so the exchange reads
// the old flag and raises it in one step: from the second call on it returns here, and no listener
// or tool is added twice.
void DrawPixelGroup::Init() {
    if (std::exchange(_initialized, true)) return;
    PointerEvents::Get(_pageButton.Get())->Clicked.Add(this, [this](Node*) { _drawableCanvas->ClearCanvas(); });
    if (auto* title = _titleWidget->Object()) {
        title->OnBack.Add(this, [this] { Leave(false); });
        title->OnClose.Add(this, [this] { Leave(true); });
    }
    _colorSelector->ColorChanged.Add(this, &DrawPixelGroup::OnColorChanged);
    _drawableCanvas->Clicked.Add(this, &DrawPixelGroup::OnCanvasClicked);
    _okButton->Clicked.Add(this, &DrawPixelGroup::OnOk);
    _searchUrlButton->GetNode()->SetActive(Debug::IsDebugBuild());
    _searchUrlButton->Clicked.Add(this, &DrawPixelGroup::AskForImport);
    PointerEvents::Get(_nextFrameButton.Get())->Clicked.Add(this, [this](Node*) { OnNextFrame(); });
    PointerEvents::Get(_prevFrameButton.Get())->Clicked.Add(this, [this](Node*) { ShowFrame(_frameIndex - 1); });

    // The node count is set before the loop, which then fetches the widgets by index.
    auto& nodes = _menuScroll->Nodes;
    nodes.Init();
    nodes.Set(static_cast<int>(std::size(AllTools)));
    for (size_t index = 0; index < std::size(AllTools); ++index) {
        // The vector owns the tools through unique_ptr, so its growth moves the pointers and not
        // the tools. The raw `tool` held by the widget and captured by its click action therefore
        // stays valid while later tools are added.
        _toolData.push_back(ToolDatum::Create(AllTools[index], ToolIcons[index]));
        ToolDatum* tool = _toolData.back().get();
        nodes.Get<DrawPixelListWidget>(static_cast<int>(index))->Set(tool, {this, [this, tool] {
                                                                                OnMenuClicked(tool);
                                                                            }});
    }
    _menuScroll->ResetPosition();

    // The anchor's resting value is taken once, before a warning can shift it. SetWarningText adds
    // to this value and not to the current one, so repeated warnings do not pile up.
    _canvasPanelBottom = _canvasPanel->BottomAnchor.Absolute;
    _warningTextWidget->GetNode()->SetActive(false);
    SetChildrenActive(false);
    OnOpenSucceed.Add(this, &DrawPixelGroup::OnOpened);
    OnCloseSucceed.Add(this, &DrawPixelGroup::OnClosed);
}

// Links the two gestures straight to the canvas for as long as the screen is open; OnClosed takes
// off the same pairs of command and method.
void DrawPixelGroup::OnOpened() {
    InputSystem::Instance()->On(InputCommand::GestureZoom, _drawableCanvas.Get(),
                                &DrawableCanvas::OnGestureZoomProcess);
    InputSystem::Instance()->On(InputCommand::GestureTwoFingerDrag, _drawableCanvas.Get(),
                                &DrawableCanvas::OnGestureMoveProcess);
}

void DrawPixelGroup::OnClosed() {
    // The input system may already be gone when the screen closes, and then there is nothing to
    // unlink from.
    if (!InputSystem::HasInstance()) return;
    InputSystem::Instance()->Off(InputCommand::GestureZoom, _drawableCanvas.Get(),
                                 &DrawableCanvas::OnGestureZoomProcess);
    InputSystem::Instance()->Off(InputCommand::GestureTwoFingerDrag, _drawableCanvas.Get(),
                                 &DrawableCanvas::OnGestureMoveProcess);
}

// Starts an editing session. The fields come first because Restore compares the stored work with
// the size, key and frame limit, and blank frames are made at that size. When Open fails, the
// method stops there, with the new fields in place but without touching the canvas or starting the
// autosave.
void DrawPixelGroup::Set(int width, int height, const std::string& entityId, int maxFrame, const std::string& tableKey,
                         const std::string& drawBoardLocalizedName, const std::string& exitWarning, OnResult onResult) {
    Init();
    if (auto* title = _titleWidget->Object()) title->SetTitle(drawBoardLocalizedName);
    // Both sides are brought into 1 to MostSide, so a width of 0 becomes 1. A negative frame limit
    // becomes 0, which ShowFrame, AddFrame and Restore take as no limit.
    _width = std::clamp(width, 1, DrawPixelAutoSave::MostSide);
    _height = std::clamp(height, 1, DrawPixelAutoSave::MostSide);
    _entityId = entityId;
    _onResult = std::move(onResult);
    _exitWarning = exitWarning;
    _maxFrame = std::max(0, maxFrame);
    _colors = LoadPalette(tableKey);
    if (!Open()) return;

    _drawableCanvas->Opened();
    _menuScroll->ResetPosition();
    // The selector gets its colour before SelectTool below, because choosing the pen copies the
    // selector's current colour to the canvas.
    _colorSelector->Set(_colors, _colors[Random::Range(0, static_cast<int>(_colors.size()))],
                        {this, &DrawPixelGroup::OnPaletteSelected});
    SetWarningText({});
    // Restore leaves `_textures` alone when it fails, so the frames of an earlier opening are
    // replaced here by a single blank one.
    if (!Restore()) {
        _textures = {DrawExtension::MakeEmptyTexture(_width, _height)};
        ShowFrame(0);
    }
    SelectTool(ToolType::Pen);
    // Selecting the grid tool flips its flag. Lowering the flag first makes the flip end at true,
    // so the grid starts visible whatever state the last session left.
    Tool(ToolType::Grid)->IsSelected = false;
    SelectTool(ToolType::Grid);
    // Stopping the old routine first keeps a second opening from running two save loops side by
    // side.
    _autoSaveCoroutine.Stop();
    _autoSaveCoroutine = StartRoutine(CoAutoSave());
}

// Shows or hides the warning and lifts the canvas panel by its height. With a resting anchor of 10
// and a warning 40 high the anchor becomes 50, and an empty text brings it back to 10.
void DrawPixelGroup::SetWarningText(const std::string& text) {
    const bool shown = !text.empty();
    _warningTextWidget->GetNode()->SetActive(shown);
    if (shown) _warningTextLabel->SetText(text);
    _canvasPanel->BottomAnchor.Absolute = _canvasPanelBottom + (shown ? _warningTextWidget->Height() : 0);
    // The anchors are recomputed before the canvas is told to fit itself again, so that it
    // measures the new layout and not the old one.
    _canvasPanel->ResetAnchors();
    _drawableCanvas->OnScreenResized();
}

void DrawPixelGroup::SelectTool(ToolType type) {
    if (ToolDatum* tool = Tool(type)) OnMenuClicked(tool);
}

// The one path for a change of tool, whether from a tap or from SelectTool. Radio tools exclude
// one another, so all widgets are told which one won, and check-box widgets ignore that call. A
// check-box tool flips its own flag and updates its own widget. The second half then applies the
// tool to the canvas.
void DrawPixelGroup::OnMenuClicked(ToolDatum* tool) {
    if (tool->IsRadioButton()) {
        for (DrawPixelListWidget* node : MenuNodes()) node->SetToggle(*tool);
    } else if (tool->IsCheckBoxButton()) {
        tool->IsSelected = !tool->IsSelected;
        for (DrawPixelListWidget* node : MenuNodes())
            if (node->Data() == tool) node->SetSelection(tool->IsSelected);
    }
    switch (tool->Tool()) {
    case ToolType::Pen:
    case ToolType::Brush:
    case ToolType::Eraser:
    case ToolType::Bucket:
        // These four share the detail panel and draw with the selector's colour, so the canvas
        // takes that colour again at each selection. The eyedropper has no style to show and hides
        // the panel.
        _toolDetailNode->SetActive(true);
        _toolDetail->SetStyle(*tool, *_colorSelector);
        _drawableCanvas->CurrentColor = _colorSelector->CurrentColor();
        _drawableCanvas->SetCurrentTool(tool);
        break;
    case ToolType::Eyedropper:
        _toolDetailNode->SetActive(false);
        _drawableCanvas->SetCurrentTool(tool);
        break;
    // The grid is a display switch: the canvas keeps its current tool, so drawing goes on with the
    // pen or whatever was in use.
    case ToolType::Grid: _drawableCanvas->SetGridVisibility(tool->IsSelected); break;
    }
    _colorSelector->UpdateLayout(0);
}

// Handles the two tools that act on a tap. Pen, brush and eraser are drawn by the canvas itself
// during press and drag, so they pass through here without effect.
void DrawPixelGroup::OnCanvasClicked(int x, int y, Color32 color) {
    ToolDatum* tool = _drawableCanvas->CurrentTool();
    if (!tool) return;
    if (tool->Tool() == ToolType::Bucket)
        _drawableCanvas->FillBucket(x, y, _colorSelector->CurrentColor());
    else if (tool->Tool() == ToolType::Eyedropper)
        TakeColor(color);
}

void DrawPixelGroup::TakeColor(Color32 color) {
    // Only a colour of the palette; the eyedropper then hands back to the drawing tool used before it.
    if (!_colorSelector->TrySelectColor(color)) return;
    _drawableCanvas->CurrentColor = color;
    // The canvas told the eyedropper which tool it replaced. Going through SelectTool updates the
    // menu and the detail panel along with the canvas.
    SelectTool(_drawableCanvas->CurrentTool()->PreviousDrawableTool());
}

// With the eyedropper active, a tap on the palette counts as a pick and returns to the earlier
// tool; otherwise the tool stays and the canvas just takes the colour.
void DrawPixelGroup::OnPaletteSelected(int, Color32 color) {
    const ToolDatum* tool = _drawableCanvas->CurrentTool();
    if (tool && tool->Tool() == ToolType::Eyedropper)
        TakeColor(color);
    else
        _drawableCanvas->CurrentColor = color;
}

// Recolours the preview in the detail panel. The canvas's drawing colour is set in
// OnPaletteSelected, TakeColor and OnMenuClicked.
void DrawPixelGroup::OnColorChanged(Color32 color) {
    if (const ToolDatum* tool = _drawableCanvas->CurrentTool()) _toolDetail->UpdateColor(*tool, ToColor(color));
}

// Puts a frame on the canvas and brings the arrows and counter into line with it. The index is
// clamped, so going back from frame 0 stays at 0. SetCanvas clears the undo history, so undo does
// not reach across frames.
void DrawPixelGroup::ShowFrame(int index) {
    if (_textures.empty()) return;
    _frameIndex = std::clamp(index, 0, static_cast<int>(_textures.size()) - 1);
    _drawableCanvas->SetCanvas(_textures[_frameIndex]);
    if (const ToolDatum* grid = Tool(ToolType::Grid)) _drawableCanvas->SetGridVisibility(grid->IsSelected);
    _prevFrameButton->SetActive(_frameIndex > 0);
    // The arrow also serves to add a frame, so it depends on the limit and not on the number of
    // frames. With a limit of 4 and 2 frames, index 1 still shows it, since 1 < 3; index 3 hides
    // it. A limit of 0 leaves it shown.
    _nextFrameButton->SetActive(_maxFrame == 0 || _frameIndex < _maxFrame - 1);
    _frameCountLabel->GetNode()->SetActive(_textures.size() > 1);
    _frameCountLabel->SetText(L10N::T::Format("{0} / {1}", _frameIndex + 1, _textures.size()));
}

// Moves on while a next frame exists; on the last one it asks whether to add a frame. Without a
// message box nothing happens.
void DrawPixelGroup::OnNextFrame() {
    if (_frameIndex < static_cast<int>(_textures.size()) - 1) return ShowFrame(_frameIndex + 1);
    MessageBox* box = UIManager::GetMessageBox();
    if (!box) return;
    using Style = PresetButton::Style;
    box->Show(_("새 프레임을 추가하시겠습니까?"),
              MessageBox::OnSelect{this,
                                   [this](int index) {
                                       // The index follows the order of the buttons below: 0 adds
                                       // a blank frame, 1 a copy of the last one, and 2, the
                                       // cancel button, matches neither.
                                       if (index == 0) AddFrame(false);
                                       if (index == 1) AddFrame(true);
                                   }},
              {MessageBox::Button(_("새 프레임"), Style::Solid),
               MessageBox::Button(_("마지막 그림 복사"), Style::Solid), MessageBox::Button(_("취소"))});
}

void DrawPixelGroup::AddFrame(bool copyLast) {
    // The limit is checked here as well as by the arrow, because the answer to the message box
    // arrives later than the tap.
    if (_maxFrame > 0 && static_cast<int>(_textures.size()) >= _maxFrame) return;
    auto frame = DrawExtension::MakeEmptyTexture(_width, _height);
    if (copyLast && !_textures.empty()) frame->SetPixels(_textures.back()->Pixels());
    _textures.push_back(std::move(frame));
    ShowFrame(static_cast<int>(_textures.size()) - 1);
}

// Passes the frames on together with a callback for the decision. The editor closes itself here
// when there are no frames or no handler; with a handler, neither this method nor OnConfirmed
// closes it.
void DrawPixelGroup::OnOk() {
    if (_textures.empty() || !_onResult) return CloseAllUI();
    _onResult(_textures, Confirm{this, &DrawPixelGroup::OnConfirmed});
}

// Drops the stored work once the caller confirms; a refusal leaves the file and the autosave
// running. The routine is stopped first so that no new write starts, then the pending one is
// waited for, and the file goes last.
void DrawPixelGroup::OnConfirmed(bool confirmed) {
    if (!confirmed) return;
    _autoSaveCoroutine.Stop();
    // A write still under way would bring the file back.
    FinishSaving();
    std::error_code ignored;
    // The error code form does not throw for a file system error, such as a file that cannot be
    // deleted.
    std::filesystem::remove(DrawPixelAutoSave::FileOf(_entityId), ignored);
}

void DrawPixelGroup::Leave(bool closeAll) {
    // The lambda holds `closeAll` by value, as it may run after this method has returned, from the
    // message box. The cast to void gives both branches of the conditional the same type.
    const auto leave = [this, closeAll] { closeAll ? CloseAllUI() : void(Close()); };
    // Asks for confirmation while the canvas reports drawing; otherwise, or when no message box is
    // at hand, it leaves at once.
    if (!_drawableCanvas->IsDrawing()) return leave();
    MessageBox* box = UIManager::GetMessageBox();
    if (!box) return leave();
    box->Show(_exitWarning,
              MessageBox::OnOkCancel{this,
                                     [leave](bool confirmed) {
                                         if (confirmed) leave();
                                     }},
              _("종료"), _("취소"));
}

void DrawPixelGroup::OnScreenResized() {
    UIBase::OnScreenResized();
    _menuScroll->ResetPosition();
    if (IsOpened()) _drawableCanvas->OnScreenResized();
}

// Takes one source pixel for each target pixel, without blending, and replaces the whole frame
// list with the result.
void DrawPixelGroup::SetTexture(const Texture& texture, const Rect& uv) {
    const Image& source = texture.Pixels();
    Image frame(_width, _height);
    for (int y = 0; y < _height; ++y) {
        for (int x = 0; x < _width; ++x) {
            // The half aims at the middle of a target pixel. With a width of 32, the full range 0
            // to 1 and a source 64 wide, x = 0 gives u = 0.015625 and source column 1, and x = 31
            // gives column 63, still inside the picture.
            const float u = uv.X + (x + 0.5f) / _width * uv.Width, v = uv.Y + (y + 0.5f) / _height * uv.Height;
            frame.SetPixel(x, y,
                           source.Pixel(static_cast<int>(u * source.Width()), static_cast<int>(v * source.Height())));
        }
    }
    auto picture = DrawExtension::MakeTexture(_width, _height);
    picture->SetPixels(std::move(frame));
    _textures = {std::move(picture)};
    ShowFrame(0);
}

// Rebuilds the frame list from raw bytes, four a pixel, row after row. It does not touch the
// canvas, so a caller follows it with ShowFrame, as Restore does.
void DrawPixelGroup::ApplyTextures(const std::vector<std::vector<uint8_t>>& dataPixels) {
    _textures.clear();
    // For 32 by 32 pixels this is 4096 bytes, and row 3 starts at byte 384. An entry with fewer
    // bytes skips the copy loop and leaves a blank frame, so the frame count still matches; extra
    // bytes are ignored.
    const size_t fullLevel = static_cast<size_t>(_width) * _height * 4;
    for (const auto& pixels : dataPixels) {
        auto picture = DrawExtension::MakeEmptyTexture(_width, _height);
        Image& image = picture->EditPixels();
        for (int y = 0; y < _height && pixels.size() >= fullLevel; ++y)
            std::memcpy(image.Row(y), pixels.data() + static_cast<size_t>(y) * _width * 4,
                        static_cast<size_t>(_width) * 4);
        _textures.push_back(std::move(picture));
    }
}

void DrawPixelGroup::AskForImport() {
    auto* popup = PopupGroup::Take<TextInputPopup>();
    if (!popup) return;
    constexpr int MostCharacters = 140;
    popup->Show({this, &DrawPixelGroup::ImportText}, "Image Url", {}, false, {}, MostCharacters);
}

// Treats the text as a web address if it looks like one, otherwise as a path inside the data
// folder. In both cases the size is read from the header before decoding, and anything unreadable
// or too large ends the import without a change. Web pictures are cropped to their visible part,
// files are not.
void DrawPixelGroup::ImportText(const std::string& text) {
    if (HttpClient::IsWebAddress(text)) {
        // Runs when the answer arrives, so it imports into the frame shown at that moment. A null
        // body gives no size and ends it.
        const auto answer = [this](const std::string* body, const HttpClient::Response&) {
            const auto size = body ? Image::ReadSize(*body) : std::nullopt;
            if (!size || size->Width > MostImportSide || size->Height > MostImportSide) return;
            if (const auto picture = Image::Decode(*body)) Import(*picture, true);
        };
        Http::Request(text, {this, answer}, Http::SmallAnswer({}, true, MostImportBytes));
        return;
    }
    const auto file = Files::Confine(Files::DataFolder(), text);
    const auto bytes = file ? Files::Read(*file) : std::nullopt;
    const auto size = bytes ? Image::ReadSize(*bytes) : std::nullopt;
    if (!size || size->Width > MostImportSide || size->Height > MostImportSide) return;
    if (const auto picture = Image::Decode(*bytes)) Import(*picture, false);
}

// Scales a picture to the editor's size and writes it into an existing frame. An index past the
// last frame or an empty source changes nothing. The pixels are replaced directly, without an
// entry in the undo history.
void DrawPixelGroup::Import(const Image& source, bool crop, int frame) {
    if (frame < 0) frame = _frameIndex;
    if (frame >= static_cast<int>(_textures.size()) || source.IsEmpty()) return;
    Image picture = source;
    if (crop) {
        std::vector<Color32> pixels;
        for (int y = 0; y < source.Height(); ++y)
            for (int x = 0; x < source.Width(); ++x) pixels.push_back(ToColor32(source.Pixel(x, y)));
        int width = source.Width(), height = source.Height();
        Rect visible;
        // The lines below read `cropped` as rows of `width` pixels, so from here on width and
        // height have to describe the cropped picture.
        const auto cropped = UIUtility::RemoveSpace(pixels, width, height, visible);
        picture = Image(width, height);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                DrawExtension::SetPixel(picture, x, y, cropped[static_cast<size_t>(y) * width + x]);
    }
    const Tarvish::Texture read(std::move(picture));
    const auto sampled = UIUtility::ResizeTexturePixels(read, _width, _height);
    Image& target = _textures[frame]->EditPixels();
    for (int y = 0; y < _height; ++y)
        for (int x = 0; x < _width; ++x)
            DrawExtension::SetPixel(target, x, y, sampled[static_cast<size_t>(y) * _width + x]);
    // The save flag belongs to the shown picture, so an import into another frame does not raise
    // it.
    if (frame == _frameIndex) _drawableCanvas->IsRequiringSave = true;
}

// Copies the frames into a save and starts its write. True means that the write was started, not
// that the file exists; that result comes later from FinishSaving.
bool DrawPixelGroup::Save() {
    // A wait of zero seconds just asks for the state, so the autosave does not stall the screen
    // while a write is running.
    if (_saving.valid() && _saving.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return false;
    // The earlier write is finished at this point, so this does not block; it collects the old
    // result before `_saving` is assigned again.
    FinishSaving();
    DrawPixelAutoSave save{.Width = _width, .Height = _height, .EntityId = _entityId};
    for (const auto& frame : _textures) save.Pixels.push_back(DrawPixelAutoSave::RawPixels(frame->Pixels()));
    _saving = save.WriteInBackground();
    return true;
}

bool DrawPixelGroup::FinishSaving() {
    // get() may be called once for a future and leaves it invalid, hence the test before it. A
    // second call therefore finds nothing pending and gives true.
    return !_saving.valid() || _saving.get();
}

// Brings back stored work when it fits this session. The frames are replaced after the last check,
// so a false return leaves them as they were and Set can start blank.
bool DrawPixelGroup::Restore() {
    // The work of the last opening may still be on its way to the file.
    FinishSaving();
    const auto bytes = Files::Read(DrawPixelAutoSave::FileOf(_entityId));
    if (!bytes) return false;
    const auto save = DrawPixelAutoSave::Decode(*bytes);
    if (!save || save->Pixels.empty() || save->EntityId != _entityId) return false;
    // Work of another size, or more frames than this editor takes, is not this picture's.
    const size_t fullLevel = static_cast<size_t>(_width) * _height * 4;
    // With a limit of 4, a save of 5 frames is refused; with 0 the count is not checked. A single
    // frame with too few bytes refuses the whole save, so ApplyTextures leaves none blank.
    const bool fits = save->Width == _width && save->Height == _height &&
                      (_maxFrame == 0 || std::ssize(save->Pixels) <= _maxFrame) &&
                      std::all_of(save->Pixels.begin(), save->Pixels.end(),
                                  [fullLevel](const auto& pixels) { return pixels.size() >= fullLevel; });
    if (!fits) return false;
    UIManager::SystemMsg(_("임시 저장한 그림으로 복구하였습니다."), 3);
    ApplyTextures(save->Pixels);
    ShowFrame(0);
    return true;
}

// Looks at the flag, then waits, for as long as the routine lives. The flag drops just when Save
// accepted the work, and no wait lies between the copying of the frames and that step, so a stroke
// made during the write raises it again for a later round.
Routine DrawPixelGroup::CoAutoSave() {
    for (;;) {
        // A file that cannot be made now is tried again at the next change; one still being written, at the next
        // round.
        if (_drawableCanvas->IsRequiringSave && Save()) _drawableCanvas->IsRequiringSave = false;
        co_await Seconds(AutoSaveSeconds);
    }
}

} // namespace Tarvish::UI
