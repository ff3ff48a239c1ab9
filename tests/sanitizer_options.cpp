// Linked into each test program.

#ifdef __SANITIZE_ADDRESS__
/// The leak checker guesses the bounds of a thread's block for a loaded library's variables from
/// the bytes before it when the block begins 16 bytes into a page. Where the graphics driver's
/// block happens to fall there, which depends on as little as the length of the folder's path, it
/// reads a bound that is not one and crashes at exit. Without the guess it still checks every other
/// allocation, and the driver's own are not checked in any case.
extern "C" const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}
#endif
