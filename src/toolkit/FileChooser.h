#pragma once
// The standard file dialog, for the files that are not the document's own
// pair (palettes of paint programs, pictures): choose a file to read or a
// name to write, under a caption, starting in a folder or at a proposed path,
// with a list of filters ("GIMP palette (*.gpl)"). A name to write typed
// without an extension gets that of the filter chosen, and writing over an
// existing file is confirmed in the dialog. It waits for the user and returns
// the path and the filter chosen, or nothing when the user cancelled.
//
// Tests cannot sit through a modal dialog, so it can be replaced like the
// message box: SetFileChooserHandler routes every ChooseFile call to a handler
// (an empty handler brings back the real dialog).
// tests/windows/support/ScriptedToolkit.h wraps this for Qt Test programs.

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

class QWidget;

namespace tintory {

enum class FileChooserMode { Read, Write };

struct FileChooserRequest {
    FileChooserMode mode = FileChooserMode::Read;
    QString caption;
    QString start; // a folder, or a proposed path
    QStringList filters;
};

struct FileChoice {
    QString path;
    int filter = 0; // index into the request's filters
};

std::optional<FileChoice> ChooseFile(QWidget* parent, const FileChooserRequest& request);

using FileChooserHandler = std::function<std::optional<FileChoice>(const FileChooserRequest&)>;
void SetFileChooserHandler(FileChooserHandler handler);

} // namespace tintory
