import QtQuick 2.15

// The welcome screen's media of the videos page (more than a page holds).
PsmPageShot {
    entry: "videos"
    subPage: "qrc:/qml-psm/psm-subviews/VideosAndPicturesWelcomeScreenView.qml"
    subPageProperties: ({ objectName: "welcomeMedia" })
}
