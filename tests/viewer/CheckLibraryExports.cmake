# Fails when libPellora2010.so exports a symbol of its own code other than
# the control's interface:
#   cmake -DLIBRARY=<the library> -P CheckLibraryExports.cmake
# Every name the viewer, platform and core libraries define lives in namespace
# varnel. Of these only the exported interface classes (the widget, its call
# error, its toolbar model, its property bags, its property page and its print
# dialog) may leave the library: their members and the code local to them,
# their type information, virtual tables and thunks, and what the standard
# library or a sanitizer instantiates for them alone. A function of the
# library's own does not become part of the interface by taking an interface
# type (varnel::modText::Measure(varnel::Pellora const&) is not the interface).
#
# The symbols are judged by their mangled names, where the entity a symbol
# belongs to comes first (a function's return type comes after its name);
# the demangled names serve for the report and for finding every project type
# an instantiation is made for.
cmake_policy(VERSION 3.25)
set(interface_classes
    Pellora PelloraCallError PelloraPropertyBag PelloraMemoryBag PLToolbarModel MyProperties
    clsMVPrintDialog)

execute_process(COMMAND nm -D --defined-only "${LIBRARY}"
                OUTPUT_VARIABLE exported RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "nm could not read ${LIBRARY} (install binutils)")
endif()
# "address type name" lines; a name that mentions namespace varnel holds its
# source name "6varnel" (later mentions in the same name refer back to it).
# An AddressSanitizer build adds an indicator beside a global of the library,
# named after it: it is judged as the global is.
string(REGEX MATCHALL "[^ \n]*6varnel[^ \n]*" candidates "${exported}")
set(mangled)
foreach(name IN LISTS candidates)
  if(name MATCHES "^(__odr_asan_gen_|__odr_asan\\.)?(_Z.*)$")
    list(APPEND mangled "${CMAKE_MATCH_2}")
  endif()
endforeach()
if(NOT mangled)
  return()
endif()
execute_process(COMMAND c++filt ${mangled} OUTPUT_VARIABLE demangled RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "c++filt could not demangle the names of ${LIBRARY} (install binutils)")
endif()
string(REPLACE ";" "\\;" demangled "${demangled}")
string(REPLACE "\n" ";" demangled "${demangled}")

# The interface classes as length-prefixed source names, and as text.
set(mangled_classes)
foreach(class IN LISTS interface_classes)
  string(LENGTH "${class}" length)
  list(APPEND mangled_classes "${length}${class}")
endforeach()
list(JOIN mangled_classes "|" mangled_classes)
list(JOIN interface_classes "|" text_classes)

# What may stand before the entity: vtable, VTT, typeinfo, typeinfo name,
# a thunk's offsets, guard variable, reference temporary, thread-local
# wrappers; then a local entity's enclosing function (Z) and the nested
# name's qualifiers.
set(offset "(h|v)n?[0-9]+_(n?[0-9]+_)?")
set(special "(T[VTIS]|T${offset}|Tc${offset}${offset}|GV|GR|TH|TW)?Z?")
# A member of an interface class, or anything local to one.
set(interface_own "^_Z${special}N[rVKRO]*6varnel(${mangled_classes})")
# The standard library's entities (std::, its allocator and strings, the
# compiler's support namespaces).
set(standard "^_Z${special}N?[rVKRO]*(S[tabsiod]|9__gnu_cxx|10__cxxabiv1)")
# The type information of a type built of others (a pointer, a reference, a
# function or member pointer type), as a sanitizer's checks of calls and
# casts emit it.
set(built_type "^_ZT[IS](P|R|O|K|V|M|F|A|Do|DO|Dw)")

set(own)
set(index 0)
foreach(name IN LISTS mangled)
  list(GET demangled ${index} text)
  math(EXPR index "${index} + 1")
  if(name MATCHES "${interface_own}")
    continue()
  endif()
  if(name MATCHES "${standard}" OR name MATCHES "${built_type}")
    # Made for the interface classes alone: no other name of the project in it.
    string(REGEX REPLACE "varnel::(${text_classes})([^A-Za-z0-9_]|$)" "\\2" others "${text}")
    if(NOT others MATCHES "varnel::")
      continue()
    endif()
  endif()
  list(APPEND own "${text}")
endforeach()
if(own)
  list(LENGTH own count)
  list(JOIN own "\n" own)
  message(FATAL_ERROR "${count} symbols of the static libraries are exported:\n${own}")
endif()
