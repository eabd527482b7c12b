/*
 * Passes an address to the installed handler, or to QDesktopServices while the handler is empty,
 * and returns the result of whichever was asked.
 */
#include "toolkit/UrlOpener.h"

#include <QDesktopServices>
#include <QUrl>

namespace tintory {

namespace {

UrlOpenerHandler& InstalledHandler() {
    static UrlOpenerHandler handler;
    return handler;
}

} // namespace

bool OpenUrl(const QUrl& url) {
    if (const UrlOpenerHandler& handler = InstalledHandler())
        return handler(url);
    return QDesktopServices::openUrl(url);
}

void SetUrlOpenerHandler(UrlOpenerHandler handler) {
    InstalledHandler() = std::move(handler);
}

} // namespace tintory
