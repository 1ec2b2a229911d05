# Shared build settings and helpers of the project.
include(GoogleTest)

# Warnings for the project's own targets.
function(dct_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra)
  # GCC 12 reports false -Wrestrict positives inside std::string at -O2.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(${target} PRIVATE -Wno-restrict)
    # Under the sanitizers GCC 12 also reports false maybe-uninitialized uses inside std::function.
    if(DCT_SANITIZE)
      target_compile_options(${target} PRIVATE -Wno-maybe-uninitialized)
    endif()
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
  if((A_GUI AND NOT DCT_GUI) OR DCT_FUZZ)
    return()
  endif()
  add_executable(${name} ${A_SOURCES})
  if(A_GUI)
    target_link_libraries(${name} PRIVATE dct_testsupport_gui ${A_LIBS} GTest::gtest)
  else()
    target_link_libraries(${name} PRIVATE dct_testsupport ${A_LIBS} GTest::gtest GTest::gtest_main)
  endif()
  dct_warnings(${name})
  # Tests find the staged data beside themselves in the bin folder.
  set(env "QT_QPA_PLATFORM=offscreen")
  gtest_discover_tests(${name}
    DISCOVERY_TIMEOUT 120
    PROPERTIES ENVIRONMENT "${env}" LABELS "${A_LABELS}" TIMEOUT 300)
endfunction()

# dct_fuzz_target(<name> SOURCES ... LIBS ...) builds fuzz_<name>, a libFuzzer target, in the fuzz
# build (DCT_FUZZ with clang). Its seed corpus is tests/fuzz/corpus/<name>, its kept crash inputs
# tests/fuzz/regressions/<name>; scripts/fuzz runs every target for a fixed time.
if(DCT_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "DCT_FUZZ needs clang (cmake -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_C_COMPILER=clang)")
  endif()
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer -g)
  add_link_options(-fsanitize=address,undefined)
  add_custom_target(dct_fuzz_targets)
endif()

function(dct_fuzz_target name)
  cmake_parse_arguments(A "" "" "SOURCES;LIBS" ${ARGN})
  if(NOT DCT_FUZZ)
    return()
  endif()
  add_executable(fuzz_${name} ${A_SOURCES})
  target_link_libraries(fuzz_${name} PRIVATE ${A_LIBS})
  target_link_options(fuzz_${name} PRIVATE -fsanitize=fuzzer)
  add_dependencies(dct_fuzz_targets fuzz_${name})
endfunction()
