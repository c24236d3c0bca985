// Built into every program of a sanitizer build.
//
// The leak checker's own record of dynamic thread-local blocks guesses each block's bounds from
// the sixteen bytes before it when the block starts sixteen bytes into a page; under the address
// sanitizer those blocks come from its own allocator, so the guess reads a neighbour's bytes and
// the checker crashes at exit scanning gigabytes that do not exist (seen with the software GL
// driver's code generator, whose thread-locals are dynamic). The blocks are heap allocations
// reachable from each thread's vector of blocks, so the checker finds the pointers in them
// without that record: it is switched off.
extern "C" const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }
