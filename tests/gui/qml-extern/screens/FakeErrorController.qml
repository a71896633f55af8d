import QtQuick 2.15

// Stands in for the error controller.
QtObject {
    property string error: ""
    property bool showErrorInfoButton: false
    property var currentErrorCodes: []
    function convertInfoCode(code) { return "Meldung " + code }
}
