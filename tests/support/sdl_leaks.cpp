// SDL's compatibility layer keeps the display surface of every video mode it
// sets after the video subsystem has quit; those blocks are SDL's own and
// would fail every sanitized test that opens a window. Programs started from
// tests get the same rule through lsan.supp.
extern "C" const char* __lsan_default_suppressions() { return "leak:libSDL2-2.0.so\n"; }
