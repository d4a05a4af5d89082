/*
 * Holds the tables by path and turns a parsed document into an installed table. Install works
 * without knowing the table's class: the entry supplies the type to read and the function that
 * takes over the result.
 */
#include "data/util/TableRegistry.h"

#include "core/collections/Collections.h"
#include "core/json/Json.h"

#include <algorithm>

namespace Tarvish::Yaml::Util {
namespace {

bool IsNullMember(const JsonValue::Object::value_type& member) {
    return member.second.IsNull();
}

JsonValue WithoutNullMembers(const JsonValue& object) {
    JsonValue::Object members = object.Members();
    std::erase_if(members, IsNullMember);
    return JsonValue(std::move(members));
}

} // namespace

void TableEntry::Install(const JsonValue& document) const {
    // A key whose value is null has no row, rather than a row of zeros.
    if (std::ranges::any_of(document.Members(), IsNullMember)) return Install(WithoutNullMembers(document));

    const std::shared_ptr<void> value = DocumentType().Create();
    Json::ReadInto(DocumentType(), value.get(), document, Json::Rules::Table);
    // Reached only when the whole document could be read; an exception before this leaves the old
    // table in place.
    Adopt(value.get());
}

const TableEntry* TableRegistry::Find(std::string_view path) {
    return Collections::TryGet(All(), path);
}

bool TableRegistry::Add(std::string_view path, const TableEntry& entry) {
    // The first entry for a path stays; a second one is dropped and gives false.
    return Entries().emplace(path, entry).second;
}

std::map<std::string_view, TableEntry>& TableRegistry::Entries() {
    // Made on first use, because tables enter themselves during static initialisation, in no fixed
    // order between source files.
    static std::map<std::string_view, TableEntry> entries;
    return entries;
}

} // namespace Tarvish::Yaml::Util
