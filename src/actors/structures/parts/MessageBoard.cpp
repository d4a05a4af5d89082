/*
 * Turns the scribble in the structure's state into something visible on one of two surfaces of the
 * model. OnUpdateState decodes the bytes into either a text or a picture and keeps the result, so
 * it may run before the model has loaded. UpdateBoard then hides both surfaces and shows the one
 * that DrawType selects: a text is wrapped, drawn into an image and set as a texture, while a
 * picture goes to an ApngTexture on the surface's node. Selecting the board repeats that step and,
 * for a text, schedules the tooltip.
 */
#include "actors/structures/parts/MessageBoard.h"

#include "actors/structures/parts/BoardSurface.h"
#include "audio/media/ApngTexture.h"
#include "audio/media/LenticularViewer.h"
#include "core/scene/QUtility.h"
#include "core/text/Strings.h"
#include "core/text/Utf8.h"
#include "data/structures/ArtifactPrototypes.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/render/renderers/MeshRenderer.h"
#include "engine/scene/Node.h"
#include "engine/text/Typeface.h"
#include "render/camera/MainCamera.h"
#include "ui/framework/popups/PopupGroup.h"
#include "ui/framework/popups/tooltips/WidgetTooltipControl.h"
#include "ui/toolkit/text/EscapeMarkup.h"

#include <algorithm>
#include <cmath>

