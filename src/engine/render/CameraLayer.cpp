#include "engine/render/CameraLayer.h"

#include "engine/render/Camera.h"
#include "engine/render/CameraPass.h"
#include "engine/render/DrawSignature.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/ScreenCover.h"
#include "engine/render/gl/Device.h"
#include "engine/render/gl/GpuHandle.h"
#include "engine/render/gl/PassTimer.h"
#include "engine/scene/Node.h"
#include "engine/window/Screen.h"

#include <algorithm>
#include <map>
#include <optional>

namespace Tarvish {
namespace {

enum class Use { None, Layer, Direct };

/// A draw that keeps changing and spreads over at least this share of the view, such as the labels over figures
/// across the screen, is drawn onto the screen under the layer where it can be: over it, everything after it that it
/// touches would have to be drawn each frame as well, which costs more than laying the layer by a pass of its own.
constexpr float UnderLayerShare = 0.5f;

struct Turn {
    Camera* Of = nullptr;
    std::optional<CameraPass> Pass;
    bool Gathered = false;
    /// For each draw: whether it is drawn onto the screen over the layer, or under it, rather than into it.
    std::vector<bool> OverLayer, UnderLayer, InLayer;
};

/// Where the draws that changed since the picture was drawn cover at most this share of the screen, only their boxes
/// are drawn again: a chat line coming in, a gauge moving, a notice in a corner.
constexpr float MostMended = 0.25f;

/// A draw in the picture, as it was drawn there: what tells it from the others, which layered camera drew it, its
/// signature and the pixels that it may cover.
struct LayerDraw {
    std::pair<const Renderer*, int> Key;
    size_t Turn = 0;
    DrawSignature Signature;
    Rect Area;
};

/// A renderer's draw as it was last seen.
struct Seen {
    DrawSignature Last;
    /// Frames in which it changed, since it last held still for long.
    int ChangedFrames = 0;
    int StillFrames = 0;
    bool ThisFrame = false;
};

struct State {
    std::vector<Turn> Turns;
    /// The cameras of this frame that drew before the picture was, since it shows what they draw.
    std::vector<const Camera*> DrawnFirst;
    Use InUse = Use::None;
    /// A pass has taken the picture to lay it.
    bool Taken = false;
    /// The first layered camera's turn has come, which lays whatever of the picture no pass has laid.
    bool FirstTurnDone = false;
    bool AnyOverLayer = false;
    bool AnyUnderLayer = false;
    /// The cells that the draws under the layer may cover this frame.
    std::optional<ScreenCover> UnderCover;
    /// Once a pass that lays the picture only within cells has taken it: the cells that it lays (those of the picture
    /// that no draw under the layer may cover), and quads over the rest of the picture's, which the first layered
    /// camera lays after the draws under it.
    std::optional<ScreenCover> LaidByPass;
    Mesh HeldBack;
    bool HoldsBack = false;
    std::shared_ptr<RenderTexture> Picture;
    /// Quads over the cells of the picture that its draws may cover: the rest of it is clear, and laying it there
    /// would change nothing.
    Mesh Parts;
    /// The cells themselves.
    std::optional<ScreenCover> Cover;
    /// The GL context that the picture was drawn in: a new one starts it blank.
    int Context = 0;
    /// What the picture shows, and what the cameras would have drawn into it last frame.
    DrawSignature Held, Last, Now, Scratch;
    bool Holds = false;
    int ChangedFrames = 0;
    std::map<std::pair<const Renderer*, int>, Seen> Draws;
    /// The draws that go into the picture this frame, and those that it shows; with the views that they were drawn in.
    std::vector<LayerDraw> NowInLayer, HeldInLayer;
    DrawSignature NowView, HeldView;
    CameraLayer::Counts Counts;
};

State& Layer() {
    static State state;
    return state;
}

bool DrawsOntoWholeScreen(const Camera& camera) {
    return !camera.Target && camera.Viewport == Rect{0, 0, 1, 1};
}

bool LayerShows(const State& state, const Texture& picture) {
    return std::ranges::any_of(state.Turns,
                               [&](const Turn& turn) { return turn.Gathered && turn.Pass->Shows(picture); });
}

/// A camera that draws a picture which the layered cameras show, such as a model's preview, draws before their
/// picture is drawn: the picture's revision in the draws' signatures would otherwise be the last frame's, and the
/// layer, drawn or kept, would show for a frame what the picture held then.
void DrawShownPicturesFirst(State& state, const std::vector<Camera*>& cameras) {
    for (Camera* camera : cameras) {
        if (camera->Layered || !camera->Target || !LayerShows(state, *camera->Target)) continue;
        camera->Render();
        state.DrawnFirst.push_back(camera);
    }
}

/// The first layered camera's clear goes onto the screen, under what it draws there and the layer: in the picture its
/// opaque background would hide what is drawn under the picture, wherever the picture is laid.
bool ClearsScreenFirst(const Turn& turn) {
    return turn.Of->Clear == CameraClear::Color;
}

Turn* TurnOf(const Camera& camera) {
    for (Turn& turn : Layer().Turns)
        if (turn.Of == &camera) return &turn;
    return nullptr;
}

const std::shared_ptr<Material>& OverMaterial() {
    static const std::shared_ptr<Material> material = Material::Create("Hidden/LayerOver");
    return material;
}

bool KeepPicture(State& state) {
    if (state.Picture && state.Picture->Width() == Screen::Width() && state.Picture->Height() == Screen::Height())
        return true;
    // What is drawn apart writes no depth, and tests it against a cleared one, which passes as none does.
    state.Picture = std::make_shared<RenderTexture>(Screen::Width(), Screen::Height());
    state.Picture->Name = "Interface layer";
    // Laid over the screen pixel for pixel.
    state.Picture->Sampling.Filter = TextureFilter::Point;
    return false;
}

/// Whether the draw keeps changing, and so is better drawn onto the screen each frame. A label over a figure that
/// walks slowly moves by a whole pixel only in some frames: in the layer it would have the picture drawn again in
/// most of them, so only holding still for a while takes it back in.
bool KeepsChanging(State& state, const CameraPass& pass, int index) {
    state.Scratch.Clear();
    pass.AddDrawTo(index, state.Scratch);
    const auto [entry, first] = state.Draws.try_emplace(pass.DrawnBy(index));
    Seen& seen = entry->second;
    // Such a draw would otherwise go into the picture for its first frames, and have the picture drawn again in each.
    if (first && entry->first.first && entry->first.first->FollowsTheWorld)
        seen.ChangedFrames = CameraLayer::ChangedFramesBeforeDirect;
    if (seen.Last == state.Scratch) {
        if (++seen.StillFrames >= CameraLayer::StillFramesBeforeKept) seen.ChangedFrames = 0;
    } else {
        ++seen.ChangedFrames;
        seen.StillFrames = 0;
    }
    seen.ThisFrame = true;
    std::swap(seen.Last, state.Scratch);
    return seen.ChangedFrames >= CameraLayer::ChangedFramesBeforeDirect;
}

/// One of a pass's draws, and where it may cover.
struct Placed {
    const CameraPass* Pass = nullptr;
    int Index = 0;
    Rect Area;
    /// Made when first asked, since most draws' areas overlap no other's.
    std::optional<ScreenCover> Cover;

    const ScreenCover& Cells() {
        if (!Cover) Cover = Pass->DrawCover(Index);
        return *Cover;
    }

    /// Whether the two may draw on a pixel in common: their areas overlap, and so do the cells of their triangles.
    bool MayCover(Placed& other) { return Area.Overlaps(other.Area) && Cells().Overlaps(other.Cells()); }
};

bool AnyMayCover(const std::vector<Placed*>& draws, Placed& draw) {
    return std::ranges::any_of(draws, [&](Placed* other) { return other->MayCover(draw); });
}

bool SpreadsWide(const Rect& area, const Rect& view) {
    const Vector2 inside = glm::max(glm::min(area.Max(), view.Max()) - glm::max(area.Min(), view.Min()), Vector2(0));
    return inside.x * inside.y >= UnderLayerShare * view.Width * view.Height;
}

/// Whether anything drawn after the draw at `from` may cover it: over the layer, that would have to come along.
bool AnyLaterMayCover(std::vector<Placed>& draws, size_t from) {
    for (size_t later = from + 1; later < draws.size(); ++later)
        if (draws[from].MayCover(draws[later])) return true;
    return false;
}

/// Splits the draws: what keeps changing goes onto the screen over the layer, and with it whatever is drawn after it
/// where it may cover, so that the order of drawing holds on every pixel; or under the layer, where nothing before it
/// that the layered cameras draw may cover it, when it spreads wide, when something drawn after it may cover it, or
/// when something else already lies under: the layer is then laid by a pass of its own, which costs less than drawing
/// what would come along each frame (the HUD's panels over the labels of figures), and each more draw under it costs
/// only itself. The rest is written out into `Now`. False when nothing can go into the layer.
bool Split(State& state) {
    std::vector<Placed> all;
    std::vector<Placed*> over, before;
    std::vector<bool> changes;
    for (Turn& turn : state.Turns) {
        for (int index = 0; index < turn.Pass->GatheredCount(); ++index) {
            all.push_back({.Pass = &*turn.Pass, .Index = index, .Area = turn.Pass->DrawArea(index)});
            changes.push_back(KeepsChanging(state, *turn.Pass, index));
        }
    }
    int inLayer = 0;
    state.AnyOverLayer = state.AnyUnderLayer = false;
    state.UnderCover.reset();
    state.NowView.Clear();
    state.NowView.Add(Vector2(Screen::Width(), Screen::Height()));
    size_t inLayerNow = 0, next = 0;
    for (Turn& turn : state.Turns) {
        const CameraPass& pass = *turn.Pass;
        const bool first = &turn == &state.Turns.front();
        turn.Pass->AddViewTo(state.Now);
        turn.Pass->AddViewTo(state.NowView);
        turn.OverLayer.assign(pass.GatheredCount(), false);
        turn.UnderLayer.assign(pass.GatheredCount(), false);
        turn.InLayer.assign(pass.GatheredCount(), false);
        for (int index = 0; index < pass.GatheredCount(); ++index, ++next) {
            Placed& draw = all[next];
            const bool changing = changes[next];
            // Drawn before the layer is laid, at the first layered camera's turn.
            if (changing && first &&
                (state.AnyUnderLayer || SpreadsWide(draw.Area, turn.Of->PixelRect()) || AnyLaterMayCover(all, next)) &&
                !AnyMayCover(before, draw)) {
                turn.UnderLayer[index] = true;
                state.AnyUnderLayer = true;
                if (state.UnderCover)
                    *state.UnderCover |= draw.Cells();
                else
                    state.UnderCover = draw.Cells();
                continue;
            }
            if (changing || AnyMayCover(over, draw)) {
                turn.OverLayer[index] = true;
                state.AnyOverLayer = true;
                over.push_back(&draw);
                before.push_back(&draw);
                continue;
            }
            turn.InLayer[index] = true;
            ++inLayer;
            const auto [renderer, slot] = pass.DrawnBy(index);
            state.Now.Add(renderer);
            state.Now.Add(slot);
            pass.AddDrawTo(index, state.Now);
            // Its signature as KeepsChanging wrote it, kept in room that earlier frames left.
            if (inLayerNow == state.NowInLayer.size()) state.NowInLayer.emplace_back();
            LayerDraw& kept = state.NowInLayer[inLayerNow++];
            kept.Key = {renderer, slot};
            kept.Turn = static_cast<size_t>(&turn - state.Turns.data());
            kept.Signature = state.Draws.at(kept.Key).Last;
            kept.Area = draw.Area;
            before.push_back(&draw);
        }
    }
    state.NowInLayer.resize(inLayerNow);
    for (auto entry = state.Draws.begin(); entry != state.Draws.end();)
        entry = std::exchange(entry->second.ThisFrame, false) ? std::next(entry) : state.Draws.erase(entry);
    return inLayer > 0;
}

Use Choose(State& state, bool apart) {
    const bool same = state.Now == state.Last;
    std::swap(state.Last, state.Now);
    if (!apart) {
        state.ChangedFrames = 0;
        return Use::Direct;
    }
    if (state.Holds && state.Last == state.Held) {
        state.ChangedFrames = 0;
        return Use::Layer;
    }
    state.ChangedFrames = same ? 0 : state.ChangedFrames + 1;
    return state.ChangedFrames >= CameraLayer::ChangedFramesBeforeDirect ? Use::Direct : Use::Layer;
}

void SetParts(Mesh& parts, const std::vector<Rect>& areas) {
    std::vector<Vector3> positions;
    std::vector<Vector2> uvs;
    for (const Rect& area : areas) {
        for (const Vector2& corner :
             {area.Min(), Vector2(area.X, area.YMax()), area.Max(), Vector2(area.XMax(), area.Y)}) {
            positions.emplace_back(corner, 0);
            uvs.push_back(corner);
        }
    }
    parts.Clear();
    parts.SetPositions(positions);
    parts.SetUvs(0, uvs);
    parts.SetQuadTriangles();
}

Rect GrownWithin(const Rect& area, const Rect& within) {
    const Vector2 low = glm::max(area.Min() - CameraPass::MendingMargin, within.Min());
    const Vector2 high = glm::min(area.Max() + CameraPass::MendingMargin, within.Max());
    return Rect::FromCorners(low, glm::max(low, high));
}

/// The boxes of the screen where the picture held differs from what its draws would draw now: those of each draw that
/// changed, came or went. None when the draws are all as they were; the whole screen when the view changed or those
/// that stayed are drawn in another order.
std::vector<Rect> ChangedInLayer(const State& state) {
    const Rect screen{0, 0, static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())};
    if (state.NowView != state.HeldView) return {screen};
    using Key = std::pair<size_t, std::pair<const Renderer*, int>>;
    std::map<Key, const LayerDraw*> held;
    for (const LayerDraw& draw : state.HeldInLayer) held.emplace(Key{draw.Turn, draw.Key}, &draw);
    std::vector<Rect> changed;
    std::vector<const LayerDraw*> stayed;
    for (const LayerDraw& draw : state.NowInLayer) {
        const auto found = held.find({draw.Turn, draw.Key});
        if (found == held.end()) {
            changed.push_back(draw.Area);
            continue;
        }
        stayed.push_back(found->second);
        if (found->second->Signature != draw.Signature) {
            changed.push_back(draw.Area);
            changed.push_back(found->second->Area);
        }
        held.erase(found);
    }
    for (const auto& [key, gone] : held) changed.push_back(gone->Area);
    // Those that stayed must lie in the picture in the order in which they are drawn now.
    if (!std::ranges::is_sorted(stayed)) return {screen};
    for (Rect& area : changed) area = GrownWithin(area, screen);
    return CameraPass::JoinedParts(std::move(changed));
}

/// Draws the picture again only within the boxes where its draws changed, when they are few and small enough.
bool Mend(State& state) {
    // A later layered camera that clears the colour takes away what the ones before drew, everywhere.
    const auto clearsPicture = [&](const Turn& turn) {
        return &turn != &state.Turns.front() && turn.Of->Clear == CameraClear::Color;
    };
    if (!state.Holds || std::ranges::any_of(state.Turns, clearsPicture)) return false;
    const std::vector<Rect> changed = ChangedInLayer(state);
    float area = 0;
    for (const Rect& part : changed) area += part.Width * part.Height;
    if (changed.empty() || area > MostMended * static_cast<float>(Screen::Width() * Screen::Height())) return false;
    Device::SetDrawingApart(true);
    for (const Rect& part : changed) {
        Device::SetTarget(state.Picture.get(), {0, 0, static_cast<float>(state.Picture->Width()),
                                                static_cast<float>(state.Picture->Height())});
        Device::SetScissor(part);
        Device::Clear(Colors::Clear, false);
        for (Turn& turn : state.Turns) {
            std::vector<bool> within(turn.InLayer.size());
            for (size_t index = 0; index < within.size(); ++index)
                within[index] = turn.InLayer[index] &&
                                GrownWithin(turn.Pass->DrawArea(static_cast<int>(index)), part).Overlaps(part);
            turn.Pass->DrawWithin(state.Picture.get(), within, part);
        }
    }
    Device::SetDrawingApart(false);
    return true;
}

void Redraw(State& state) {
    const PassTimer::Scope timed(PassTimer::IsEnabled() ? "interface layer" : std::string(), true);
    if (Mend(state)) {
        ++state.Counts.Mended;
    } else {
        Graphics::Clear(state.Picture.get(), Colors::Clear, false);
        Device::SetDrawingApart(true);
        for (Turn& turn : state.Turns)
            turn.Pass->DrawInto(state.Picture.get(), turn.InLayer, &turn != &state.Turns.front());
        Device::SetDrawingApart(false);
    }
    // Held in the picture from here on, however it was drawn.
    std::swap(state.HeldInLayer, state.NowInLayer);
    std::swap(state.HeldView, state.NowView);
    std::optional<ScreenCover> cover;
    for (Turn& turn : state.Turns) {
        for (int index = 0; index < turn.Pass->GatheredCount(); ++index) {
            if (!turn.InLayer[index]) continue;
            if (cover)
                *cover |= turn.Pass->DrawCover(index);
            else
                cover = turn.Pass->DrawCover(index);
        }
    }
    SetParts(state.Parts, cover ? cover->Runs() : std::vector<Rect>());
    state.Cover = std::move(cover);
    state.Held = state.Last;
    state.Holds = true;
}

} // namespace

