# Compiler and linker settings shared by every image.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)

# Freestanding code: no exceptions, no RTTI, no unwind tables, no stack probes or protector
# calls into a runtime that isn't there. Frame pointers stay so the runtime can walk the stack.
#
# Optimised for size, and across the whole image at link time (-flto): each image carries its
# own standard library and runtime, of which it uses a part, and the images are a few KB, so
# a routine nothing calls, an unused import or a padding gap is a good share of the file.
# Every function and object in a section of its own lets the linker drop what nothing
# reaches. With -flto an object that only the loader reads (the TLS directory) or that only
# a linker-ordered section holds needs __attribute__((used)).
add_compile_options(
  -ffreestanding -fno-exceptions -fno-rtti
  -fno-asynchronous-unwind-tables -fno-unwind-tables
  -fno-stack-protector -mno-stack-arg-probe -fno-omit-frame-pointer
  -Oz -flto -ffunction-sections -fdata-sections -Wall -Wextra)

include_directories(${PROJECT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/platform/stdlib/include)

# No symbol table, time stamp 0, no DLL characteristics (no dynamic base, NX or terminal-server
# flags), base relocations kept. The TLS template's section "tlstmpl" becomes ".tls" (see
# tls_report/tls_template.h). Sections nothing reaches are dropped and identical ones folded.
set(BENCH_IMAGE_LINK_OPTIONS
  -nostdlib -s -flto
  "LINKER:--disable-dynamicbase,--disable-nxcompat,--disable-tsaware"
  "SHELL:-Xlinker -Xlink=-timestamp:0"
  "SHELL:-Xlinker -Xlink=-merge:tlstmpl=.tls"
  "LINKER:--gc-sections" "LINKER:--icf=all")

# The code section of the Def libraries: code, executable and shared, not readable.
set(BENCH_SHARED_CODE_SECTION "SHELL:-Xlinker -Xlink=-section:.text,ES")
# Where the code section is readable (the programs and the NoDef libraries), read-only data,
# the import and export tables among them, shares it: one section less, and so one less
# partly filled 512-byte block of the file. The Def libraries keep their own ".rdata".
set(BENCH_READ_ONLY_DATA_IN_CODE "SHELL:-Xlinker -Xlink=-merge:.rdata=.text")
