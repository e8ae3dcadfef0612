# Precompiled headers, one set per kind of target: plain C++, Qt without
# widgets (the records' core), widgets, each with or without GoogleTest. Parsing the standard library,
# Qt's and GoogleTest's headers was most of each object's compile time. A
# stand-in target of each kind compiles its set once and every target of
# that kind reuses it, which works because targets of one kind are compiled
# with the same flags (GCC would otherwise ignore the set and say so).
#
# quilora_precompile_headers(ROOT [EXCEPT DIRS...]) walks the targets of ROOT
# and its subdirectories but the excepted ones; call it after all are added.

set(_quilora_pch_std
  <algorithm> <array> <cmath> <cstdint> <cstdio> <cstdlib> <functional> <map> <memory> <optional>
  <set> <string> <string_view> <utility> <vector>)
set(_quilora_pch_qtcore
  <QByteArray> <QHash> <QString> <QStringList> <QVariant>)
set(_quilora_pch_qt
  <QApplication> <QColor> <QFont> <QFontMetrics> <QKeyEvent> <QLabel> <QLineEdit> <QMouseEvent>
  <QPainter> <QPushButton> <QScrollBar> <QString> <QStringList> <QWidget>)

# Whether `target` takes `lib`'s compile flags, directly or through the public
# side of what it links.
function(_quilora_takes_flags_of target lib out)
  set(seen "")
  get_target_property(queue ${target} LINK_LIBRARIES)
  set(found OFF)
  while(queue)
    list(POP_FRONT queue item)
    if(NOT item OR item IN_LIST seen OR NOT TARGET ${item})
      continue()
    endif()
    list(APPEND seen ${item})
    get_target_property(aliased ${item} ALIASED_TARGET)
    if(aliased)
      list(APPEND queue ${aliased})
      continue()
    endif()
    if(item STREQUAL lib)
      set(found ON)
      break()
    endif()
    get_target_property(next ${item} INTERFACE_LINK_LIBRARIES)
    if(next)
      list(APPEND queue ${next})
    endif()
  endwhile()
  set(${out} ${found} PARENT_SCOPE)
endfunction()

function(_quilora_pch_kind target out)
  set(kind "")
  _quilora_takes_flags_of(${target} Qt6::Core qt)
  _quilora_takes_flags_of(${target} Qt6::Widgets widgets)
  _quilora_takes_flags_of(${target} GTest::gtest gtest)
  if(widgets)
    set(kind widgets)
  elseif(qt)
    set(kind qtcore)
  else()
    set(kind std)
  endif()
  if(kind AND gtest)
    string(APPEND kind _gtest)
  endif()
  set(${out} ${kind} PARENT_SCOPE)
endfunction()

# What a kind changes besides the headers, on its targets and its stand-in
# alike so that they keep one set of flags. Test code is compiled without
# optimisation: at -O2 GoogleTest's macros made a test file cost twice as
# much, and what the tests check (the libraries) stays optimised. Under the
# sanitizers only the libraries are instrumented, and at -O1, where their
# small inline functions are inlined into their own instrumented code: the
# sanitizer tests run four times as fast as at -O0, and the test code's own
# instrumentation, which checked only the tests, cost a third of that build.
# Targets without Qt have nothing for moc.
function(_quilora_kind_flags target kind)
  if(kind MATCHES "_gtest$")
    target_compile_options(${target} PRIVATE -O0)
  elseif(QUILORA_SANITIZE)
    target_compile_options(${target} PRIVATE -O1 -fsanitize=address,undefined -fno-omit-frame-pointer
                                              -fno-sanitize-recover=all)
  endif()
  if(kind MATCHES "^std")
    set_target_properties(${target} PROPERTIES AUTOMOC OFF)
  endif()
endfunction()

function(_quilora_pch_host kind)
  set(host quilora_pch_${kind})
  if(TARGET ${host})
    return()
  endif()
  set(stub ${CMAKE_BINARY_DIR}/pch/${kind}.cpp)
  file(CONFIGURE OUTPUT ${stub} CONTENT "// Stand-in that compiles the shared precompiled headers.\n")
  add_library(${host} OBJECT ${stub})
  set_target_properties(${host} PROPERTIES AUTOMOC OFF)
  set(headers ${_quilora_pch_std})
  if(kind MATCHES "^widgets")
    target_link_libraries(${host} PRIVATE Qt6::Widgets)
    list(APPEND headers ${_quilora_pch_qt})
  elseif(kind MATCHES "^qtcore")
    target_link_libraries(${host} PRIVATE Qt6::Core)
    list(APPEND headers ${_quilora_pch_qtcore})
  endif()
  if(kind MATCHES "_gtest$")
    target_link_libraries(${host} PRIVATE GTest::gtest)
    list(APPEND headers <gtest/gtest.h>)
  endif()
  target_precompile_headers(${host} PRIVATE ${headers})
  _quilora_kind_flags(${host} ${kind})
endfunction()

function(_quilora_pch_dir dir except)
  if(dir IN_LIST except)
    return()
  endif()
  get_directory_property(targets DIRECTORY ${dir} BUILDSYSTEM_TARGETS)
  foreach(t IN LISTS targets)
    get_target_property(type ${t} TYPE)
    if(NOT type MATCHES "^(STATIC_LIBRARY|SHARED_LIBRARY|OBJECT_LIBRARY|EXECUTABLE)$" OR t MATCHES "^quilora_pch_")
      continue()
    endif()
    _quilora_pch_kind(${t} kind)
    if(NOT kind)
      continue()
    endif()
    _quilora_pch_host(${kind})
    set_property(TARGET ${t} PROPERTY PRECOMPILE_HEADERS_REUSE_FROM quilora_pch_${kind})
    _quilora_kind_flags(${t} ${kind})
  endforeach()
  get_directory_property(subdirs DIRECTORY ${dir} SUBDIRECTORIES)
  foreach(sub IN LISTS subdirs)
    _quilora_pch_dir(${sub} "${except}")
  endforeach()
endfunction()

function(quilora_precompile_headers root)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" EXCEPT)
  list(TRANSFORM arg_EXCEPT PREPEND ${CMAKE_SOURCE_DIR}/)
  _quilora_pch_dir(${root} "${arg_EXCEPT}")
endfunction()
