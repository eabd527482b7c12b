#include "windows/support/ScriptedToolkit.h"

#include "toolkit/ProgramEnd.h"

namespace tintory::testing {

ScriptedToolkit::ScriptedToolkit() {
    SetMessageHandler([this](const MessageRequest& request) {
        messages_.append(request);
        if (!answers_.isEmpty())
            return answers_.takeFirst();
        return request.buttons == MessageButtons::YesNo ? MessageAnswer::Yes : MessageAnswer::Ok;
    });
    SetProgramEndHandler([this] { ++endRequests_; });
}

ScriptedToolkit::~ScriptedToolkit() {
    SetMessageHandler({});
    SetProgramEndHandler({});
}

void ScriptedToolkit::clear() {
    answers_.clear();
    messages_.clear();
    endRequests_ = 0;
}

} // namespace tintory::testing
