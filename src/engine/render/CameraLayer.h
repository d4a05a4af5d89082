// The picture of the layered cameras (the interface): drawn again only in a frame in which something that they show
// has changed, and laid over the screen each frame, by a screen pass that writes the whole screen anyway when one
// takes it, or else by a blended pass of its own at the first layered camera's turn; or by both, the pass leaving the
// cells where what the layered cameras draw under the picture may lie.
#pragma once

#include <memory>
#include <vector>

namespace Tarvish {

class Camera;
class RenderTexture;
class ScreenCover;

class CameraLayer {
public:
    /// How the layered cameras reached the screen in the frames so far.
    struct Counts {
        int Redrawn = 0;
        /// Of those, drawn again only where their draws changed.
        int Mended = 0;
        int Kept = 0;
        /// Drawn straight onto the screen: what they drew changed frame after frame, or could not be drawn apart.
        int Direct = 0;
    };
    /// After this many frames in a row that changed it, the layer is left alone until the picture holds still for a
    /// frame: drawing it and laying it over would cost more than drawing onto the screen.
    static constexpr int ChangedFramesBeforeDirect = 3;
    /// A draw that has changed that often is drawn apart from the picture until it holds still for this many frames
    /// in a row.
    static constexpr int StillFramesBeforeKept = 10;

    /// Before the frame's cameras draw, in the order in which they will: gathers what the layered ones show, and
    /// draws their picture again if that has changed.
    static void BeginFrame(const std::vector<Camera*>& cameras);
    /// A layered camera's turn: draws it onto the screen when the layer is not in use, or lays the layer over the
    /// screen at the first one, unless a pass has taken it.
    static void RenderInTurn(Camera& camera);
    static void EndFrame();

    /// The finished layer, for a pass of `camera`'s turn that writes every pixel of the screen and lays the layer over
    /// its result: null when there is none this frame, or when something drawn onto the screen after that camera
    /// would then be hidden by it. Once taken, nothing else lays it. A pass that lays it only within the cells that
    /// PictureCover gives may take it `withinCells` while draws go under it (the labels over figures): the first
    /// layered camera then lays the rest of it, in the cells that those draws share with it, after them.
    static std::shared_ptr<RenderTexture> Take(const Camera& camera, bool withinCells = false);
    /// The cells of the screen that the layer's picture may cover, and the rest of it is clear; once taken within
    /// cells, those that the pass lays. Null while it holds nothing.
    static const ScreenCover* PictureCover();

    static Counts Totals();
    /// Forgets the picture and what the draws did in the frames before, so that the next frame is drawn as a first
    /// one is: for a picture of the moment that owes nothing to the frames before it.
    static void Forget();
};

} // namespace Tarvish
