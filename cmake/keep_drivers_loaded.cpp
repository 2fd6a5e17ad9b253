// Linked into sanitizer builds only. Once the graphics driver is unloaded, LeakSanitizer can no
// longer see the driver's globals and reports everything they point to.
extern "C" int dlclose(void*) { return 0; }
