import QtQml 2.15

// Stand-ins for the controllers the components read; tests set their values.
QtObject {
    property QtObject errorController: QtObject {
        property bool showErrorInfoButton: false
        property var currentErrorCodes: []
        function convertInfoCode(code) { return "Meldung " + code }
    }
    property QtObject kx30TelegramManager: QtObject {
        property bool hideServiceInfo: false
        property bool internal: true
        property int lampsOffCalls: 0
        function isInternalDisplay() { return internal }
        function sendLampsOff() { ++lampsOffCalls }
    }
    property QtObject deviceInfoController: QtObject {
        property string customerVariantString: ""
    }
}