void CameraLayer::BeginFrame(const std::vector<Camera*>& cameras) {
    State& state = Layer();
    state.Turns.clear();
    state.DrawnFirst.clear();
    state.InUse = Use::None;
    state.Taken = state.FirstTurnDone = state.HoldsBack = false;
    state.LaidByPass.reset();
    for (Camera* camera : cameras)
        if (camera->Layered && DrawsOntoWholeScreen(*camera)) state.Turns.push_back({.Of = camera});
    if (state.Turns.empty()) return;

    bool apart = true;
    for (Turn& turn : state.Turns) {
        turn.Of->BeforeRender.Raise();
        turn.Pass.emplace(*turn.Of, nullptr);
        turn.Gathered = turn.Pass->Gather();
        apart = apart && turn.Gathered && !turn.Of->ImageFilter;
        for (int index = 0; apart && index < turn.Pass->GatheredCount(); ++index)
            apart = turn.Pass->CanDrawApart(index);
    }
    // With drawing off, the picture keeps what it holds, and the next frame drawn finds what has changed since.
    if (!Device::IsOpen()) return;
    DrawShownPicturesFirst(state, cameras);
    state.Now.Clear();
    state.Now.Add(Vector2(Screen::Width(), Screen::Height()));
    if (apart) apart = Split(state);
    const bool sameContext = std::exchange(state.Context, GpuHandle::Context()) == GpuHandle::Context();
    if (!KeepPicture(state) || !sameContext) state.Holds = false;
    state.InUse = Choose(state, apart);
    if (state.InUse == Use::Direct) {
        ++state.Counts.Direct;
    } else if (state.Holds && state.Held == state.Last) {
        ++state.Counts.Kept;
    } else {
        Redraw(state);
        ++state.Counts.Redrawn;
    }
}

