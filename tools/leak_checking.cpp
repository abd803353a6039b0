// Linked into sanitized programs only. It keeps the leak checker from blaming the game for what the
// system's libraries hold until the process ends.

// A graphics driver that stays loaded keeps its pointers to its own memory.
extern "C" int dlclose(void*) { return 0; }

extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1\n"; }
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }
