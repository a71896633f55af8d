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
    // Sound sub-pages open further pages through the page they were opened from.
    property bool subPageGetsPage: false

    // Called with the loaded page after the sub-page and the answers, for editors that the
    // page itself opens (optional).
    property var openOnPage: null

    // After the page (and its sub-page) is shown: documents go on from here (more pages,
    // typed keys).
    signal shown(var page, var subPageItem)

    // The first item named so below root (depth first), null when there is none.
    function findObject(root, name) {
        if (!root)
            return null
        if (root.objectName === name)
            return root
        var kids = root.children || []
        for (var i = 0; i < kids.length; ++i) {
            var found = shot.findObject(kids[i], name)
            if (found)
                return found
        }
        return null
    }

    // Types the keys into the keypad page's field.
    function typeKeys(keypad, keys) {
        for (var i = 0; i < keys.length; ++i)
            keypad.textField.insertText(keys.charAt(i))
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
        var page = view.pageLoader.item
        var sub = null
        if (shot.subPage !== "") {
            var properties = Object.assign({}, shot.subPageProperties)
            if (shot.subPageGetsPage)
                properties.page = page
            sub = page.addToStack(shot.subPage, properties)
        }
        // After the sub-page has asked: its rows come alive with the answers, as they do
        // with the main control's.
        for (var a = 0; a < shot.answers.length; ++a) {
            var n = shot.answers[a][0]
            harness.inject(0x08, 0x09, [n & 0xFF, n >> 8].concat(shot.answers[a][1]))
        }
        if (shot.openOnPage)
            shot.openOnPage(page)
        shot.shown(page, sub)
    }
}
