#include "windows/support/ScriptedToolkit.h"

#include "toolkit/ProgramEnd.h"

namespace tintory::testing {

ScriptedToolkit::ScriptedToolkit() {
    SetMessageHandler([this](const MessageRequest& request) {
        messages_.append(request);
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
    SetProgramEndHandler([this] { ++endRequests_; });
}

ScriptedToolkit::~ScriptedToolkit() {
    SetMessageHandler({});
    SetFileChooserHandler({});
    SetProgramEndHandler({});
}

void ScriptedToolkit::clear() {
    answers_.clear();
    messages_.clear();
    choices_.clear();
    fileRequests_.clear();
    endRequests_ = 0;
}

} // namespace tintory::testing
