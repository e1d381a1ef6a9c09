// Defaults of the fuzz targets' AddressSanitizer; ASAN_OPTIONS still overrides them.

extern "C" const char* __asan_default_options()
{
    // A run allocates about a hundred kilobytes (the input, the image, the records). With the
    // default quarantine of 256 MiB each run touches fresh pages, and page faults take most of
    // the time; 16 MiB still keeps the freed blocks of hundreds of runs for use-after-free checks.
    return "quarantine_size_mb=16";
}
