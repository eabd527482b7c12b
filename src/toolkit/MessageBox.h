#pragma once
// The modal message box every window reports through: a text, a title, either
// a single OK button, Yes and No (Yes the default), or Save, Discard and Cancel
// (Save the default; each with its access key), and optionally the error
// icon. It waits for the user and returns the button chosen.
//
// Tests cannot sit through a modal box, so the box can be replaced: install a
// handler with SetMessageHandler and every ShowMessage call goes to it instead
// (it receives what would have been asked and returns the answer). An empty
// handler brings back the real box. tests/windows/support/ScriptedToolkit.h
// wraps this for Qt Test programs.

#include <QString>
#include <functional>

class QWidget;

namespace tintory {

enum class MessageButtons { Ok, YesNo, SaveDiscardCancel };
enum class MessageIcon { None, Error };
enum class MessageAnswer { Ok, Yes, No, Save, Discard, Cancel };

struct MessageRequest {
    QString text;
    QString title;
    MessageButtons buttons = MessageButtons::Ok;
    MessageIcon icon = MessageIcon::None;
};

// Shows the box over `parent` (which may be null) and returns the answer:
// Ok for an OK box; Yes or No for a Yes/No box (closing it counts as No); Save,
// Discard or Cancel for a Save/Discard/Cancel box (closing it counts as Cancel).
MessageAnswer ShowMessage(QWidget* parent, const MessageRequest& request);

// Shows `error` (a text naming the file and the reason) in a box titled
// "Error", with the error icon, over `over`.
void ReportFileError(QWidget* over, const QString& error);

using MessageHandler = std::function<MessageAnswer(const MessageRequest&)>;
void SetMessageHandler(MessageHandler handler);

} // namespace tintory