void CameraLayer::RenderInTurn(Camera& camera) {
    State& state = Layer();
    if (std::ranges::count(state.DrawnFirst, &camera) > 0) return;
    Turn* turn = TurnOf(camera);
    if (!turn) return camera.Render();
    {
        const PassTimer::Scope timed(PassTimer::IsEnabled() ? "camera " + camera.GetNode()->Name : std::string(), true);
        if (state.InUse != Use::Layer) {
            if (turn->Gathered) turn->Pass->DrawInto(camera.Target.get());
        } else {
            bool cleared = false;
            if (turn == &state.Turns.front() && !std::exchange(state.FirstTurnDone, true)) {
                if (state.AnyUnderLayer || ClearsScreenFirst(*turn)) {
                    turn->Pass->DrawInto(nullptr, turn->UnderLayer);
                    cleared = true;
                }
                // A pass that took the picture left only the cells where what was just drawn may lie under it.
                if (!state.Taken)
                    Graphics::Blit(*state.Picture, nullptr, *OverMaterial(), state.Parts);
                else if (state.HoldsBack)
                    Graphics::Blit(*state.Picture, nullptr, *OverMaterial(), state.HeldBack);
            }
            // The layer's colour is on the screen by now; what was drawn under it wrote no depth.
            if (std::ranges::find(turn->OverLayer, true) != turn->OverLayer.end())
                turn->Pass->DrawInto(nullptr, turn->OverLayer, false, !cleared);
        }
    }
    camera.AfterRender.Raise();
    if (state.InUse != Use::Layer && camera.ImageFilter) camera.ApplyImageFilter();
}

