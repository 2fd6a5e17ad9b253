// Linked into sanitizer builds only.

// Once the graphics driver is unloaded, LeakSanitizer can no longer see the driver's globals and
// reports everything they point to.
extern "C" int dlclose(void*) { return 0; }

// Opening a real window makes SDL look for a message bus, and that library loses one buffer.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }
