/*
 * Photographs an area of the island as a grid of shots and encodes them into one JPEG. Capture
 * starts the routine CoCapture, which measures how much ground one shot covers, lays out the grid,
 * and carries the hidden player from place to place so that the surroundings load. Each row of
 * shots is gathered in one strip of bytes and passed to the encoder before the next begins.
 * _isWorking admits one capture at a time, and Cancel raises a flag that the routine checks
 * between its steps.
 */
#include "render/capture/PersonalMaps.h"

#include "actors/player/PlayerBehavior.h"
#include "actors/structures/ArtifactManager.h"
#include "core/maths/VectorExtensions.h"
#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/JpegCompressor.h"
#include "logic/estates/EstateSystem.h"
#include "render/camera/CameraController.h"
#include "render/camera/MainCamera.h"
#include "render/capture/BitmapCaptor.h"
#include "render/capture/PersonalMapsSetting.h"
#include "ui/screens/map/MapPositionParser.h"
#include "world/terrain/TerrainBase.h"
#include "world/terrain/TerrainMeta.h"
#include "world/terrain/Util.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <vector>

namespace Tarvish::Render::PersonalMaps {

DEFINE_COMPONENT(PersonalMaps);

namespace {

/// The plane onto which the corners of a shot are cast.
constexpr float GroundHeight = 0.1f;
/// Frames to let the ground's sprites and the structures' models settle once a place has loaded.
constexpr int SettleFrames = 2;

Vector2 ToMap(Vector3 world) {
    return MapPositionParser::PositionToHumaneTile(world);
}

Vector3 ToWorld(Vector2 map) {
    return MapPositionParser::HumaneTileToPosition(map);
}

Vector3 OnGround(const Camera& camera, Vector2 screen) {
    return MainCamera::RayToWorldPos(camera.ScreenToRay(screen), GroundHeight);
}

// Places outside the chunk grid have nothing to load, so the capture skips them.
bool IsOnIsland(Vector3 world) {
    const Point2 chunk = Terrain::Util::WorldPositionToChunkCoords(world);
    const int count = TerrainMeta::ChunkCount;
    return chunk.x >= 0 && chunk.y >= 0 && chunk.x < count && chunk.y < count;
}

/// Hides the local player at a place on the world's plane, and points the camera there.
void CarryPlayer(Vector3 world) {
    const Vector3 client = Terrain::Util::WorldPositionToClientPosition(world);
    if (PlayerBehavior* player = PlayerBehavior::LocalPlayer()) {
        // The player keeps their own height; just the place on the level changes.
        player->SetCurrentPosition(WithY(client, player->CurrentPosition().y));
        player->SetVisible(false);
    }
    // The shots are laid out on one plane, so the camera looks at the same height everywhere.
    if (CameraController::HasInstance()) CameraController::Instance()->Target(WithY(client, 0), 0);
}

/// Puts back what a capture changed, also when its routine is abandoned half-way.
struct CaptureScope {
    bool& Working;
    bool Dismissed = false;

