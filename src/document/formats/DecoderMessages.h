#pragma once
// Qt passes its own and the image libraries' warnings on as messages ("libpng
// warning: iCCP: ...", a picture over Qt's allocation limit), which would reach
// the terminal beside the program's own message. While a DecoderMessages
// lives, they are collected instead, so that a refusal can give them as part
// of its reason. The program has one thread, so swapping the handler is safe.

#include <QString>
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
    QtMessageHandler previous_;
};

} // namespace tintory
