import QtQuick 2.15
import QtTest 1.2
import QtMultimedia 5.15
import Zv.Controller.EnumProvider 1.0

// The picture and video views alone, with a fake owner of the medium's life and the root
// functions recorded: what they tell the owner (drawn, ended, touched), and that they
// report no bits and choose no screen themselves.
Item {
    id: root

    width: 1280
    height: 800

    property FakeErrorController errorController: FakeErrorController {}
    property FakeMaintenanceController deviceMaintenanceController: FakeMaintenanceController {}
    property var currentError: []
    property FakeManager kx30TelegramManager: null
    property FakeMediaPlayback mediaPlaybackController: null
    property string mediaUrl: ""
    // The prepared picture's frames and their times; by default the one file of mediaUrl.
    property var frameUrls: []
    property var frameDelays: []
    property int returns: 0
    property var returnArgs: []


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
    Component { id: playbackComponent; FakeMediaPlayback {} }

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
            root.mediaPlaybackController = playbackComponent.createObject(test)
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
            tryCompare(mediaPlaybackController, "calls", ["viewShown"])
            compare(kx30TelegramManager.calls, [])
            compare(returns, 0)
        }

        // The header reads ("Ready"), the picture does not decode: nothing is reported as
        // shown, and the view hands the display back as for a picture that cannot load.
        function test_undecodablePictureReturns() {
            mediaUrl = fileUrl(harness.undecodablePicturePath())
            ignoreWarning(new RegExp(".*Error decoding: .*"))
            load("AnimatedImageView.qml")
            tryCompare(mediaPlaybackController, "calls", ["viewEnded"])
            wait(50)
            compare(mediaPlaybackController.calls, ["viewEnded"])
            compare(kx30TelegramManager.calls, [])
            compare(returns, 0)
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
            compare(mediaPlaybackController.calls, ["viewShown"])
        }

        function test_touchOnPictureReturns() {
            mediaUrl = fileUrl(harness.samplePicturePath())
            load("AnimatedImageView.qml")
            tryCompare(findChild(loader.item, "picture"), "status", Image.Ready)
            mediaPlaybackController.clear()
            mouseClick(loader.item, 300, 300)
            compare(mediaPlaybackController.calls, ["viewTouched"])
            // A second touch, and replacing the view after it handed back, report nothing more.
            mouseClick(loader.item, 300, 300)
            loader.source = ""
            wait(0)
            compare(mediaPlaybackController.calls, ["viewTouched"])
            compare(kx30TelegramManager.calls, [])
        }

        function test_pictureLoadErrorReturns() {
            mediaUrl = fileUrl("/nonexistent/0004_missing.png")
            ignoreWarning(new RegExp(".*Cannot open: file:///nonexistent/0004_missing.png"))
            load("AnimatedImageView.qml")
            tryCompare(mediaPlaybackController, "calls", ["viewEnded"])
            compare(kx30TelegramManager.calls, [])
        }

        function test_destroyingViewsReportsNothing_data() {
            return [
                { tag: "picture", view: "AnimatedImageView.qml" },
                { tag: "video", view: "VideoPlayerView.qml" }
            ]
        }

        function videoUrl() {
            var path = harness.sampleVideoPath()
            if (path === "")
                skip("gst-launch-1.0 is not installed")
            return fileUrl(path)
        }

        // Whoever replaces a view tells the owner (the window, or the owner itself chose the
        // next medium); the view neither reports bits nor chooses the next screen.
        function test_destroyingViewsReportsNothing(data) {
            mediaUrl = data.view === "VideoPlayerView.qml" ? videoUrl() : fileUrl(harness.samplePicturePath())
            load(data.view)
            wait(50)
            kx30TelegramManager.clear()
            mediaPlaybackController.clear()
            loader.source = ""
            wait(0)
            compare(kx30TelegramManager.calls, [])
            compare(mediaPlaybackController.calls, [])
            compare(returns, 0)
        }

        function test_videoErrorReturns() {
            mediaUrl = fileUrl("/nonexistent/0007_missing.avi")
            // The GStreamer back end names the file it could not open.
            ignoreWarning(new RegExp("GStreamer; Unable to pause .*0007_missing.avi"))
            ignoreWarning(new RegExp("GStreamer; Unable to play .*0007_missing.avi"))
            load("VideoPlayerView.qml")
            tryCompare(mediaPlaybackController, "calls", ["viewEnded"], 10000)
            compare(kx30TelegramManager.calls, [])
        }

        function test_viewWithoutFileHandsBack_data() {
            return test_destroyingViewsReportsNothing_data()
        }

        // A view never sits on an empty source: it hands the display back at once.
        function test_viewWithoutFileHandsBack(data) {
            mediaUrl = ""
            load(data.view)
            tryCompare(mediaPlaybackController, "calls", ["viewEnded"])
            compare(kx30TelegramManager.calls, [])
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

        function test_releaseStopsTheViewWithoutReporting_data() {
            return test_destroyingViewsReportsNothing_data()
        }

        // The window replaces a view: it stops at once and reports nothing more, also when
        // its player stops or its picture would change afterwards.
        function test_releaseStopsTheViewWithoutReporting(data) {
            mediaUrl = data.view === "VideoPlayerView.qml" ? videoUrl() : fileUrl(harness.samplePicturePath())
            load(data.view)
            wait(50)
            kx30TelegramManager.clear()
            mediaPlaybackController.clear()
            loader.item.release()
            var player = findChild(loader.item, "videoPlayer")
            if (player)
                compare(player.playbackState, MediaPlayer.StoppedState)
            mouseClick(loader.item, 300, 300)
            loader.source = ""
            wait(0)
            compare(kx30TelegramManager.calls, [])
            compare(mediaPlaybackController.calls, [])
            compare(returns, 0)
        }

        function test_touchOnVideoReturns() {
            mediaUrl = videoUrl()
            load("VideoPlayerView.qml")
            tryCompare(findChild(loader.item, "videoPlayer"), "playbackState", MediaPlayer.PlayingState, 10000)
            mediaPlaybackController.clear()
            mousePress(loader.item, 300, 300)
            mouseRelease(loader.item, 300, 300)
            compare(mediaPlaybackController.calls, ["viewTouched"])
            compare(kx30TelegramManager.calls, [])
            compare(findChild(loader.item, "videoPlayer").playbackState, MediaPlayer.StoppedState)
        }
    }
}
