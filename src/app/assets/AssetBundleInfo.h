// The bundle index: which asset lives in which bundle file, and how both are named.
#pragma once

#include "engine/reflect/Fields.h"

#include <string>
#include <string_view>
#include <vector>

namespace Tarvish {

struct AssetBundleItemInfo {
    static constexpr std::string_view Extension = ".bundle";
    static constexpr std::string_view PreloadName = "preload.bundle";

    /// The asset's unique name.
    std::string Name;
    /// Whether it lives in its folder's bundle rather than in one of its own.
    bool SavePerDirectory = false;
    FIELDS(Name, SavePerDirectory)

    /// "Water/River/River.prefab" gives "water$river$river.prefab.bundle".
    static std::string GetUniqueName(std::string_view assetPath);
    /// The unique name that the asset has whatever its extension: "water$river$river.*.bundle".
    static std::string GetAnyKindName(std::string_view assetPath);
    /// The bundle of the asset's folder: "water$river.bundle".
    static std::string GetParentName(std::string_view uniqueName);
    /// "river.prefab".
    static std::string GetAssetName(std::string_view uniqueName);
    /// A bundle's address: the prefix, then "water$river.CRC.bundle".
    static std::string GetCrcName(std::string_view fileName, std::string_view crc, std::string_view prefix);
};

struct AssetBundleFileInfo {
    std::string Name;
    /// The file's version.
    std::string Hash;
    std::string Crc;
    int Size = 0;
    /// The files that must be loaded before this one.
    std::vector<std::string> Dependencies;
    /// Larger is more urgent.
    int Priority = 0;
    std::vector<std::string> Items;
    FIELDS(Name, Hash, Crc, Size, Dependencies, Priority, Items)
};

struct AssetBundleInfoHolder {
    std::string PreloadHash;
    std::string PreloadCrc;
    std::vector<AssetBundleItemInfo> ItemList;
    std::vector<AssetBundleFileInfo> FileList;
    FIELDS(PreloadHash, PreloadCrc, Required(ItemList), Required(FileList))

    /// The index of the content that ships with the client: each folder is a bundle, whose `Items` are its files.
    static AssetBundleInfoHolder OfContent();
    /// Starts making that index on the worker pool, for the next `OfContent` to take while no folder has been mounted
    /// or unmounted since.
    static void ReadAhead();
};

} // namespace Tarvish
