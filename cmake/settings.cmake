# How everything is compiled, and where it goes. The build folder is laid out like an installed prefix.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)

set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
# The game's library is private to its programs, so it lies in a folder of its own, not among the system's libraries.
set(OMBREVALE_LIBRARY_DIR lib/ombrevale)
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/${OMBREVALE_LIBRARY_DIR})
set(OMBREVALE_ASSETS_DIR ${PROJECT_BINARY_DIR}/share/ombrevale)
set(CMAKE_BUILD_RPATH_USE_ORIGIN ON)
set(CMAKE_INSTALL_RPATH "$ORIGIN/../${OMBREVALE_LIBRARY_DIR}")

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER ${CCACHE})
endif()

# Option structs are filled with designated initialisers that name only what departs from the default.
add_compile_options(-Wall -Wextra -Wpedantic -Wnon-virtual-dtor -Wno-missing-field-initializers
                    -fno-semantic-interposition)

# Linked by everything but the baker, whose image libraries keep their caches until the process ends.
add_library(checks INTERFACE)
if(OMBREVALE_SANITIZE)
    target_compile_definitions(checks INTERFACE _GLIBCXX_ASSERTIONS)
    target_compile_options(checks INTERFACE -fsanitize=address,undefined,float-cast-overflow
                                            -fno-sanitize-recover=all -fno-omit-frame-pointer)
    target_link_options(checks INTERFACE -fsanitize=address,undefined)
endif()
