# Build speed. Most of a translation unit here is the standard library, fmt/spdlog,
# nlohmann/json and GLM (over 100,000 preprocessed lines for a few hundred of ours), so the scripted
# builds (test.sh, run.sh, scripts/tsan.sh, fuzz/run.sh) precompile those headers and compile the
# sources in small unity batches. Both stay off by default: a developer's build compiles one file
# per unit, which is what keeps each file's own includes honest, and what ccache caches best.
option(JH_PCH "Precompile the standard and third-party headers (one header per kind of target)" OFF)
option(JH_UNITY "Compile the sources in unity batches of JH_UNITY_BATCH files" OFF)
set(JH_UNITY_BATCH 8 CACHE STRING "Files per unity batch (JH_UNITY)")
# mold links the two dozen test executables (each carrying every library) in a fraction of the
# time of the default linker; "auto" takes it when installed.
set(JH_LINKER "auto" CACHE STRING "Linker passed to -fuse-ld (auto: mold when installed; empty: the compiler's default)")

if(JH_LINKER STREQUAL "auto")
  find_program(JH_MOLD_PROGRAM mold)
  if(JH_MOLD_PROGRAM)
    set(JH_LINKER mold)
  else()
    set(JH_LINKER "")
  endif()
endif()
if(JH_LINKER)
  add_link_options(-fuse-ld=${JH_LINKER})
endif()

set(CMAKE_UNITY_BUILD ${JH_UNITY})
set(CMAKE_UNITY_BUILD_BATCH_SIZE ${JH_UNITY_BATCH})

# What nearly every file includes, directly or through the engine's headers.
set(JH_PCH_HEADERS
  <algorithm> <array> <atomic> <chrono> <cmath> <cstdint> <cstdio> <cstdlib> <cstring> <deque>
  <filesystem> <fstream> <functional> <limits> <map> <memory> <mutex> <optional> <set> <sstream>
  <stdexcept> <string> <string_view> <unordered_map> <unordered_set> <utility> <variant> <vector>
  <spdlog/fmt/fmt.h> <nlohmann/json.hpp> <glm/glm.hpp> <glm/gtc/quaternion.hpp> <glm/gtc/matrix_transform.hpp>)

# jh_pch(<target> [GROUP <name>] [EXTRA <headers...>]): precompiles JH_PCH_HEADERS (and EXTRA) for
# the target. Targets of one GROUP compile with the same flags and definitions, so the first one
# builds the header and the others reuse it; a target whose flags differ (its own definitions,
# another library's include flags) gets its own.
function(jh_pch target)
  if(NOT JH_PCH)
    return()
  endif()
  cmake_parse_arguments(ARG "" "GROUP" "EXTRA" ${ARGN})
  if(ARG_GROUP)
    get_property(owner GLOBAL PROPERTY JH_PCH_OWNER_${ARG_GROUP})
    if(owner)
      target_precompile_headers(${target} REUSE_FROM ${owner})
      return()
    endif()
    set_property(GLOBAL PROPERTY JH_PCH_OWNER_${ARG_GROUP} ${target})
  endif()
  target_precompile_headers(${target} PRIVATE ${JH_PCH_HEADERS} ${ARG_EXTRA})
endfunction()
