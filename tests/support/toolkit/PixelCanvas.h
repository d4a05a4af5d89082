// A pixel-art canvas with its undo and redo buttons and nothing else, for the tests and benchmarks of drawing.
#pragma once

#include <string_view>

namespace Tarvish::Testing {

/// The canvas component is on "Board", its picture is "Picture"; the buttons are "Undo" and "Redo".
inline constexpr std::string_view PixelCanvas = R"(
<Node name="Area" size="400 400">
  <Node name="Board">
    <DrawableCanvas canvas-area=".." canvas-texture="Picture" lines="Line" undo-button="../Undo" redo-button="../Redo"/>
    <Node name="Picture" size="400" collider="true"><UITexture/></Node>
    <Node name="Line" size="400 2"><UISprite sprite="white"/></Node>
  </Node>
  <Node name="Undo" extends="ui/button" anchor="bottom-left"/>
  <Node name="Redo" extends="ui/button" anchor="bottom-right"/>
</Node>)";

} // namespace Tarvish::Testing
