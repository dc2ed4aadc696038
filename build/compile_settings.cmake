# Compiler and linker settings shared by every image.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)

# Freestanding code: no exceptions, no RTTI, no unwind tables, no stack probes or protector
# calls into a runtime that isn't there. Frame pointers stay so the runtime can walk the stack.
add_compile_options(
  -ffreestanding -fno-exceptions -fno-rtti
  -fno-asynchronous-unwind-tables -fno-unwind-tables
  -fno-stack-protector -mno-stack-arg-probe -fno-omit-frame-pointer
  -O2 -Wall -Wextra)

include_directories(${PROJECT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/platform/stdlib/include)

# No symbol table, time stamp 0, no DLL characteristics (no dynamic base, NX or terminal-server
# flags), base relocations kept. The TLS template's section "tlstmpl" becomes ".tls" (see
# tls_report/tls_template.h).
set(BENCH_IMAGE_LINK_OPTIONS
  -nostdlib -s
  "LINKER:--disable-dynamicbase,--disable-nxcompat,--disable-tsaware"
  "SHELL:-Xlinker -Xlink=-timestamp:0"
  "SHELL:-Xlinker -Xlink=-merge:tlstmpl=.tls")

# The code section of the Def libraries: code, executable and shared, not readable.
set(BENCH_SHARED_CODE_SECTION "SHELL:-Xlinker -Xlink=-section:.text,ES")
