import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Window 2.15
import "qrc:/qml-extern"

// The videos page while a USB stick's pictures and videos are copied: the page opens the
// window's modal notice, which this sheet shows as the external display's window does.
PsmPageShot {
    id: sheet

    // The videos page once shown, and whether the sheet is in its window yet.
    property var videosPage: null
    readonly property bool inWindow: Window.window !== null

    entry: "videos"

    // The window's notice functions (see the external display's main document).
    function openModalNotice(iconSource, text) {
        notice.modalWindowIconSource = iconSource
        notice.modalWindowInfoText = text
        notice.open()
    }
    function closeModalNotice() {
        notice.close()
    }

    ModalDialog {
        id: notice

        buttonVisible: false
        closePolicy: Popup.NoAutoClose
    }

    // A stick announced and its copy begun, as the page hears it from its controller; the
    // notice opens once the sheet is in its window.
    function startCopy() {
        if (videosPage && inWindow && !notice.opened)
            videosPage.copyStarted(null)
    }
    onShown: {
        videosPage = page
        startCopy()
    }
    // After the notice itself has heard of the window.
    onInWindowChanged: Qt.callLater(startCopy)
}
