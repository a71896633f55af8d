import QtQuick 2.15

// The licence texts of the first component of the licence list.
PsmPageShot {
    entry: "deviceInfo"
    subPage: "qrc:/qml-psm/psm-subviews/SoftwareLicenseListView.qml"
    subPageProperties: ({ objectName: "licenceList" })
    onShown: {
        var grid = findObject(subPageItem, "licenceGrid")
        grid.currentIndex = 0
        grid.currentItem.clicked()
    }
}
