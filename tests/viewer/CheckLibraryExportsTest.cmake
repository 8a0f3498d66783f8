# The library export check on the two builds of CheckLibraryExportsFixture.cpp:
#   cmake -DCHECK=<CheckLibraryExports.cmake> -DINTERFACE_ONLY=<library>
#         -DOWN_CODE_TOO=<library> -P CheckLibraryExportsTest.cmake
# The library that exports its interface classes alone (with what comes with
# them) passes; the one that also exports code of its own fails, and the
# check names exactly that code.
cmake_policy(VERSION 3.25)

function(run_check library result_var output_var)
  execute_process(COMMAND "${CMAKE_COMMAND}" "-DLIBRARY=${library}" -P "${CHECK}"
                  RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
  # The report's lines are wrapped: one blank between words.
  string(REGEX REPLACE "[ \t\r\n]+" " " text "${out}${err}")
  set(${result_var} "${result}" PARENT_SCOPE)
  set(${output_var} "${text}" PARENT_SCOPE)
endfunction()

set(failures)

run_check("${INTERFACE_ONLY}" result text)
if(NOT result EQUAL 0)
  list(APPEND failures "the interface alone failed the check:\n${text}")
endif()

run_check("${OWN_CODE_TOO}" result text)
if(result EQUAL 0)
  list(APPEND failures "exported code of the library's own passed the check")
endif()
set(named
    "varnel::modText::Measure(varnel::Pellora const&)"
    "varnel::internal::Raise(varnel::PelloraCallError const&)"
    "varnel::internal::MakeRow(double)"
    "vtable for std::_Sp_counted_ptr_inplace<varnel::internal::Row,")
foreach(symbol IN LISTS named)
  string(FIND "${text}" "${symbol}" at)
  if(at LESS 0)
    list(APPEND failures "the check does not name ${symbol}:\n${text}")
  endif()
endforeach()
# The interface and what is made for it alone are not named.
foreach(symbol IN ITEMS "varnel::Pellora::" "for varnel::Pellora" "<varnel::Pellora,"
                        "varnel::PelloraCallError::")
  string(FIND "${text}" "${symbol}" at)
  if(at GREATER_EQUAL 0)
    list(APPEND failures "the check names the interface's ${symbol}:\n${text}")
  endif()
endforeach()

if(failures)
  list(JOIN failures "\n\n" failures)
  message(FATAL_ERROR "${failures}")
endif()
