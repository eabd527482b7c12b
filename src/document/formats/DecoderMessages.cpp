#include "document/formats/DecoderMessages.h"

#include <QMutex>
#include <QMutexLocker>

namespace tintory {

namespace {

// The collection of the thread's innermost DecoderMessages, if any: a picture
// read on a worker collects its own messages and no other thread's.
thread_local QStringList* tCollecting = nullptr;

// The handler in place before the first of the living DecoderMessages, and how
// many live: the collecting handler stays installed while any does.
QMutex gHandlerLock;
QtMessageHandler gOutsideHandler = nullptr;
int gLiving = 0;

void Collect(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (tCollecting) {
        tCollecting->append(message);
        return;
    }
    QtMessageHandler outside = nullptr;
    {
        const QMutexLocker lock(&gHandlerLock);
        outside = gOutsideHandler;
    }
    if (outside) // Qt gives its own handler when none was installed
        outside(type, context, message);
}

} // namespace

DecoderMessages::DecoderMessages() : outer_(tCollecting) {
    tCollecting = &messages_;
    const QMutexLocker lock(&gHandlerLock);
    if (gLiving++ == 0)
        gOutsideHandler = qInstallMessageHandler(&Collect);
}

DecoderMessages::~DecoderMessages() {
    tCollecting = outer_;
    const QMutexLocker lock(&gHandlerLock);
    if (--gLiving == 0)
        qInstallMessageHandler(gOutsideHandler);
}

QString DecoderMessages::text() const {
    return messages_.join("; ");
}

} // namespace tintory
