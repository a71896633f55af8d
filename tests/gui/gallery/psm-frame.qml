import QtQuick 2.15

// The service menu's frame: top bar, navigation and an empty page area (the pages are
// separate documents).
Rectangle {
    width: getMainWidth()
    height: getMainHeight()
    color: StyleController.backgroundColorPsm

    Loader {
        id: loader
        anchors.fill: parent
        Component.onCompleted: setSource("qrc:/qml-psm/MainView.qml", { "loadPages": false })
    }
}
