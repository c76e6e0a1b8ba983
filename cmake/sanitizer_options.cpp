// Compiled into every program of a sanitized build.
//
// Intercepting __tls_get_addr lets the leak checker read the thread-local blocks of libraries loaded at run time,
// and on some layouts of the process it reads a stale entry of the graphics driver's and crashes once every test has
// passed. Left alone, those blocks count as holding nothing, so a leak can only be reported more readily.
extern "C" const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }
