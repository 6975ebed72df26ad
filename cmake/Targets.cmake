# seoga_library(NAME FOLDER [PUBLIC libraries...] [PRIVATE libraries...])
#
# The library seoga_NAME, made of every source below FOLDER but its main.cpp and those of a folder module/, which are a
# module of their own (seoga_module). Whatever links it gets all of its objects:
# components register themselves, and a linker would drop those that only a template names.
# A library names the others that it stands on as PUBLIC.
function(seoga_library name folder)
    cmake_parse_arguments(PARSE_ARGV 2 ARG "" "" "PUBLIC;PRIVATE")
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$|/module/")
    add_library(seoga_${name} OBJECT ${sources})
    target_include_directories(seoga_${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
    target_link_libraries(seoga_${name} PUBLIC ${ARG_PUBLIC} PRIVATE ${ARG_PRIVATE})
    target_sources(seoga_${name} INTERFACE $<TARGET_OBJECTS:seoga_${name}>)
endfunction()

# seoga_module(NAME SOURCE libraries...)
#
# libseoga-NAME.so, a module that the programs open late, beside them; every program is built with it.
function(seoga_module name source)
    add_library(seoga-${name} MODULE ${source})
    target_include_directories(seoga-${name} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
    target_link_libraries(seoga-${name} PRIVATE ${ARGN})
    set_target_properties(seoga-${name} PROPERTIES PREFIX lib LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
endfunction()

# seoga_program(NAME MAIN libraries...)
function(seoga_program name main)
    add_executable(${name} ${main})
    target_link_libraries(${name} PRIVATE ${ARGN})
endfunction()

# seoga_tests(FOLDER libraries...)
#
# The tests below FOLDER as one program. ctest runs each test as a process of its own, labelled FOLDER.
function(seoga_tests folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    add_executable(test-${folder} ${sources})
    target_link_libraries(test-${folder} PRIVATE seoga_support GTest::gmock_main ${ARGN})
    add_dependencies(test-${folder} resources)
    gtest_discover_tests(test-${folder} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 PROPERTIES LABELS ${folder})
endfunction()
