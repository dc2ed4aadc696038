// The library's export directory, laid out here because the linker's own would start the
// ordinals at 0. One function, exported by name as ordinal 1; time stamp and version 0.
// EXPORT_NAME and STORED_LIBRARY_NAME come from the build settings.

#define PASTE(a, b) a##b
#define FUNCTION_SYMBOL(number) PASTE(_get7_, number)

        .section .edata,"dr"
        .p2align 2
        .long 0                         // export flags
        .long 0                         // time stamp
        .short 0                        // major version
        .short 0                        // minor version
        .rva storedLibraryName
        .long 1                         // ordinal base
        .long 1                         // entries in the export address table
        .long 1                         // name pointers
        .rva exportAddressTable
        .rva exportNamePointers
        .rva exportOrdinals
exportAddressTable:
        .rva FUNCTION_SYMBOL(LIBRARY_NUMBER)
exportNamePointers:
        .rva exportName
exportOrdinals:
        .short 0                        // the one name belongs to ordinal base + 0 = 1
storedLibraryName:
        .asciz STORED_LIBRARY_NAME
exportName:
        .asciz EXPORT_NAME
