import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import QtGraphicalEffects 1.15
import "psm-custom-helper-items"
import "psm-custom-helper-items/PsmRefresh.js" as PsmRefresh

// The open service menu: top bar, navigation column, the page loader, back handling
// and the refresh timer that keeps service mode alive while the user works.
GridLayout {
    id: root

    objectName: "psmMainView"

    // Interval of the keep-alive refresh; the page's presses start it.
    property int refreshInterval: 1000
    // Tests keep the pages unloaded and only follow the chosen source.
    property bool loadPages: true
    readonly property alias pageLoader: pageLoader
    readonly property alias refreshTimer: refreshTimer
    readonly property alias topBar: topBar
    property int activeIndex: 0

    // Navigation entries: text, page document, shown.
    readonly property var navigationEntries: [
        { key: "views", text: translationController.emptyString + qsTr("Anzeigen & Bedienung"),
          page: "ViewsAndOperationView.qml", shown: true },
        { key: "videos", text: translationController.emptyString + qsTr("Videos & Bilder"),
          page: "VideosAndPicturesView.qml", shown: !kx30TelegramManager.isInternalDisplay() },
        { key: "lighting", text: translationController.emptyString + qsTr("Beleuchtung"),
          page: "LightingView.qml", shown: true },
        { key: "sound", text: translationController.emptyString + qsTr("Sound"),
          page: "SoundView.qml", shown: true },
        { key: "climate", text: translationController.emptyString + qsTr("Klima & Lüftung"),
          page: "KalvorAndFanView.qml", shown: true },
        { key: "brumix", text: translationController.emptyString + qsTr("BRUMIX & AROMA"),
          page: "BrumixAndAromaView.qml", shown: true },
        { key: "hours", text: translationController.emptyString + qsTr("Betriebsstunden"),
          page: "OperatingHoursView.qml", shown: true },
        { key: "deviceInfo", text: translationController.emptyString + qsTr("Geräte-Infos"),
          page: "DeviceInfoView.qml", shown: true },
        { key: "network", text: translationController.emptyString + qsTr("Netzwerkeinstellungen"),
          page: "NetworkSettingsView.qml", shown: true },
        { key: "factory", text: translationController.emptyString + qsTr("Werksbetrieb"),
          page: "FactoryOperationView.qml",
          // The page controllers come and go with the data controller.
          shown: typeof deviceInfoControllerPsm !== "undefined" && deviceInfoControllerPsm
                 ? deviceInfoControllerPsm.factoryOperationEnabled : false }
    ]

    readonly property int shownEntryCount: {
        var n = 0
        for (var i = 0; i < navigationEntries.length; ++i)
            if (navigationEntries[i].shown)
                ++n
        return Math.max(1, n)
    }

    signal topBackButtonClicked()

    function setMainViewLoaderSource(newSource) {
        pageLoader.source = ""
        pageLoader.source = newSource
    }

    function setTopBackButtonText(text) {
        topBar.topBartext = text
    }

    function refreshPsmTimerRunning(running) {
        if (running) {
            // A start while it runs changes nothing: one refresh now, one a second later.
            if (!refreshTimer.running) {
                PsmRefresh.refresh()
                refreshTimer.start()
            }
        } else {
            refreshTimer.stop()
        }
    }

    // Pops the top item of a page's stack; an editing page created at run time
    // ("dynamic...") is destroyed. Pages call it after a confirmed edit as well.
    function popAndDestroy(stackView) {
        if (!stackView || stackView.depth <= 1)
            return false
        // A page of the menu knows which of its sub-pages it created.
        if (typeof stackView.backButtonClicked === "function") {
            stackView.backButtonClicked()
            return true
        }
        var popped = stackView.pop(StackView.Immediate)
        if (popped && String(popped.objectName).indexOf("dynamic") !== -1)
            popped.destroy()
        return true
    }

    function selectEntry(index) {
        activeIndex = index
        setMainViewLoaderSource(navigationEntries[index].page)
    }

    anchors.fill: parent
    columns: 2
    rowSpacing: 0
    columnSpacing: 0

    onTopBackButtonClicked: {
        var page = pageLoader.item
        if (page && page.depth !== undefined && page.depth > 1)
            popAndDestroy(page)
        else
            kx30TelegramManager.stopPsmMode()
    }

    PsmTopBar {
        id: topBar

        objectName: "psmMainTopBar"
        z: 2
        Layout.columnSpan: 2
        Layout.fillWidth: true
        Layout.preferredHeight: Math.round(getMainHeight() * 0.125)
        onBackButtonClicked: root.topBackButtonClicked()

        // The drop shadow is a shader effect, which the software renderer does not draw:
        // there a layer with it would hide the whole bar. A plain gradient stands in.
        readonly property bool shaderShadow: GraphicsInfo.api !== GraphicsInfo.Unknown
                                             && GraphicsInfo.api !== GraphicsInfo.Software
        layer.enabled: shaderShadow
        layer.effect: DropShadow {
            color: StyleController.buttonShadowColor
            verticalOffset: 5
            radius: 8
            samples: 17
        }

        Rectangle {
            objectName: "psmTopBarPlainShadow"
            visible: !topBar.shaderShadow
            anchors.top: parent.bottom
            anchors.left: parent.left
            anchors.right: parent.right
            height: 8
            gradient: Gradient {
                GradientStop { position: 0.0; color: StyleController.buttonShadowColor }
                GradientStop { position: 1.0; color: "transparent" }
            }
        }
    }

    Rectangle {
        id: navigation

        objectName: "psmNavigation"
        Layout.preferredWidth: Math.round(getMainWidth() * 0.25781)
        Layout.fillHeight: true
        color: StyleController.navButtonColorPsm

        Flickable {
            anchors.fill: parent
            contentHeight: navColumn.height
            boundsBehavior: Flickable.StopAtBounds
            clip: true

            Column {
                id: navColumn

                width: parent.width

                Repeater {
                    model: root.navigationEntries.length
                    PsmNavigationButton {
                        objectName: "psmNav_" + root.navigationEntries[index].key
                        width: navColumn.width
                        // Every entry fits the column without scrolling.
                        height: Math.min(Math.round(getMainHeight() * 0.1),
                                         Math.floor(navigation.height / root.shownEntryCount))
                        visible: root.navigationEntries[index].shown
                        buttonText: root.navigationEntries[index].text
                        active: root.activeIndex === index
                        onClicked: root.selectEntry(index)
                    }
                }
            }
        }
    }

    Loader {
        id: pageLoader

        objectName: "psmPageLoader"
        Layout.fillWidth: true
        Layout.fillHeight: true
        active: root.loadPages
        // A page that cannot be loaded leaves the area empty.
    }

    // The page area's own background: the root document may reset the window's colour
    // after loading.
    Rectangle {
        parent: pageLoader
        anchors.fill: parent
        z: -1
        color: StyleController.backgroundColorPsm
    }

    Timer {
        id: refreshTimer

        interval: root.refreshInterval
        repeat: false
        onTriggered: PsmRefresh.refresh()
    }

    Component.onCompleted: {
        kx30TelegramManager.requestFactoryOperationTelegram()
        setBackgroundColor(StyleController.backgroundColorPsm)
        selectEntry(0)
    }

    Component.onDestruction: {
        if (!kx30TelegramManager.isInternalDisplay())
            setBackgroundColor(StyleController.backgroundColorExtern)
    }
}
