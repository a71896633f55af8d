import QtQuick 2.15

// The SD-card browser of the device information page.
PsmPageShot {
    entry: "deviceInfo"
    subPage: "qrc:/qml-psm/psm-subviews/FileBrowserView.qml"
    subPageProperties: ({ objectName: "fileBrowser" })
}
