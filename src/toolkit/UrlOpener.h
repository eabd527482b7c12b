#pragma once
// Hands an address (a web page, a local file) to the desktop's own program for
// it, as QDesktopServices::openUrl does, and says whether that was done.
//
// Tests cannot let the desktop start a browser, so the opener can be replaced:
// install a handler with SetUrlOpenerHandler and every OpenUrl call goes to it
// instead. An empty handler brings back the desktop's opener.
// tests/windows/support/ScriptedToolkit.h wraps this for Qt Test programs.

#include <functional>

class QUrl;

namespace tintory {

bool OpenUrl(const QUrl& url);

using UrlOpenerHandler = std::function<bool(const QUrl&)>;
void SetUrlOpenerHandler(UrlOpenerHandler handler);

} // namespace tintory
