// What the leak checker leaves alone in the window tests: allocations the X client
// libraries make once per process and never free (their caches and the display's locale
// data). Everything of our own is still checked.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libX11.so\n"
           "leak:libxcb.so\n"
           "leak:libXext.so\n"
           "leak:libXcursor.so\n"
           "leak:libXrandr.so\n"
           "leak:libXinerama.so\n"
           "leak:libXrender.so\n";
}
