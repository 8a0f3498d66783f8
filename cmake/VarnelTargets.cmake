# One static library per folder: every .cpp of the folder (not of its sub-folders)
# belongs to it, so adding a file needs no edit here.
function(varnel_library name folder)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS
       "${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.cpp"
       "${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.h")
  list(FILTER sources INCLUDE REGEX "\\.cpp$")
  if(sources)
    file(GLOB all CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.cpp"
         "${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.h")
    add_library(${name} STATIC ${all})
    target_include_directories(${name} PUBLIC "${PROJECT_SOURCE_DIR}/src")
    target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  else()
    # A folder without code yet: an empty target, so the layers above can link it.
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE "${PROJECT_SOURCE_DIR}/src")
    target_link_libraries(${name} INTERFACE ${ARG_DEPS})
  endif()
endfunction()

# The same for a folder of Qt windows and widgets (moc runs on it).
function(varnel_qt_library name folder)
  varnel_library(${name} ${folder} ${ARGN})
  get_target_property(type ${name} TYPE)
  if(NOT type STREQUAL "INTERFACE_LIBRARY")
    set_target_properties(${name} PROPERTIES AUTOMOC ON)
  endif()
endfunction()

# One test executable per folder of tests/.
# PLATFORM names the Qt platform the tests run on: offscreen unless given
# (xcb for the tier that needs a real X server; the platform is also the
# tests' label). TIMEOUT gives each test of the binary a time limit in
# seconds, for tests whose failure would be a wait that never ends: only a
# hang may reach it, on a machine with every core busy too.
function(varnel_test name folder)
  cmake_parse_arguments(ARG "" "PLATFORM;TIMEOUT" "DEPS" ${ARGN})
  if(NOT ARG_PLATFORM)
    set(ARG_PLATFORM offscreen)
  endif()
  file(GLOB sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.cpp")
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  set_target_properties(${name} PROPERTIES AUTOMOC ON)
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} varnel_testsupport GTest::gmock GTest::gtest_main)
  target_compile_definitions(${name} PRIVATE
    VARNEL_TEST_DATA_DIR="${PROJECT_SOURCE_DIR}/tests/data")
  if(ARG_PLATFORM STREQUAL "xcb")
    # One test of the whole binary, run while no other test runs: its tests
    # move the focus and activate windows on the one X server, and a loaded
    # machine delays the window manager's answers.
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES
      ENVIRONMENT "QT_QPA_PLATFORM=xcb;QT_FONT_DPI=96"
      LABELS xcb RUN_SERIAL TRUE)
    return()
  endif()
  set(limit)
  if(ARG_TIMEOUT)
    set(limit TIMEOUT ${ARG_TIMEOUT})
  endif()
  # ENVIRONMENT goes last: test discovery flattens the property list, so its
  # second variable becomes a word of its own that would take the next
  # property's name as its value (scripts/test.sh sets QT_FONT_DPI itself).
  gtest_discover_tests(${name}
    DISCOVERY_MODE PRE_TEST
    PROPERTIES LABELS "${ARG_PLATFORM}" ${limit}
               ENVIRONMENT "QT_QPA_PLATFORM=${ARG_PLATFORM};QT_FONT_DPI=96"
    DISCOVERY_TIMEOUT 600)
endfunction()
