// Collecting Qt's messages while a picture is decoded: each thread collects
// its own, so a picture read on a worker neither takes the window's messages
// into its reason nor hides them, and the handler before is back afterwards.
#include "document/formats/DecoderMessages.h"

#include <QStringList>
#include <future>
#include <gtest/gtest.h>
#include <thread>

namespace tintory {
namespace {

QStringList& Outside() {
    static QStringList messages;
    return messages;
}

void KeepOutside(QtMsgType, const QMessageLogContext&, const QString& message) {
    Outside() << message;
}

TEST(DecoderMessages, EachThreadCollectsItsOwnAndTheRestGoesOn) {
    Outside().clear();
    const QtMessageHandler before = qInstallMessageHandler(&KeepOutside);
    std::promise<void> collecting;
    std::promise<void> windowSpoke;
    QString workerText;
    std::thread worker([&] {
        const DecoderMessages messages;
        collecting.set_value();
        windowSpoke.get_future().wait();
        qWarning("libpng warning: on the worker");
        workerText = messages.text();
    });
    collecting.get_future().wait();
    QString windowText;
    {
        const DecoderMessages outer;
        {
            const DecoderMessages inner;
            qWarning("decoded in the window");
            windowText = inner.text();
        }
        EXPECT_TRUE(outer.text().isEmpty()) << outer.text().toStdString();
    }
    qWarning("said in the window");
    windowSpoke.set_value();
    worker.join();
    qWarning("after every collection");
    qInstallMessageHandler(before);

    EXPECT_EQ(workerText.toStdString(), "libpng warning: on the worker");
    EXPECT_EQ(windowText.toStdString(), "decoded in the window");
    EXPECT_EQ(Outside().join(" | ").toStdString(), "said in the window | after every collection");
}

} // namespace
} // namespace tintory