namespace Tarvish {
namespace {

using Condition = Shared::Building::Condition;

constexpr const char* Typefaces[] = {"NanumBarunGothic", "NanumGothic", "DejaVuSans"};
/// The largest letters, in pixels, and the least before a text is cut.
constexpr int LargestLetters = 50, SmallestLetters = 10;
/// No outside picture is larger than this on either side, or has more frames, whatever its board allows.
constexpr int MostPictureSide = 512, MostPictureFrames = 16;
constexpr size_t MostPictureBytes = 512 * 1024;
/// The words' tooltip stands this far left of the board, and stays until it is closed.
constexpr float TooltipShift = 50;
constexpr float TooltipSeconds = 3600;

struct Line {
    std::u32string Text;
    float Width = 0;
};

// The loop relies on Utf8::Next to move the offset past each character that it reads.
std::u32string Decode(std::string_view text) {
    std::u32string decoded;
    for (size_t offset = 0; offset < text.size();) decoded.push_back(Utf8::Next(text, offset));
    return decoded;
}

/// A letter's picture, copied out of the typeface, which reuses its own for the next letter.
struct Letter {
    Typeface::Bitmap Metrics;
    std::vector<uint8_t> Coverage;
};

// Looked up once, at the first call; a typeface that is not found then is left out from there on.
// The order of the names is the order in which Glyph tries them.
const std::vector<std::shared_ptr<Typeface>>& Faces() {
    static const std::vector<std::shared_ptr<Typeface>> faces = [] {
        std::vector<std::shared_ptr<Typeface>> found;
        for (const char* name : Typefaces) {
            if (auto face = Typeface::Find(name)) found.push_back(std::move(face));
        }
        return found;
    }();
    return faces;
}

// The first typeface that can render the character wins. If none can, the character takes no width
// in Wrap and is skipped in DrawText. A glyph without coverage, as a space may be, comes back with
// an empty picture but still moves the pen.
std::optional<Letter> Glyph(char32_t character, int size) {
    for (const auto& face : Faces()) {
        const auto bitmap = face->Render(character, size);
        if (!bitmap) continue;
        Letter letter{*bitmap, {}};
        if (bitmap->Coverage)
            letter.Coverage.assign(bitmap->Coverage, bitmap->Coverage + std::abs(bitmap->Pitch) * bitmap->Height);
        // The pointer leads into the typeface's own buffer, which the next Render overwrites, so
        // only the copy may be read.
        letter.Metrics.Coverage = nullptr;
        return letter;
    }
    return std::nullopt;
}

float Advance(char32_t character, int size) {
    const auto glyph = Glyph(character, size);
    return glyph ? glyph->Metrics.Advance : 0;
}

/// Breaks at spaces where it can, and inside a word that is wider than the board.
std::vector<Line> Wrap(const std::u32string& text, int size, float width) {
    // With letters and spaces 10 wide and a width of 40, "ab cd" reaches 40 at the c. The d would
    // make it 50, so the line is cut at the space to "ab", the c moves to a new line, and the d
    // joins it as "cd". An empty text gives one empty line.
    std::vector<Line> lines(1);
    size_t lastSpace = std::u32string::npos;
    for (char32_t character : text) {
        if (character == U'\n') {
            lines.emplace_back();
            lastSpace = std::u32string::npos;
            continue;
        }
        Line& line = lines.back();
        const float advance = Advance(character, size);
        // The check for an empty line lets a letter that is wider than the board stand on a line
        // of its own, instead of breaking before it again and again.
        if (line.Width + advance > width && !line.Text.empty()) {
            Line next;
            // If the character that does not fit is itself a space, the line stays whole and the
            // space is dropped, as the break takes its place.
            if (lastSpace != std::u32string::npos && character != U' ') {
                next.Text = line.Text.substr(lastSpace + 1);
                line.Text.resize(lastSpace);
            }
            line.Width = 0;
            for (char32_t kept : line.Text) line.Width += Advance(kept, size);
            for (char32_t moved : next.Text) next.Width += Advance(moved, size);
            lines.push_back(std::move(next));
            lastSpace = std::u32string::npos;
            if (character == U' ') continue;
        }
        // This must go through lines.back() and not the earlier reference: the push_back above may
        // have moved the lines in memory, and the letter belongs on the new one.
        if (character == U' ') lastSpace = lines.back().Text.size();
        lines.back().Text.push_back(character);
        lines.back().Width += advance;
    }
    return lines;
}

/// Black letters, centred both ways, as large as fit: what a board shows of a text.
Image DrawText(const std::string& text, int width, int height) {
    const std::u32string decoded = Decode(text);
    const int margin = std::max(2, width / 32);
    int size = std::min(LargestLetters, static_cast<int>(height * 0.8f / 3));
    std::vector<Line> lines;
    // A picture of 200 by 100 has a margin of 6 and starts at size 26. Three lines there need 93
    // rows of the 88 between the margins, so the text is wrapped again at 23, where three lines
    // need 82 and fit. The max stops the shrinking at exactly 10, which is what ends the loop for
    // a text that never fits.
    for (;; size = std::max(SmallestLetters, size * 9 / 10)) {
        lines = Wrap(decoded, size, static_cast<float>(width - 2 * margin));
        const bool fits = static_cast<int>(lines.size()) * size * 6 / 5 <= height - 2 * margin;
        if (fits || size == SmallestLetters) break;
    }
    Image image(width, height);
    const int lineHeight = size * 6 / 5;
    const int top = (height - static_cast<int>(lines.size()) * lineHeight) / 2;
    // One line of size 26 in a height of 100 has a line height of 31 and a top of 34, so its
    // baseline is row 100 - 1 - (34 + 26) = 39, counted from the bottom.
    for (size_t index = 0; index < lines.size(); ++index) {
        float pen = (width - lines[index].Width) / 2;
        // Rows of the picture count from the bottom.
        const int baseline = height - 1 - (top + static_cast<int>(index) * lineHeight + size);
        for (char32_t character : lines[index].Text) {
            const auto letter = Glyph(character, size);
            if (!letter) continue;
            const Typeface::Bitmap& glyph = letter->Metrics;
            for (int row = 0; row < glyph.Height && !letter->Coverage.empty(); ++row) {
                const int y = baseline + glyph.Top - row;
                // A text that is too tall even at the smallest size gets a negative top; its rows
                // outside the picture are skipped here.
                if (y < 0 || y >= height) continue;
                for (int column = 0; column < glyph.Width; ++column) {
                    const int x = static_cast<int>(pen) + glyph.Left + column;
                    const uint8_t coverage = letter->Coverage[row * std::abs(glyph.Pitch) + column];
                    if (x < 0 || x >= width || coverage == 0) continue;
                    // The greater alpha is kept, so that the faint edge of one letter does not
                    // thin out a neighbour that it overlaps.
                    image.SetPixel(x, y, Color(0, 0, 0, std::max(image.Pixel(x, y).a, coverage / 255.0f)));
                }
            }
            pen += glyph.Advance;
        }
    }
    return image;
}

void Show(MeshRenderer& surface, std::shared_ptr<Texture> texture, float alpha) {
    const auto& material = surface.SharedMaterial();
    material->SetMainTexture(std::move(texture));
    material->SetMainColor(Color(1, 1, 1, alpha));
    surface.SetEnabled(true);
}

} // namespace

float MessageBoard::GetContentsAlpha() const {
    switch (Artifact->Condition) {
    case Condition::Worn: return 0.6f;
    case Condition::Broken: return 0.3f;
    default: return 1;
    }
}

// The board's own frame count is held between 1 and 16: 0 becomes 1, and 40 becomes 16.
AnimatedPng::Limits MessageBoard::PictureLimits(int frames) {
    return {.MaxBytes = MostPictureBytes,
            .MaxSide = MostPictureSide,
            .MaxFrames = std::clamp(frames, 1, MostPictureFrames)};
}

bool MessageBoard::OnUpdateState(double) {
    const auto& scribble = Artifact->ArtifactState.Scribble;
    if (!scribble) {
        _data.reset();
        _text.reset();
        _image.reset();
        UpdateBoard();
        return true;
    }
    // A state update that leaves the scribble's bytes unchanged costs no new decoding or drawing.
    if (IsEqualArray(_data, scribble->Data)) return true;
    _data = scribble->Data;
    DrawType = scribble->Type;
    if (DrawType == Drawing::Canvas) {
        const std::string_view bytes(reinterpret_cast<const char*>(_data->data()), _data->size());
        const auto* prototype = Artifact->Blueprint.Prototype;
        _image = AnimatedPng::Decode(
            bytes, PictureLimits(prototype && prototype->scribble ? prototype->scribble->canvas.frame : 1));
        // The rest of the state stands; only the picture is left out, and these bytes are not tried again.
        if (!_image)
            Log::Error(Concat("The picture on the board ", EntityId(), " cannot be shown: ", _data->size(),
                              " bytes that are no PNG within its bounds"));
        _text.reset();
    } else if (DrawType == Drawing::Text) {
        // The text is copied out of the bytes. One of nothing but white space is trimmed to an
        // empty string, which shows neither on the board nor in a tooltip.
        _text =
            std::string(Strings::Trim(std::string_view(reinterpret_cast<const char*>(_data->data()), _data->size())));
        _image.reset();
    }
    UpdateBoard();
    return true;
}

Node* MessageBoard::TextContainer() const {
    return _textBoard ? _textBoard->GetNode() : nullptr;
}

Node* MessageBoard::DrawContainer() const {
    return _pixelBoard ? _pixelBoard->GetNode() : nullptr;
}

bool MessageBoard::OnSelectArtifact(bool selected) {
    if (!selected) return false;
    UpdateBoard();
    if (DrawType == Drawing::Text && _text && !_text->empty())
        QUtility::DelayedCall(
            Artifact.Get(),
            [board = Ref<Tarvish::Artifact>(Artifact)] {
                if (auto* part = board ? board->GetArtifactComponent<MessageBoard>() : nullptr) part->MessageTooltip();
            },
            TooltipDelay);
    return false;
}

void MessageBoard::MessageTooltip() {
    auto* tooltip = PopupGroup::Take<WidgetTooltipControl>();
    if (!tooltip || !_text) return;
    // The writer is anybody: the words show as they were written, never read as markup.
    tooltip->Set({}, EscapeMarkup(*_text), TooltipWidth, 0);
    const Vector3 at = MainCamera::WorldToTesselPos(Artifact->InteractionPosition());
    tooltip->Show(Vector2(at.x - TooltipShift, at.y), TooltipSeconds);
}

// The surfaces must be made first: UpdateBoard does nothing until MakeComponent has set its flag.
// A scribble that came before the model is drawn here.
void MessageBoard::ResourcesLoadCompleted() {
    MakeComponent();
    UpdateBoard();
}

void MessageBoard::MakeComponent() {
    Node& root = *Artifact->GetNode();
    // A new model brings new children.
    _textBoard = BoardSurface::Make(root, TextContainerName);
    _pixelBoard = BoardSurface::Make(root, CanvasContainerName);
    for (MeshRenderer* surface : {_textBoard.Get(), _pixelBoard.Get()})
        if (surface) BoardSurface::FaceTheCamera(*surface);
    _madeComponent = true;
}

void MessageBoard::UpdateBoard() {
    if (!_madeComponent || Artifact->GetNode()->Children().empty()) return;
    // Both go dark before one is chosen, so a change from text to drawing, or to no content at
    // all, leaves nothing old on show. SetText and SetCanvas switch their surface on again only
    // when they have something to show.
    if (_textBoard) _textBoard->SetEnabled(false);
    if (_pixelBoard) _pixelBoard->SetEnabled(false);
    if (DrawType == Drawing::Canvas)
        SetCanvas(_image ? &*_image : nullptr);
    else if (DrawType == Drawing::Text)
        SetText(_text);
}

void MessageBoard::SetText(const std::optional<std::string>& text) {
    if (!_textBoard || !text || text->empty()) return;
    // The node's scale gives the size of the picture: 100 by 50 units make 200 by 100 pixels. A
    // tiny board still gets 16 on each side.
    const Vector3 size = _textBoard->GetNode()->LocalScale();
    const int width = std::max(16, static_cast<int>(std::lround(size.x * PixelsPerUnit)));
    const int height = std::max(16, static_cast<int>(std::lround(size.y * PixelsPerUnit)));
    Show(*_textBoard, std::make_shared<Texture>(DrawText(*text, width, height)), GetContentsAlpha());
}

void MessageBoard::SetCanvas(const AnimatedPng* picture) {
    if (!_pixelBoard || !picture || picture->Frames.empty()) return;
    // A drawing of several frames is a tilt picture: the frame follows the angle the board is seen from.
    auto* canvas = _pixelBoard->GetNode()->GetOrAdd<ApngTexture>();
    canvas->SetColor(Color(1, 1, 1, GetContentsAlpha()));
    canvas->Set(*picture);
    // Passed on for a single frame too, because GetOrAdd returns the same component for every
    // picture, and an earlier drawing may have had several frames.
    LenticularViewer::Enable(*canvas, picture->IsAnimated());
    _pixelBoard->SetEnabled(true);
}

} // namespace Tarvish
