import QtQuick 2.15

// A comfort level slider (fans, climate): the track follows the reported level, a drag
// asks for a whole level, minus and plus step while the track is inside its range.
ZvSlider {
    id: levelSlider

    property var controller
    property int reportedValue: 0
    property bool followReports: true
    // Names of the controller's requests: level, step up, step down.
    property string setRequest: ""
    property string increaseRequest: ""
    property string decreaseRequest: ""
    // The level the last drag sent; the reported level until the first drag.
    property int rememberedLevel: reportedValue
    property bool dragged: false

    width: 703
    height: 84

    function call(name, argument) {
        if (argument === undefined)
            controller[name]()
        else
            controller[name](argument)
    }

    Component.onCompleted: currentVal = reportedValue
    onReportedValueChanged: {
        if (followReports)
            currentVal = reportedValue
        if (!dragged)
            rememberedLevel = reportedValue
    }

    // Fractional positions of the track never repeat the same request.
    onSliderMovedVal: {
        var level = Math.round(value)
        if (level === rememberedLevel)
            return
        dragged = true
        rememberedLevel = level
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
