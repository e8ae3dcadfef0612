# quilora_programs_use_picture_store(ROOT): every program below ROOT that
# takes the shell (but the tool that draws the store) is linked after the
# picture store is drawn, so it finds its pictures when it first starts.
# Ninja waits only at the link, so compiling need not wait for the tool;
# other generators order whole targets. Call after all targets are added and
# after cmake/precompiled_headers.cmake, whose target walk it uses.

function(_quilora_store_dir dir)
  get_directory_property(targets DIRECTORY ${dir} BUILDSYSTEM_TARGETS)
  foreach(t IN LISTS targets)
    get_target_property(type ${t} TYPE)
    if(NOT type STREQUAL "EXECUTABLE" OR t STREQUAL "quilora-picture-store")
      continue()
    endif()
    _quilora_takes_flags_of(${t} quilora_shell shows)
    if(NOT shows)
      continue()
    endif()
    if(CMAKE_GENERATOR MATCHES "Ninja")
      set_property(TARGET ${t} APPEND PROPERTY LINK_DEPENDS ${QUILORA_PICTURE_STORE})
    else()
      add_dependencies(${t} quilora_picture_store)
    endif()
  endforeach()
  get_directory_property(subdirs DIRECTORY ${dir} SUBDIRECTORIES)
  foreach(sub IN LISTS subdirs)
    _quilora_store_dir(${sub})
  endforeach()
endfunction()

function(quilora_programs_use_picture_store root)
  _quilora_store_dir(${root})
endfunction()