void CameraLayer::EndFrame() {
    State& state = Layer();
    state.Turns.clear();
    state.DrawnFirst.clear();
    state.InUse = Use::None;
}

std::shared_ptr<RenderTexture> CameraLayer::Take(const Camera& camera, bool withinCells) {
    State& state = Layer();
    // A camera that draws nothing, under a cover, would not lay it.
    if (state.InUse != Use::Layer || state.Taken || state.FirstTurnDone || !Device::IsOpen()) return nullptr;
    // What is drawn under the layer must be on the screen before it, wherever both may lie.
    if (state.AnyUnderLayer && !(withinCells && state.Cover && state.UnderCover)) return nullptr;
    // Its clear would hide what the pass wrote.
    if (ClearsScreenFirst(state.Turns.front())) return nullptr;
    const Camera* first = state.Turns.front().Of;
    const std::vector<Camera*> cameras = Camera::All();
    const auto from = std::ranges::find(cameras, &camera);
    const auto to = std::ranges::find(cameras, first);
    if (from == cameras.end() || to == cameras.end() || from >= to) return nullptr;
    // A camera in between would draw over the interface.
    if (std::any_of(from + 1, to, [](const Camera* between) { return !between->Target; })) return nullptr;
    state.Taken = true;
    if (state.AnyUnderLayer) {
        state.LaidByPass = *state.Cover;
        *state.LaidByPass -= *state.UnderCover;
        ScreenCover held = *state.Cover;
        held &= *state.UnderCover;
        state.HoldsBack = !held.IsEmpty();
        if (state.HoldsBack) SetParts(state.HeldBack, held.Runs());
    }
    return state.Picture;
}

const ScreenCover* CameraLayer::PictureCover() {
    const State& state = Layer();
    if (state.LaidByPass) return &*state.LaidByPass;
    return state.Holds && state.Cover ? &*state.Cover : nullptr;
}

CameraLayer::Counts CameraLayer::Totals() {
    return Layer().Counts;
}

void CameraLayer::Forget() {
    State& state = Layer();
    state = State{.Counts = state.Counts};
}

} // namespace Tarvish
