import QtQuick 2.15
import QtTest 1.2
import QtMultimedia 5.15
import Zv.Controller.EnumProvider 1.0

// The picture and video views alone, with a fake manager and the root functions recorded:
// the bits they report and when they hand the display back.
Item {
    id: root

    width: 1280
    height: 800

    property FakeErrorController errorController: FakeErrorController {}
    property FakeMaintenanceController deviceMaintenanceController: FakeMaintenanceController {}
    property var currentError: []
    property FakeManager kx30TelegramManager: null
    property string mediaUrl: ""
    // The prepared picture's frames and their times; by default the one file of mediaUrl.
    property var frameUrls: []
    property var frameDelays: []
    property int returns: 0
    property var returnArgs: []

    readonly property int videoBit: EnumProviderClass.VIDEO_IS_RUNNING
    readonly property int imageBit: EnumProviderClass.MEDIA_CONTENT_IS_IMAGE
    readonly property int userBit: EnumProviderClass.USER_OPERATION_ACTIVE

    // The root document's functions as the views call them.
    function getMainWidth() { return 1280 }
    function getMainHeight() { return 800 }
    function selectedMediaUrl() { return mediaUrl }
    function pictureFrameCount() { return frameUrls.length > 0 ? frameUrls.length : (mediaUrl === "" ? 0 : 1) }
    function pictureFrameUrl(index) { return frameUrls.length > 0 ? frameUrls[index] : mediaUrl }
    function pictureFrameDelay(index) { return frameDelays.length > 0 ? frameDelays[index] : 0 }
    function handleVideoplayingState(start) {
        returns++
        var list = returnArgs
        list.push(start)
        root.returnArgs = list
    }

    Component { id: managerComponent; FakeManager {} }

    Loader {
        id: loader

        anchors.fill: parent
    }

    TestCase {
        id: test

        name: "MediaViews"
        when: windowShown

        function init() {
            root.kx30TelegramManager = managerComponent.createObject(test)
            root.returns = 0
            root.returnArgs = []
            root.frameUrls = []
            root.frameDelays = []
        }

        function cleanup() {
            loader.source = ""
            wait(0)
        }

        function fileUrl(path) {
            return "file://" + path
        }

        function load(view) {
            loader.source = "qrc:/qml-extern/" + view
            tryCompare(loader, "status", Loader.Ready)
        }

        function test_pictureReadySetsBothBits() {
            mediaUrl = fileUrl(harness.samplePicturePath())
            load("AnimatedImageView.qml")
            tryCompare(findChild(loader.item, "picture"), "status", Image.Ready)
            tryCompare(kx30TelegramManager, "calls", [["unit", videoBit, true], ["unit", imageBit, true]])
            compare(returns, 0)
        }

        // The header reads ("Ready"), the picture does not decode: nothing is reported as
        // shown, and the view hands the display back as for a picture that cannot load.
        function test_undecodablePictureReturns() {
            mediaUrl = fileUrl(harness.undecodablePicturePath())
            ignoreWarning(new RegExp(".*Error decoding: .*"))
            load("AnimatedImageView.qml")
            tryCompare(root, "returns", 1)
            compare(returnArgs, [false])
            compare(kx30TelegramManager.unitCalls(), [[videoBit, false], [imageBit, false]])
            wait(50)
            compare(returns, 1)
        }

        // An animation shows its prepared frames in turn, each for its own time, over and
        // over; the picture counts as shown once, from its first frame.
        function test_animationShowsEveryFrame() {
            var picture = fileUrl(harness.samplePicturePath())
            mediaUrl = picture
            frameUrls = [picture + "#0", picture + "#1", picture + "#2"]
            frameDelays = [40, 20, 60]
            load("AnimatedImageView.qml")
            var image = findChild(loader.item, "picture")
            compare(String(image.source), frameUrls[0])
            compare(String(image.file), picture)
            var seen = []
            var note = function () { seen.push(String(image.source)) }
            image.sourceChanged.connect(note)
            tryVerify(function () { return seen.length >= 5 }, 5000)
            image.sourceChanged.disconnect(note)
            compare(seen.slice(0, 5), [frameUrls[1], frameUrls[2], frameUrls[0], frameUrls[1], frameUrls[2]])
            compare(kx30TelegramManager.calls, [["unit", videoBit, true], ["unit", imageBit, true]])
        }

        function test_touchOnPictureReturns() {
            mediaUrl = fileUrl(harness.samplePicturePath())
            load("AnimatedImageView.qml")
            tryCompare(findChild(loader.item, "picture"), "status", Image.Ready)
            kx30TelegramManager.clear()
            mouseClick(loader.item, 300, 300)
            compare(kx30TelegramManager.unitCalls(), [[videoBit, false], [imageBit, false], [userBit, true]])
            compare(returnArgs, [false])
            // Replacing the view after it handed back reports nothing more.
            loader.source = ""
            wait(0)
            compare(returnArgs, [false])
        }

        function test_pictureLoadErrorReturns() {
            mediaUrl = fileUrl("/nonexistent/0004_missing.png")
            ignoreWarning(new RegExp(".*Cannot open: file:///nonexistent/0004_missing.png"))
            load("AnimatedImageView.qml")
            tryCompare(root, "returns", 1)
            compare(returnArgs, [false])
            compare(kx30TelegramManager.unitCalls(), [[videoBit, false], [imageBit, false]])
        }

        function test_destroyingViewsClearsBits_data() {
            return [
                { tag: "picture", view: "AnimatedImageView.qml", bits: [[EnumProviderClass.VIDEO_IS_RUNNING, false], [EnumProviderClass.MEDIA_CONTENT_IS_IMAGE, false]] },
                { tag: "video", view: "VideoPlayerView.qml", bits: [[EnumProviderClass.VIDEO_IS_RUNNING, false]] }
            ]
        }

        function videoUrl() {
            var path = harness.sampleVideoPath()
            if (path === "")
                skip("gst-launch-1.0 is not installed")
            return fileUrl(path)
        }

        function test_destroyingViewsClearsBits(data) {
            mediaUrl = data.view === "VideoPlayerView.qml" ? videoUrl() : fileUrl(harness.samplePicturePath())
            load(data.view)
            wait(50)
            kx30TelegramManager.clear()
            loader.source = ""
            wait(0)
            compare(kx30TelegramManager.unitCalls(), data.bits)
            // A replaced view does not choose the next screen.
            compare(returns, 0)
        }

        function test_videoErrorReturns() {
            mediaUrl = fileUrl("/nonexistent/0007_missing.avi")
            // The GStreamer back end names the file it could not open.
            ignoreWarning(new RegExp("GStreamer; Unable to pause .*0007_missing.avi"))
            ignoreWarning(new RegExp("GStreamer; Unable to play .*0007_missing.avi"))
            load("VideoPlayerView.qml")
            tryCompare(root, "returns", 1, 10000)
            compare(returnArgs, [false])
            var video = kx30TelegramManager.unitCalls().filter(function (c) { return c[0] === root.videoBit })
            compare(video[video.length - 1], [videoBit, false])
        }

        function test_viewWithoutFileHandsBack_data() {
            return [
                { tag: "picture", view: "AnimatedImageView.qml", bits: [[EnumProviderClass.VIDEO_IS_RUNNING, false], [EnumProviderClass.MEDIA_CONTENT_IS_IMAGE, false]] },
                { tag: "video", view: "VideoPlayerView.qml", bits: [[EnumProviderClass.VIDEO_IS_RUNNING, false]] }
            ]
        }

        // A view never sits on an empty source: it hands the display back at once.
        function test_viewWithoutFileHandsBack(data) {
            mediaUrl = ""
            load(data.view)
            tryCompare(root, "returns", 1)
            compare(returnArgs, [false])
            compare(kx30TelegramManager.unitCalls(), data.bits)
        }

        function test_viewKeepsTheFileItOpenedWith_data() {
            return [
                { tag: "picture", view: "AnimatedImageView.qml", child: "picture" },
                { tag: "video", view: "VideoPlayerView.qml", child: "videoPlayer" }
            ]
        }

        // The next selection changes what the window would hand a new view, never the
        // file of the open one.
        function test_viewKeepsTheFileItOpenedWith(data) {
            var first = data.child === "picture" ? fileUrl(harness.samplePicturePath()) : videoUrl()
            mediaUrl = first
            load(data.view)
            var media = findChild(loader.item, data.child)
            compare(String(media.source), first)
            mediaUrl = fileUrl("/media/sd_card/de_de/1002_unchecked.png")
            wait(50)
            compare(String(media.source), first)
        }

        function test_releaseClearsBitsWithoutChoosingAScreen_data() {
            return test_destroyingViewsClearsBits_data()
        }

        // The window replaces a view: the bits go at once, the window chooses the screen.
        function test_releaseClearsBitsWithoutChoosingAScreen(data) {
            mediaUrl = data.view === "VideoPlayerView.qml" ? videoUrl() : fileUrl(harness.samplePicturePath())
            load(data.view)
            wait(50)
            kx30TelegramManager.clear()
            loader.item.release()
            compare(kx30TelegramManager.unitCalls(), data.bits)
            loader.source = ""
            wait(0)
            compare(kx30TelegramManager.unitCalls(), data.bits)
            compare(returns, 0)
        }

        function test_touchOnVideoReturns() {
            mediaUrl = videoUrl()
            load("VideoPlayerView.qml")
            tryCompare(findChild(loader.item, "videoPlayer"), "playbackState", MediaPlayer.PlayingState, 10000)
            kx30TelegramManager.clear()
            mousePress(loader.item, 300, 300)
            mouseRelease(loader.item, 300, 300)
            compare(kx30TelegramManager.unitCalls(), [[userBit, true], [videoBit, false]])
            compare(returnArgs, [false])
            compare(findChild(loader.item, "videoPlayer").playbackState, MediaPlayer.StoppedState)
        }
    }
}
