# Fails when libPellora2010.so exports a symbol of its own code other than
# the control's interface: every name the viewer, platform and core libraries
# define lives in namespace varnel.
execute_process(COMMAND nm -D -C --defined-only "${LIBRARY}"
                OUTPUT_VARIABLE exported RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "nm could not read ${LIBRARY} (install binutils)")
endif()
string(REGEX MATCHALL "[^\n]*varnel::[^\n]*" leaked "${exported}")
# The control's interface (the widget, its call error, its toolbar model,
# its property bag, its property page and its print dialog) is the one export.
list(FILTER leaked EXCLUDE REGEX "varnel::(Pellora($|::|CallError|PropertyBag|MemoryBag|[ (])|PLToolbarModel::|MyProperties|clsMVPrintDialog)")
# A symbol that names no type of this project's own but the interface's (a
# standard template made for a pointer to the control, the type information of
# a function of the interface's types that a sanitizer build adds) is not code
# of the static libraries.
set(own)
foreach(symbol IN LISTS leaked)
  string(REGEX REPLACE
         "varnel::(Pellora|PelloraCallError|PelloraPropertyBag|PelloraMemoryBag|PLToolbarModel|MyProperties|clsMVPrintDialog)([^A-Za-z0-9_]|$)"
         "\\2" others "${symbol}")
  if(others MATCHES "varnel::")
    list(APPEND own "${symbol}")
  endif()
endforeach()
set(leaked ${own})
if(leaked)
  list(LENGTH leaked count)
  message(FATAL_ERROR "${count} symbols of the static libraries are exported:\n${leaked}")
endif()
