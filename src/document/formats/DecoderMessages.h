#pragma once
// Qt passes its own and the image libraries' warnings on as messages ("libpng
// warning: iCCP: ...", a picture over Qt's allocation limit), which would reach
// the terminal beside the program's own message. While a DecoderMessages
// lives, they are collected instead, so that a refusal can give them as part
// of its reason. The collection is the thread's own: a picture read on a
// worker collects its messages, and those of other threads go on as before.
// DecoderMessages nest on a thread; the innermost collects.

#include <QString>
#include <QStringList>
#include <QtGlobal>

namespace tintory {

class DecoderMessages {
public:
    DecoderMessages();
    ~DecoderMessages();
    DecoderMessages(const DecoderMessages&) = delete;
    DecoderMessages& operator=(const DecoderMessages&) = delete;

    // The messages collected so far, joined by "; "; empty when there were none.
    QString text() const;

private:
    QStringList messages_;
    QStringList* outer_; // the collection this one hides on its thread, if any
};

} // namespace tintory
