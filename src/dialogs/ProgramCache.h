#pragma once

#include <QCoreApplication>

namespace kesh {

// One T kept for the rest of the program's run, for work that every new window would otherwise
// do again (shaping texts, measuring headings). It goes when the application ends, before the
// application takes down the fonts and styles that such work holds on to.
template <typename T>
T& ProgramCache()
{
    static T* kept = nullptr;
    if (kept == nullptr) {
        kept = new T;
        qAddPostRoutine([] {
            delete kept;
            kept = nullptr;
        });
    }
    return *kept;
}

} // namespace kesh
