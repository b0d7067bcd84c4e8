// The leak checker of the sanitizer build reads this. SDL opens a D-Bus connection for
// the desktop (screen saver, input methods) and libdbus keeps its buffers until the
// process ends; that is the library's, not a leak of ours.
extern "C" const char* __lsan_default_suppressions();
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\n";
}
