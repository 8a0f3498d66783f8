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
if(leaked)
  list(LENGTH leaked count)
  message(FATAL_ERROR "${count} symbols of the static libraries are exported:\n${leaked}")
endif()
