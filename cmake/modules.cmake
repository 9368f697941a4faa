# add_module(<name> <OBJECT|STATIC|SHARED> <folder> [USES <target>...])
#
# Builds every source file below <folder>. Headers are included by their path from the project's root, but the root is
# on no include path: a module sees its own folder and those of the modules it uses, so an include that points the
# wrong way does not compile.
function(add_module name kind folder)
    cmake_parse_arguments(PARSE_ARGV 3 module "" "" USES)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")

    add_library(${name} ${kind} ${sources})
    share_headers(${name} ${folder})
    target_link_libraries(${name} PUBLIC checks ${module_USES})
endfunction()

# Lets <target>, and what uses it, include the headers below <folder>.
function(share_headers target folder)
    set(view ${PROJECT_BINARY_DIR}/include/${target})
    cmake_path(GET folder PARENT_PATH parent)
    file(MAKE_DIRECTORY ${view}/${parent})
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder} ${view}/${folder} SYMBOLIC)
    target_include_directories(${target} PUBLIC ${view})
endfunction()
