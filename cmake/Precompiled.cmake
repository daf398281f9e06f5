# Precompiled headers. Nearly every file includes parts of the standard library, and the JSON library and
# GoogleTest are large: parsed once per target rather than once per file, they cost a fraction. Only
# system headers go in, none of ours, so a precompiled header changes only with the compiler or a library,
# and the files' own includes stay complete (a build without it still compiles).
#
# A compiler cache keys every object on the precompiled header's bytes, which differ from one checkout to the
# next, so two checkouts would share nothing: configured with a cache launcher, a tree builds without them.
set(STACKUP_PCH_HEADERS
    <algorithm> <array> <cmath> <cstdint> <cstdlib> <functional> <map> <memory> <optional> <set> <sstream>
    <string> <string_view> <unordered_map> <utility> <vector> <nlohmann/json.hpp>)
set(STACKUP_TEST_PCH_HEADERS ${STACKUP_PCH_HEADERS} <gtest/gtest.h>)

# stackup_precompile(target HEADERS header...) gives `target` a precompiled header of its own;
# stackup_precompile(target REUSE_FROM other) has it use `other`'s, which needs the same compile options
# and the same definitions of every macro those headers look at (the window backend's SDL flags define
# _REENTRANT, which the C library's headers do look at, so targets using the window get their own).
function(stackup_precompile target)
  if(CMAKE_CXX_COMPILER_LAUNCHER MATCHES "ccache|sccache")
    return()
  endif()
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "REUSE_FROM" "HEADERS")
  if(arg_REUSE_FROM)
    target_precompile_headers(${target} REUSE_FROM ${arg_REUSE_FROM})
  else()
    target_precompile_headers(${target} PRIVATE ${arg_HEADERS})
  endif()
endfunction()
