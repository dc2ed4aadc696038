# The ten deliverables and their build settings.

# Test libraries: number N (log line, tlsVar = N*100, get7_N returns N*100+7) and build kind.
foreach(number 1 2 3)
  add_bench_library(PeerModule${number}Def NUMBER ${number} KIND Def)
  add_bench_library(PeerModule${number}NoDef NUMBER ${number} KIND NoDef)
endforeach()

# Probe programs: variant, the library builds they bind and their texts. Every program's
# tlsVar is 900, and its own code reaches it through slot 0.
function(add_probe_program name)
  cmake_parse_arguments(ARG "" "VARIANT;KIND" "" ${ARGN})
  set(names)
  set(libraries)
  foreach(number 1 2 3)
    list(APPEND names "LIBRARY_NAME_${number}=\"PeerModule${number}${ARG_KIND}\"")
    if(ARG_KIND STREQUAL "Def")
      list(APPEND names "EXPORT_NAME_${number}=\"get7_${number}\"")
    else()
      list(APPEND names "EXPORT_NAME_${number}=\"_get7_${number}\"")
    endif()
  endforeach()
  if(ARG_VARIANT STREQUAL "static")
    # The import table names the libraries in the order 3, 2, 1.
    set(libraries PeerModule3${ARG_KIND} PeerModule2${ARG_KIND} PeerModule1${ARG_KIND})
  endif()
  add_bench_program(${name}
    SOURCE ${PROJECT_SOURCE_DIR}/probe_programs/${ARG_VARIANT}/main.cpp
    DEFINITIONS "BANNER_TEXT=\"${name}.D-main:\"" "CLOSING_TEXT=\"${name}.D-main done\"" ${names}
    LIBRARIES ${libraries})
endfunction()

add_probe_program(loaderProbe-Static-NoDef VARIANT static KIND NoDef)
add_probe_program(loaderProbe-Static-Def VARIANT static KIND Def)
add_probe_program(loaderProbe-Dynamic-Def VARIANT dynamic KIND Def)
add_probe_program(loaderProbe-Dynamic-NoDef VARIANT dynamic KIND NoDef)
