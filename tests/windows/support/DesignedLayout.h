#pragma once
// Checks that a dialog is laid out as designed: the design font Tahoma at 8.25
// points, a fixed border without minimise or maximise button, and each control
// of its table at its place, of its kind, with its caption. Captions may grow
// to the right where the face standing in for Tahoma runs wider; controls
// without a caption keep their width.

#include <QMetaType>
#include <QRect>
#include <QString>

class QWidget;

namespace tintory::testing {

struct DesignedControl {
    QString name;
    QString kind; // the class name, as "QLineEdit"
    QRect place;
    QString caption; // labels, check boxes and buttons; empty for the rest
};

// Records a test failure for every difference.
void CheckDesignedControl(QWidget* dialog, const DesignedControl& designed);

} // namespace tintory::testing

Q_DECLARE_METATYPE(tintory::testing::DesignedControl)
