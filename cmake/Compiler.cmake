# Compiler flags for each flavour of build, the compiler cache and the precompiled header.

set(COMMON_FLAGS -std=c++20 -fPIE -pthread -Wall -Wextra -Wno-unused-parameter -Wno-missing-field-initializers
    -Wno-deprecated-declarations # libstdc++ 12 trips it by itself, in every stable sort.
    -fdebug-compilation-dir=. -DGLM_FORCE_CTOR_INIT -DGLM_FORCE_LEFT_HANDED -DGLM_ENABLE_EXPERIMENTAL)
# Code that every frame leans on is optimised even in the sanitized build; the rest compiles faster without.
set(HOT_FLAGS "")

# The list of the functions that a played game runs, in the order they first run (`tools/order-code` writes it).
set(CODE_ORDER ${CMAKE_CURRENT_LIST_DIR}/CodeOrder.txt)

if(TARVISH_FLAVOUR STREQUAL "release")
    # Each function in a section of its own, so that the linker can place it by itself.
    list(APPEND COMMON_FLAGS -O2 -DNDEBUG -ffunction-sections)
    set(LINKER lld)
    # Template code that compiles to the same instructions is kept once: the program's code ends up resident whole, so
    # each megabyte less of it is one less in memory.
    add_link_options(-Wl,--icf=safe)
    # Every source file's start-up code (its registrations and static values) is laid out together, rather than beside
    # the rest of its file, so that starting touches a few pages of code instead of one in every few across all of it.
    add_link_options(-Wl,-z,keep-text-section-prefix)
    # The addresses that loading fills in are kept as a bitmap instead of a record each: read whole at every start,
    # the records took 2.3 MB of memory.
    add_link_options(-Wl,-z,pack-relative-relocs)
    # The functions that run are laid out together, in the order they first run. A page of code is read in with the
    # blocks around it, so spread among those that never run nearly all of the program's code would stay in memory.
    # A name the list holds that the code no longer has only loses its place.
    if(EXISTS ${CODE_ORDER})
        add_link_options(-Wl,--symbol-ordering-file=${CODE_ORDER} -Wl,--no-warn-symbol-ordering)
    endif()
    # The folder changes when the list is added or taken away, which the link's options follow.
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR})
else()
    set(LINKER mold)
    if(TARVISH_FLAVOUR STREQUAL "threads")
        set(SANITIZERS -fsanitize=thread)
    else()
        set(SANITIZERS -fsanitize=address,undefined -fno-sanitize=vptr,function,alignment,null,pointer-overflow
            -fno-sanitize-recover=all)
    endif()
    list(APPEND COMMON_FLAGS ${SANITIZERS} -Werror -gline-tables-only -fno-omit-frame-pointer -D_GLIBCXX_ASSERTIONS)
    add_link_options(${SANITIZERS})
    set(HOT_FLAGS -O1)
    if(TARVISH_FLAVOUR STREQUAL "fuzz")
        list(APPEND COMMON_FLAGS -O1 -fsanitize=fuzzer-no-link)
    endif()
endif()
add_compile_options(${COMMON_FLAGS})
add_link_options(-pthread -fuse-ld=${LINKER})

# Paths are hashed relative to the checkout, so that every checkout shares one cache.
set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
    CCACHE_PCH_EXTSUM=1 CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ccache)

set(CACHE_HOME "$ENV{XDG_CACHE_HOME}")
if(NOT CACHE_HOME)
    set(CACHE_HOME "$ENV{HOME}/.cache")
endif()

# Names the system's headers too: a precompiled header is void once a package update changes one of them.
file(SHA256 ${CMAKE_CURRENT_LIST_DIR}/Precompiled.h PRECOMPILED_TEXT)
execute_process(COMMAND dpkg-query -W clang-19 libc6-dev libstdc++-12-dev linux-libc-dev libglm-dev libgtest-dev
    OUTPUT_VARIABLE SYSTEM_HEADERS ERROR_QUIET)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/Precompiled.h)
if(EXISTS /var/lib/dpkg/status)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS /var/lib/dpkg/status)
endif()

# Compiles `target` with extra flags, on a precompiled header that lies outside the checkout. One inside would carry
# the checkout's path into every object and defeat the cache.
function(use_precompiled_header target)
    string(SHA256 key "${PRECOMPILED_TEXT} ${SYSTEM_HEADERS} ${COMMON_FLAGS} ${ARGN}")
    string(SUBSTRING ${key} 0 16 key)
    set(folder ${CACHE_HOME}/tarvish/precompiled/${key})
    file(LOCK ${folder} DIRECTORY GUARD FUNCTION)
    if(NOT EXISTS ${folder}/all.pch.sum)
        file(COPY_FILE ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/Precompiled.h ${folder}/all.h)
        execute_process(COMMAND ${CMAKE_CXX_COMPILER} ${COMMON_FLAGS} ${ARGN} -fpch-instantiate-templates
            -Xclang -fno-pch-timestamp -x c++-header ${folder}/all.h -o ${folder}/all.pch COMMAND_ERROR_IS_FATAL ANY)
        file(WRITE ${folder}/all.pch.sum ${key})
    endif()
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${folder}/all.pch.sum)
    target_compile_options(${target} PRIVATE ${ARGN}
        "SHELL:-Xclang -include-pch -Xclang ${folder}/all.pch" "SHELL:-Xclang -fno-pch-timestamp")
endfunction()
