// The fuzz targets' AddressSanitizer defaults (ASAN_OPTIONS still rules).
//
// Every allocation's stack is not recorded: a finding is run again, and
// the stack of an allocation is in the debugger's reach then; recording it
// made every malloc of the code under test several times dearer.  Freed
// memory waits in a quarantine of 32 MB rather than 256 before it is used
// again: inputs are small, and a use after free is still caught.
#pragma once

extern "C" const char* __asan_default_options() { return "malloc_context_size=0:quarantine_size_mb=32"; }
