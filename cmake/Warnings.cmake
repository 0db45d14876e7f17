# Strict warnings on our own targets only; third-party headers come in as SYSTEM.
# GCC 12 reports -Wrestrict inside std::string's own code at -O3 (a known false positive of that
# release), so that one check stays a warning instead of failing the build.
function(jh_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Werror -Wno-missing-field-initializers)
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    target_compile_options(${target} PRIVATE -Wno-error=restrict)
  endif()
endfunction()
