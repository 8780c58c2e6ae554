# Compiler settings shared by every target: warnings, sanitizers.
# Targets opt in by linking the interface target cathouse::options.
add_library(cathouse_options INTERFACE)
add_library(cathouse::options ALIAS cathouse_options)

# Designated initializers that name only the fields they change ({.cat = c}) are how options
# structs with defaults are filled here; GCC's -Wextra would flag every one of them.
target_compile_options(cathouse_options INTERFACE -Wall -Wextra -Wno-missing-field-initializers)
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
