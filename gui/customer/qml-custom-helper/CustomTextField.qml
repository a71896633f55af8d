import QtQuick 2.15
import QtQuick.Controls 2.15

// A text field that only a keypad fills: digits go in group by group over the mask's
// separators, a backspace takes the last one out, and every change reports whether the
// text is complete and valid.
Item {
    id: root

    property alias textField: field
    // A regular expression the text must match (on top of the mask).
    property var textInputValidator: /.*/
    property string inputTextMask: ""
    // Number of separators of the mask, as the pages give it. The insert and remove
    // positions are taken from the mask itself, so a wrong count cannot make a digit
    // overwrite another.
    property int inputMaskSpecialCharValue: 0
    property int maxValue: -1
    property real textFieldFontSize: 24
    property real textFieldLetterSpacing: 0
    property bool dateField: false
    property bool ipField: false

    signal acceptedInput(bool accept)

    implicitWidth: 240
    implicitHeight: 60

    // Positions of the mask that take input; the others are separators.
    readonly property var inputPositions: maskInputPositions(field.inputMask)
    readonly property string blankChar: maskBlank(field.inputMask)

    function maskBlank(mask) {
        var i = mask.lastIndexOf(";")
        return (i >= 0 && i + 1 < mask.length) ? mask.charAt(i + 1) : " "
    }

    function maskInputPositions(mask) {
        var positions = []
        if (!mask)
            return positions
        var body = mask
        var semicolon = mask.lastIndexOf(";")
        if (semicolon >= 0)
            body = mask.substring(0, semicolon)
        var pos = 0
        for (var i = 0; i < body.length; ++i) {
            var c = body.charAt(i)
            if (c === "\\") {
                ++i
                ++pos
            } else if (c === ">" || c === "<" || c === "!") {
                continue
            } else {
                if ("AaNnXx90Dd#HhBb".indexOf(c) >= 0)
                    positions.push(pos)
                ++pos
            }
        }
        return positions
    }

    // Index into inputPositions of the last filled position, -1 if none.
    function lastFilled() {
        var shown = field.displayText
        for (var i = inputPositions.length - 1; i >= 0; --i) {
            var c = shown.charAt(inputPositions[i])
            if (c !== "" && c !== blankChar)
                return i
        }
        return -1
    }

    function insertText(t) {
        if (inputPositions.length === 0) {
            field.insert(field.text.length, t)
            return
        }
        var next = lastFilled() + 1
        if (next < inputPositions.length)
            field.insert(inputPositions[next], t)
    }

    function removeLast() {
        if (inputPositions.length === 0) {
            if (field.text.length > 0)
                field.remove(field.text.length - 1, field.text.length)
            return
        }
        var last = lastFilled()
        if (last >= 0)
            field.remove(inputPositions[last], inputPositions[last] + 1)
    }

    function daysInMonth(month, year) {
        if (month === 2)
            return ((year % 4 === 0 && year % 100 !== 0) || year % 400 === 0) ? 29 : 28
        return (month === 4 || month === 6 || month === 9 || month === 11) ? 30 : 31
    }

    function isCalendarDate(text) {
        var parts = text.split(" ").filter(function (p) { return p.length > 0 })
        if (parts.length < 2)
            return false
        for (var i = 0; i < parts.length; ++i) {
            if (!/^[0-9]+$/.test(parts[i]))
                return false
        }
        var day = parseInt(parts[0], 10)
        var month = parseInt(parts[1], 10)
        // Without a year the 29th of February may still be meant.
        var year = parts.length > 2 ? parseInt(parts[2], 10) : 2000
        if (parts.length > 2 && (year < 2000 || year > 2099))
            return false
        return month >= 1 && month <= 12 && day >= 1 && day <= daysInMonth(month, year)
    }

    // Four groups of digits of 0 to 255 (an address field refuses "300.1.1.1").
    function isAddress(text) {
        var groups = text.split(".")
        if (groups.length !== 4)
            return false
        for (var i = 0; i < groups.length; ++i) {
            var group = groups[i].trim()
            if (!/^[0-9]{1,3}$/.test(group) || parseInt(group, 10) > 255)
                return false
        }
        return true
    }

    function validate() {
        var text = field.text
        var accept
        if (dateField) {
            accept = field.acceptableInput && isCalendarDate(text)
        } else if (ipField) {
            accept = field.acceptableInput && isAddress(text)
        } else if (maxValue === -1) {
            accept = field.acceptableInput
        } else {
            // Only a plain number is compared; an address or a time is not a number.
            // A number field with optional digits still needs one.
            var plain = text.trim()
            if (/^[0-9]+$/.test(plain) && parseInt(plain, 10) > maxValue)
                accept = false
            else if (plain.length === 0)
                accept = false
            else
                accept = field.acceptableInput
        }
        acceptedInput(accept)
        return accept
    }

    TextField {
        id: field

        objectName: "customTextField"
        anchors.fill: parent
        inputMask: root.inputTextMask
        validator: RegularExpressionValidator { regularExpression: root.textInputValidator }
        activeFocusOnPress: false
        selectByMouse: false
        horizontalAlignment: TextInput.AlignHCenter
        verticalAlignment: TextInput.AlignBottom
        font.family: StyleController.font1
        font.pixelSize: Math.max(1, root.textFieldFontSize)
        font.letterSpacing: root.textFieldLetterSpacing
        color: StyleController.textColor1
        background: Rectangle {
            color: "transparent"
            Rectangle {
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                height: 2
                color: StyleController.textColor1
            }
        }

        onTextChanged: root.validate()
    }
}
