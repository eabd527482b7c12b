#pragma once
// The one decoding of picture files with Qt's image readers that the picture
// formats share (within this folder: it shows a Qt Gui type). A cut-short PNG
// is refused with its reason, and the library's complaints are gathered into
// the reason instead of reaching the terminal.

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>
#include <functional>

namespace tintory {

// The picture in `bytes`; a null image on refusal, and `reason` says why.
// `format` receives the reader's name of the format, known before the read.
// `sizeProblem`, when given, is asked about the size before the pixels are
// decoded; what it says refuses the picture.
QImage DecodeImage(const QByteArray& bytes, QString& reason, QByteArray* format = nullptr,
                   const std::function<QString(QSize)>& sizeProblem = {});

} // namespace tintory
