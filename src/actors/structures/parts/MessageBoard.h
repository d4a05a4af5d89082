// A board or sign that shows what a player wrote or drew on it: the scribble in the structure's state. The writer is
// anybody, so a text is drawn as it stands, never read as markup, and a picture is bounded before it is decoded.
#pragma once

#include "actors/structures/ArtifactComponent.h"
#include "core/shared/MessageBoard.h"
#include "engine/base/Bytes.h"
#include "engine/render/AnimatedPng.h"

namespace Tarvish {

class MeshRenderer;
class Node;
class Texture;

class MessageBoard : public ArtifactComponent {
public:
    using Drawing = Shared::MessageBoard::Drawing;

    /// Children of the board's model: where a text shows, and where a picture does.
    static constexpr const char* TextContainerName = "text_board";
    static constexpr const char* CanvasContainerName = "drawing_board";
    /// A text's letters are drawn this many pixels to a unit of the board.
    static constexpr float PixelsPerUnit = 2;

    Drawing DrawType = Drawing::Invalid;

    const std::optional<std::string>& Text() const { return _text; }
    const std::optional<AnimatedPng>& Picture() const { return _image; }
    /// A worn board shows its writing fainter, a broken one fainter still.
    float GetContentsAlpha() const;
    /// Null until the model is there, and for a board without that child.
    MeshRenderer* TextBoard() const { return _textBoard.Get(); }
    MeshRenderer* PixelBoard() const { return _pixelBoard.Get(); }
    /// The model's children that hold the text and the picture.
    Node* TextContainer() const;
    Node* DrawContainer() const;
    /// Two missing arrays are equal; a missing one equals no array that is there.
    static bool IsEqualArray(const std::optional<Bytes>& a, const std::optional<Bytes>& b) { return a == b; }

    bool OnUpdateState(double eventTime) override;
    void ResourcesLoadCompleted() override;
    /// Selecting a board with words on it shows them in a tooltip by the board, a moment later.
    bool OnSelectArtifact(bool selected) override;
    void MessageTooltip();

    /// How long after the selection the words show, and how wide their tooltip may grow.
    static constexpr float TooltipDelay = 0.5f;
    static constexpr int TooltipWidth = 300;

    /// The bounds of a drawing from outside for a surface that takes that many frames, wherever the drawing shows.
    static AnimatedPng::Limits PictureLimits(int frames);

private:
    void MakeComponent();
    void UpdateBoard();
    void SetText(const std::optional<std::string>& text);
    void SetCanvas(const AnimatedPng* picture);

    std::optional<Bytes> _data;
    std::optional<std::string> _text;
    std::optional<AnimatedPng> _image;
    Ref<MeshRenderer> _textBoard;
    Ref<MeshRenderer> _pixelBoard;
    bool _madeComponent = false;
};

} // namespace Tarvish
