import QtQuick 2.15

// The licence list of the device information page.
PsmPageShot {
    entry: "deviceInfo"
    subPage: "qrc:/qml-psm/psm-subviews/SoftwareLicenseListView.qml"
    subPageProperties: ({ objectName: "licenceList" })
}
