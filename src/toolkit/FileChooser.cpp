/*
 * Asks for a file through an installed handler or, without one, through Qt's dialog. ChooseFile
 * decides this anew at each call, so a handler set later takes effect from the next one.
 */
#include "toolkit/FileChooser.h"

#include <QFileDialog>
#include <QRegularExpression>

namespace tintory {

namespace {

FileChooserHandler& InstalledHandler() {
    static FileChooserHandler handler;
    return handler;
}

// The extension of a filter's first pattern: "gpl" of "GIMP palette (*.gpl)".
QString FilterExtension(const QString& filter) {
    // The match stops at a space or closing bracket, so "(*.png *.bmp)" gives "png". A filter such
    // as "(*)" gives an empty text and thus no default suffix.
    static const QRegularExpression pattern(R"(\(\*\.([^ )]+))");
    return pattern.match(filter).captured(1);
}

std::optional<FileChoice> AskUser(QWidget* parent, const FileChooserRequest& request) {
    QFileDialog dialog(parent, request.caption, request.start);
    dialog.setNameFilters(request.filters);
    const bool writing = request.mode == FileChooserMode::Write;
    dialog.setAcceptMode(writing ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(writing ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    if (writing && !request.filters.isEmpty()) {
        // filterSelected reports only later choices, so the suffix of the filter shown first is
        // set here.
        dialog.setDefaultSuffix(FilterExtension(request.filters.front()));
        QObject::connect(
            &dialog, &QFileDialog::filterSelected, &dialog,
            [&dialog](const QString& filter) { dialog.setDefaultSuffix(FilterExtension(filter)); });
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    const int filter = int(request.filters.indexOf(dialog.selectedNameFilter()));
    // A filter not found in the request's list counts as the first, which keeps the index from
    // being negative.
    return FileChoice{dialog.selectedFiles().front(), filter < 0 ? 0 : filter};
}

} // namespace

std::optional<FileChoice> ChooseFile(QWidget* parent, const FileChooserRequest& request) {
    if (const FileChooserHandler& handler = InstalledHandler())
        return handler(request);
    return AskUser(parent, request);
}

void SetFileChooserHandler(FileChooserHandler handler) {
    InstalledHandler() = std::move(handler);
}

} // namespace tintory
