/*
 * Gathers the extra values of many widgets into lists that run parallel to the vertices of one
 * mesh. Fill is called for each widget in vertex order, then FillMesh hands the lists over, and
 * Clear readies them for another round.
 */
#include "ui/toolkit/widgets/ExtentionUvs.h"

#include "engine/render/Mesh.h"

namespace Tarvish {
namespace {

template <class Value>
void Append(std::map<int, std::vector<Value>>& destination, const std::map<int, std::vector<Value>>& source,
            std::size_t firstVertex, std::size_t vertexCount) {
    for (const auto& [channel, values] : source) {
        if (values.empty()) continue;
        std::vector<Value>& all = destination[channel];
        // Zeros stand in for earlier widgets without this channel. With a first vertex of 8, a
        // count of 4 and two values, the list grows to 8, then 10, then 12.
        all.resize(firstVertex, Value(0));
        all.insert(all.end(), values.begin(), values.end());
        all.resize(firstVertex + vertexCount, Value(0));
    }
}

template <class Value>
void SetOnMesh(std::map<int, std::vector<Value>>& channels, Mesh& mesh) {
    for (auto& [channel, values] : channels) {
        if (values.empty()) continue;
        // Covers the widgets after the last one that gave values, so the mesh must have its
        // vertices by now.
        values.resize(static_cast<std::size_t>(mesh.VertexCount()), Value(0));
        mesh.SetUvs(channel, values);
    }
}

template <class Channels>
void ClearEach(Channels& channels) {
    // Channels stay in the map with empty lists, which the other loops skip.
    for (auto& [channel, values] : channels) values.clear();
}

} // namespace

void ExtentionUvs::Fill(const ExtentionUvs& widget, std::size_t firstVertex, std::size_t vertexCount) {
    if (!widget._kinds) return;
    Kinds& kinds = Made();
    Append(std::get<0>(kinds), std::get<0>(*widget._kinds), firstVertex, vertexCount);
    Append(std::get<1>(kinds), std::get<1>(*widget._kinds), firstVertex, vertexCount);
    Append(std::get<2>(kinds), std::get<2>(*widget._kinds), firstVertex, vertexCount);
}

void ExtentionUvs::FillMesh(Mesh& mesh) {
    if (_kinds) std::apply([&mesh](auto&... kinds) { (SetOnMesh(kinds, mesh), ...); }, *_kinds);
}

void ExtentionUvs::Clear() {
    if (_kinds) std::apply([](auto&... kinds) { (ClearEach(kinds), ...); }, *_kinds);
}

} // namespace Tarvish
