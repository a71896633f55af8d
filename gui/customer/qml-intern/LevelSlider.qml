import QtQuick 2.15

// A comfort level slider (fans, climate): the track follows the reported level, a drag
// asks for a whole level, minus and plus step while the track is inside its range.
ZvSlider {
    id: levelSlider

    property var controller
    property int reportedValue: 0
    // The controller property reportedValue mirrors; the controller's levelReported(name)
    // tells of every report of it, changed or not.
    property string levelProperty: ""
    // Names of the controller's requests: level, step up, step down.
    property string setRequest: ""
    property string increaseRequest: ""
    property string decreaseRequest: ""
    // A drag sends only a level that differs from this one: the reported level since the
    // last report, else the level the track last asked for.
    property int rememberedLevel: 0
    // A report came while the finger was on the track, after the track's last request;
    // the track shows it when the finger lifts, so it never jumps under the finger.
    property bool reportWhileDragging: false

    width: 703
    height: 84

    function call(name, argument) {
        if (argument === undefined)
            controller[name]()
        else
            controller[name](argument)
    }

    function showReported() {
        reportWhileDragging = false
        currentVal = reportedValue
        rememberedLevel = reportedValue
    }

    Component.onCompleted: showReported()

    Connections {
        target: levelSlider.controller
        function onLevelReported(level) {
            if (level !== levelSlider.levelProperty)
                return
            if (levelSlider.sliderPressed)
                levelSlider.reportWhileDragging = true
            else
                levelSlider.showReported()
        }
    }

    onSliderPressedChanged: {
        if (!sliderPressed && reportWhileDragging)
            showReported()
    }

    // A report gives the level before its limits, and the track cuts a level to the
    // limits it has: once new limits are there, the track takes its level again.
    onFromValueChanged: if (!sliderPressed) currentVal = rememberedLevel
    onToValueChanged: if (!sliderPressed) currentVal = rememberedLevel

    // Fractional positions of the track never repeat the same request.
    onSliderMovedVal: {
        var level = Math.round(value)
        if (level === rememberedLevel)
            return
        rememberedLevel = level
        reportWhileDragging = false
        call(setRequest, level)
    }

    onValueDecreased: {
        if (currentVal > fromValue)
            call(decreaseRequest)
    }

    onValueIncreased: {
        if (currentVal < toValue)
            call(increaseRequest)
    }
}
