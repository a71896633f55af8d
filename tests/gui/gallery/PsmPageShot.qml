import QtQuick 2.15

// One page of the service menu in its frame, with the real page controllers (service mode
// entered as the login would) and the values they start with.
Rectangle {
    id: root

    // Key of the navigation entry to show.
    property string entry: ""

    width: getMainWidth()
    height: getMainHeight()
    color: StyleController.backgroundColorPsm

    Loader {
        id: loader
        anchors.fill: parent
        onLoaded: {
            var entries = item.navigationEntries
            for (var i = 0; i < entries.length; ++i)
                if (entries[i].key === root.entry)
                    item.selectEntry(i)
            item.loadPages = true
        }
    }

    Component.onCompleted: {
        kx30TelegramManager.onPsmModeActiveChanged(true)
        loader.setSource("qrc:/qml-psm/MainView.qml", { "loadPages": false })
    }
}
