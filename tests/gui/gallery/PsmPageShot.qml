import QtQuick 2.15

// A service-menu page in the open menu: frame, navigation and the page chosen by its
// navigation key, with the main control's answers to its reads.
Rectangle {
    id: shot

    // Navigation key of the page (see MainView's entries).
    property string entry: ""
    // Answers: [paragraph, [value bytes]] pairs.
    property var answers: []
    // A sub-page of the page to show on top of it (qrc URL), with its properties.
    property string subPage: ""
    property var subPageProperties: ({})
    // Called with the loaded page after the answers and the sub-page, for editors that
    // the page itself opens (optional).
    property var openOnPage: null

    // The item named `name` below `item`, or null.
    function findByName(item, name) {
        if (!item)
            return null
        if (item.objectName === name)
            return item
        for (var i = 0; i < item.children.length; ++i) {
            var found = shot.findByName(item.children[i], name)
            if (found)
                return found
        }
        return null
    }

    width: getMainWidth()
    height: getMainHeight()
    color: StyleController.backgroundColorPsm

    Loader {
        id: loader
        anchors.fill: parent
    }

    Component.onCompleted: {
        harness.setServiceMenuActive(true)
        loader.setSource("qrc:/qml-psm/MainView.qml")
        var view = loader.item
        for (var i = 0; i < view.navigationEntries.length; ++i)
            if (view.navigationEntries[i].key === shot.entry)
                view.selectEntry(i)
        for (var a = 0; a < shot.answers.length; ++a) {
            var n = shot.answers[a][0]
            harness.inject(0x08, 0x09, [n & 0xFF, n >> 8].concat(shot.answers[a][1]))
        }
        if (shot.subPage !== "")
            view.pageLoader.item.addToStack(shot.subPage, shot.subPageProperties)
        if (shot.openOnPage)
            shot.openOnPage(view.pageLoader.item)
    }
}
