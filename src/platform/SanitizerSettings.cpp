// What the sanitizers would report from inside installed libraries. In the platform layer, so that every program
// and every test program carries it; nothing calls these but a sanitizer's runtime.

/// libsndfile leaks a decoder's settings when it refuses an Ogg file that ends within its headers.
extern "C" const char* __lsan_default_suppressions() {  // NOLINT(bugprone-reserved-identifier): the runtime's name
    return "leak:vorbis_info_init\n";
}

/// These libraries are not instrumented, so the sanitizer cannot see how they order their own threads: SDL, for one,
/// guards the pixel formats that all surfaces share with a spinlock of its own, which decoding pictures on several
/// workers at once goes through.
extern "C" const char* __tsan_default_suppressions() {  // NOLINT(bugprone-reserved-identifier): the runtime's name
    return "called_from_lib:libcpp-httplib.so\n"
           "called_from_lib:libSDL2-2.0.so\n"
           "race:libpulsecommon\n";
}

/// The libraries that the program opens late keep their thread-local storage in blocks that the leak check of this
/// compiler's runtime misreads on this C library: scanning them at exit crashes it. Those blocks are not followed.
extern "C" const char* __asan_default_options() {  // NOLINT(bugprone-reserved-identifier): the runtime's name
    return "intercept_tls_get_addr=0";
}
