#pragma once
// Color map > "&Light preview..." (F6): shows the one light preview of the
// editor, made at its first use and destroyed with the main window, and turns
// an edit of its headlight ramp into the step "Headlight ramp".

namespace tintory {

class EditorContext;

void ConnectLightPreviewCommand(EditorContext& editor);

} // namespace tintory
