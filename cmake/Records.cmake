# Generates the source files that compile the descriptions of the records that src/net/messages/ declares, a few
# neighbouring headers to each. Editing a header then rebuilds one of them; a source for each header would parse the
# records' common parts dozens of times over, and one source for all took most of a minute.
set(RECORDS_PER_SOURCE 120)

function(list_records target)
    set(messages ${PROJECT_SOURCE_DIR}/src/net/messages)
    file(GLOB_RECURSE headers CONFIGURE_DEPENDS ${messages}/*.h)
    set(folder ${PROJECT_BINARY_DIR}/generated/records)
    foreach(header ${headers})
        set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${header})
        header_group(${header} group)
        file(STRINGS ${header} declarations REGEX "^struct [A-Za-z0-9_]+ {")
        list(TRANSFORM declarations REPLACE "^struct (.+) {" "\\1")
        set(records_of_${group} ${declarations})
        foreach(record ${declarations})
            set(group_of_${record} ${group})
        endforeach()
    endforeach()

    set(groups "")
    set(sources "")
    set(part_headers "")
    set(part_count 0)
    list(LENGTH headers remaining)
    foreach(header ${headers})
        math(EXPR remaining "${remaining} - 1")
        header_group(${header} group)
        list(LENGTH records_of_${group} count)
        if(count GREATER 0)
            list(APPEND part_headers ${group})
            math(EXPR part_count "${part_count} + ${count}")
        endif()
        if(part_headers AND (part_count GREATER_EQUAL RECORDS_PER_SOURCE OR remaining EQUAL 0))
            describe_records(${folder} "${part_headers}" part)
            list(APPEND sources ${folder}/${part}.cpp)
            string(APPEND groups " X(${part})")
            set(part_headers "")
            set(part_count 0)
        endif()
    endforeach()
    file(CONFIGURE OUTPUT ${folder}/RecordGroups.h @ONLY CONTENT "#define FOR_EACH_RECORD_GROUP(X)@groups@\n")
    target_sources(${target} PRIVATE ${sources})
    target_include_directories(${target} PRIVATE ${folder})
endfunction()

# A header's group is its path below src/net/messages/ without ".h", such as "social/Chat".
function(header_group header result)
    file(RELATIVE_PATH relative ${PROJECT_SOURCE_DIR}/src/net/messages ${header})
    string(REGEX REPLACE "\\.h$" "" relative "${relative}")
    set(${result} ${relative} PARENT_SCOPE)
endfunction()

# Writes the source for some headers of src/net/messages/, named after the first of them, and sets `part` to that name.
function(describe_records folder groups part)
    list(GET groups 0 first)
    string(REPLACE "/" "_" first "${first}")
    set(includes "")
    set(descriptions "")
    set(addresses "")
    foreach(group ${groups})
        set(records ${records_of_${group}})
        string(APPEND includes "#include \"net/messages/${group}.h\"\n")
        # A field that holds one of several records is described beside its holder, which needs those records whole.
        file(READ ${PROJECT_SOURCE_DIR}/src/net/messages/${group}.h text)
        string(REGEX MATCHALL "AnyOf<[^>]*>" choices "${text}")
        string(REGEX REPLACE "AnyOf<|>|Messages::|[ \n]" "" choices "${choices}")
        string(REPLACE "," ";" choices "${choices}")
        foreach(choice ${choices})
            set(other ${group_of_${choice}})
            if(other AND NOT includes MATCHES "messages/${other}\\.h")
                string(APPEND includes "#include \"net/messages/${other}.h\"\n")
            endif()
        endforeach()
        foreach(record ${records})
            string(APPEND descriptions "DESCRIBE_RECORD(${record})\n")
            string(APPEND addresses "\n        &${record}::CompiledType(),")
        endforeach()
    endforeach()
    file(CONFIGURE OUTPUT ${folder}/${first}.cpp @ONLY CONTENT
"// Made by the build from some headers of net/messages/.
#include \"net/wire/RecordDescription.h\"
@includes@
namespace Tarvish::Messages {

@descriptions@
std::span<const RecordType* const> RecordsOf@first@() {
    static const RecordType* const all[] = {@addresses@};
    return all;
}

} // namespace Tarvish::Messages
")
    set(${part} ${first} PARENT_SCOPE)
endfunction()
