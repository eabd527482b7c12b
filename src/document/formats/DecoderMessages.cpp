#include "document/formats/DecoderMessages.h"

#include <QStringList>

namespace tintory {

namespace {

QStringList& Collected() {
    static QStringList messages;
    return messages;
}

void Collect(QtMsgType, const QMessageLogContext&, const QString& message) {
    Collected() << message;
}

} // namespace

DecoderMessages::DecoderMessages() {
    Collected().clear();
    previous_ = qInstallMessageHandler(&Collect);
}

DecoderMessages::~DecoderMessages() {
    qInstallMessageHandler(previous_);
}

QString DecoderMessages::text() const {
    return Collected().join("; ");
}

} // namespace tintory
