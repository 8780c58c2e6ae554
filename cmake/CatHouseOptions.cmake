# Compiler settings shared by every target: warnings, sanitizers.
# Targets opt in by linking the interface target cathouse::options.
add_library(cathouse_options INTERFACE)
add_library(cathouse::options ALIAS cathouse_options)

target_compile_options(cathouse_options INTERFACE -Wall -Wextra)
if(CATHOUSE_WERROR)
  target_compile_options(cathouse_options INTERFACE -Werror)
endif()

if(CATHOUSE_SANITIZE)
  set(_san -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  target_compile_options(cathouse_options INTERFACE ${_san})
  target_link_options(cathouse_options INTERFACE ${_san})
  # Sanitized builds are for finding faults; they stay debuggable.
  target_compile_definitions(cathouse_options INTERFACE CATHOUSE_SANITIZED=1)
endif()

# Assertions that explain a programmer's mistake are on in every build but release.
if(NOT CMAKE_BUILD_TYPE STREQUAL "Release")
  target_compile_definitions(cathouse_options INTERFACE CATHOUSE_ASSERTS=1)
endif()
