// Linked into every program of the sanitizer build.

extern "C" {

/// Keeps shared libraries loaded. The graphics driver holds on to memory in its globals; once it is unloaded that
/// memory reads as leaked, by code that no longer has a name to be suppressed under.
int dlclose(void* /*library*/) noexcept { return 0; }

// A failed assertion and undefined behaviour should show where they happened. GCC 12's leak check now and then
// misjudges the extent of the graphics driver's thread-local storage and crashes, unless it leaves that untracked.
// NOLINTBEGIN(bugprone-reserved-identifier)
const char* __asan_default_options() { return "handle_abort=1:intercept_tls_get_addr=0"; }
const char* __ubsan_default_options() { return "print_stacktrace=1"; }
// NOLINTEND(bugprone-reserved-identifier)

}  // extern "C"
