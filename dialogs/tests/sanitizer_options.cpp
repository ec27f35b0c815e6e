// Fontconfig keeps a cache it never frees; that is the system library's, not a leak of ours.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig\n";
}
