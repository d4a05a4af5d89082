/*
 * Registers the memo table and translates memo types between client and server, matching them by
 * name because their numbers differ.
 */
#include "data/progress/Memos.h"

#include "data/util/TableRegistry.h"

namespace Tarvish::Yaml {

REGISTER_TABLE(MemosYaml, "/assets/memos");

MemoType MemosYaml::ToClientMemoType(Shared::Memo::MemoType type) {
    if (type == Shared::Memo::MemoType::Collect) return MemoType::Collect;
    return type == Shared::Memo::MemoType::Faction ? MemoType::Faction : MemoType::Invalid;
}

// Fiction, Tooltip and Survival all become Invalid, so converting there and back loses them.
Shared::Memo::MemoType MemosYaml::ToServerMemoType(MemoType type) {
    if (type == MemoType::Collect) return Shared::Memo::MemoType::Collect;
    return type == MemoType::Faction ? Shared::Memo::MemoType::Faction : Shared::Memo::MemoType::Invalid;
}

} // namespace Tarvish::Yaml
