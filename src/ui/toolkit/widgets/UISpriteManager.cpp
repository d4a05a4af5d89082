/*
 * Maps sprite names to records in their atlases, read from the configured paths on first use.
 * Load, AddAtlas and TryGet share that map and LoadingStatus, where None makes the next use load
 * first. Presets bypass the map and come from templates.
 */
#include "ui/toolkit/widgets/UISpriteManager.h"

#include "core/session/Host.h"
#include "core/text/Strings.h"
#include "engine/base/Strings.h"
#include "engine/templates/Templates.h"
#include "ui/toolkit/widgets/UIWidget.h"

namespace Tarvish {

void UISpriteManager::Load() {
    if (LoadingStatus == Status::Loading) return;
    // Set before any atlas is added: AddAtlas loads while the status is None, and would otherwise
    // recurse into this method.
    LoadingStatus = Status::Loading;
    _spriteDictionary.clear();

    std::vector<std::string> paths = DefaultAtlases;
    for (const std::string& path : AssetAtlases)
        if (!IsUnnecessaryAtlas(Host::Current().UsePCUI(), path)) paths.push_back(path);
    bool complete = true;
    for (const std::string& path : paths) {
        if (const auto atlas = SpriteAtlas::Load(path))
            AddAtlas(atlas);
        else
            complete = false;
    }
    // After a failure the atlases that did load stay usable, and look-ups do not retry; that takes
    // another call of Load.
    LoadingStatus = complete ? Status::Ready : Status::Failed;
}

void UISpriteManager::LoadAhead() {
    if (LoadingStatus == Status::None) Load();
}

void UISpriteManager::AddAtlas(const std::shared_ptr<SpriteAtlas>& atlas) {
    // Loading first lets this atlas win over the configured ones; a first load coming later would
    // clear its sprites.
    if (LoadingStatus == Status::None) Load();
    for (const UISpriteData& sprite : atlas->Sprites) _spriteDictionary[sprite.Name] = {atlas, &sprite};
}

std::optional<UISpriteManager::Item> UISpriteManager::TryGet(std::string_view name) {
    if (LoadingStatus == Status::None) Load();
    const auto found = _spriteDictionary.find(name);
    return found == _spriteDictionary.end() ? std::nullopt : std::optional(found->second);
}

const UISpriteData* UISpriteManager::GetSprite(std::string_view name) {
    const auto item = TryGet(name);
    // The pointer holds no share of the atlas; keep an Item from TryGet where the record must
    // outlast a reload.
    return item ? item->Data : nullptr;
}

const UIWidget* UISpriteManager::TryGetPreset(std::string_view key) const {
    // The key may come from another player's text, and must not name a template outside the folder.
    if (key.empty() || key.find_first_of(std::string_view("/\\.\0", 4)) != std::string_view::npos) return nullptr;
    const std::string name = Concat("PresetSprites/", key);
    const Node* original = Templates::Exists(name) ? Templates::Original(name) : nullptr;
    return original ? original->Get<UIWidget>() : nullptr;
}

bool UISpriteManager::IsUnnecessaryAtlas(bool isPcInterface, std::string_view path) {
    return !isPcInterface && Strings::ContainsIgnoreCase(path, "_PC_Atlas.");
}

} // namespace Tarvish
