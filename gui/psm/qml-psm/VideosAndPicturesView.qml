import QtQuick 2.15
import "psm-custom-helper-items"
import "psm-page-items"
import "psm-subviews"
import "psm-custom-helper-items/PsmRefresh.js" as PsmRefresh

// Media of the welcome and cooling screens; media from a USB stick are copied here.
PsmPage {
    id: root

    objectName: "videosAndPicturesView"
    readonly property string subviews: "qrc:/qml-psm/psm-subviews/"
    // Copies started here and not ended yet; while there are any, the external display's
    // modal dialog holds the whole display (no button), so nothing can be navigated.
    property int runningCopies: 0

    controller: videosAndPicturesController
    // The menu may close during a copy: the dialog does not outlive the page.
    Component.onDestruction: if (runningCopies > 0) closeModalNotice()

    function copyStarted(info) {
        if (runningCopies++ === 0)
            openModalNotice("qrc:/media-psm/icons/media_file_transfer.png",
                            translationController.emptyString + qsTr("Bilder / Videos werden hinzugefügt."))
        copyRefresh.start()
        videosAndPicturesController.copyingMediaFileIsRunning(info)
    }

    function copyFinished() {
        if (runningCopies > 0 && --runningCopies > 0)
            return
        closeModalNotice()
        copyRefresh.stop()
    }

    Connections {
        target: videosAndPicturesController
        function onCopyingMediaFileStarted(info) { root.copyStarted(info) }
        function onCopyingMediaFileFinished() { root.copyFinished() }
    }

    // A line below the rows that says what the page cannot do or did not do.
    component Notice: Text {
        // The list's row height.
        property real rowHeight: 0

        width: parent.width
        height: visible ? rowHeight : 0
        leftPadding: width * 0.03
        rightPadding: width * 0.03
        verticalAlignment: Text.AlignVCenter
        wrapMode: Text.WordWrap
        maximumLineCount: 2
        elide: Text.ElideRight
        color: StyleController.textColor1
        font.family: StyleController.font1
        font.pixelSize: Math.round(rowHeight * 0.3)
    }

    Timer {
        id: copyRefresh

        interval: 1000
        repeat: true
        onTriggered: PsmRefresh.refresh()
    }

    initialItem: PsmRowList {
        id: rows

        objectName: "videosRows"

        VideosAndPicturesScreenRow {
            objectName: "rowWelcome"
            width: parent.width
            descriptionText: translationController.emptyString + qsTr("Welcome Screen")
            loop: videosAndPicturesController.welcomeScreenVideoLoop
            sound: videosAndPicturesController.welcomeScreenVideoSound
            loopAnswered: videosAndPicturesController.welcomeScreenVideoLoopChanged
            soundAnswered: videosAndPicturesController.welcomeScreenVideoSoundChanged
            onLoopToggled: videosAndPicturesController.setWelcomeScreenVideoLoop(on)
            onSoundToggled: videosAndPicturesController.setWelcomeScreenVideoSound(on)
            onClicked: root.addToStack(root.subviews + "VideosAndPicturesWelcomeScreenView.qml",
                                       {objectName: "welcomeMedia"})
        }
        VideosAndPicturesScreenRow {
            objectName: "rowCooling"
            width: parent.width
            descriptionText: translationController.emptyString + qsTr("Lüfternachlauf Screen")
            loop: videosAndPicturesController.coolingScreenVideoLoop
            sound: videosAndPicturesController.coolingScreenVideoSound
            loopAnswered: videosAndPicturesController.coolingScreenVideoLoopChanged
            soundAnswered: videosAndPicturesController.coolingScreenVideoSoundChanged
            onLoopToggled: videosAndPicturesController.setCoolingScreenVideoLoop(on)
            onSoundToggled: videosAndPicturesController.setCoolingScreenVideoSound(on)
            onClicked: root.addToStack(root.subviews + "VideosAndPicturesCoolingScreenView.qml",
                                       {objectName: "coolingMedia"})
        }
        // The display cannot take stick announcements now (their socket's name is held).
        Notice {
            objectName: "sticksUnreadable"
            rowHeight: rows.rowHeight
            visible: !videosAndPicturesController.usbSticksReadable
            text: translationController.emptyString + qsTr("USB-Sticks können zurzeit nicht gelesen werden.")
        }
        // The last copy did not take the stick's maker media: the card has no room for
        // them beside the ones it holds, which stay.
        Notice {
            objectName: "makerMediaWithoutRoom"
            rowHeight: rows.rowHeight
            visible: videosAndPicturesController.makerMediaWithoutRoom
            text: translationController.emptyString
                  + qsTr("Die neuen Orvane Bilder / Videos passen nicht neben die bisherigen auf die SD-Karte. Die bisherigen bleiben.")
        }
        // The last copy left studio files of the stick out: the card had no room for them.
        Notice {
            objectName: "studioMediaWithoutRoom"
            rowHeight: rows.rowHeight
            visible: videosAndPicturesController.studioMediaWithoutRoom
            text: translationController.emptyString
                  + qsTr("Nicht alle eigenen Bilder / Videos des USB-Sticks passen auf die SD-Karte.")
        }
    }
}
