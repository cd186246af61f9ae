// Options of the build with AddressSanitizer and UndefinedBehaviorSanitizer, read by the sanitizers
// as a program starts (so a test or the program run by hand behaves as under CTest). Every report
// stops the program. Leak reports are off: Qt keeps process-wide caches until exit by design.
// Programs that show web pages load Chromium, whose own code frees objects through sized deletes
// of a base type: that one check is off for them only.

extern "C" const char *__asan_default_options()
{
#ifdef QORIVO_SHOWS_WEB_PAGES
    return "detect_leaks=0:abort_on_error=1:new_delete_type_mismatch=0";
#else
    return "detect_leaks=0:abort_on_error=1";
#endif
}

extern "C" const char *__ubsan_default_options()
{
    return "print_stacktrace=1:halt_on_error=1";
}
