/// SDL shares its pixel formats between threads under a spin lock of its own, which ThreadSanitizer cannot see.
extern "C" const char* __tsan_default_suppressions() {
    return "called_from_lib:libSDL2-2.0.so\n";
}
