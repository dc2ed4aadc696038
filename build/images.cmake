# How the bench's images are built: add_bench_program and add_bench_library take one
# deliverable's settings (deliverables.cmake) and make its image in the one output folder.

set(BENCH_TLS_SOURCES
  ${PROJECT_SOURCE_DIR}/tls_report/printtlsinfo.cpp
  ${PROJECT_SOURCE_DIR}/tls_report/tls_directory.cpp)

# The TLS access model of a build's own modules: SLOT0 or INDEX.
function(bench_tls_settings target tls_var_value model)
  if(model STREQUAL "SLOT0")
    set(slot0 1)
  elseif(model STREQUAL "INDEX")
    set(slot0 0)
  else()
    message(FATAL_ERROR "${target}: unknown TLS access model '${model}'")
  endif()
  target_compile_definitions(${target} PRIVATE TLS_VAR_VALUE=${tls_var_value} TLS_ACCESS_SLOT0=${slot0})
endfunction()

# Every program imports the same KERNEL32 functions: the four loader functions whether or not
# its main routine calls them, besides those of its standard library and runtime. Naming a
# SHELL32 import up front as well makes the linker meet KERNEL32's imports first, SHELL32's
# next and USER32's last: it writes the system libraries' descriptors in that order.
set(BENCH_PROGRAM_SYSTEM_IMPORTS)
foreach(import IN ITEMS GetModuleHandleA@4 LoadLibraryA@4 GetProcAddress@8 FreeLibrary@4 CommandLineToArgvW@8)
  list(APPEND BENCH_PROGRAM_SYSTEM_IMPORTS "SHELL:-Xlinker -Xlink=-include:__imp__${import}")
endforeach()

# add_bench_program(<name> SOURCE <main> [DEFINITIONS ...] [LIBRARIES ...] [TLS_VAR_VALUE v] [TLS_MODEL m])
# LIBRARIES are the bench libraries the program binds through its import table.
function(add_bench_program name)
  cmake_parse_arguments(ARG "" "SOURCE;TLS_VAR_VALUE;TLS_MODEL" "DEFINITIONS;LIBRARIES;EXTRA_SOURCES" ${ARGN})
  if(NOT ARG_TLS_VAR_VALUE)
    set(ARG_TLS_VAR_VALUE 900)
  endif()
  if(NOT ARG_TLS_MODEL)
    set(ARG_TLS_MODEL SLOT0)
  endif()
  add_executable(${name} ${ARG_SOURCE} ${ARG_EXTRA_SOURCES} ${BENCH_TLS_SOURCES})
  bench_tls_settings(${name} ${ARG_TLS_VAR_VALUE} ${ARG_TLS_MODEL})
  target_compile_definitions(${name} PRIVATE ${ARG_DEFINITIONS})
  target_link_options(${name} PRIVATE ${BENCH_IMAGE_LINK_OPTIONS}
    "LINKER:-e,programStartup" "LINKER:--subsystem,console:3.10" "LINKER:--image-base,0x400000"
    ${BENCH_PROGRAM_SYSTEM_IMPORTS} ${BENCH_READ_ONLY_DATA_IN_CODE}
    # The linker's map beside the program: what each routine costs in an image without symbols.
    "LINKER:--Map=$<TARGET_FILE_DIR:${name}>/${name}.map")
  # The bound libraries' import libraries, in the order 3, 2, 1 that the import table keeps.
  set(imports)
  foreach(library IN LISTS ARG_LIBRARIES)
    bench_import_library(implib ${library})
    list(APPEND imports ${implib})
    add_dependencies(${name} ${library})
  endforeach()
  target_link_libraries(${name} PRIVATE bench_runtime bench_stdlib ${imports} bench_system_libraries)
endfunction()

