# quilora_chapter(N): chapter N, built as every chapter is, from chapterN/:
#   paper/*.cpp     quilora_chNpaper: generators, keys, scoring and the
#                   inputs its windows are handed; plain C++, so it is also
#                   part of the core-only sanitizer build;
#   register.cpp, form/, solutions/, report/ *.cpp
#                   quilora_chapterN: the test window, the worked solutions
#                   and the report.
# New files in these folders are picked up without editing any list.

function(quilora_chapter n)
  set(dir ${CMAKE_CURRENT_SOURCE_DIR})
  file(GLOB paper CONFIGURE_DEPENDS ${dir}/paper/*.cpp)
  add_library(quilora_ch${n}paper STATIC ${paper})
  target_link_libraries(quilora_ch${n}paper PUBLIC quilora_proofmodel quilora_answers quilora_platform_core)
  target_compile_features(quilora_ch${n}paper PUBLIC cxx_std_20)
  if(QUILORA_CORE_ONLY)
    return()
  endif()

  file(GLOB windows CONFIGURE_DEPENDS ${dir}/form/*.cpp ${dir}/solutions/*.cpp ${dir}/report/*.cpp)
  add_library(quilora_chapter${n} STATIC ${dir}/register.cpp ${windows})
  target_link_libraries(quilora_chapter${n} PUBLIC quilora_ch${n}paper quilora_shell quilora_proof quilora_platform
                                                  quilora_algebra)
endfunction()
