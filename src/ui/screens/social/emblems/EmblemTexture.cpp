/*
 * Ties a widget to one cell of a shared atlas through a component on the widget's node. Set finds
 * or adds that component, Bind subscribes it to the atlas's two events, and Show gives the widget
 * the texture and the cell's UV rectangle, at once and again on each event that concerns it.
 */
#include "ui/screens/social/emblems/EmblemTexture.h"

#include "engine/scene/Node.h"
#include "ui/screens/social/emblems/EmblemAtlas.h"
#include "ui/toolkit/widgets/UITexture.h"

namespace Tarvish::UI {

DEFINE_COMPONENT(EmblemTexture);

void EmblemTexture::Set(UITexture* comp, EmblemAtlas& atlas, Point2 pos) {
    if (!comp) return;
    auto* emblem = comp->GetNode()->GetOrAdd<EmblemTexture>();
    emblem->_texture = comp;
    emblem->Bind(atlas);
    emblem->Show(pos);
}

void EmblemTexture::Bind(EmblemAtlas& atlas) {
    // A repeated Set must not subscribe twice. The lifetime counts too, since a new atlas may sit
    // at a dead one's address.
    if (_atlas == &atlas && _atlasLifetime.IsAlive()) return;
    if (_atlas && _atlasLifetime.IsAlive()) {
        _atlas->TextureResized.RemoveAll(this);
        _atlas->ImageChanged.RemoveAll(this);
    }
    _atlas = &atlas;
    _atlasLifetime = atlas.GetLifetime();
    atlas.TextureResized.Add(this, &EmblemTexture::OnResizeAtlasTexture);
    atlas.ImageChanged.Add(this, &EmblemTexture::OnChangeImage);
}

void EmblemTexture::Show(Point2 pos) {
    // Stored before the checks, so that a negative cell also ends redraws for the old one.
    _pos = pos;
    if (pos.x < 0 || pos.y < 0 || !_atlas || !_atlasLifetime.IsAlive() || !_texture) return;
    _texture->SetMainTexture(_atlas->Texture());
    _texture->SetUvRect(_atlas->GetUvRect(pos));
}

void EmblemTexture::OnChangeImage(Point2 pos) {
    if (pos == _pos) Show(_pos);
}

void EmblemTexture::OnDestroy() {
    // The atlas's events lapse with this component, their owner.
    _atlas = nullptr;
}

} // namespace Tarvish::UI
