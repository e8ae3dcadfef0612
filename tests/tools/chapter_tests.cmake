# quilora_chapter_tests(N): the tests of chapter N, declared from
# tests/chapterN/CMakeLists.txt by the layout every chapter keeps.
#   paper/*_test.cpp    one executable chNpaper_tests (widget-free);
#   paper/chN_paper_cli.cpp
#                       the paper printer chNpaper_cli;
#   paper/*_oracle.py   each a test chN_<script> against the printer with
#                       500 seeds (label oracle; not in the sanitizer build);
#   form/, solutions/, report/ *_test.cpp
#                       one executable chapterN_tests (windows, offscreen);
#   form/, solutions/, report/ *_e2e.py
#                       each a test chN_<script> through the sheet driver
#                       (label e2e, offscreen);
#   form/, solutions/, report/ <name>_cli.cpp
#                       a printer chN_<name>_cli of what the windows show;
#   form/, solutions/, report/ <name>_oracle.py
#                       a test chN_<name>_oracle against chN_<name>_cli, or
#                       through the sheet driver where the folder has no such
#                       printer, with the script's own number of seeds (label
#                       oracle, offscreen; not in the sanitizer build);
#   form/, solutions/, report/ <name>_shots.cpp
#                       a picture tool chN_<name>_shots (not a test).
# The shared helpers of tests/tools are included as "tests/tools/...".

function(quilora_chapter_tests n)
  set(dir ${CMAKE_CURRENT_SOURCE_DIR})
  file(GLOB paper_tests CONFIGURE_DEPENDS ${dir}/paper/*_test.cpp)
  if(paper_tests)
    add_executable(ch${n}paper_tests ${paper_tests})
    target_link_libraries(ch${n}paper_tests PRIVATE quilora_ch${n}paper GTest::gtest_main)
    add_test(NAME ch${n}paper_tests COMMAND ch${n}paper_tests)
  endif()

  # The oracles run in the optimised build only.
  if(NOT QUILORA_SANITIZE)
    add_executable(ch${n}paper_cli ${dir}/paper/ch${n}_paper_cli.cpp)
    target_link_libraries(ch${n}paper_cli PRIVATE quilora_ch${n}paper)
    file(GLOB oracles CONFIGURE_DEPENDS ${dir}/paper/*_oracle.py)
    foreach(script IN LISTS oracles)
      get_filename_component(name ${script} NAME_WE)
      add_test(NAME ch${n}_${name} COMMAND ${QUILORA_PYTHON} ${script} $<TARGET_FILE:ch${n}paper_cli> 500)
      set_tests_properties(ch${n}_${name} PROPERTIES LABELS oracle)
    endforeach()
  endif()

  if(QUILORA_CORE_ONLY)
    return()
  endif()
  find_package(Qt6 REQUIRED COMPONENTS Test)
  set(window_dirs ${dir}/form ${dir}/solutions ${dir}/report)
  list(TRANSFORM window_dirs APPEND /*_test.cpp OUTPUT_VARIABLE window_globs)
  file(GLOB window_tests CONFIGURE_DEPENDS ${window_globs})
  if(window_tests)
    add_executable(chapter${n}_tests ${window_tests} ${CMAKE_SOURCE_DIR}/tests/platform/qt_test_main.cpp)
    target_link_libraries(chapter${n}_tests PRIVATE quilora_chapter${n} Qt6::Test GTest::gtest)
    add_test(NAME chapter${n}_tests COMMAND chapter${n}_tests)
    set_tests_properties(chapter${n}_tests PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
  endif()
  list(TRANSFORM window_dirs APPEND /*_e2e.py OUTPUT_VARIABLE e2e_globs)
  file(GLOB e2e_scripts CONFIGURE_DEPENDS ${e2e_globs})
  foreach(script IN LISTS e2e_scripts)
    get_filename_component(name ${script} NAME_WE)
    add_test(NAME ch${n}_${name} COMMAND ${QUILORA_PYTHON} ${script} $<TARGET_FILE:quilora-driver>)
    set_tests_properties(ch${n}_${name} PROPERTIES LABELS e2e ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
  endforeach()
  quilora_window_tools(${n} "${window_dirs}")
endfunction()

# The printers, oracles and picture tools of chapter n's windows (see above).
function(quilora_window_tools n window_dirs)
  foreach(kind cli shots)
    list(TRANSFORM window_dirs APPEND /*_${kind}.cpp OUTPUT_VARIABLE globs)
    file(GLOB sources CONFIGURE_DEPENDS ${globs})
    foreach(source IN LISTS sources)
      get_filename_component(name ${source} NAME_WE)
      add_executable(ch${n}_${name} ${source})
      target_link_libraries(ch${n}_${name} PRIVATE quilora_chapter${n})
    endforeach()
  endforeach()
  if(QUILORA_SANITIZE)
    return()
  endif()
  list(TRANSFORM window_dirs APPEND /*_oracle.py OUTPUT_VARIABLE globs)
  file(GLOB oracles CONFIGURE_DEPENDS ${globs})
  foreach(script IN LISTS oracles)
    get_filename_component(name ${script} NAME_WE)
    string(REGEX REPLACE "_oracle$" "" printer ${name})
    if(TARGET ch${n}_${printer}_cli)
      set(target ch${n}_${printer}_cli)
    else()
      set(target quilora-driver)
    endif()
    add_test(NAME ch${n}_${name} COMMAND ${QUILORA_PYTHON} ${script} $<TARGET_FILE:${target}>)
    set_tests_properties(ch${n}_${name} PROPERTIES LABELS oracle ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
  endforeach()
endfunction()
