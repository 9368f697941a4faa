# add_module(<name> <OBJECT|STATIC> <folder> [USES <target>...])
#
# Builds every source file below <folder>. Headers are included by their path from the project's root, but the root is
# on no include path: a module sees its own folder and those of the modules it uses, so an include that points the
# wrong way does not compile.
function(add_module name kind folder)
    cmake_parse_arguments(PARSE_ARGV 3 module "" "" USES)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")

    set(view ${PROJECT_BINARY_DIR}/include/${name})
    cmake_path(GET folder PARENT_PATH parent)
    file(MAKE_DIRECTORY ${view}/${parent})
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder} ${view}/${folder} SYMBOLIC)

    add_library(${name} ${kind} ${sources})
    target_include_directories(${name} PUBLIC ${view})
    target_link_libraries(${name} PUBLIC checks ${module_USES})
endfunction()
