# Strict warnings on our own targets only; third-party headers come in as SYSTEM.
# GCC 12 reports -Wrestrict and -Wstringop-overflow inside std::string's own code at -O3 (known
# false positives of that release; which files trip them depends on inlining, so unity batches
# move them around), so those two checks stay warnings instead of failing the build.
# In a unity batch gcc takes each .cpp for a header and warns of every class holding a type of its
# file's unnamed namespace (-Wsubobject-linkage); the file is its own unit really, so that one is
# off in unity builds.
# The checked build (test.sh) is clang's and the player's build gcc's, so both enforce their
# warnings. A few clang-only checks the tree does not meet yet stay warnings under clang: a
# dialog's SetArgs hiding its base's overloads, typeid on an expression with side effects, a
# struct declared as a class, and gcc's own warning names in pragmas.
option(JH_WERROR "Warnings fail the build" ON)
function(jh_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wno-missing-field-initializers)
  if(JH_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
    if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
      target_compile_options(${target} PRIVATE -Wno-error=overloaded-virtual -Wno-error=potentially-evaluated-expression
                                               -Wno-error=mismatched-tags -Wno-error=unknown-warning-option)
    endif()
  endif()
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    target_compile_options(${target} PRIVATE -Wno-error=restrict -Wno-error=stringop-overflow)
  endif()
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND JH_UNITY)
    target_compile_options(${target} PRIVATE -Wno-subobject-linkage)
  endif()
endfunction()
