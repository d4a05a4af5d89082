/*
 * Packs portraits into one render texture and points widgets at their part of it. Show reuses a
 * live cell with the same argument and size, or else claims a free slot, and composes the face if
 * that has not happened yet. The atlas keeps only weak pointers, so the pointer returned to the
 * caller is what holds a slot. A face that could not be drawn stays marked as not composed until
 * Show or ComposeWaiting tries again.
 */
#include "actors/portraits/PortraitAtlas.h"

#include "actors/portraits/PortraitBuilder.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Shader.h"
#include "ui/toolkit/widgets/UITexture.h"

#include <algorithm>

namespace Tarvish {

std::shared_ptr<const PortraitAtlas::Cell> PortraitAtlas::Show(const PortraitArgument& argument, int pixels,
                                                               UITexture& widget) {
    if (!argument.Preset.empty() || !Graphics::IsAvailable() || pixels <= 0 || pixels > CellSize - 2) return nullptr;
    std::shared_ptr<Cell> cell = Find(argument, pixels);
    if (!cell) cell = Place(argument, pixels);
    if (!cell) return nullptr;
    // The picture and the clearing material are made together, before the first Compose, which
    // uses both.
    if (!_picture) {
        _picture = std::make_shared<RenderTexture>(PictureSize, PictureSize);
        _picture->Name = "Portraits";
        _clear = Material::Create("Tarvish/Unlit");
        _clear->SetMainColor(Colors::Clear);
    }
    if (!cell->Composed) Compose(*cell);
    widget.SetMaterial(nullptr);
    widget.SetShader(nullptr);
    widget.SetMainTexture(_picture);
    widget.SetUvRect(cell->Area);
    // A preset shown earlier may have narrowed the region.
    widget.SetDrawRegion({0, 0, 1, 1});
    return cell;
}

// The size is part of the match: one face at 32 and at 48 pixels takes two cells.
std::shared_ptr<PortraitAtlas::Cell> PortraitAtlas::Find(const PortraitArgument& argument, int pixels) {
    for (const std::weak_ptr<Cell>& kept : _cells) {
        if (auto cell = kept.lock(); cell && cell->Pixels == pixels && cell->Argument == argument) return cell;
    }
    return nullptr;
}

std::shared_ptr<PortraitAtlas::Cell> PortraitAtlas::Place(const PortraitArgument& argument, int pixels) {
    // Expired slots are reused before the list grows, so it stops at 64 entries.
    auto free = std::ranges::find_if(_cells, &std::weak_ptr<Cell>::expired);
    if (free == _cells.end()) {
        if (_cells.size() == CellsAcross * CellsAcross) return nullptr;
        free = _cells.emplace(_cells.end());
    }
    // Index 10 is column 2, row 1, so its face starts at pixel (2 * 64 + 1, 1 * 64 + 1) = (129,
    // 65).
    const int index = static_cast<int>(free - _cells.begin());
    // Inside the cell's clear border, on whole pixels, so that a widget on whole pixels reads each as it is.
    const Vector2 corner = Vector2(index % CellsAcross, index / CellsAcross) * float(CellSize) + 1.0f;
    const float side = static_cast<float>(pixels) / PictureSize;
    auto cell = std::make_shared<Cell>(Cell{.Index = index,
                                            .Argument = argument,
                                            .Pixels = pixels,
                                            .Area = {corner.x / PictureSize, corner.y / PictureSize, side, side}});
    *free = cell;
    return cell;
}

void PortraitAtlas::Compose(Cell& cell) {
    // Composed stays false, which is what makes a later call try again.
    if (Graphics::IsSuspended()) return;
    const auto face = PortraitBuilder::CreateMaterial(cell.Argument);
    if (!face) return;
    // This changes only the clone that CreateMaterial made, not the loaded material.
    face->SetShader(Shader::Find("Hidden/PortraitFace"));
    const float cellSide = static_cast<float>(CellSize) / PictureSize;
    const Vector2 cellCorner = Vector2(cell.Index % CellsAcross, cell.Index / CellsAcross) * cellSide;
    // What a face before it left there, border and all.
    Graphics::DrawQuad(_picture.get(), *_clear, Graphics::AllPasses, {cellCorner.x, cellCorner.y, cellSide, cellSide});
    Graphics::DrawQuad(_picture.get(), *face, Graphics::AllPasses, cell.Area);
    cell.Composed = true;
}

void PortraitAtlas::ComposeWaiting() {
    for (const std::weak_ptr<Cell>& kept : _cells) {
        if (auto cell = kept.lock(); cell && !cell->Composed) Compose(*cell);
    }
}

} // namespace Tarvish
