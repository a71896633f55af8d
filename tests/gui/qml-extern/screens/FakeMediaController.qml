import QtQuick 2.15

// Stands in for the media library: the selected file, whether it exists and is a video,
// and a record of the signature checks asked for.
QtObject {
    property string selectedMediaFile: ""
    property bool exists: true
    property bool isSelectedMediaVideo: false
    property var checks: []
    property bool picturesReadable: true
    // Pictures asked to be prepared, in order; answered on the next turn of the event loop
    // unless a test answers them itself.
    property var pictureRequests: []
    property bool answerPictures: true
    property int cancels: 0

    signal playVerifiedMediaFile()
    signal errorPlayMediaFile(string error)
    signal picturePrepared(string path, bool ok)

    function selectedMediaExists() { return exists && selectedMediaFile !== "" }
    function isSystemContent(file) {
        var name = file.substring(file.lastIndexOf("/") + 1)
        var n = parseInt(name.substring(0, 4), 10)
        return /^\d{4}/.test(name) && ((n >= 1001 && n <= 1099) || (n >= 2001 && n <= 2099))
    }
    function checkMediaFileSigning(file) {
        var list = checks
        list.push(file)
        checks = list
    }
    function preparePicture(path) {
        var list = pictureRequests
        list.push(path)
        pictureRequests = list
        if (answerPictures) {
            var ok = picturesReadable
            Qt.callLater(function () { picturePrepared(path, ok) })
        }
    }
    function cancelPicture() { cancels++ }
    function releasePictureFrames() {}
    // One frame: the harness's sample picture.
    function pictureFrameCount() { return 1 }
    function pictureFrameUrl(index) { return index === 0 ? "file://" + harness.samplePicturePath() : "" }
    function pictureFrameDelay(index) { return 0 }
    // The views are handed a real sample file of the medium's kind, whatever its name.
    function fileUrl(path) {
        if (path === "")
            return ""
        return "file://" + (/\.mp4$/i.test(path) ? harness.sampleVideoPath() : harness.samplePicturePath())
    }
}
