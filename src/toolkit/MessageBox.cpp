/*
 * Sends a message request to one of two places: the installed handler, if there is one, or a modal
 * QMessageBox built for that single call. The handler is looked up on each call, so a change takes
 * effect from the next message on. File errors take the same path and so reach the handler too.
 */
#include "toolkit/MessageBox.h"

#include <QAbstractButton>
#include <QMessageBox>

namespace tintory {

namespace {

// Built on first use, so it does not depend on the order in which other statics are initialised.
// It starts empty, which selects the real box.
MessageHandler& InstalledHandler() {
    static MessageHandler handler;
    return handler;
}

MessageAnswer AskUser(QWidget* parent, const MessageRequest& request) {
    QMessageBox box(request.icon == MessageIcon::Error ? QMessageBox::Critical
                                                       : QMessageBox::NoIcon,
                    request.title, request.text, QMessageBox::NoButton, parent);
    if (request.buttons == MessageButtons::Ok) {
        box.setStandardButtons(QMessageBox::Ok);
        box.setDefaultButton(QMessageBox::Ok);
        box.exec();
        return MessageAnswer::Ok;
    }
    if (request.buttons == MessageButtons::YesNo) {
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton(QMessageBox::Yes);
        // Escape or closing the box makes exec() return this button, so neither can pass for a
        // Yes.
        box.setEscapeButton(QMessageBox::No);
        return box.exec() == QMessageBox::Yes ? MessageAnswer::Yes : MessageAnswer::No;
    }
    // This creates the buttons, so it must come before the button() calls, which return null for a
    // button the box does not have.
    box.setStandardButtons(QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
    // Access keys, as Yes and No have theirs: Alt+S, Alt+D, Alt+C.
    box.button(QMessageBox::Save)->setText("&Save");
    box.button(QMessageBox::Discard)->setText("&Discard");
    box.button(QMessageBox::Cancel)->setText("&Cancel");
    box.setDefaultButton(QMessageBox::Save);
    box.setEscapeButton(QMessageBox::Cancel);
    switch (box.exec()) {
    case QMessageBox::Save:
        return MessageAnswer::Save;
    case QMessageBox::Discard:
        return MessageAnswer::Discard;
    default:
        return MessageAnswer::Cancel;
    }
}

} // namespace

MessageAnswer ShowMessage(QWidget* parent, const MessageRequest& request) {
    // An empty std::function tests false and falls through to the real box. The handler is not
    // given the parent.
    if (const MessageHandler& handler = InstalledHandler())
        return handler(request);
    return AskUser(parent, request);
}

void SetMessageHandler(MessageHandler handler) {
    InstalledHandler() = std::move(handler);
}

void ReportFileError(QWidget* over, const QString& error) {
    ShowMessage(over, {error, "Error", MessageButtons::Ok, MessageIcon::Error});
}

} // namespace tintory
