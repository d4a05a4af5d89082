// The encyclopedia's memo tab with a few notes found, and one of them open.
#include "Samples.h"

#include "data/util/Loader.h"
#include "logic/memos/MemoSystem.h"
#include "ui/screens/encyclopedia/EncyclopediaGroup.h"

namespace Tarvish::Gallery {

namespace {

using MemoType = MemoSystem::MemoType;

EncyclopediaGroup& WithNotes(Node& screen) {
    Yaml::Util::Loader::Load();
    for (const int index : {1, 2, 4, 7}) MemoSystem::SetMemoAvailable(MemoType::Fiction, index);
    auto& group = *screen.Get<EncyclopediaGroup>();
    group.Close();
    return group;
}

const bool registered = [] {
    AddSample("ui/screens/encyclopedia/EncyclopediaGroup", [](Node& screen) { WithNotes(screen).Open(); }, "memos");
    AddSample(
        "ui/screens/encyclopedia/EncyclopediaGroup", [](Node& screen) { WithNotes(screen).Open(MemoType::Fiction, 4); },
        "memo");
    return true;
}();

} // namespace

} // namespace Tarvish::Gallery
