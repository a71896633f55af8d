import QtQuick 2.15

// A warning while the document is created: with QT_FATAL_WARNINGS set, as the test runs
// the gallery, the capture program aborts before it writes a picture.
Item {
    Component.onCompleted: console.warn("this document warns on purpose")
}
