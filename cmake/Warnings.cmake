# Strict warnings on our own targets only; third-party headers come in as SYSTEM.
# GCC 12 reports -Wrestrict inside std::string's own code at -O3 (a known false positive of that
# release), so that one check stays a warning instead of failing the build.
# The fuzz configuration builds with clang, whose warning set differs from the checked gcc build
# that enforces them; there they stay warnings (JH_WERROR=OFF).
option(JH_WERROR "Warnings fail the build" ON)
function(jh_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wno-missing-field-initializers)
  if(JH_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    target_compile_options(${target} PRIVATE -Wno-error=restrict)
  endif()
endfunction()