    // Runs when the routine's frame is destroyed. The captor is declared after this scope and so
    // goes first, which means the camera has its former picture back by now.
    ~CaptureScope() {
        if (Dismissed) return;
        if (MainCamera::HasInstance())
            PersonalMapsSetting::ApplyCaptureSettings(MainCamera::Instance()->GetCamera(), false);
        else
            PersonalMapsSetting::LeaveWithoutCamera();
        if (PlayerBehavior* player = PlayerBehavior::LocalPlayer()) player->SetVisible(true);
        if (CameraController::HasInstance()) CameraController::Instance()->Target(static_cast<Node*>(nullptr), 0);
        Working = false;
    }
};

} // namespace

// A request during a running capture, or without a main camera, is dropped without calling either
// callback.
void PersonalMaps::Capture(Point2 minTile, Point2 maxTile, OnProgress onProgress, OnResult onResult) {
    if (_isWorking || !MainCamera::HasInstance()) return;
    _isWorking = true;
    _isCanceled = false;
    StartRoutine(CoCapture(minTile, maxTile, std::move(onProgress), std::move(onResult)));
}

void PersonalMaps::Cancel() {
    // Just a request: the routine stops at its next check and still delivers a result, an empty
    // one.
    if (_isWorking) _isCanceled = true;
}

// The tile grid is turned against the map's axes, so each side of the bounding box comes from a
// different corner: left from (min x, max y), bottom from (min x, min y), right from (max x, min
// y) and top from (max x, max y).
std::pair<Vector2, Vector2> PersonalMaps::GetCaptureArea(Point2 minTile, Point2 maxTile) {
    const auto map = [](int x, int y) { return ToMap(Terrain::Util::TilePositionToWorldPosition(Point2(x, y))); };
    return {{map(minTile.x, maxTile.y).x, map(minTile.x, minTile.y).y},
            {map(maxTile.x, minTile.y).x, map(maxTile.x, maxTile.y).y}};
}

// Gives the ground steps between neighbouring shots by casting rays through the centre of the
// picture and through points one full width and one full height away. Subtracting the centre
// removes the camera's own place, so the steps serve for the whole grid as long as angle and zoom
// stay the same.
std::pair<Vector3, Vector3> PersonalMaps::GetScreenPosInterval(const Camera& camera, int width, int height) {
    const Vector2 half(width * 0.5f, height * 0.5f);
    const Vector3 origin = OnGround(camera, half);
    return {OnGround(camera, half + Vector2(width, 0)) - origin, OnGround(camera, half + Vector2(0, height)) - origin};
}

PersonalMaps::Steps PersonalMaps::GetTotalCaptureSteps(Vector2 leftBottom, Vector2 rightTop, Vector3 intervalX,
                                                       Vector3 intervalY) {
    const Vector3 base = ToWorld(leftBottom);
    const Vector2 shot(ToMap(base + intervalX).x - leftBottom.x, ToMap(base + intervalY).y - leftBottom.y);
    const Vector2 area = rightTop - leftBottom;
    const auto count = [](float length, float size) {
        // One shot more than the length needs, so at least half a shot is left over at either end.
        // A length of 100 with shots of 30 gives ceil(130 / 30) = 5. A size that is not positive
        // gives one shot instead of a bad division.
        return size > 0 ? std::max(1, static_cast<int>(std::ceil((length + size) / size))) : 1;
    };
    const Point2 steps(count(area.x, shot.x), count(area.y, shot.y));
    const Vector2 overflow = shot * steps.ToVector2() - area;
    // The surplus is split evenly and the result is the centre of the first shot. In the same
    // example the surplus is 150 - 100 = 50, so the shots begin 25 before the edge and the first
    // centre lies 10 before it.
    return {steps, ToWorld(leftBottom - overflow * 0.5f + shot * 0.5f)};
}

// Without a terrain there is nothing to wait for. Otherwise the terrain must have centred itself
// within one chunk of the place, which keeps chunks loaded around the previous shot from counting
// for this one.
bool PersonalMaps::IsAreaLoaded(Vector3 world) const {
    if (!TerrainBase::HasInstance()) return true;
    const TerrainBase& terrain = *TerrainBase::Instance();
    const Point2 centre = terrain.CenterChunkCoords();
    const Point2 under = Terrain::Util::WorldPositionToChunkCoords(world);
    if (std::abs(under.x - centre.x) > 1 || std::abs(under.y - centre.y) > 1 || !terrain.IsEnoughChunksLoaded())
        return false;
    const auto& island = EstateSystem::Instance()->PersonalIslandInfo();
    if (!island || !ArtifactManager::HasInstance()) return true;
    // Every structure listed for the centre chunk and its eight neighbours must exist as well, or
    // it would be absent from the picture.
    for (const auto& [chunk, ids] : island->ArtifactsByChunks) {
        if (std::abs(chunk.x - centre.x) > 1 || std::abs(chunk.y - centre.y) > 1) continue;
        for (const std::string& id : ids)
            if (!ArtifactManager::Instance()->Find(id)) return false;
    }
    return true;
}

// A wait of zero means waiting until the place has loaded, up to a time limit; any other value is
// a plain pause that does not look at loading or at cancelling.
Routine PersonalMaps::CoSetPositionAndWaiting(Vector3 world, double waitSeconds) {
    CarryPlayer(world);
    co_await NextFrame();
    if (waitSeconds != 0) {
        co_await Seconds(waitSeconds);
        co_return;
    }
    const double giveUpAt = Time::Real() + MostLoadingSeconds;
    while (!IsAreaLoaded(world) && !_isCanceled) {
        if (Time::Real() > giveUpAt) {
            Log::Warning("PersonalMaps: the place did not load in time; it is photographed as it is");
            break;
        }
        co_await NextFrame();
    }
    for (int frame = 0; frame < SettleFrames && !_isCanceled; ++frame) co_await NextFrame();
}

Routine PersonalMaps::CoCapture(Point2 minTile, Point2 maxTile, OnProgress onProgress, OnResult onResult) {
    // Declared before everything it must outlive: locals are destroyed in reverse order, so this
    // clean-up runs last.
    CaptureScope scope{_isWorking};
    // Held by reference: a scene that closes under the capture takes its camera along.
    const Ref<Camera> camera(&MainCamera::Instance()->GetCamera());
    const PlayerBehavior* player = PlayerBehavior::LocalPlayer();
    // Kept on the world's plane: the client's coordinates are only good near the player.
    const Vector3 start = Terrain::Util::ClientPositionToWorldPosition(player ? player->CurrentPosition() : Vector3());
    BitmapCaptor captor(*camera);

    PersonalMapsSetting::ApplyCaptureSettings(*camera, true);
    co_await NextFrame();

    // Measured after the capture settings have had a frame to take effect, and with the captor's
    // picture in place, so the steps match the shots to come.
    const auto [leftBottom, rightTop] = GetCaptureArea(minTile, maxTile);
    const auto [intervalX, intervalY] = camera
                                            ? GetScreenPosInterval(*camera, BitmapCaptor::Width, BitmapCaptor::Height)
                                            : std::pair<Vector3, Vector3>();
    const Steps steps = GetTotalCaptureSteps(leftBottom, rightTop, intervalX, intervalY);
    const int totalProgress = steps.Count.x * steps.Count.y;
    const int imageWidth = steps.Count.x * BitmapCaptor::Width;
    const int imageHeight = steps.Count.y * BitmapCaptor::Height;
    constexpr int BytesPerPixel = JpegCompressor::BytesPerPixel;
    const auto rowBytes = static_cast<std::size_t>(imageWidth) * BytesPerPixel;
    // Holds one row of shots, not the whole image: five columns at 3 bytes a pixel take 4800 * 3 *
    // 540 = 7776000 bytes.
    std::vector<std::uint8_t> strip(rowBytes * BitmapCaptor::Height);
    auto compressor = JpegCompressor::Create(imageWidth, imageHeight, JpegQuality);

    int currentProgress = 0;
    // If the encoder could not be created or the camera is gone, no row is started and the routine
    // goes straight to putting things back.
    for (int y = 0; y < steps.Count.y && !_isCanceled && compressor && camera; ++y) {
        // Skipped places write nothing, so without this they would show the row before; now they
        // come out black.
        std::ranges::fill(strip, 0);
        // The top row of shots comes first.
        const Vector3 rowOffset = intervalY * static_cast<float>(steps.Count.y - y - 1);
        for (int x = 0; x < steps.Count.x && !_isCanceled; ++x) {
            const Vector3 place = steps.Start + intervalX * static_cast<float>(x) + rowOffset;
            if (IsOnIsland(place)) {
                co_await CoSetPositionAndWaiting(place, 0);
                // The updates of this frame are over: it draws into the captor's picture.
                captor.HoldCamera();
                co_await EndOfFrame();
                if (!_isCanceled) captor.Capture(strip, BitmapCaptor::Width * x, 0, imageWidth, BytesPerPixel);
            }
            // Skipped places count too, so that the progress reaches 1 at the end of the grid.
            ++currentProgress;
            if (onProgress) onProgress(static_cast<float>(currentProgress) / static_cast<float>(totalProgress));
        }
        // The strip goes to the encoder from its top row down, a few milliseconds a frame, so that no frame stalls.
        auto frameStart = std::chrono::steady_clock::now();
        for (int r = BitmapCaptor::Height - 1; r >= 0 && !_isCanceled && compressor; --r) {
            // After a failed row the encoder is released and its pointer emptied, which ends both
            // loops and leaves the result empty.
            if (!compressor->AddRow(strip, rowBytes * r)) {
                compressor->Release();
                compressor.reset();
                break;
            }
            if (std::chrono::duration<double>(std::chrono::steady_clock::now() - frameStart).count() >
                EncodeSecondsPerFrame) {
                // Cancelling can happen during this pause; the loop condition sees it before
                // another row is added.
                co_await NextFrame();
                frameStart = std::chrono::steady_clock::now();
            }
        }
    }

    if (camera)
        PersonalMapsSetting::ApplyCaptureSettings(*camera, false);
    else
        PersonalMapsSetting::LeaveWithoutCamera();
    co_await NextFrame();
    std::optional<std::string> result;
    if (_isCanceled) {
        if (compressor) compressor->Release();
        compressor.reset();
        // An empty progress value tells the listener that the capture was cancelled.
        if (onProgress) onProgress(std::nullopt);
        // A fixed pause is needed here, because the wait for loading ends at once while the cancel
        // flag is set.
        co_await CoSetPositionAndWaiting(start, CancelWaitSeconds);
    } else {
        if (compressor) result = compressor->Finish();
        co_await CoSetPositionAndWaiting(start, 0);
    }
    // Comes after the last move, since every move hides the player again. The null target then
    // returns the camera to the local player.
    if (PlayerBehavior* local = PlayerBehavior::LocalPlayer()) local->SetVisible(true);
    if (CameraController::HasInstance()) CameraController::Instance()->Target(static_cast<Node*>(nullptr), 0);
    captor.Dispose();
    // All is settled before the result goes out, so the callback may start another capture.
    // Without the dismissal, this scope's destructor would run after that and mark the new capture
    // as finished.
    scope.Dismissed = true;
    _isWorking = false;
    if (onResult) onResult(std::move(result));
}

} // namespace Tarvish::Render::PersonalMaps
