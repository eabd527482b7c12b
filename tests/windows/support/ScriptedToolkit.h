#pragma once
// Stands in for the things a test cannot sit through: modal message boxes,
// the file dialog, the desktop's opener of addresses and the end of the
// program. While an instance lives, every message box is recorded instead of
// shown and answered from a queue (when the queue is empty: its default, OK for
// an OK box, Yes for a Yes/No box, Save for a Save/Discard/Cancel box), every
// file dialog is recorded and answered from its own queue (when empty: the
// user cancels), every address handed to the desktop is recorded (and counts
// as opened unless failUrlOpening() was called), and a request to end the
// program is counted instead of ending it.
//
//   ScriptedToolkit toolkit;
//   toolkit.answerNext(MessageAnswer::No);
//   ... drive the window ...
//   QCOMPARE(toolkit.messages().at(0).text, QString("Illegal input values!"));
//   QVERIFY(toolkit.endRequested());

#include "toolkit/FileChooser.h"
#include "toolkit/MessageBox.h"

#include <QList>
#include <QUrl>

namespace tintory::testing {

class ScriptedToolkit {
public:
    ScriptedToolkit();
    ~ScriptedToolkit();
    ScriptedToolkit(const ScriptedToolkit&) = delete;
    ScriptedToolkit& operator=(const ScriptedToolkit&) = delete;

    void answerNext(MessageAnswer answer) { answers_.append(answer); }
    // Every box asked for so far, first first.
    const QList<MessageRequest>& messages() const { return messages_; }
    // The next file dialog returns `path` with the filter numbered `filter`.
    void chooseFileNext(const QString& path, int filter = 0) { choices_.append({path, filter}); }
    const QList<FileChooserRequest>& fileRequests() const { return fileRequests_; }
    // The addresses handed to the desktop's opener, first first.
    const QList<QUrl>& openedUrls() const { return openedUrls_; }
    // From now on the desktop fails to open any address.
    void failUrlOpening() { urlsOpen_ = false; }
    bool endRequested() const { return endRequests_ > 0; }
    int endRequests() const { return endRequests_; }
    // Forgets what was asked so far.
    void clear();

private:
    QList<MessageAnswer> answers_;
    QList<MessageRequest> messages_;
    QList<FileChoice> choices_;
    QList<FileChooserRequest> fileRequests_;
    QList<QUrl> openedUrls_;
    bool urlsOpen_ = true;
    int endRequests_ = 0;
};

} // namespace tintory::testing
