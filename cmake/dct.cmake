# Shared build settings and helpers of the project.
include(GoogleTest)

# Warnings for the project's own targets.
function(dct_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra)
  # GCC 12 reports false -Wrestrict positives inside std::string at -O2.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(${target} PRIVATE -Wno-restrict)
  endif()
  if(DCT_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()

if(DCT_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()

# dct_library(<name> [STATIC|SHARED] SOURCES ... [LIBS ...] [INCLUDES ...])
function(dct_library name)
  cmake_parse_arguments(A "STATIC;SHARED" "" "SOURCES;LIBS;INCLUDES" ${ARGN})
  set(kind STATIC)
  if(A_SHARED)
    set(kind SHARED)
  endif()
  add_library(${name} ${kind} ${A_SOURCES})
  target_include_directories(${name} PUBLIC ${A_INCLUDES})
  target_link_libraries(${name} PUBLIC ${A_LIBS})
  dct_warnings(${name})
endfunction()

# dct_gtest(<name> SOURCES ... [LIBS ...] [GUI]) builds one test executable of an area and
# registers its cases with CTest. GUI suites get a main that runs a QApplication offscreen.
function(dct_gtest name)
  cmake_parse_arguments(A "GUI" "" "SOURCES;LIBS;LABELS" ${ARGN})
  add_executable(${name} ${A_SOURCES})
  if(A_GUI)
    target_link_libraries(${name} PRIVATE dct_testsupport_gui ${A_LIBS} GTest::gtest)
  else()
    target_link_libraries(${name} PRIVATE dct_testsupport ${A_LIBS} GTest::gtest GTest::gtest_main)
  endif()
  dct_warnings(${name})
  set(env "QT_QPA_PLATFORM=offscreen" "DCT_TEST_BIN_DIR=${DCT_BIN_DIR}")
  gtest_discover_tests(${name}
    DISCOVERY_TIMEOUT 120
    PROPERTIES ENVIRONMENT "${env}" LABELS "${A_LABELS}" TIMEOUT 300)
endfunction()
