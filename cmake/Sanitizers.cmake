# Sanitized builds: every target of the tree (ours and the tests) gets the same -fsanitize list, so
# a report anywhere stops the program. UBSan is made fatal: a test that only prints a report would
# otherwise still pass.
if(JH_SANITIZE)
  add_compile_options(-fsanitize=${JH_SANITIZE} -fno-omit-frame-pointer)
  add_link_options(-fsanitize=${JH_SANITIZE})
  if(JH_SANITIZE MATCHES "undefined")
    add_compile_options(-fno-sanitize-recover=undefined)
  endif()
endif()
# The fuzz configuration instruments every library for libFuzzer's coverage feedback; only the
# fuzz targets themselves link libFuzzer's main.
# clang 14 cannot emit UBSan's "function" check in a coroutine with coverage instrumentation on
# ("Cannot represent a difference across sections"), so that one check is off there.
if(JH_BUILD_FUZZ)
  add_compile_options(-fsanitize=fuzzer-no-link)
  if(JH_SANITIZE MATCHES "undefined")
    add_compile_options(-fno-sanitize=function)
  endif()
endif()