# add_bench_library(<name> NUMBER <n> KIND <Def|NoDef> [SOURCE <main>] [TLS_VAR_VALUE v])
# The build kind decides the export name, the stored library name, the image type, the code
# section's flags and the TLS access model; the number decides the rest.
function(add_bench_library name)
  cmake_parse_arguments(ARG "" "NUMBER;KIND;SOURCE;TLS_VAR_VALUE;DEF_FILE" "DEFINITIONS;EXTRA_SOURCES" ${ARGN})
  if(NOT ARG_SOURCE)
    set(ARG_SOURCE ${PROJECT_SOURCE_DIR}/test_library/main.cpp)
  endif()
  if(NOT ARG_TLS_VAR_VALUE)
    math(EXPR ARG_TLS_VAR_VALUE "${ARG_NUMBER} * 100")
  endif()
  set(file_name "${name}.dll")
  if(ARG_KIND STREQUAL "Def")
    set(export_name "get7_${ARG_NUMBER}")
    string(TOUPPER "${file_name}" stored_name)
    set(model INDEX)
  elseif(ARG_KIND STREQUAL "NoDef")
    set(export_name "_get7_${ARG_NUMBER}")
    set(stored_name "${file_name}")
    set(model SLOT0)
  else()
    message(FATAL_ERROR "${name}: unknown build kind '${ARG_KIND}'")
  endif()

  add_library(${name} SHARED ${ARG_SOURCE} ${ARG_EXTRA_SOURCES} ${BENCH_TLS_SOURCES}
    ${PROJECT_SOURCE_DIR}/test_library/export_directory.S)
  set_target_properties(${name} PROPERTIES PREFIX "" SUFFIX ".dll" IMPORT_PREFIX "" IMPORT_SUFFIX ".lib")
  bench_tls_settings(${name} ${ARG_TLS_VAR_VALUE} ${model})
  target_compile_definitions(${name} PRIVATE LIBRARY_NUMBER=${ARG_NUMBER}
    "EXPORT_NAME=\"${export_name}\"" "STORED_LIBRARY_NAME=\"${stored_name}\"" ${ARG_DEFINITIONS})
  # The linker's map beside the library records where each routine landed, the entry point
  # among them, in an image that carries no symbol table.
  target_link_options(${name} PRIVATE ${BENCH_IMAGE_LINK_OPTIONS}
    "LINKER:-e,libraryStartup@12" "LINKER:--image-base,0x10000000" "LINKER:--exclude-all-symbols"
    "LINKER:--Map=$<TARGET_FILE_DIR:${name}>/${name}.map")
  target_link_libraries(${name} PRIVATE bench_runtime bench_stdlib bench_system_libraries)

  if(ARG_KIND STREQUAL "Def")
    if(NOT ARG_DEF_FILE)
      set(ARG_DEF_FILE ${PROJECT_SOURCE_DIR}/test_library/${name}.def)
    endif()
    # The linker makes the import library from the .def. The export directory is the one in
    # export_directory.S, since lld's own starts the ordinals at 0; so lld warns "literal
    # .edata sections override exports" at this link, as it should.
    target_sources(${name} PRIVATE ${ARG_DEF_FILE})
    target_link_options(${name} PRIVATE "LINKER:--subsystem,windows:3.10" ${BENCH_SHARED_CODE_SECTION})
  else()
    target_link_options(${name} PRIVATE "LINKER:--subsystem,console:3.10" ${BENCH_READ_ONLY_DATA_IN_CODE})
    # What a program links against to import _get7_N from this library under its own name:
    # the import library maps the plain symbol get7_N to the decorated export name.
    set(implib_def ${CMAKE_CURRENT_BINARY_DIR}/${name}.implib.def)
    file(CONFIGURE OUTPUT ${implib_def} CONTENT "LIBRARY ${stored_name}\nEXPORTS\n${export_name}\nget7_${ARG_NUMBER} == ${export_name}\n" @ONLY)
    set(implib ${CMAKE_CURRENT_BINARY_DIR}/${name}.imports.lib)
    add_custom_command(OUTPUT ${implib}
      COMMAND ${BENCH_DLLTOOL} -m i386 -d ${implib_def} -l ${implib}
      DEPENDS ${implib_def} VERBATIM)
    add_custom_target(${name}_imports DEPENDS ${implib})
    add_dependencies(${name} ${name}_imports)
    set_target_properties(${name} PROPERTIES BENCH_IMPORT_LIBRARY ${implib})
  endif()
endfunction()

# The import library a program links against for one of the bench's libraries.
function(bench_import_library out library)
  get_target_property(implib ${library} BENCH_IMPORT_LIBRARY)
  if(implib)
    set(${out} ${implib} PARENT_SCOPE)
  else()
    set(${out} ${library} PARENT_SCOPE)
  endif()
endfunction()
