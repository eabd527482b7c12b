// The editor. Until its main window is built it only says so.
#include "document/DocumentState.h"

#include <cstdio>

int main() {
    std::fprintf(stderr, "%s: the editor's main window is not built yet; use tintory-cli.\n",
                 tintory::StandardVersionText().toLocal8Bit().constData());
    return 1;
}
