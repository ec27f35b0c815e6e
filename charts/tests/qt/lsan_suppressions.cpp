// The font library keeps a cache for the life of the process; the leak checker of sanitizer
// builds is told so, and looks at everything else.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig\n";
}
