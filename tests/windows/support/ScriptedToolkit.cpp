/*
 * Installs four toolkit callbacks that record each request in this object's lists and answer it
 * from queues or defaults. The callbacks capture a pointer to this object, so the destructor
 * replaces them with empty ones before the lists go away.
 */
#include "windows/support/ScriptedToolkit.h"

#include "toolkit/ProgramEnd.h"
#include "toolkit/UrlOpener.h"

namespace tintory::testing {

ScriptedToolkit::ScriptedToolkit() {
    SetMessageHandler([this](const MessageRequest& request) {
        messages_.append(request);
        // Queued answers are used once, in order, whatever buttons the box offers; the switch is
        // reached only when the queue is empty.
        if (!answers_.isEmpty())
            return answers_.takeFirst();
        switch (request.buttons) {
        case MessageButtons::YesNo:
            return MessageAnswer::Yes;
        case MessageButtons::SaveDiscardCancel:
            return MessageAnswer::Save;
        default:
            return MessageAnswer::Ok;
        }
    });
    SetFileChooserHandler([this](const FileChooserRequest& request) -> std::optional<FileChoice> {
        fileRequests_.append(request);
        if (choices_.isEmpty())
            return std::nullopt;
        return choices_.takeFirst();
    });
    SetUrlOpenerHandler([this](const QUrl& url) {
        openedUrls_.append(url);
        return urlsOpen_;
    });
    SetProgramEndHandler([this] { ++endRequests_; });
}

ScriptedToolkit::~ScriptedToolkit() {
    SetMessageHandler({});
    SetFileChooserHandler({});
    SetUrlOpenerHandler({});
    SetProgramEndHandler({});
}

// Unused answers and file choices are dropped too, and addresses open again. The callbacks stay
// installed.
void ScriptedToolkit::clear() {
    answers_.clear();
    messages_.clear();
    choices_.clear();
    fileRequests_.clear();
    openedUrls_.clear();
    urlsOpen_ = true;
    endRequests_ = 0;
}

} // namespace tintory::testing
