import QtQuick 2.15
import Zv.Controller.EnumProvider 1.0
import Zv.Controller.LampsSetupController 1.0

// A lamp group's slider: the track follows the reported level, a drag asks for a level,
// plus steps up, minus steps down or (at the lowest step) switches the group off as the
// controller's rules say. The wrappers set the group, range, icon and requests.
ZvSlider {
    id: lampSlider

    property int group: LampsSetupController.BodyLampGroup
    property string iconName: ""
    property bool locked: false
    // Minus with the switch-off rules (sliders of the main lamp page); without them minus
    // only steps down while the track is above its lower end.
    property bool offRules: true
    // Names of the controller's requests: level, step up, step down, off.
    property string setRequest: ""
    property string increaseRequest: ""
    property string decreaseRequest: ""
    property string offRequest: ""

    // How long minus must be held at the lowest step of a group with a delayed off.
    property int switchOffHoldInterval: 3000
    // The off hint was given during this press of minus.
    property bool offHintGiven: false
    // The level the last drag asked for; -1 until the first drag moves the track.
    property int lastDragLevel: -1
    // A report came while the finger was on the track, after the track's last request.
    // It is shown when the finger lifts: under the finger the track stays where it is,
    // and the drag asks for each level once, whatever the main control reports meanwhile.
    property bool reportWhileDragging: false

    width: 703
    height: 84
    decreaseImageSourcePath: "qrc:/media-intern/icons/" + StyleController.iconSet + iconName
    decreaseImageLeftMargin: 10
    isEnabled: !locked
    sliderLocked: locked
    opacity: locked ? 0.5 : 1.0

    function request(name, argument) {
        if (argument === undefined)
            lampsSetupController[name]()
        else
            lampsSetupController[name](argument)
    }

    // An off group (0x80 as well as 0) stands at the lowest position, so plus steps up
    // from there.
    function showReported() {
        reportWhileDragging = false
        currentVal = lampsSetupController.shownLevel(group)
        lastDragLevel = -1
    }

    function reported() {
        if (sliderPressed)
            reportWhileDragging = true
        else
            showReported()
    }

    function switchOff() {
        request(offRequest)
    }

    Component.onCompleted: showReported()

    // Every report puts the track back to the reported level, also when it is unchanged.
    Connections {
        target: lampsSetupController
        function onBodyLampValueChanged() { if (lampSlider.group === LampsSetupController.BodyLampGroup) lampSlider.reported() }
        function onFaceLampValueChanged() { if (lampSlider.group === LampsSetupController.FaceLampGroup) lampSlider.reported() }
        function onLedLampValueChanged() { if (lampSlider.group === LampsSetupController.LedLampGroup) lampSlider.reported() }
        function onActiveLightValueChanged() { if (lampSlider.group === LampsSetupController.ActiveLightGroup) lampSlider.reported() }
    }

    onSliderPressedChanged: {
        if (!sliderPressed && reportWhileDragging)
            showReported()
    }

    onSliderMovedVal: {
        if (locked)
            return
        // Only a whole level the drag has not asked for yet is sent.
        var level = Math.round(value)
        var wanted = lampsSetupController.dragLevel(group, level)
        if (wanted === 0) {
            if (lastDragLevel !== 0) {
                reportWhileDragging = false
                switchOff()
            }
            lastDragLevel = 0
            return
        }
        if (level === 0)
            currentVal = wanted
        if (wanted !== lastDragLevel) {
            reportWhileDragging = false
            request(setRequest, wanted)
        }
        lastDragLevel = wanted
    }

    onValueIncreased: {
        if (currentVal < toValue)
            request(increaseRequest)
    }

    onValueDecreased: {
        if (!offRules) {
            if (currentVal > fromValue)
                request(decreaseRequest)
            return
        }
        switch (lampsSetupController.minusAction(group)) {
        case LampsSetupController.MinusStepDown:
            request(decreaseRequest)
            break
        case LampsSetupController.MinusSwitchOff:
            switchOff()
            break
        case LampsSetupController.MinusHoldToSwitchOff:
            if (!offHintGiven) {
                kx30TelegramManager.onVoiceGuideTrackToPlay(EnumProviderClass.INFO_SLIDER_OFF)
                offHintGiven = true
            }
            if (!switchOffTimer.running)
                switchOffTimer.start()
            break
        default:
            break
        }
    }

    onReleasedDecreaseBtn: {
        offHintGiven = false
        switchOffTimer.stop()
    }

    Timer {
        id: switchOffTimer

        interval: lampSlider.switchOffHoldInterval
        repeat: false
        onTriggered: {
            if (lampSlider.lampMinimum() === 0)
                lampSlider.switchOff()
        }
    }

    function lampMinimum() {
        switch (group) {
        case LampsSetupController.BodyLampGroup: return lampsSetupController.bodyLampMinValue
        case LampsSetupController.FaceLampGroup: return lampsSetupController.faceLampMinValue
        case LampsSetupController.LedLampGroup: return lampsSetupController.ledLampMinValue
        default: return lampsSetupController.activeLightMinValue
        }
    }
}
